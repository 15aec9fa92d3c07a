// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word records for the benchmarks: a display text and the reading codes given, or the
// shipped files in data/.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/word_list.h"

namespace vroomtap {

inline WordEntry MakeBenchWord(const char* codes) {
  WordEntry w{};
  std::strcpy(w.display, "\x8E\x9F\x82\xCC\x92\x50\x8C\xEA");  // 次の単語
  std::strcpy(w.reading, codes);
  w.readingLength = static_cast<std::int32_t>(std::strlen(codes));
  return w;
}

// A shipped file of data/.
inline std::string BenchDataFile(const char* name) { return std::string(VROOMTAP_DATA_DIR "/") + name; }

// The longest sentence of the level 3 list: the most a key can cost a matcher.
inline bool LongestSentence(WordEntry& word) {
  WordList list{};
  if (ReadWordFile(BenchDataFile("word2.dat"), list) == 0) return false;
  word = *std::max_element(list.begin(), list.end(), [](const WordEntry& a, const WordEntry& b) {
    return std::strlen(a.reading) < std::strlen(b.reading);
  });
  return true;
}

}  // namespace vroomtap
