// One key judged against every spelling of a long sentence, and the key line rebuilt
// after it: the work of a key when other spellings are accepted.

#include <benchmark/benchmark.h>

#include "bench/bench_words.h"

#include <algorithm>
#include <cstring>

#include "core/romaji_matcher.h"
#include "core/romaji_table.h"

namespace vroomtap {
namespace {

// The longest sentence of the level 3 list.
bool LongestSentence(WordRecord& word) {
  WordList list{};
  if (ReadWordFile(BenchDataFile("word2.dat"), list) == 0) return false;
  word = *std::max_element(list.begin(), list.end(), [](const WordRecord& a, const WordRecord& b) {
    return std::strlen(a.reading) < std::strlen(b.reading);
  });
  return true;
}

// Each iteration is one key of the shown line; at the end of the sentence it starts
// over, so the restart is counted too, spread over the keys.
void BM_FlexibleKey(benchmark::State& state) {
  WordRecord word{};
  if (!LongestSentence(word)) return state.SkipWithError("word2.dat not found");
  const RomajiTexts& romaji = DefaultRomajiTexts();
  RomajiMatcher matcher;
  matcher.Start(word, romaji, NSpelling::TableEntryBeforeVowel, true);
  const auto keys = static_cast<std::int64_t>(matcher.KeyLine().size());
  for (auto _ : state) {
    if (matcher.Complete()) matcher.Start(word, romaji, NSpelling::TableEntryBeforeVowel, true);
    benchmark::DoNotOptimize(matcher.Type(matcher.NextKey()));
  }
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_FlexibleKey);

}  // namespace
}  // namespace vroomtap
