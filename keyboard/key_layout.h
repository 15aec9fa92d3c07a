#pragma once
// The keys the on-screen keyboard draws: the typing keys of a Japanese 106/109 keyboard,
// where each sits (in key units, rows staggered as on the real thing) and the finger that
// presses it. The lessons are built on these finger groups.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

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
  std::string_view legend;  // UTF-8
  double x = 0;      // left edge, key units from the left of the number row's "1"
  double row = 0;    // 0 the number row … 3 the bottom letter row, 4 the space bar
  double width = 1;
  Finger finger = Finger::Thumb;
  bool home = false;  // F and J, the keys the index fingers find by touch
};

inline constexpr int kLayoutKeyCount = 49;
// The box the keys fill, in key units.
inline constexpr double kLayoutWidth = 13;
inline constexpr double kLayoutRows = 5;

// Every key, row by row from the number row down, left to right.
std::span<const KeyCap> KeyboardLayout();

// The key that types c, with or without Shift (so 'A' and 'a' are the same key, and
// '!' is the 1 key); -1 for a byte no drawn key types. Backslash, which both the ¥ key
// and the ろ key type, answers the ¥ key of the number row.
int KeyIndexOf(char c);

}  // namespace vroomtap
