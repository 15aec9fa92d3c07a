// SPDX-License-Identifier: GPL-3.0-or-later
// history.db written and read back, across layouts, damage and a second copy of the
// program holding the file.

#include "history/history_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "history/history_schema.h"
#include "history/sqlite_database.h"
#include "tests/core/temp_dir.h"
#include "tests/history/history_samples.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using testing::At;
using testing::ReadAll;
using testing::SampleRun;
using testing::TempDir;
using Steps = std::vector<std::uint8_t>;

class HistoryStoreTest : public ::testing::Test {
 protected:
  void OpenStore(HistoryOptions options = {}) {
    const HistoryStatus status = store_.Open(path_, At(0), options);
    ASSERT_TRUE(status.ok) << status.message << " " << status.detail;
    ASSERT_EQ(status.cause, HistoryCause::None);
  }
  void Record(const HistoryRun& run) {
    const HistoryStatus status = store_.RecordRun(run);
    ASSERT_TRUE(status.ok) << status.message << " " << status.detail;
  }
  std::vector<HistoryRun> AllRuns(HistoryStore& store) {
    std::vector<HistoryRun> runs;
    const HistoryStatus status = store.LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs);
    EXPECT_TRUE(status.ok) << status.message << " " << status.detail;
    return runs;
  }
  // Raw SQL on the file, as another program or an older version would write it.
  void Execute(const std::string& sql) {
    SqliteDatabase db;
    ASSERT_EQ(db.Open(path_, 1000), SQLITE_OK);
    ASSERT_EQ(db.Execute(sql.c_str()), SQLITE_OK) << db.ErrorMessage();
  }

  std::int64_t ReadCount(const std::string& sql) {
    SqliteDatabase db;
    std::int64_t count = -1;
    EXPECT_EQ(db.Open(path_, 1000), SQLITE_OK);
    EXPECT_EQ(db.QueryInt(sql.c_str(), count), SQLITE_OK) << db.ErrorMessage();
    return count;
  }

  TempDir dir_;
  std::string path_ = dir_.File(kHistoryFile);
  HistoryStore store_;
};

TEST_F(HistoryStoreTest, RunsComeBackWithTheirKeyFigures) {
  OpenStore();
  std::vector<HistoryRun> written = {SampleRun(0, At(1), RunMode::Lesson), SampleRun(1, At(2), RunMode::Game, 40),
                                     SampleRun(2, At(3), RunMode::WeakKeys, 0), SampleRun(4, At(3), RunMode::OwnText)};
  written[3].setName = "ニュース 'set', \"1\"";
  // Keys a name or a column can trip on, and a text holding quotes and commas.
  written[0].keys = {{'\\', 1, 0, 90.5}, {'\r', 0, 2, std::nullopt}, {static_cast<char>(0xB1), 4, 1, 250.25}};
  written[0].outcome = "out of time, \"nearly\"";
  for (const HistoryRun& run : written) Record(run);
  // A figure that is not a number is kept as 0 rather than losing the run.
  HistoryRun broken = SampleRun(3, At(4));
  broken.points = std::numeric_limits<double>::quiet_NaN();
  broken.speed = std::numeric_limits<double>::infinity();
  Record(broken);

  std::vector<HistoryRun> read = AllRuns(store_);
  ASSERT_EQ(read.size(), 5u);
  // Keys come back in byte order.
  std::swap(written[0].keys[0], written[0].keys[1]);
  for (size_t n = 0; n < written.size(); ++n) {
    written[n].id = read[n].id;
    EXPECT_EQ(read[n], written[n]) << "run " << n;
  }
  EXPECT_LT(read[0].id, read[1].id);
  EXPECT_EQ(read[4].points, 0.0);
  EXPECT_EQ(read[4].speed, 0.0);
  EXPECT_EQ(read[4].accuracy, broken.accuracy);

  // Without keys, the progress query gives the same runs.
  std::vector<HistoryRun> plain;
  ASSERT_TRUE(store_.LoadRuns(TimeRange::Everything(), std::nullopt, plain).ok);
  ASSERT_EQ(plain.size(), 5u);
  EXPECT_TRUE(plain[1].keys.empty());
  EXPECT_EQ(plain[1].outcome, written[1].outcome);
}

TEST_F(HistoryStoreTest, RangeIncludesBothEndsAndModeFilters) {
  OpenStore();
  // Recorded out of time order, as two copies of the program may.
  for (int minute : {30, 10, 20, 0, 40}) {
    Record(SampleRun(minute, At(minute), minute == 20 ? RunMode::Game : RunMode::Practice));
  }
  struct Case {
    TimeRange range;
    std::optional<RunMode> mode;
    std::vector<std::string> outcomes;
  };
  // clang-format off
  const Case cases[] = {
      {{At(10), At(30)}, std::nullopt, {"run 10", "run 20", "run 30"}},
      {{At(10), At(30)}, RunMode::Practice, {"run 10", "run 30"}},
      {{At(10) + seconds{1}, At(30) - seconds{1}}, std::nullopt, {"run 20"}},
      {TimeRange::Everything(), RunMode::Game, {"run 20"}},
      {TimeRange::Everything(), RunMode::Lesson, {}},
      {TimeRange::Everything(), std::nullopt, {"run 0", "run 10", "run 20", "run 30", "run 40"}},
      {{At(41), At(1000)}, std::nullopt, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<HistoryRun> runs;
    ASSERT_TRUE(store_.LoadRuns(c.range, c.mode, runs).ok);
    std::vector<std::string> outcomes;
    for (const HistoryRun& run : runs) outcomes.push_back(run.outcome);
    EXPECT_EQ(outcomes, c.outcomes) << FormatUtcTimestamp(c.range.from) << " .. " << FormatUtcTimestamp(c.range.to);
  }
}

TEST_F(HistoryStoreTest, KeyTotalsSumThePeriodAndWeighTheMeanByHits) {
  OpenStore();
  HistoryRun first = SampleRun(0, At(0));
  first.keys = {{'a', 2, 1, 100.0}, {'k', 0, 3, std::nullopt}};
  HistoryRun second = SampleRun(1, At(10));
  second.keys = {{'a', 6, 0, 300.0}, {'k', 5, 1, 400.0}};
  HistoryRun later = SampleRun(2, At(20));
  later.keys = {{'a', 1000, 1000, 9999.0}};
  HistoryRun game = SampleRun(3, At(5), RunMode::Game);
  game.keys = {{'a', 8, 0, 50.0}};
  for (const HistoryRun& run : {first, second, later, game}) Record(run);

  std::vector<KeyTotal> totals;
  ASSERT_TRUE(store_.LoadKeyTotals({At(0), At(10)}, RunMode::Practice, totals).ok);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0], (KeyTotal{'a', 8, 1, 100.0 / 9, 250.0}));
  // The run that never timed k does not pull its mean towards 0.
  EXPECT_EQ(totals[1], (KeyTotal{'k', 5, 4, 400.0 / 9, 400.0}));

  ASSERT_TRUE(store_.LoadKeyTotals({At(0), At(10)}, std::nullopt, totals).ok);
  EXPECT_EQ(totals[0].hits, 16);
  EXPECT_DOUBLE_EQ(*totals[0].meanMs, (200.0 + 1800.0 + 400.0) / 16);
}

// The totals of a period come from the sums kept per month and the runs of its first and
// last month: they are the sums of its runs' key figures wherever the period starts and
// ends, in a file made with the sums or in one of the layout before them.
TEST_F(HistoryStoreTest, KeyTotalsOfAnyPeriodAreTheSumsOfItsRunsKeys) {
  OpenStore();
  const RunMode modes[] = {RunMode::Practice, RunMode::Game, RunMode::Lesson};
  const sys_seconds first = sys_days{2024y / January / 30} + hours{7};
  std::vector<HistoryRun> runs;
  for (int n = 0; n < 150; ++n) runs.push_back(SampleRun(n, first + hours{37 * n}, modes[n % 3], 1 + n % 5));
  const sys_seconds february = sys_days{2024y / February / 1};
  runs.push_back(SampleRun(150, february - seconds{1}, RunMode::Game, 4));  // January's last moment
  runs.push_back(SampleRun(151, february, RunMode::Game, 3));               // February's first
  ASSERT_TRUE(store_.RecordRuns(runs).ok);

  const auto expected = [&](const TimeRange& range, std::optional<RunMode> mode) {
    std::map<char, KeyTotal> sums;
    std::map<char, std::pair<double, std::int64_t>> timed;
    for (const HistoryRun& run : runs) {
      if (run.finishedAt < range.from || run.finishedAt > range.to || (mode && run.mode != *mode)) continue;
      for (const KeyFigure& key : run.keys) {
        KeyTotal& sum = sums[key.key];
        sum.key = key.key;
        sum.hits += key.hits;
        sum.misses += key.misses;
        if (key.meanMs) timed[key.key].first += *key.meanMs * key.hits, timed[key.key].second += key.hits;
      }
    }
    std::vector<KeyTotal> totals;
    for (auto& [key, sum] : sums) {
      sum.missRate = MissRate(sum.hits, sum.misses);
      if (timed[key].second > 0) sum.meanMs = timed[key].first / static_cast<double>(timed[key].second);
      totals.push_back(sum);
    }
    return totals;
  };
  // clang-format off
  const TimeRange ranges[] = {
      TimeRange::Everything(),
      {first, first + hours{37 * 149}},
      {february - seconds{1}, february},                     // one month's last moment and the next's first
      {february + days{3}, february + days{20}},             // within a month
      {february + days{10}, february + days{130}},           // months between
      {february, sys_days{2024y / March / 1} - seconds{1}},  // one whole month
      {february + days{20}, february + days{3}},             // nothing
  };
  // clang-format on
  const auto compare = [&] {
    for (const TimeRange& range : ranges) {
      for (std::optional<RunMode> mode : {std::optional<RunMode>{}, std::optional{RunMode::Game}}) {
        SCOPED_TRACE(FormatUtcTimestamp(range.from) + " " + FormatUtcTimestamp(range.to) + (mode ? " game" : ""));
        std::vector<KeyTotal> totals;
        ASSERT_TRUE(store_.LoadKeyTotals(range, mode, totals).ok);
        const std::vector<KeyTotal> sums = expected(range, mode);
        ASSERT_EQ(totals.size(), sums.size());
        for (size_t n = 0; n < sums.size(); ++n) {
          EXPECT_EQ(totals[n].key, sums[n].key);
          EXPECT_EQ(totals[n].hits, sums[n].hits);
          EXPECT_EQ(totals[n].misses, sums[n].misses);
          EXPECT_DOUBLE_EQ(totals[n].missRate, sums[n].missRate);
          ASSERT_EQ(totals[n].meanMs.has_value(), sums[n].meanMs.has_value());
          if (sums[n].meanMs) EXPECT_NEAR(*totals[n].meanMs, *sums[n].meanMs, 1e-9);
        }
      }
    }
  };
  compare();
  EXPECT_EQ(expected(ranges[2], std::nullopt).size(), 4u) << "the runs at the month's end are not both in";

  Execute(
      "DROP TRIGGER key_months_add; DROP TRIGGER key_months_remove; DROP TABLE key_months; "
      "DROP TABLE chase_traces; ALTER TABLE runs DROP COLUMN input_method; PRAGMA user_version = 3;");
  OpenStore();
  compare();
}

// The first layout: no outcome, no mean time, no time index.
constexpr const char* kFirstLayout = R"sql(
CREATE TABLE runs (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL,
  mode TEXT NOT NULL CHECK (mode IN ('lesson', 'practice', 'game', 'weak-keys')), level INTEGER NOT NULL,
  points REAL NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL, hits INTEGER NOT NULL,
  misses INTEGER NOT NULL, duration_ms INTEGER NOT NULL);
CREATE TABLE key_stats (run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE, key TEXT NOT NULL,
  hits INTEGER NOT NULL, misses INTEGER NOT NULL, PRIMARY KEY (run_id, key)) WITHOUT ROWID;
INSERT INTO runs VALUES (7, '2024-01-02T03:04:05Z', 'lesson', 2, 812.5, 140.0, 97.5, 120, 3, 61000);
INSERT INTO runs VALUES (9, '2024-01-03T03:04:05Z', 'game', 3, 0, 0, 0, 0, 0, 15000);
INSERT INTO key_stats VALUES (7, 'a', 10, 1), (7, ',', 4, 0);
PRAGMA user_version = 1;
)sql";

TEST_F(HistoryStoreTest, FirstLayoutIsMigratedKeepingItsRuns) {
  Execute(kFirstLayout);
  OpenStore();
  std::vector<HistoryRun> runs = AllRuns(store_);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].id, 7);
  EXPECT_EQ(FormatUtcTimestamp(runs[0].finishedAt), "2024-01-02T03:04:05Z");
  EXPECT_EQ(runs[0].mode, RunMode::Lesson);
  EXPECT_EQ(runs[0].points, 812.5);
  EXPECT_EQ(runs[0].durationMs, 61000);
  EXPECT_EQ(runs[0].outcome, "");
  EXPECT_EQ(runs[0].keys, (std::vector<KeyFigure>{{',', 4, 0, std::nullopt}, {'a', 10, 1, std::nullopt}}));
  EXPECT_EQ(runs[1].mode, RunMode::Game);

  // The new layout takes a new run, and the old rows do not water down its mean.
  HistoryRun run = SampleRun(0, At(0));
  run.keys = {{'a', 5, 0, 200.0}};
  Record(run);
  std::vector<KeyTotal> totals;
  ASSERT_TRUE(store_.LoadKeyTotals(TimeRange::Everything(), std::nullopt, totals).ok);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[1].hits, 15);
  EXPECT_EQ(totals[1].meanMs, 200.0);

  // Opened again, the migrated file is taken as it is.
  HistoryStore again;
  ASSERT_TRUE(again.Open(path_, At(1)).ok);
  EXPECT_EQ(AllRuns(again).size(), 3u);
  SqliteDatabase db;
  ASSERT_EQ(db.Open(path_, 1000), SQLITE_OK);
  std::int64_t version = 0;
  ASSERT_EQ(db.QueryInt("PRAGMA user_version", version), SQLITE_OK);
  EXPECT_EQ(version, kHistorySchemaVersion);
}

// The second layout: no own-text mode, no set name.
constexpr const char* kSecondLayout = R"sql(
CREATE TABLE runs (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL,
  mode TEXT NOT NULL CHECK (mode IN ('lesson', 'practice', 'game', 'weak-keys')), level INTEGER NOT NULL,
  points REAL NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL, hits INTEGER NOT NULL,
  misses INTEGER NOT NULL, duration_ms INTEGER NOT NULL, outcome TEXT NOT NULL DEFAULT '');
CREATE TABLE key_stats (run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE, key TEXT NOT NULL,
  hits INTEGER NOT NULL, misses INTEGER NOT NULL, mean_ms REAL, PRIMARY KEY (run_id, key)) WITHOUT ROWID;
CREATE INDEX runs_by_finished_at ON runs(finished_at);
INSERT INTO runs VALUES (5, '2024-02-02T03:04:05Z', 'weak-keys', 2, 700, 150.0, 98.0, 100, 2, 60000, 'arrested');
INSERT INTO key_stats VALUES (5, 'a', 10, 1, 180.5), (5, 'k', 4, 0, NULL);
PRAGMA user_version = 2;
)sql";

TEST_F(HistoryStoreTest, SecondLayoutIsMigratedKeepingItsKeyFigures) {
  Execute(kSecondLayout);
  OpenStore();
  std::vector<HistoryRun> runs = AllRuns(store_);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].id, 5);
  EXPECT_EQ(runs[0].mode, RunMode::WeakKeys);
  EXPECT_EQ(runs[0].outcome, "arrested");
  EXPECT_EQ(runs[0].setName, "");
  EXPECT_EQ(runs[0].inputMethod, InputMethod::Romaji);  // no other way of typing was there
  EXPECT_EQ(runs[0].keys, (std::vector<KeyFigure>{{'a', 10, 1, 180.5}, {'k', 4, 0, std::nullopt}}));

  HistoryRun own = SampleRun(0, At(0), RunMode::OwnText);
  own.setName = "日記";
  own.inputMethod = InputMethod::Kana;
  own.keys = {{'a', 5, 0, 200.0}};
  Record(own);
  runs.clear();
  ASSERT_TRUE(store_.LoadRuns(TimeRange::Everything(), RunMode::OwnText, runs).ok);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].setName, "日記");
  EXPECT_EQ(runs[0].inputMethod, InputMethod::Kana);
  // Deleting a run still takes its key figures with it: the new key_stats refers to the new runs.
  Execute("PRAGMA foreign_keys = ON; DELETE FROM runs WHERE id = 5;");
  std::vector<KeyTotal> totals;
  ASSERT_TRUE(store_.LoadKeyTotals(TimeRange::Everything(), std::nullopt, totals).ok);
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0].hits, 5);
}

HistoryRun ChaseRun(int n, RunMode mode, int level, double speed, int distancePercent, Steps steps) {
  HistoryRun run = SampleRun(n, At(n), mode);
  run.level = level;
  run.speed = speed;
  run.chase = ChaseTrace{distancePercent, 100, std::move(steps)};
  return run;
}

// The ghost's run: the fastest of the mode, level and length with a trace, the earlier of
// two as fast, as the personal bests have it; its trace as it was written.
TEST_F(HistoryStoreTest, TheFastestChaseOfAModeLevelAndLengthComesBackWithItsTrace) {
  OpenStore();
  std::optional<HistoryRun> found;
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Romaji, found).ok);
  EXPECT_FALSE(found);
  HistoryRun noTrace = SampleRun(0, At(0));
  noTrace.level = 1;
  noTrace.speed = 999;
  Record(noTrace);
  Steps long_(3000, 7);
  long_[1234] = 0;
  for (const HistoryRun& run :
       {ChaseRun(1, RunMode::Practice, 1, 150, 100, {1, 2, 3}), ChaseRun(2, RunMode::Practice, 1, 180, 100, long_),
        ChaseRun(3, RunMode::Practice, 1, 180, 100, {9}),  // as fast, later
        ChaseRun(4, RunMode::Practice, 1, 300, 200, {4, 10, 0}), ChaseRun(5, RunMode::Practice, 2, 400, 100, {5}),
        ChaseRun(6, RunMode::Lesson, 1, 500, 100, {6}), ChaseRun(7, RunMode::WeakKeys, 1, 600, 100, {})}) {
    Record(run);
  }
  struct Case {
    RunMode mode;
    int level, distancePercent, timePercent;
    std::optional<Steps> steps;
  };
  const Case cases[] = {
      {RunMode::Practice, 1, 100, 100, long_},        {RunMode::Practice, 1, 200, 100, Steps{4, 10, 0}},
      {RunMode::Practice, 2, 100, 100, Steps{5}},     {RunMode::Lesson, 1, 100, 100, Steps{6}},
      {RunMode::WeakKeys, 1, 100, 100, Steps{}},      {RunMode::Practice, 1, 100, 50, std::nullopt},
      {RunMode::Practice, 3, 100, 100, std::nullopt}, {RunMode::Game, 1, 100, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << RunModeName(c.mode) << " " << c.level << " " << c.distancePercent);
    ASSERT_TRUE(
        store_.LoadFastestChase(c.mode, c.level, c.distancePercent, c.timePercent, InputMethod::Romaji, found).ok);
    ASSERT_EQ(found.has_value(), c.steps.has_value());
    if (!found) continue;
    ASSERT_TRUE(found->chase);
    EXPECT_EQ(found->chase->steps, *c.steps);
    EXPECT_EQ(found->chase->distancePercent, c.distancePercent);
    EXPECT_EQ(found->mode, c.mode);
  }
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Romaji, found).ok);
  EXPECT_EQ(found->finishedAt, At(2));
  EXPECT_EQ(found->speed, 180);
  // Kana keys are other keys: a faster kana run is kana input's ghost, not romaji's.
  HistoryRun kana = ChaseRun(8, RunMode::Practice, 1, 700, 100, {8, 8});
  kana.inputMethod = InputMethod::Kana;
  Record(kana);
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Romaji, found).ok);
  EXPECT_EQ(found->speed, 180);
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Kana, found).ok);
  ASSERT_TRUE(found && found->chase);
  EXPECT_EQ(found->chase->steps, (Steps{8, 8}));
  Execute("PRAGMA foreign_keys = ON; DELETE FROM runs WHERE finished_at = '" + FormatUtcTimestamp(At(8)) + "';");
  // A deleted run takes its trace with it.
  Execute("PRAGMA foreign_keys = ON; DELETE FROM runs WHERE finished_at = '" + FormatUtcTimestamp(At(2)) + "';");
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Romaji, found).ok);
  EXPECT_EQ(found->chase->steps, Steps{9});
  EXPECT_EQ(ReadCount("SELECT count(*) FROM chase_traces"), 6);
}

// The fourth layout had no traces: its runs stay, none of them a ghost, and the runs
// after it keep theirs.
TEST_F(HistoryStoreTest, TheFourthLayoutIsMigratedAndTakesTraces) {
  {
    HistoryStore before;
    ASSERT_TRUE(before.Open(path_, At(0)).ok);
    ASSERT_TRUE(before.RecordRun(SampleRun(0, At(0))).ok);
  }
  Execute("DROP TABLE chase_traces; ALTER TABLE runs DROP COLUMN input_method; PRAGMA user_version = 4;");
  OpenStore();
  EXPECT_EQ(AllRuns(store_).size(), 1u);
  Record(ChaseRun(1, RunMode::Practice, 1, 120, 100, {3, 3}));
  std::optional<HistoryRun> found;
  ASSERT_TRUE(store_.LoadFastestChase(RunMode::Practice, 1, 100, 100, InputMethod::Romaji, found).ok);
  ASSERT_TRUE(found && found->chase);
  EXPECT_EQ(found->chase->steps, (Steps{3, 3}));
  EXPECT_EQ(ReadCount("PRAGMA user_version"), kHistorySchemaVersion);
}

TEST_F(HistoryStoreTest, FileOfANewerProgramIsLeftAlone) {
  Execute("CREATE TABLE runs (id INTEGER PRIMARY KEY, future BLOB); PRAGMA user_version = " +
          std::to_string(kHistorySchemaVersion + 1) + ";");
  const std::string before = ReadAll(path_);
  const HistoryStatus opened = store_.Open(path_, At(0));
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.cause, HistoryCause::NewerVersion);
  EXPECT_EQ(opened.message, "成績の履歴を開けませんでした（新しい版の Vroomtap で作られたファイルです）。");
  const HistoryStatus recorded = store_.RecordRun(SampleRun(0, At(1)));
  EXPECT_FALSE(recorded.ok);
  EXPECT_EQ(recorded.cause, HistoryCause::NewerVersion);
  std::vector<HistoryRun> runs;
  EXPECT_EQ(store_.LoadRuns(TimeRange::Everything(), std::nullopt, runs).cause, HistoryCause::NewerVersion);
  EXPECT_TRUE(ReadAll(path_) == before) << "the file was changed";
  EXPECT_EQ(dir_.EntryCount(), 1) << "a copy or a journal was left beside it";
}

TEST_F(HistoryStoreTest, OpenFailuresSayWhyAndLoadsFailTheSameWay) {
  const std::string inMissingDirectory = dir_.File("missing/history.db");
  const std::string directory = dir_.File("adirectory");
  fs::create_directory(directory);
  for (const std::string& path : {inMissingDirectory, directory}) {
    HistoryStore store;
    const HistoryStatus status = store.Open(path, At(0));
    EXPECT_FALSE(status.ok) << path;
    EXPECT_EQ(status.cause, HistoryCause::CannotOpen) << path;
    EXPECT_EQ(status.message, "成績の履歴を開けませんでした（ファイルを開けません）。");
    EXPECT_FALSE(store.IsOpen());
    std::vector<HistoryRun> runs;
    const HistoryStatus loaded = store.LoadRuns(TimeRange::Everything(), std::nullopt, runs);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message, "成績の履歴を読み込めませんでした（ファイルを開けません）。");
  }
  EXPECT_FALSE(fs::exists(dir_.File("missing")));
  EXPECT_TRUE(fs::is_directory(directory));
}

// A second copy of the program holding the write lock longer than the busy timeout:
// the run is refused whole, the user told why, and the next run goes in.
TEST_F(HistoryStoreTest, LockedByAnotherCopy) {
  OpenStore({.busyTimeoutMs = 50});
  Record(SampleRun(0, At(0)));
  {
    SqliteDatabase other;
    ASSERT_EQ(other.Open(path_, 50), SQLITE_OK);
    ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
    const HistoryStatus status = store_.RecordRun(SampleRun(1, At(1)));
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.cause, HistoryCause::Locked);
    EXPECT_EQ(status.message, "成績の履歴を保存できませんでした（ほかに起動している Vroomtap が使用中です）。");
    // Reading goes on beside a writer.
    std::vector<HistoryRun> runs;
    EXPECT_TRUE(store_.LoadRuns(TimeRange::Everything(), std::nullopt, runs).ok);
    EXPECT_EQ(runs.size(), 1u);
  }
  Record(SampleRun(2, At(2)));
  std::vector<HistoryRun> runs = AllRuns(store_);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].outcome, "run 2");
  EXPECT_EQ(runs[1].keys.size(), 3u);
}

// An older copy that keeps the file locked in the rollback journal: the store cannot even
// open, and opens by itself at the next run once the other copy has let go.
TEST_F(HistoryStoreTest, LockedAtOpenOpensAtTheNextRun) {
  SqliteDatabase other;
  ASSERT_EQ(other.Open(path_, 50), SQLITE_OK);
  ASSERT_EQ(other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE t (x)"), SQLITE_OK);
  const HistoryStatus opened = store_.Open(path_, At(0), {.busyTimeoutMs = 50});
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.cause, HistoryCause::Locked);
  EXPECT_FALSE(store_.IsOpen());
  other.Close();

  Record(SampleRun(0, At(0)));
  EXPECT_TRUE(store_.IsOpen());
  EXPECT_EQ(AllRuns(store_).size(), 1u);
}

// Two copies opening a new file at once: one is still making it when the other switches
// it to the write-ahead log. SQLite refuses that switch at once rather than wait, so the
// second copy must wait for the first by itself, well within its busy timeout.
TEST_F(HistoryStoreTest, OpenWaitsForAnotherCopyMakingTheNewFile) {
  SqliteDatabase other;
  ASSERT_EQ(other.Open(path_, 50), SQLITE_OK);
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Execute("COMMIT");
  });
  const HistoryStatus opened = store_.Open(path_, At(0), {.busyTimeoutMs = 5000});
  letGo.join();
  EXPECT_TRUE(opened.ok) << opened.detail;
  Record(SampleRun(0, At(0)));
  EXPECT_EQ(AllRuns(store_).size(), 1u);
}

TEST_F(HistoryStoreTest, TwoConnectionsWritingInTurnBothKeepTheirRuns) {
  OpenStore();
  HistoryStore second;
  ASSERT_TRUE(second.Open(path_, At(0)).ok);
  for (int n = 0; n < 20; ++n) {
    Record(SampleRun(2 * n, At(2 * n)));
    ASSERT_TRUE(second.RecordRun(SampleRun(2 * n + 1, At(2 * n + 1))).ok);
  }
  for (HistoryStore* store : {&store_, &second}) {
    const std::vector<HistoryRun> runs = AllRuns(*store);
    ASSERT_EQ(runs.size(), 40u);
    for (int n = 0; n < 40; ++n) EXPECT_EQ(runs[n].outcome, "run " + std::to_string(n));
  }
}

// How a file can be found damaged; each keeps its bytes in the copy moved aside.
struct Damage {
  const char* name;
  void (*make)(const std::string& path);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A real history of 300 runs, closed cleanly so it is all in the main file.
void WriteRealHistory(const std::string& path) {
  HistoryStore store;
  store.Open(path, At(0));
  std::vector<HistoryRun> runs;
  for (int n = 0; n < 300; ++n) runs.push_back(SampleRun(n, At(n), RunMode::Practice, 40));
  store.RecordRuns(runs);
}

// clang-format off
const Damage kDamages[] = {
    {"RandomBytes", [](const std::string& path) { std::ofstream(path, std::ios::binary) << RandomBytes(8192, 1); }},
    {"HeaderThenNoise",
     [](const std::string& path) {
       std::ofstream(path, std::ios::binary) << std::string("SQLite format 3", 16) << RandomBytes(16384, 2);
     }},
    {"Truncated",
     [](const std::string& path) {
       WriteRealHistory(path);
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"PageOverwritten",  // size and header intact, a page in the middle noise: quick_check's case
     [](const std::string& path) {
       WriteRealHistory(path);
       std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
       file.seekp(static_cast<std::streamoff>(fs::file_size(path) / 2 / 4096 * 4096));
       file << RandomBytes(4096, 3);
     }},
};
// clang-format on

class DamagedHistory : public ::testing::TestWithParam<Damage> {
 protected:
  std::int64_t ReadCount(const std::string& sql) {
    SqliteDatabase db;
    std::int64_t count = -1;
    EXPECT_EQ(db.Open(path_, 1000), SQLITE_OK);
    EXPECT_EQ(db.QueryInt(sql.c_str(), count), SQLITE_OK) << db.ErrorMessage();
    return count;
  }

  TempDir dir_;
  std::string path_ = dir_.File(kHistoryFile);
};

TEST_P(DamagedHistory, IsMovedAsideAndANewOneStarted) {
  GetParam().make(path_);
  const std::string damagedBytes = ReadAll(path_);
  // A stale log beside it belongs to the damaged file and must not reach the new one.
  std::ofstream(path_ + "-wal", std::ios::binary) << "old log";

  const std::string copy = path_ + ".damaged-20240611-093000";
  {
    HistoryStore store;
    const HistoryStatus opened = store.Open(path_, At(0));
    ASSERT_TRUE(opened.ok) << opened.message << " " << opened.detail;
    EXPECT_EQ(opened.cause, HistoryCause::Damaged);
    EXPECT_EQ(opened.damagedCopy, copy);
    EXPECT_EQ(opened.message,
              "成績の履歴が壊れていたため、history.db.damaged-20240611-093000 として残し、新しい履歴を始めました。");
    EXPECT_TRUE(ReadAll(copy) == damagedBytes) << "the copy is not the damaged file";
    EXPECT_EQ(ReadAll(copy + "-wal"), "old log");

    std::vector<HistoryRun> runs;
    ASSERT_TRUE(store.LoadRuns(TimeRange::Everything(), std::nullopt, runs).ok);
    EXPECT_TRUE(runs.empty());
    const HistoryStatus recorded = store.RecordRun(SampleRun(0, At(1)));
    EXPECT_TRUE(recorded.ok);
    EXPECT_EQ(recorded.cause, HistoryCause::None);
  }
  // Found damaged again in the same second: a name of its own, the first copy kept.
  fs::remove(path_);
  GetParam().make(path_);
  HistoryStore store;
  EXPECT_EQ(store.Open(path_, At(0)).damagedCopy, copy + "-2");
  EXPECT_TRUE(ReadAll(copy) == damagedBytes) << "the first copy was overwritten";
  // That one had no log (opening it to find the damage may make an empty one): none is
  // kept beside its copy, and no empty file is left anywhere.
  EXPECT_FALSE(fs::exists(copy + "-2-wal"));
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
    if (entry.path().filename().string().find("damaged") == std::string::npos) continue;
    EXPECT_GT(entry.file_size(), 0u) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedHistory, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SqliteTransaction, EndingWithoutCommitRollsBack) {
  TempDir dir;
  SqliteDatabase db;
  ASSERT_EQ(db.Open(dir.File("t.db"), 100), SQLITE_OK);
  ASSERT_EQ(db.Execute("CREATE TABLE t (x)"), SQLITE_OK);
  {
    SqliteTransaction transaction(db);
    ASSERT_EQ(transaction.Begin(), SQLITE_OK);
    ASSERT_EQ(db.Execute("INSERT INTO t VALUES (1)"), SQLITE_OK);
  }
  {
    SqliteTransaction transaction(db);
    ASSERT_EQ(transaction.Begin(), SQLITE_OK) << "the first transaction was left open";
    ASSERT_EQ(db.Execute("INSERT INTO t VALUES (2)"), SQLITE_OK);
    ASSERT_EQ(transaction.Commit(), SQLITE_OK);
  }
  std::int64_t sum = 0;
  ASSERT_EQ(db.QueryInt("SELECT SUM(x) FROM t", sum), SQLITE_OK);
  EXPECT_EQ(sum, 2);
}

}  // namespace
}  // namespace vroomtap
