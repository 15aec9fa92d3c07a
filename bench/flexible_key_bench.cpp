// SPDX-License-Identifier: GPL-3.0-or-later
// One key judged against every spelling of a long sentence, and the key line rebuilt
// after it: the work of a key when other spellings are accepted.

#include <benchmark/benchmark.h>

#include "bench/bench_words.h"

#include "core/romaji_matcher.h"
#include "core/romaji_table.h"

namespace vroomtap {
namespace {

// Each iteration is one key of the shown line; at the end of the sentence it starts
// over, so the restart is counted too, spread over the keys.
void BM_FlexibleKey(benchmark::State& state) {
  WordEntry word{};
  if (!LongestSentence(word)) return state.SkipWithError("word2.dat not found");
  const KanaKeyTable& romaji = DefaultKanaKeyTable();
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
