// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the history writes: timestamps, key names, run modes, CSV and the runs
// waiting for the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <locale>
#include <set>
#include <sstream>
#include <string>

#include "history/history_csv.h"
#include "history/history_run.h"
#include "history/history_time.h"
#include "history/pending_runs.h"
#include "tests/core/temp_dir.h"
#include "tests/history/history_samples.h"

namespace vroomtap {
namespace {

using namespace std::chrono;

// The sample times include both ends of what four year digits can hold and the last second of a
// leap day, so a slip in padding or in the calendar shows.
TEST(UtcTimestamp, RoundTripsAndSortsAsTheTimeDoes) {
  const sys_seconds times[] = {
      sys_days{1970y / January / 1},
      sys_days{2024y / February / 29} + hours{23} + minutes{59} + seconds{59},
      sys_days{9999y / December / 31} + hours{23} + minutes{59} + seconds{59},
      sys_days{0y / January / 1},
  };
  for (sys_seconds time : times) EXPECT_EQ(ParseUtcTimestamp(FormatUtcTimestamp(time)), time);
  EXPECT_EQ(FormatUtcTimestamp(times[1]), "2024-02-29T23:59:59Z");
  EXPECT_EQ(FormatCompactUtc(times[1]), "20240229-235959");
  // Beyond the four-digit years: the nearest end, so a range query still compares right.
  EXPECT_EQ(FormatUtcTimestamp(sys_days{10000y / March / 1}), "9999-12-31T23:59:59Z");
  // Clamping works at the lower end too: a year before 0 becomes the first second of year 0.
  EXPECT_EQ(FormatUtcTimestamp(sys_days{year{-5} / March / 1}), "0000-01-01T00:00:00Z");
  // The year must be padded to 0999: as text, "999-" would sort after "1000-" and break
  // comparisons made on the stored form.
  EXPECT_LT(FormatUtcTimestamp(sys_days{999y / January / 1}), FormatUtcTimestamp(sys_days{1000y / January / 1}));
}

TEST(UtcTimestamp, RefusesEveryOtherForm) {
  // Some of these have the right shape and fail on the calendar or clock alone, such as 30
  // February or hour 24; "+024" would slip past a number parser that takes a sign.
  for (const char* text :
       {"2024-06-11T09:30:05+09:00", "2024-06-11 09:30:05Z", "2024-06-11T09:30Z", "2024-02-30T00:00:00Z",
        "2023-02-29T00:00:00Z", "2024-06-11T24:00:00Z", "2024-06-11T09:60:00Z", "2024-13-01T00:00:00Z",
        "+024-06-11T09:30:05Z", "2024-06-11T09:30:05z", "2024-06-11T09:30:05Z ", ""}) {
    EXPECT_FALSE(ParseUtcTimestamp(text).has_value()) << text;
  }
}

TEST(KeyName, EveryByteHasOneNameThatReadsBack) {
  std::set<std::string> names;
  // The counter is an int because a char cannot reach 256, and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) {
    const char key = static_cast<char>(byte);
    const std::string name = KeyName(key);
    EXPECT_EQ(KeyFromName(name), key) << byte;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 256u);
  EXPECT_EQ(KeyName(','), ",");
  EXPECT_EQ(KeyName('\\'), "\\");
  // Bytes 0xA1 to 0xDF are the half-width katakana of JIS X 0201, named by their UTF-8 character;
  // 0xA0 lies just below them and falls back to hex.
  EXPECT_EQ(KeyName(static_cast<char>(0xB1)), "ｱ");
  EXPECT_EQ(KeyName(static_cast<char>(0xDF)), "ﾟ");
  EXPECT_EQ(KeyName('\r'), "\\x0d");
  EXPECT_EQ(KeyName(static_cast<char>(0xA0)), "\\xa0");
  // "\x41" is refused because that byte is already named "A", and a second spelling would break
  // the one-name rule. The last two are a UTF-8 sequence cut short and U+FF60, the character just
  // before the katakana block.
  for (const char* name : {"", "ab", "\\x41", "\\xZZ", "\\X0d", "ｱｲ", "あ", "\xEF\xBD", "\xEF\xBD\xA0"}) {
    EXPECT_FALSE(KeyFromName(name).has_value()) << name;
  }
}

TEST(RunModeName, ReadsBackAndRefusesOthers) {
  for (RunMode mode : {RunMode::Lesson, RunMode::Practice, RunMode::Game, RunMode::WeakKeys, RunMode::OwnText}) {
    EXPECT_EQ(RunModeFromName(RunModeName(mode)), mode);
  }
  // The spelling is pinned as well: a round trip alone would still pass if both functions changed
  // together, and names already written to files would no longer read.
  EXPECT_EQ(std::string(RunModeName(RunMode::WeakKeys)), "weak-keys");
  EXPECT_EQ(std::string(RunModeName(RunMode::OwnText)), "own-text");
  EXPECT_FALSE(RunModeFromName("Game").has_value());
}

std::vector<HistoryRun> CsvRuns() {
  HistoryRun first;
  first.id = 12;
  first.finishedAt = sys_days{2024y / June / 11} + hours{9} + minutes{30};
  first.mode = RunMode::Game;
  first.level = 3;
  first.points = 12345.5;
  first.speed = 187.25;
  // Exactly halfway between two decimals: the expected 96.87 shows the figure is cut, where
  // rounding would give 96.88.
  first.accuracy = 96.875;
  first.hits = 1234;
  first.misses = 40;
  first.durationMs = 1234567;
  first.outcome = "wrecked, \"badly\"\nat the end";
  first.keys = {{'"', 3, 1, 210.5}, {',', 5, 0, std::nullopt}, {'k', 1000, 2, 95.0}};
  HistoryRun second;
  second.id = 13;
  second.finishedAt = first.finishedAt + minutes{5};
  second.mode = RunMode::WeakKeys;
  second.outcome = "plain";
  second.points = static_cast<double>(162.71187f);  // a float's noise, rounded away
  second.speed = 999.996;                           // rounds up to the whole-number range
  second.accuracy = 99.996;                         // cut: 100 only with no miss
  second.keys = {{'a', 3, 0, 133.3333333}};
  return {first, second};
}

// Records end in CRLF, while the line feed inside the quoted outcome stays as it is. The second
// run's level and counts are the defaults, as CsvRuns leaves them unset.
constexpr const char* kRunsCsv =
    "id,finished_at,mode,level,points,speed,accuracy,hits,misses,duration_ms,outcome\r\n"
    "12,2024-06-11T09:30:00Z,game,3,12345.5,187.25,96.87,1234,40,1234567,\"wrecked, \"\"badly\"\"\nat the end\"\r\n"
    "13,2024-06-11T09:35:00Z,weak-keys,0,162.71,1000,99.99,0,0,0,plain\r\n";

// One line per key, repeating its run's id, time and mode. The quote key becomes four quotes: two
// around the field and the key itself doubled. A key without a mean leaves the field empty, not 0.
constexpr const char* kKeysCsv =
    "run_id,finished_at,mode,key,hits,misses,mean_ms\r\n"
    "12,2024-06-11T09:30:00Z,game,\"\"\"\",3,1,210.5\r\n"
    "12,2024-06-11T09:30:00Z,game,\",\",5,0,\r\n"
    "12,2024-06-11T09:30:00Z,game,k,1000,2,95\r\n"
    "13,2024-06-11T09:35:00Z,weak-keys,a,3,0,133.3\r\n";

// A locale that groups thousands and writes a decimal comma, as a user's may.
struct GermanStyle : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit: groups of three, repeated, so 1234567 would print
  // as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

TEST(HistoryCsv, QuotesWhatMustBeQuotedAndIgnoresTheLocale) {
  for (bool localised : {false, true}) {
    std::ostringstream runs;
    std::ostringstream keys;
    if (localised) {
      // The locale owns the facet and deletes it with its last copy, so the bare new does not
      // leak.
      runs.imbue(std::locale(std::locale::classic(), new GermanStyle));
      keys.imbue(std::locale(std::locale::classic(), new GermanStyle));
    }
    WriteRunsCsv(runs, CsvRuns());
    WriteKeyFiguresCsv(keys, CsvRuns());
    EXPECT_EQ(runs.str(), kRunsCsv) << localised;
    EXPECT_EQ(keys.str(), kKeysCsv) << localised;
  }
  EXPECT_EQ(CsvField("ｱｲ ok"), "ｱｲ ok");
  EXPECT_EQ(CsvField("a\rb"), "\"a\rb\"");
}

TEST(HistoryCsv, SavesBothFilesOrSaysItCouldNot) {
  testing::TempDir dir;
  const std::string path = dir.File("進歩.csv");
  const HistoryStatus saved = SaveHistoryCsv(path, CsvRuns());
  EXPECT_TRUE(saved.ok);
  EXPECT_EQ(testing::ReadAll(path), kRunsCsv);
  EXPECT_EQ(testing::ReadAll(dir.File("進歩-keys.csv")), kKeysCsv);
  // Just the two CSV files: no temporary file may stay behind.
  EXPECT_EQ(dir.EntryCount(), 2);

  const HistoryStatus failed = SaveHistoryCsv(dir.File("missing/out.csv"), CsvRuns());
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.message, "成績の記録を書き出せませんでした（読み書きに失敗しました）。");

  EXPECT_EQ(KeyFiguresCsvPath("/d/out"), "/d/out-keys.csv");
  // The suffix goes before the last dot, so "a.b" stays whole.
  EXPECT_EQ(KeyFiguresCsvPath("/d/a.b.txt"), "/d/a.b-keys.txt");
}

// Every figure comes back exactly, the texts whatever they hold, every kind of key
// (timed or not) among them; a file cut short gives back the runs before the cut.
TEST(PendingRuns, ReadBackExactlyAndACutFileKeepsTheWholeRunsBeforeTheCut) {
  std::vector<HistoryRun> runs = {testing::SampleRun(0, testing::At(0)),
                                  testing::SampleRun(1, testing::At(1), RunMode::OwnText, 5)};
  // The sum is 0.30000000000000004, which needs 17 significant digits to read back equal.
  runs[0].points = 0.1 + 0.2;
  runs[0].speed = -1e-300;
  // Tabs and line feeds separate fields and lines, so they must be escaped; the literal backslash
  // followed by n must not come back as a line feed.
  runs[0].outcome = "a\tb\\n\t\n\r\\";
  runs[1].setName = "日記\t2\n";
  runs[1].keys.push_back({'\\', 1, 0, std::nullopt});
  runs[1].keys.push_back({'\t', 2, 1, 1.0 / 3});
  runs[1].keys.push_back({static_cast<char>(0xB1), 3, 0, 250.5});  // half-width katakana
  runs[1].chase = ChaseTrace{300, 50, {0, 10, 7, 255, 16}};
  const std::string text = FormatPendingRuns(runs);
  EXPECT_EQ(ParsePendingRuns(text), runs);
  // Two run lines, one trace, then three and eight keys: the line feeds inside the texts add none.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 1 + 3 + 8);

  // The first run starts the text with no line feed before it, so this search finds the second;
  // adding 1 steps onto its "r".
  const size_t secondRun = text.find("\nrun\t") + 1;
  const size_t inTrace = text.find("\ntrace\t") + 12;
  // The last cut drops nothing but the final line feed, and still costs the second run: an unended
  // line may have lost digits.
  for (const size_t cut : {secondRun + 10, inTrace, text.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(ParsePendingRuns(text.substr(0, cut)), std::vector<HistoryRun>(runs.begin(), runs.begin() + 1));
  }
  // A key line ahead of any run belongs to none, and reading stops there: the whole runs after it
  // are not returned.
  EXPECT_EQ(ParsePendingRuns("key\ta\t1\t0\t\n" + text), std::vector<HistoryRun>{});
  // A trace of an odd number of digits, or one not hex, does not read: its run is not whole.
  for (const char* trace : {"trace\t100\t100\t0a1\n", "trace\t100\t100\t0g\n", "trace\t100\t100\t-1\n"}) {
    // The text before secondRun is the complete first run, so the bad trace line attaches to it
    // and takes it away.
    EXPECT_EQ(ParsePendingRuns(text.substr(0, secondRun) + trace), std::vector<HistoryRun>{}) << trace;
  }
  EXPECT_EQ(ParsePendingRuns(""), std::vector<HistoryRun>{});
}

}  // namespace
}  // namespace vroomtap
