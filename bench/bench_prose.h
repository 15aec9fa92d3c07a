// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prose for the own-text benchmarks: the shipped sentences and phrases in turn, a
// paragraph every five sentences, to the size asked.

#include <fstream>
#include <string>

#include "bench/bench_words.h"

namespace vroomtap {

inline std::string BenchProse(size_t bytes, int& sentences) {
  std::string text;
  sentences = 0;
  while (text.size() < bytes) {
    for (const char* list : {"word2", "word1", "normal"}) {
      std::ifstream in(BenchDataFile("src/") + list + ".txt");
      for (std::string line; std::getline(in, line) && text.size() < bytes;) {
        if (line.empty() || line[0] == '#') continue;
        std::string sentence = line.substr(0, line.find('\t'));
        if (!sentence.ends_with("。")) sentence += "。";
        text += sentence;
        if (++sentences % 5 == 0) text += "\n";
      }
    }
  }
  return text;
}

}  // namespace vroomtap
