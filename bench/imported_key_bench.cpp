// SPDX-License-Identifier: GPL-3.0-or-later
// One key of the longest level 3 sentence typed with the shipped AZIK table, the key
// line rebuilt after it; and what starting that sentence costs, when every way of
// typing it with the table is worked out.

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "bench/bench_words.h"

#include "core/imported_key_table.h"
#include "core/romaji_matcher.h"
#include "core/romaji_table.h"

namespace vroomtap {
namespace {

bool ReadAzik(std::vector<ImeRule>& rules) {
  std::ifstream in(BenchDataFile("azik.tsv"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ImeTableRead read = ReadImeRomajiTable(text.str());
  rules = std::move(read.rules);
  return read.Ok();
}

// Each iteration is one key of the shown line; at the end of the sentence it starts
// over, so the restart is counted too, spread over the keys.
// The longest level 3 sentence and AZIK made ready to type it with.
struct AzikSentence {
  WordEntry word{};
  std::vector<ImeRule> rules;
  std::optional<ImportedKeyTable> azik;
  bool Ready() {
    if (!LongestSentence(word) || !ReadAzik(rules)) return false;
    azik.emplace(rules, DefaultKanaKeyTable());
    return true;
  }
  KeyRules Rules() const {
    return {.romaji = DefaultKanaKeyTable(), .nSpelling = NSpelling::TableEntryBeforeVowel, .imported = &*azik};
  }
};

void BM_ImportedTableKey(benchmark::State& state) {
  AzikSentence sentence;
  if (!sentence.Ready()) return state.SkipWithError("word2.dat or azik.tsv not found");
  const KeyRules keyRules = sentence.Rules();
  RomajiMatcher matcher;
  matcher.Start(sentence.word, keyRules);
  const auto keys = static_cast<std::int64_t>(matcher.KeyLine().size());
  for (auto _ : state) {
    if (matcher.Complete()) matcher.Start(sentence.word, keyRules);
    benchmark::DoNotOptimize(matcher.Type(matcher.NextKey()));
  }
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_ImportedTableKey);

void BM_ImportedTableItemStart(benchmark::State& state) {
  AzikSentence sentence;
  if (!sentence.Ready()) return state.SkipWithError("word2.dat or azik.tsv not found");
  const KeyRules keyRules = sentence.Rules();
  RomajiMatcher matcher;
  for (auto _ : state) {
    matcher.Start(sentence.word, keyRules);
    benchmark::DoNotOptimize(matcher.NextKey());
  }
}
BENCHMARK(BM_ImportedTableItemStart)->Unit(benchmark::kMicrosecond);

void BM_ImportedTableMadeReady(benchmark::State& state) {
  std::vector<ImeRule> rules;
  if (!ReadAzik(rules)) return state.SkipWithError("azik.tsv not found");
  for (auto _ : state) {
    const ImportedKeyTable azik(rules, DefaultKanaKeyTable());
    benchmark::DoNotOptimize(azik.Keys().data());
  }
}
BENCHMARK(BM_ImportedTableMadeReady)->Unit(benchmark::kMillisecond);

// A table of many thousands of rules (a generated file, or one pasted together from
// several): made ready in time that grows with its rules, not with their square.
void BM_LargeImportedTableMadeReady(benchmark::State& state) {
  std::vector<ImeRule> rules;
  std::uint32_t seed = 1;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int r = 0; r < state.range(0); ++r) {
    std::string input;
    for (int k = 0, length = 1 + static_cast<int>(next() % 6); k < length; ++k)
      input += "abcdefghijklmnopqrstuvwxyz;"[next() % 27];
    rules.push_back({input, "か", ""});
  }
  for (auto _ : state) {
    const ImportedKeyTable table(rules, DefaultKanaKeyTable());
    benchmark::DoNotOptimize(table.Keys().data());
  }
}
BENCHMARK(BM_LargeImportedTableMadeReady)->Arg(30000)->Arg(120000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
