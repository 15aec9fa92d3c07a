// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed keys as the typing rules see them.

#include <optional>
#include <vector>

#include "core/typed_key.h"

class QKeyEvent;
class QString;
class QWidget;

namespace vroomtap {

// Where the key of event sits (its XKB keycode); 0 for an event made up without one.
KeyPosition PositionOf(const QKeyEvent& event);

// The key as the rules judge it, and where it sits (PositionOf): Enter 13, Backspace 8, Escape 27, Tab 9; ASCII text as
// its byte; a half-width katakana as its Shift-JIS byte (0xA1-0xDF), as a roma.dat that
// spells with them expects; any other printable text a foreign key carrying that text.
// Shift held or not, as it was. Nothing when the key types nothing (Shift alone, arrows)
// or nothing printable, but a silent key (TypedKey::Silent) for a kana key that types
// nothing in this keymap.
std::optional<TypedKey> TypedKeyOf(const QKeyEvent& event);

// Text an input method committed, as the keys typed: character by character, each as
// TypedKeyOf would take its key. Text with kana, kanji or full-width forms in it was
// composed by an input method and is one composed key, whatever else it holds.
std::vector<TypedKey> TypedKeysOfCommit(const QString& committed);

// The digit a key chooses in a list of numbered choices: the digit it types, alone or with
// Shift, on the number row or the keypad; or else the digit of its place on the number
// row, so that a layout with other characters there (French: & é " ' ( - è _ ç à)
// chooses as well. Nothing for any other key, or with Ctrl, Alt or Meta held.
std::optional<int> ChoiceDigitOf(const QKeyEvent& event);

// Turns the input method off for a typing window, so keys arrive as romaji letters
// rather than as composed kana.
void DisableInputMethod(QWidget* widget);

}  // namespace vroomtap
