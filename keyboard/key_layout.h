// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the on-screen keyboard draws: the typing keys of a Japanese 106/109 keyboard,
// of an ANSI one (US, Dvorak) or of an ISO one (UK, German, French), where each sits (its
// position, and in key units, rows staggered as on the real thing), what it types and the
// finger that presses it. Fingers go by position, as touch typing assigns them, so the
// letters of a layout fall on the fingers that layout gives them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/key_position.h"
#include "core/keyboard_kind.h"
#include "core/typed_key.h"

namespace vroomtap {

enum class Finger : std::uint8_t {
  LeftLittle,
  LeftRing,
  LeftMiddle,
  LeftIndex,
  RightIndex,
  RightMiddle,
  RightRing,
  RightLittle,
  Thumb,  // the space bar
};
// The eight fingers that have keys of their own, LeftLittle..RightLittle.
inline constexpr int kFingerCount = 8;

struct KeyCap {
  char key = 0;             // the byte it types without Shift
  char shifted = 0;         // with Shift; 0 when it types nothing we know of
  std::string_view legend;  // UTF-8; the space bar's is looked up in the context "KeyLayout"
  double x = 0;             // left edge, key units from the left of the keyboard's box
  double row = 0;           // 0 the number row … 3 the bottom letter row, 4 the space bar
  double width = 1;
  Finger finger = Finger::Thumb;
  bool home = false;                           // where QWERTY has F and J, the keys the index fingers find by touch
  KeyPosition position = kUnknownKeyPosition;  // the key's XKB keycode
};

// The most keys a layout has (JIS's and ISO's 49; ANSI has 48), for arrays by key index.
inline constexpr int kMostLayoutKeys = 49;
// The box the keys fill, in key units: as many rows for all, wider for ANSI and ISO.
inline constexpr double kLayoutRows = 5;
double LayoutWidth(KeyboardKind kind);

// Every key, row by row from the number row down, left to right.
std::span<const KeyCap> KeyboardLayout(KeyboardKind kind);

// The key that types c on that keyboard, with or without Shift (so 'A' and 'a' are the
// same key; '@' is a key of its own on JIS and Shift+2 on US); -1 for a byte no drawn key
// types. On JIS, backslash, which both the ¥ key and the ろ key type, answers the ¥ key
// of the number row.
int KeyIndexOf(char c, KeyboardKind kind);
// The key to press for c: KeyIndexOf, but a half-width kana (kana input's keys) the key
// at its position on the JIS kana keyboard (KanaKeyboard), whatever the layout; ー and ろ
// on a layout without JIS's keys for them at the key that stands in (kStandInKanaKey).
int KeyIndexToType(char c, KeyboardKind kind);

// The key at position on that keyboard; -1 for a position it does not draw, or unknown.
int KeyIndexAt(KeyPosition position, KeyboardKind kind);
// The key pressed: where it is, when it says so and the keyboard draws it there; else the
// key that types its byte; -1 for neither.
int KeyIndexOf(const TypedKey& pressed, KeyboardKind kind);

// What a keymap types at a position without and with Shift, as bytes ('\0' for nothing,
// or a character no byte stands for).
using KeymapLookup = std::function<std::pair<char, char>(KeyPosition)>;
// How well a keymap agrees with a layout: +1 for every byte of its keys the keymap types
// there too, -1 for every one it types otherwise.
int ScoreAgainstKeymap(KeyboardKind kind, const KeymapLookup& typedAt);
// The layout that agrees best with a keymap, of those whose letters all sit where the
// keymap types them; none when there is no such layout (a Russian keymap, a Colemak one).
std::optional<KeyboardKind> KeyboardKindOfKeymap(const KeymapLookup& typedAt);

}  // namespace vroomtap
