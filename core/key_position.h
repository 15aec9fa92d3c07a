// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a key sits on the keyboard, whatever it types: the native scan code, which X11
// and Wayland both give as the XKB keycode (the kernel's evdev code + 8). 0: not known
// (a key an input method committed, a key made up by a test).

#include <cstdint>
#include <optional>

namespace vroomtap {

using KeyPosition = std::uint32_t;

inline constexpr KeyPosition kUnknownKeyPosition = 0;

// The typing keys by the names XKB gives them: TLDE the key left of 1 (半角/全角 on JIS),
// AE01..AE12 the number row from 1, AD01..AD12 the row from Q, AC01..AC11 the row from A,
// AB01..AB10 the row from Z (positions, so on AZERTY AD01 types a).
namespace key_positions {
inline constexpr KeyPosition kTilde = 49;           // TLDE
inline constexpr KeyPosition kNumberRowOne = 10;    // AE01; AE01..AE12 are 10..21
inline constexpr KeyPosition kNumberRowZero = 19;   // AE10
inline constexpr KeyPosition kYen = 132;            // AE13, JIS's ¥ at the number row's end
inline constexpr KeyPosition kTopRowFirst = 24;     // AD01; AD01..AD12 are 24..35
inline constexpr KeyPosition kHomeRowFirst = 38;    // AC01; AC01..AC11 are 38..48
inline constexpr KeyPosition kBackslash = 51;       // BKSL: over Enter (ANSI), beside it (ISO, JIS's む)
inline constexpr KeyPosition kBottomRowFirst = 52;  // AB01; AB01..AB10 are 52..61
inline constexpr KeyPosition kIsoExtra = 94;        // LSGT, ISO's key left of Z
inline constexpr KeyPosition kRo = 97;              // AB11, JIS's ろ
inline constexpr KeyPosition kSpace = 65;           // SPCE
}  // namespace key_positions

// The digit of a key's place on the number row, 1 … 9 then 0; nothing off it.
constexpr std::optional<int> NumberRowDigitAt(KeyPosition position) {
  if (position < key_positions::kNumberRowOne || position > key_positions::kNumberRowZero) return std::nullopt;
  return static_cast<int>((position - key_positions::kNumberRowOne + 1) % 10);
}

}  // namespace vroomtap
