// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word list record made of reading codes alone, as the rule tests build them.

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/word_list.h"

namespace vroomtap::testing {

// The record of codes (up to the field's size), its reading length the codes' length.
inline WordEntry Word(std::string_view codes) {
  WordEntry w{};
  std::memcpy(w.reading, codes.data(), std::min(codes.size(), sizeof w.reading - 1));
  w.readingLength = static_cast<std::int32_t>(codes.size());
  return w;
}

}  // namespace vroomtap::testing
