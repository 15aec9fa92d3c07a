#pragma once
// The keys the on-screen keyboard draws: the typing keys of a Japanese 106/109 keyboard or
// of a US (ANSI) one, where each sits (in key units, rows staggered as on the real thing)
// and the finger that presses it. The lessons are built on these finger groups, which
// both keyboards share for the letters.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/keyboard_kind.h"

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
  char key = 0;      // the byte it types without Shift
  char shifted = 0;  // with Shift; 0 when it types nothing we know of
  std::string_view legend;  // UTF-8; the space bar's is looked up in the context "KeyLayout"
  double x = 0;      // left edge, key units from the left of the keyboard's box
  double row = 0;    // 0 the number row … 3 the bottom letter row, 4 the space bar
  double width = 1;
  Finger finger = Finger::Thumb;
  bool home = false;  // F and J, the keys the index fingers find by touch
};

// The most keys a layout has (JIS's 49; US has 48), for arrays by key index.
inline constexpr int kMostLayoutKeys = 49;
// The box the keys fill, in key units: as many rows for both, wider for US.
inline constexpr double kLayoutRows = 5;
double LayoutWidth(KeyboardKind kind);

// Every key, row by row from the number row down, left to right.
std::span<const KeyCap> KeyboardLayout(KeyboardKind kind);

// The key that types c on that keyboard, with or without Shift (so 'A' and 'a' are the
// same key; '@' is a key of its own on JIS and Shift+2 on US); -1 for a byte no drawn key
// types. On JIS, backslash, which both the ¥ key and the ろ key type, answers the ¥ key
// of the number row.
int KeyIndexOf(char c, KeyboardKind kind);

}  // namespace vroomtap
