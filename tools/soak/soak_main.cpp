// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-soak: plays practice runs and game runs in turn for a stretch of simulated
// time, as a person would at 3 to 8 keys a second, and checks the record table after
// every practice run and the heap at the end.
//
//   vroomtap-soak [--minutes N] [--seed S] [--error-rate P] [--data DIR]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "heap_usage.h"
#include "practice/practice_run.h"
#include "soak.h"

using namespace vroomtap;
using namespace vroomtap::soak;

namespace {

// Live heap may wander by this much (buffers sized to the longest text seen so far).
constexpr std::size_t kHeapNoise = 64 * 1024;

struct Options {
  double minutes = 60;
  std::uint32_t seed = 1;
  double errorRate = 0.05;
  std::string dataDir = VROOMTAP_DATA_DIR;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--minutes") o.minutes = std::atof(value);
    else if (arg == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    else if (arg == "--error-rate") o.errorRate = std::atof(value);
    else if (arg == "--data") o.dataDir = value;
    else return false;
  }
  return o.minutes > 0 && o.errorRate >= 0 && o.errorRate <= 1;
}

double MiB(std::size_t bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: vroomtap-soak [--minutes N] [--seed S] [--error-rate 0..1] [--data DIR]\n");
    return 2;
  }
  std::string scratch = (std::filesystem::temp_directory_path() / "vroomtap-soak-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) return 2;

  const auto wallStart = std::chrono::steady_clock::now();
  Soak soak(options.seed, options.errorRate, options.dataDir, scratch);
  PracticeRun practice;
  // Values in the setting cell and the reserved rows that no run may touch.
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r : {kSettingRow, 14, 15}) soak.records.At(c, r) = 0.5f + r + 100.0f * c;
  }
  soak.records.At(kPointsColumn, kSettingRow) = 1.0f;
  const std::int64_t simStart = soak.clockMs;
  const std::int64_t simEnd = simStart + static_cast<std::int64_t>(options.minutes * 60000);
  const std::size_t rssStart = ResidentBytes();
  std::size_t heapWarm = 0, heapPeak = 0;
  for (bool warm = false; soak.clockMs < simEnd && soak.failures.empty(); warm = true) {
    PlayPracticeRun(soak, practice);
    PlayGameSession(soak);
    // The first round sizes what stays: buffers, the word list, the streams' locale.
    const std::size_t heap = HeapInUse();
    if (!warm) heapWarm = heap;
    heapPeak = std::max(heapPeak, heap);
  }
  const std::size_t heapEnd = HeapInUse();
  const std::size_t rssEnd = ResidentBytes();
  std::filesystem::remove_all(scratch);
  if (heapEnd > heapWarm + kHeapNoise) {
    soak.Fail("heap grew from " + std::to_string(heapWarm) + " to " + std::to_string(heapEnd) + " bytes");
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const Tally& t = soak.tally;
  std::printf("soak: %.1f simulated minutes in %.1f s (seed %u)\n", (soak.clockMs - simStart) / 60000.0, seconds,
              options.seed);
  std::printf("soak: %d practice runs (%d recorded, %d aborted), %lld ticks\n", t.practiceRuns, t.practiceRecorded,
              t.practiceAborted, static_cast<long long>(t.practiceTicks));
  std::printf(
      "soak: %d game runs in %d windows (%d cleared, %d escaped, %d wrecked, %d given up), "
      "%lld ticks\n",
      t.gameRuns, t.gameSessions, t.gameCleared, t.gameEscaped, t.gameWrecked, t.gameGivenUp,
      static_cast<long long>(t.gameTicks));
  std::printf("soak: %lld keys, %lld of them wrong (%.1f%%)\n", static_cast<long long>(t.keys),
              static_cast<long long>(t.wrongKeys), t.keys ? 100.0 * t.wrongKeys / t.keys : 0.0);
  std::printf(
      "soak: heap in use %zu bytes after the first round, %zu at the end (peak %zu); "
      "resident %.1f MiB -> %.1f MiB\n",
      heapWarm, heapEnd, heapPeak, MiB(rssStart), MiB(rssEnd));
  for (const std::string& failure : soak.failures) std::printf("soak: FAILED: %s\n", failure.c_str());
  if (t.practiceRecorded == 0 || t.gameRuns == 0) {
    std::printf("soak: FAILED: too short to finish a practice run and a game run\n");
    return 1;
  }
  std::printf("soak: %s\n", soak.failures.empty() ? "passed" : "FAILED");
  return soak.failures.empty() ? 0 : 1;
}
