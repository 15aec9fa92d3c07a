// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One typed key as the typing rules judge it. The data files spell items in Shift-JIS
// bytes, so a key is the byte it would be there (ASCII, or a half-width katakana
// 0xA1-0xDF); a character no such byte stands for (ß, Ä, ...) is a foreign key, which
// fits no spelling. Either way the key keeps its text as typed, for the MISS line.
// Text an input method composed (kana, kanji) is no key at all: the rules count nothing
// for it and tell the typist to switch to direct input. A key pressed also says where it
// is on the keyboard, so that the guide shows where the finger went; the typing is judged
// by what the key typed.

#include <string>

#include "core/key_position.h"

namespace vroomtap {

// The byte as UTF-8 text: ASCII as it is, half-width katakana as themselves, any other
// byte as U+FFFD.
std::string KeyText(char byte);

struct TypedKey {
  // A key typed as a byte; implicit, so a byte can be handed to the rules as it is.
  TypedKey(char typedByte) : byte(typedByte), text(KeyText(typedByte)) {}  // NOLINT
  static TypedKey Foreign(std::string typedText);
  // Also foreign, so that a rule that does not look for composed text still never takes
  // it for a hit.
  static TypedKey Composed(std::string committedText);
  // A typing key that types nothing in the keyboard's own layout (JIS's ¥ and ろ keys on a
  // keymap without them): known only by where it is, for kana input; foreign, so that
  // rules that judge what keys type never take it for a hit.
  static TypedKey Silent(KeyPosition where);

  char byte = '\0';       // meaningless for a foreign key
  bool foreign = false;   // no byte stands for it: always a miss
  bool composed = false;  // an input method's kana or kanji: counts nothing
  bool silent = false;    // typed nothing (see Silent)
  // A letter in the case Shift did not ask for (A without Shift): Caps Lock is on.
  bool capsLock = false;
  bool shift = false;                          // Shift was held (kana input tells ｯ from ﾂ by it)
  std::string text;                            // UTF-8, as the user typed it
  KeyPosition position = kUnknownKeyPosition;  // where the key pressed sits

  // The same key, pressed at position.
  TypedKey At(KeyPosition where) const {
    TypedKey key = *this;
    key.position = where;
    return key;
  }
};

// How a key reads on the MISS line: a control key by its name (Esc, BS, Enter, Tab), the
// space bar as Space, any other control character as ^ and its letter, everything else as
// typed.
std::string ShownKeyName(const TypedKey& key);

}  // namespace vroomtap
