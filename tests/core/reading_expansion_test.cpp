#include "core/reading_expansion.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vroomtap {
namespace {

TWord Word(const char* codes, int length = -1) {
  TWord w{};
  std::strcpy(w.reading, codes);
  w.readingLength = length < 0 ? static_cast<int>(std::strlen(codes)) : length;
  return w;
}

std::string Keys(const TWord& w, int nMode, const RomajiTexts& t = DefaultRomajiTexts()) {
  std::string out = " ";
  int length = ExpandReading(w, out, t, nMode);
  EXPECT_EQ(length, static_cast<int>(out.size()));
  return out;
}

struct Example {
  const char* codes;
  int nMode;
  const char* expanded;
};

TEST(ReadingExpansion, WorkedExamples) {
  const Example examples[] = {
      {"a~\xBA\xB3", 2, " gakkou"},         // がっこう
      {"a~\xBA\xB3", 1, " gakkou"},
      {"\xCE\xDD\xD4", 2, " honya"},        // ほんや
      {"\xCE\xDD\xD4", 0, " honya"},
      {"\xCE\xDD\xD4", 1, " honnya"},
      {"\xB7\xDD\xB4\xDD", 2, " kinnen"},   // きんえん
      {"\xB7\xDD\xB4\xDD", 1, " kinnenn"},
  };
  for (const Example& e : examples) {
    EXPECT_EQ(Keys(Word(e.codes), e.nMode), e.expanded) << e.codes << " nMode " << e.nMode;
  }
}

}  // namespace
}  // namespace vroomtap
