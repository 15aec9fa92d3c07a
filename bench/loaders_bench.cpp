// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program reads and writes while the user waits: roma.dat at every repaint
// of the practice window, a word list at every START, rank.dat at start-up and in the
// chart and ranking windows, and the two saves (rank.dat before those windows open,
// roma.dat when the editor closes). Reads use the shipped files; saves go to a real
// directory on disk, flushed as the program flushes them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_words.h"
#include "bench/scratch_dir.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "records/record_table.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// A table as after a few weeks of practice: every row filled.
RecordTable BusyTable() {
  RecordTable table;
  for (int row = 0; row < kRecordRows; ++row) {
    table.At(kPointsColumn, row) = 1234.5f + 17.25f * row;
    table.At(kSpeedColumn, row) = 180.0f + 3.333333f * row;
    table.At(kAccuracyColumn, row) = 96.66667f - 0.5f * row;
  }
  table.At(kPointsColumn, kSettingRow) = 1.0f;
  return table;
}

// The repaint's load: the file into the entries, then the texts the expansion reads.
void BM_LoadRomajiTable(benchmark::State& state) {
  const std::string path = BenchDataFile("roma.dat");
  RomajiFileEntries table = DefaultRomajiFileEntries();
  if (!LoadRomajiTable(table, path)) return state.SkipWithError("roma.dat not found");
  for (auto _ : state) {
    LoadRomajiTable(table, path);
    KanaKeyTable texts = KanaKeyTableOf(table);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_LoadRomajiTable);

void BM_ReadWordFile(benchmark::State& state, const char* name) {
  const std::string path = BenchDataFile(name);
  WordList list{};
  if (ReadWordFile(path, list) != kWordCount) return state.SkipWithError("word file not found or short");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadWordFile(path, list));
    benchmark::ClobberMemory();
  }
}
// The longest list (sentences) and a lesson.
BENCHMARK_CAPTURE(BM_ReadWordFile, word2, "word2.dat");
BENCHMARK_CAPTURE(BM_ReadWordFile, lesson0, "lesson0.dat");

void BM_LoadRecordFile(benchmark::State& state) {
  ScratchDir dir;
  const std::string path = dir.File("rank.dat");
  if (!dir.ok() || !SaveRecordFile(BusyTable(), path)) return state.SkipWithError("cannot write rank.dat");
  for (auto _ : state) {
    RecordTable table;
    benchmark::DoNotOptimize(LoadRecordFile(table, kRecordRows, path));
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_LoadRecordFile);

void BM_SaveRecordFile(benchmark::State& state) {
  ScratchDir dir;
  const std::string path = dir.File("rank.dat");
  const RecordTable table = BusyTable();
  if (!dir.ok()) return state.SkipWithError("no scratch directory");
  for (auto _ : state) {
    if (!SaveRecordFile(table, path)) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveRecordFile)->Unit(benchmark::kMicrosecond);

void BM_SaveRomajiTable(benchmark::State& state) {
  ScratchDir dir;
  const std::string path = dir.File("roma.dat");
  if (!dir.ok()) return state.SkipWithError("no scratch directory");
  for (auto _ : state) {
    if (!SaveRomajiTable(DefaultKanaKeyTable(), path)) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveRomajiTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vroomtap
