#pragma once
// Word records for the benchmarks: a display text and the reading codes given, or the
// shipped files in data/.

#include <cstdint>
#include <cstring>
#include <string>

#include "core/word_list.h"

namespace vroomtap {

inline WordRecord MakeBenchWord(const char* codes) {
  WordRecord w{};
  std::strcpy(w.display, "\x8E\x9F\x82\xCC\x92\x50\x8C\xEA");  // 次の単語
  std::strcpy(w.reading, codes);
  w.readingLength = static_cast<std::int32_t>(std::strlen(codes));
  return w;
}

// A shipped file of data/.
inline std::string BenchDataFile(const char* name) { return std::string(VROOMTAP_DATA_DIR "/") + name; }

}  // namespace vroomtap
