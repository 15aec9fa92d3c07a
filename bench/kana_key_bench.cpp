// SPDX-License-Identifier: GPL-3.0-or-later
// One key of kana input: the pressed key's position and Shift taken as its kana, judged
// against the longest sentence in kana keys, the key line rebuilt after it.

#include <benchmark/benchmark.h>

#include "bench/bench_words.h"

#include "core/kana_keys.h"
#include "core/romaji_matcher.h"

namespace vroomtap {
namespace {

// Each iteration presses the key of the shown line's next kana, where the kana keyboard
// has it; at the end of the sentence it starts over, so the restart is counted too.
void BM_KanaKey(benchmark::State& state) {
  WordEntry word{};
  if (!LongestSentence(word)) return state.SkipWithError("word2.dat not found");
  const KeyRules rules = KanaInputRules();
  RomajiMatcher matcher;
  matcher.Start(word, rules);
  const auto keys = static_cast<std::int64_t>(matcher.KeyLine().size());
  for (auto _ : state) {
    if (matcher.Complete()) matcher.Start(word, rules);
    const std::optional<KanaKeyPress> press = KanaKeyFor(matcher.NextKey());
    TypedKey pressed = TypedKey('a').At(press ? press->position : kUnknownKeyPosition);
    pressed.shift = press && press->shift;
    benchmark::DoNotOptimize(matcher.Type(AsKanaKey(pressed).byte));
  }
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_KanaKey);

}  // namespace
}  // namespace vroomtap
