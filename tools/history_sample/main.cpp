// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-history-sample HISTORY_DB [--days N] [--seed N]
//
// Writes half a year (or N days) of a learner's runs, up to now, into HISTORY_DB: most
// days a few runs, comprehensive practice mostly, lessons early on and a game now and
// then; speed rising and misses falling with practice, and keys that stay slow or
// missed longer than others. The same seed writes the same runs for the same day.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/typing_figures.h"
#include "history/history_store.h"

namespace {

using namespace std::chrono;
using vroomtap::HistoryRun;
using vroomtap::KeyFigure;
using vroomtap::RunMode;

struct SampleKey {
  char key;
  double share;     // of the keys typed
  double slowness;  // times the mean time of a key
  double slips;     // times the miss rate of a key
};

// The keys of romaji by how often Japanese text types them, with the ones learners find
// awkward slow and slipped.
// clang-format off
const SampleKey kKeys[] = {
    {'a', 12, 0.9, 0.8}, {'i', 10, 0.9, 0.8}, {'u', 9, 1.0, 0.9},  {'o', 10, 1.0, 0.9}, {'e', 6, 1.0, 1.0},
    {'k', 7, 1.0, 1.0},  {'n', 9, 0.9, 1.0},  {'s', 5, 1.0, 1.1},  {'t', 6, 1.0, 1.0},  {'h', 4, 1.1, 1.2},
    {'m', 3, 1.2, 1.3},  {'r', 4, 1.1, 1.2},  {'y', 3, 1.5, 1.6},  {'w', 1, 1.4, 1.5},  {'g', 2, 1.3, 1.4},
    {'z', 1, 1.9, 1.8},  {'d', 2, 1.2, 1.3},  {'b', 1, 1.6, 2.2},  {'p', 0.5, 2.0, 2.0}, {'c', 1, 1.3, 1.2},
    {'j', 1, 1.4, 1.3},  {'f', 0.5, 1.5, 1.6}, {'-', 1, 2.2, 2.5}, {'x', 0.3, 2.1, 2.4}, {'v', 0.2, 1.8, 2.6},
};
// clang-format on

HistoryRun SampleRun(std::mt19937& random, sys_seconds finishedAt, double progress) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  HistoryRun run;
  run.finishedAt = finishedAt;
  const double pick = unit(random);
  run.mode = pick < 0.3 * (1 - progress) + 0.05 ? RunMode::Lesson : pick < 0.88 ? RunMode::Practice : RunMode::Game;
  run.level = run.mode == RunMode::Lesson ? 1 + static_cast<int>(unit(random) * 4)
                                          : 1 + static_cast<int>(unit(random) * (1 + 2 * progress + 0.5));
  run.level = std::clamp(run.level, 1, run.mode == RunMode::Lesson ? 4 : 3);

  const double speed = std::max(60.0, 120 + 110 * progress + 14 * noise(random));
  const double missShare = std::max(0.005, 0.07 - 0.045 * progress + 0.01 * noise(random));
  run.durationMs = static_cast<std::int64_t>(45000 + unit(random) * 75000);
  const int keysTyped = static_cast<int>(speed * static_cast<double>(run.durationMs) / 60000.0);

  // Awkward keys slip far more often than their share, and stay slow.
  double shares = 0;
  for (const SampleKey& k : kKeys) shares += k.share;
  const double meanMs = 60000.0 / speed;
  for (const SampleKey& k : kKeys) {
    KeyFigure figure;
    figure.key = k.key;
    figure.hits = static_cast<int>(std::lround(keysTyped * k.share / shares));
    const double missRate = std::min(0.5, missShare * k.slips * k.slips);
    figure.misses = std::binomial_distribution<int>(figure.hits, missRate)(random);
    if (figure.hits > 0) figure.meanMs = meanMs * k.slowness * (1 + 0.08 * noise(random));
    if (figure.hits == 0 && figure.misses == 0) continue;
    run.hits += figure.hits;
    run.misses += figure.misses;
    run.keys.push_back(figure);
  }
  run.speed = vroomtap::KeysPerMinute(run.hits, run.durationMs);
  run.accuracy = vroomtap::AccuracyPercent(run.hits, run.misses);
  const double missPercent = run.hits > 0 ? 100.0 * run.misses / run.hits : 0;
  run.points = run.mode == RunMode::Game ? std::round(run.hits * 18 - run.misses * 100 + 900 * noise(random))
                                         : std::max(0.0, run.speed - missPercent * 10);
  run.outcome = run.mode == RunMode::Game     ? (unit(random) < 0.4 + 0.4 * progress ? "cleared" : "escaped")
                : run.mode == RunMode::Lesson ? (unit(random) < 0.5 + 0.4 * progress ? "arrested" : "lesson-over")
                                              : (unit(random) < 0.3 + 0.6 * progress ? "arrested" : "escaped");
  return run;
}

int Usage() {
  std::fputs("usage: vroomtap-history-sample HISTORY_DB [--days N] [--seed N]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  int days = 182;
  unsigned seed = 14;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--days") == 0) {
      days = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    } else {
      return Usage();
    }
  }
  const sys_seconds now = floor<seconds>(system_clock::now());
  const sys_days today = floor<std::chrono::days>(now);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<HistoryRun> runs;
  for (int day = days; day >= 0; --day) {
    if (unit(random) < 0.3) continue;  // a day off
    const int sessions = 1 + static_cast<int>(unit(random) * 5);
    sys_seconds at = today - std::chrono::days{day} + hours{19} + minutes{static_cast<int>(unit(random) * 120)};
    const double progress = 1.0 - static_cast<double>(day) / std::max(days, 1);
    for (int n = 0; n < sessions && at < now; ++n, at += minutes{3 + static_cast<int>(unit(random) * 5)}) {
      runs.push_back(SampleRun(random, at, progress));
    }
  }
  vroomtap::HistoryStore store;
  vroomtap::HistoryStatus status = store.Open(argv[1], now);
  if (status.ok) status = store.RecordRuns(runs);
  if (!status.ok) {
    std::fprintf(stderr, "vroomtap-history-sample: %s (%s)\n", status.message.c_str(), status.detail.c_str());
    return 1;
  }
  std::printf("%zu runs written to %s\n", runs.size(), argv[1]);
  return 0;
}
