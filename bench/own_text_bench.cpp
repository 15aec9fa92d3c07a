// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own texts: importing a long text (MeCab's readings, our rules, the keys), and
// loading a full set at START.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_prose.h"
#include "bench/bench_words.h"
#include "bench/scratch_dir.h"
#include "core/safe_file.h"
#include "own_text/mecab_analyzer.h"
#include "own_text/text_import.h"
#include "own_text/text_set.h"

namespace vroomtap {
namespace {

// The dictionary is opened and the importer built before the loop, so the time is that of
// ImportText alone, without the cost of opening MeCab.
void BM_ImportText100k(benchmark::State& state) {
  std::string problem;
  const std::unique_ptr<MecabAnalyzer> analyzer =
      MecabAnalyzer::Open(kIpaDictionaryDir, FindOwnWordDictionary(), problem);
  if (!analyzer) return state.SkipWithError(problem.c_str());
  int sentences = 0;
  const std::string text = BenchProse(100 * 1024, sentences);
  // The importer gets a bare pointer while the unique_ptr keeps ownership; declared after the
  // analyzer, it is destroyed before it.
  const TextImporter importer(analyzer.get(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  size_t items = 0;
  for (auto _ : state) {
    // The items are freed at the end of each pass, so that cost is timed too; only their count is
    // kept for the counter.
    const std::vector<OwnTextItem> made = importer.ImportText(text);
    items = made.size();
    benchmark::DoNotOptimize(made.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["sentences"] = sentences;
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ImportText100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// START of an own-text run: the whole set file read and every item checked.
void BM_LoadOwnText10k(benchmark::State& state) {
  ScratchDir dir;
  if (!dir.ok()) return state.SkipWithError("no scratch directory");
  std::vector<OwnTextItem> items;
  std::ifstream in(BenchDataFile("src/word2.txt"));
  std::vector<std::pair<std::string, std::string>> sentences;
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    // Blank lines, # comments and lines without a tab are skipped; the first tab parts the text
    // from its reading.
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    sentences.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  for (int i = 0; i < kMaxSetItems; ++i) {
    // The index wraps round to fill the set: with 300 sentences, item 300 would be sentence 0
    // again.
    const auto& [text, reading] = sentences[static_cast<size_t>(i) % sentences.size()];
    items.push_back({text, reading, "", ItemMark::None, ""});
  }
  std::string problem;
  if (!SaveTextSet("bench", items, problem, dir.File(""))) return state.SkipWithError(problem.c_str());
  for (auto _ : state) {
    const LoadedTextSet set = LoadTextSet("bench", DefaultKanaKeyTable(), dir.File(""));
    // Checked on every pass, so that a load that drops items ends in an error instead of passing
    // for a fast one.
    if (set.items.size() != static_cast<size_t>(kMaxSetItems)) return state.SkipWithError("set did not load whole");
    benchmark::DoNotOptimize(set.items.data());
  }
}
BENCHMARK(BM_LoadOwnText10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
