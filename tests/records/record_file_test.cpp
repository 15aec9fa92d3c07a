// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "records/record_table.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

class RecordFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer; afterwards the same
    // string holds the real directory name.
    std::string pattern = (fs::path(::testing::TempDir()) / "records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "rank.dat").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before a test loads it. Binary mode keeps CR LF as written.
  void Write(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Counts direct entries only. After a save, 1 means that nothing but rank.dat is there, so no
  // temporary file was left behind.
  int EntriesInDir() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
  std::string path_;
};

// 48 distinct values, number n being n + 1.
RecordTable Counting() {
  RecordTable t;
  // Rows fill left to right: n = 5 puts 6 in column 2 of row 1, and n = 47 puts 48 in column 2 of
  // row 15.
  for (int n = 0; n < 48; ++n) t.At(n % 3, n / 3) = n + 1.0f;
  return t;
}

// The background for load tests: a cell still at 7 was not written. Counting() also has a 7, at n
// = 6, so that one cell cannot show the difference.
RecordTable AllSevens() {
  RecordTable t;
  for (auto& column : t.columns) column.fill(7.0f);
  return t;
}

// The separator also follows the last number, so the text ends in white space and more tokens can
// be appended directly.
std::string CountingText(const std::string& separator) {
  std::string s;
  for (int n = 0; n < 48; ++n) s += std::to_string(n + 1) + separator;
  return s;
}

TEST_F(RecordFile, LayoutOfTheNumbersDoesNotMatter) {
  std::string lines;
  for (int r = 0; r < 16; ++r) {
    lines += std::to_string(3 * r + 1) + " " + std::to_string(3 * r + 2) + " " + std::to_string(3 * r + 3) + "\n";
  }
  // clang-format off
  const std::string layouts[] = {
      lines,
      CountingText(" "),              // one line
      CountingText("\n\n\t  \r\n"),   // blank lines, tabs, CR LF
      CountingText(" ") + "99 junk",  // what follows the 48th number is ignored
  };
  // clang-format on
  for (const std::string& text : layouts) {
    Write(text);
    RecordTable table = AllSevens();
    EXPECT_TRUE(LoadRecordFile(table, kRecordRows, path_));
    EXPECT_EQ(table, Counting()) << text;
  }
}

// One hand-edited token must not cost the values after it: it reads as 0 and keeps its
// place; only the end of the file stops reading.
TEST_F(RecordFile, AnUnreadableTokenReadsAsZeroAndReadingGoesOn) {
  struct Case {
    const char* text;
    std::vector<float> read;  // the values taken; the rest keep what they held
  };
  // clang-format off
  const Case cases[] = {
      {"1 2 3 4 5", {1, 2, 3, 4, 5}},  // cut short: row 1 keeps its last value
      {"", {}},
      {"1 2 abc 4 5 6", {1, 2, 0, 4, 5, 6}},
      {"1 2 3\n4 5,5 6", {1, 2, 3, 4, 0, 6}},
      {"1 2.5x 3", {1, 0, 3}},
      {"inf -inf nan -nan +infinity 6", {0, 0, 0, 0, 0, 6}},
      {"1e999 -1e39 3.5e38 4", {0, 0, 0, 4}},  // beyond a float
      {"1 2 3 --4 4e 0x1q 0x-1 -0x+2 7", {1, 2, 3, 0, 0, 0, 0, 0, 7}},
      // strtof stops before an exponent without digits or with two signs, and at a
      // second point: such a token is not a number whole, whatever a laxer parser makes of it
      {"-0x1.40129805000p+-1 0x1p-+1 1e+-1 0x1p 0x1p+ 1e 0x1.2.3 1..5 0x. .e1 0x1e+1p1 9",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
  };
  // clang-format on
  for (const Case& k : cases) {
    Write(k.text);
    RecordTable table = AllSevens();
    EXPECT_TRUE(LoadRecordFile(table, kRecordRows, path_));
    for (int n = 0; n < 48; ++n) {
      // Cells past the listed values must still hold the 7 from before: "1 2.5x 3" gives 1, 0, 3
      // and leaves 45 sevens. The load reports success even for the empty file, because being
      // short is not a failure to read.
      const float expected = n < static_cast<int>(k.read.size()) ? k.read[n] : 7.0f;
      EXPECT_EQ(table.At(n % 3, n / 3), expected) << "\"" << k.text << "\" number " << n;
    }
  }
}

TEST_F(RecordFile, ABadTokenEarlyKeepsTheRankingsAndTheSettingCell) {
  // substr(2) drops "1 ", so "nan" takes the place of the first number and the count stays at 48.
  // Were the bad token skipped instead of read as 0, each later value would move one cell forward.
  std::string text = "nan " + CountingText(" ").substr(2);  // the first number replaced
  Write(text);
  RecordTable table = AllSevens();
  ASSERT_TRUE(LoadRecordFile(table, kRecordRows, path_));
  RecordTable expected = Counting();
  expected.At(0, 0) = 0;
  EXPECT_EQ(table, expected);
}

TEST_F(RecordFile, NumberFormsOfPercentE) {
  Write(
      "1.5e+02 -0 +2.25\n0x1p3 -0x1.8p1 .5\n1. 1E-3 -1.175494e-38\n"
      "0X.8P+1 +0x1Fp-0004 0xa.\n-0x1.40129805000p-1 007e0001 1e-0");
  RecordTable table = AllSevens();
  ASSERT_TRUE(LoadRecordFile(table, kRecordRows, path_));
  const float expected[] = {150.0f,         -0.0f, 2.25f,   8.0f,  -3.0f,           0.5f,  1.0f, 0.001f,
                            -1.175494e-38f, 1.0f,  1.9375f, 10.0f, -0x1.401298p-1f, 70.0f, 1.0f};
  for (int n = 0; n < 15; ++n) EXPECT_EQ(table.At(n % 3, n / 3), expected[n]) << n;
  EXPECT_TRUE(std::signbit(table.At(1, 0)));
  EXPECT_EQ(table.At(0, 5), 7.0f);
}

TEST_F(RecordFile, FewerRowsLeaveTheRestUntouched) {
  Write(CountingText(" "));
  for (int rows : {10, 14}) {
    RecordTable table = AllSevens();
    EXPECT_TRUE(LoadRecordFile(table, rows, path_));
    for (int n = 0; n < 48; ++n) {
      // The file holds all 48 numbers, but with 10 rows only the first 30 are taken; n = 30 falls
      // in row 10 and keeps its 7.
      EXPECT_EQ(table.At(n % 3, n / 3), n / 3 < rows ? n + 1.0f : 7.0f) << rows << ": " << n;
    }
  }
}

TEST_F(RecordFile, MissingOrUnreadableFileLeavesTheTable) {
  RecordTable table = AllSevens();
  EXPECT_FALSE(LoadRecordFile(table, kRecordRows, path_));
  // On Linux a directory can be opened for reading although reading from it fails, so a successful
  // open alone does not prove a readable file.
  EXPECT_FALSE(LoadRecordFile(table, kRecordRows, dir_.string()));  // a directory
  EXPECT_EQ(table, AllSevens());
}

TEST_F(RecordFile, ZeroTableIsSixteenLinesOfZeros) {
  ASSERT_TRUE(SaveRecordFile(RecordTable{}, path_));
  std::string expected;
  for (int r = 0; r < 16; ++r) expected += "0.000000e+00 0.000000e+00 0.000000e+00\n";
  EXPECT_EQ(Read(), expected);
}

TEST_F(RecordFile, ValuesAreWrittenWideningToDouble) {
  RecordTable table{};
  table.At(0, 0) = 96.7f;
  table.At(1, 0) = 123.456f;
  table.At(2, 0) = -0.0f;
  table.At(0, 15) = 1e-5f;
  table.At(1, 15) = 3e38f;
  table.At(2, 15) = -2.5f;
  table.At(0, 14) = 1.0f / 3.0f;
  table.At(1, 14) = std::numeric_limits<float>::quiet_NaN();  // never leaves the table as "nan"
  ASSERT_TRUE(SaveRecordFile(table, path_));
  std::istringstream lines(Read());
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // An assertion, not an expectation, because the lines below index up to 15. The newline ending
  // the last row adds no seventeenth line.
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all[0], "9.670000e+01 1.234560e+02 -0.000000e+00");
  EXPECT_EQ(all[1], "0.000000e+00 0.000000e+00 0.000000e+00");
  EXPECT_EQ(all[14], "3.333333e-01 0.000000e+00 0.000000e+00");
  EXPECT_EQ(all[15], "1.000000e-05 3.000000e+38 -2.500000e+00");
}

TEST_F(RecordFile, RoundTripKeepsSettingCellAndReservedRows) {
  RecordTable table{};
  EnterRunResult(table, {266.6667f, 300, 96.66667f});
  table.At(kPointsColumn, kSettingRow) = 1.0f;
  table.At(kSpeedColumn, kSettingRow) = 123.456f;
  table.At(kAccuracyColumn, kSettingRow) = -42.5f;
  for (int c = 0; c < kColumnCount; ++c) {
    table.At(c, 14) = 0.1f * (c + 1);
    table.At(c, 15) = 1.0f / (c + 3);  // needs more than seven digits
  }
  ASSERT_TRUE(SaveRecordFile(table, path_));
  RecordTable loaded{};
  ASSERT_TRUE(LoadRecordFile(loaded, kRecordRows, path_));
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < kRecordRows; ++r) {
      const float v = table.At(c, r);
      EXPECT_NEAR(loaded.At(c, r), v, std::fabs(v) * 5e-7) << c << "," << r;
      if (r != 15) {
        EXPECT_EQ(loaded.At(c, r), v) << c << "," << r;  // seven digits suffice
      }
    }
  }
  EXPECT_EQ(NSpellingFromSettingCell(loaded), NSpelling::TableEntryBeforeVowel);
}

TEST_F(RecordFile, FailedSaveReturnsFalseAndLeavesWhatWasThere) {
  // No directory to write into.
  EXPECT_FALSE(SaveRecordFile(Counting(), (dir_ / "missing" / "rank.dat").string()));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  // A directory where the file should be: nothing may replace it, no temporary stays.
  fs::create_directory(path_);
  EXPECT_FALSE(SaveRecordFile(Counting(), path_));
  EXPECT_TRUE(fs::is_directory(path_));
  // The one entry is the directory standing at path_ itself.
  EXPECT_EQ(EntriesInDir(), 1);
}

TEST_F(RecordFile, WriteFailingHalfwayKeepsThePreviousFile) {
  ASSERT_TRUE(SaveRecordFile(Counting(), path_));
  const std::string previous = Read();

  // A file size limit stops the write part way, for root as well.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // A row of zeros takes 39 bytes: three numbers of 12, two spaces and a newline. A limit of 40
  // therefore stops the write just inside the second of 16 rows. Only the soft limit is lowered,
  // so the process may raise it again.
  small.rlim_cur = 40;
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error that the save
  // can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, because the limit holds for the whole process and would
  // also cut off test output sent to a file.
  const bool saved = SaveRecordFile(RecordTable{}, path_).ok();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(Read(), previous);
  EXPECT_EQ(EntriesInDir(), 1);
}

// Whether the file read whole: 48 numbers, each a number. Reading is the same either way.
TEST_F(RecordFile, AFileIsWholeOnlyWithFortyEightNumbers) {
  std::string whole;
  for (int n = 0; n < kRecordRows * kColumnCount; ++n) whole += "1.5 ";
  // clang-format off
  const struct {
    const char* what;
    std::string content;
    bool whole;
  } cases[] = {
      {"48 numbers", whole, true},
      {"48 numbers and more after", whole + "junk", true},
      {"garbage text", "this is not a record file\n", false},
      {"cut short", whole.substr(0, whole.size() / 2), false},
      {"empty", "", false},
      {"a word among the numbers", "abc " + whole.substr(4), false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.content);
    RecordTable table;
    const RecordFileRead read = LoadRecordFile(table, kRecordRows, path_);
    // True even for the empty file: this flag tells that the file could be read, while whole tells
    // what was in it.
    EXPECT_TRUE(read.read);
    EXPECT_EQ(read.whole, c.whole);
  }
  RecordTable table;
  EXPECT_FALSE(LoadRecordFile(table, kRecordRows, (dir_ / "missing.dat").string()).read);
}

}  // namespace
}  // namespace vroomtap
