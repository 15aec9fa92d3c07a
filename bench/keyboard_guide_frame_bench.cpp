// SPDX-License-Identifier: GPL-3.0-or-later
// One key of a lesson with the keyboard guide on: the key judged against every spelling,
// the guide moved to the next key and the keys that changed painted again, off screen.
// It has to fit between two frames with room to spare.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/bench_application.h"
#include "bench/bench_words.h"
#include "core/romaji_matcher.h"
#include "core/romaji_table.h"
#include "platform/keyboard_view.h"

namespace vroomtap {
namespace {

void BM_KeyboardGuideKey(benchmark::State& state) {
  EnsureBenchApplication();
  WordEntry word{};
  if (!LongestSentence(word)) return state.SkipWithError("word2.dat not found");
  const KanaKeyTable& romaji = DefaultKanaKeyTable();
  RomajiMatcher matcher;
  KeyboardView view;
  view.resize(740, view.sizeHint().height());  // the strip under the practice window
  view.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (matcher.Complete()) matcher.Start(word, romaji, NSpelling::TableEntryBeforeVowel, true);
    benchmark::DoNotOptimize(matcher.Type(matcher.NextKey()));
    view.lightKey(matcher.NextKey());
    QCoreApplication::processEvents();  // the paint of the changed keys
  }
}
BENCHMARK(BM_KeyboardGuideKey);

}  // namespace
}  // namespace vroomtap
