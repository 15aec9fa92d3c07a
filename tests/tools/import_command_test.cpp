// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/words/import_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/shift_jis_text.h"
#include "tests/core/temp_dir.h"

namespace vroomtap::words {
namespace {

using ::testing::HasSubstr;
using vroomtap::testing::TempDir;

// What one call leaves behind: its exit status and the text of both streams, kept apart so that a
// test can tell the report on items (out) from the summary and errors (err).
struct ImportRun {
  int status;
  std::string out, err;
};

// Runs the command inside the test process with string streams in place of the standard ones. The
// arguments start at the input file; no program name comes first.
ImportRun Import(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunImport(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(ImportCommand, MakesTheSetAndPrintsWhatItMarked) {
  TempDir dir;
  std::string shiftJis, bad;
  ASSERT_TRUE(Utf8ToShiftJis("今日は三百円の牛丼を食べた。\r\n箱が哀個ある。\r\n『百合』が咲く。", shiftJis, bad));
  const std::string text = dir.Write("text.txt", shiftJis);
  // Nothing is written to no-roma.dat, so this also shows that a missing romaji file does not stop
  // the import.
  const ImportRun run = Import({text, "-o", dir.File("set.tsv"), "--roma", dir.File("no-roma.dat")});
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream written(dir.File("set.tsv"));
  const std::string set((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // The whole file is compared, so the refused sentence may leave no trace in it. The brackets 『』
  // stay in the display but have no place in the reading.
  EXPECT_EQ(set,
            "今日は三百円の牛丼を食べた。\tきょうはさんびゃくえんのぎゅうどんをたべた。\n"
            "『百合』が咲く。\tゆりがさく。\n");
  EXPECT_THAT(run.out, HasSubstr("left out\t箱が哀個ある。"));
  EXPECT_THAT(run.out, HasSubstr("kept\t『百合』が咲く。"));
  EXPECT_THAT(run.err, HasSubstr("Shift-JIS): 3 items, 2 marked, 1 left out"));
}

TEST(ImportCommand, FailsWhenNoItemCanBeMade) {
  TempDir dir;
  // The NUL case needs its explicit length: three NUL bytes and the three UTF-8 bytes of あ make 6,
  // where a plain literal would end at the first NUL.
  const struct {
    std::string content;
    const char* says;
  } cases[] = {
      {"哀。", "no item could be made"},
      {"", "空"},
      {std::string("\0\0\0あ", 6), "バイナリ"},
      {"English only.", "日本語"},
  };
  for (const auto& c : cases) {
    const ImportRun run = Import({dir.Write("text.txt", c.content), "-o", dir.File("set.tsv")});
    EXPECT_EQ(run.status, 1) << c.says;
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_FALSE(std::filesystem::exists(dir.File("set.tsv")));
  }
  // A file that cannot be read gives status 1, like unusable content; a missing -o or a missing
  // input gives 2.
  EXPECT_EQ(Import({dir.File("missing.txt"), "-o", dir.File("set.tsv")}).status, 1);
  EXPECT_EQ(Import({dir.File("text.txt")}).status, 2);
  EXPECT_EQ(Import({"-o", dir.File("set.tsv")}).status, 2);
}

// Without a dictionary only the kanji sentence is lost: the run still succeeds, names the
// dictionary package in err and writes the kana sentence.
TEST(ImportCommand, WithoutTheDictionaryKanaStillMakesASet) {
  TempDir dir;
  const std::string text = dir.Write("text.txt", "ねこがいる。\n犬もいる。\n");
  const ImportRun run = Import({text, "-o", dir.File("set.tsv"), "--dictionary", dir.File("no-dictionary")});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr("mecab-ipadic-utf8"));
  EXPECT_THAT(run.out, HasSubstr("left out\t犬もいる。"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("set.tsv")));
}

}  // namespace
}  // namespace vroomtap::words
