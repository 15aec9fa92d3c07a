// SPDX-License-Identifier: GPL-3.0-or-later
// A 1 MB text imported in the own-text window, as the user waits for it (every step of
// the import, the table and the counts, with the window's events between the steps), and
// the same text imported as vroomtap-words does it, the yardstick: the window's import is
// to take at most twice as long.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>

#include "bench/bench_application.h"
#include "bench/bench_prose.h"
#include "core/romaji_table.h"
#include "own_text/mecab_analyzer.h"
#include "own_text/text_import.h"
#include "windows/own_text_window.h"

namespace vroomtap {
namespace {

constexpr size_t kOneMegabyte = 1024 * 1024;

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

const std::string& OneMegabyteText() {
  static int sentences = 0;
  static const std::string text = BenchProse(kOneMegabyte, sentences);
  return text;
}

// What vroomtap-words does with the text: the dictionary opened, every sentence read.
void BM_CommandLineImport1MB(benchmark::State& state) {
  const std::string& text = OneMegabyteText();
  size_t items = 0;
  for (auto _ : state) {
    std::string problem;
    const std::unique_ptr<MecabAnalyzer> analyzer =
        MecabAnalyzer::Open(kIpaDictionaryDir, FindOwnWordDictionary(), problem);
    if (!analyzer) return state.SkipWithError(problem.c_str());
    const TextImporter importer(analyzer.get(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
    items = importer.ImportText(text).size();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_CommandLineImport1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window opened, the text pasted and read to the end: what the user waits for from
// 読み込む to the finished table.
void BM_OwnTextWindowImport1MB(benchmark::State& state) {
  EnsureBenchApplication();
  const QString text = QString::fromStdString(OneMegabyteText());
  size_t items = 0;
  double before = 0, during = 0, after = 0;
  for (auto _ : state) {
    OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
    before = ResidentMiB();
    window.show();
    window.findChild<QPlainTextEdit*>("textEdit")->setPlainText(text);
    QApplication::processEvents();
    window.readText();
    while (window.importing()) {
      during = ResidentMiB();
      window.importStep();
      QApplication::processEvents();
    }
    items = window.items().size();
    after = ResidentMiB();
  }
  state.counters["items"] = static_cast<double>(items);
  // Resident memory with the window open: before the import, during its last step, and
  // once it is done (the dictionary let go; the items and the table stay).
  state.counters["rss_before_MiB"] = before;
  state.counters["rss_during_MiB"] = during;
  state.counters["rss_after_MiB"] = after;
}
BENCHMARK(BM_OwnTextWindowImport1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vroomtap
