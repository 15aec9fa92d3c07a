// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

// The program carries these three; nothing.dat it does not.
std::string BuiltIn(const std::string& name) {
  // own.dat is carried as well, so a list that shows OWN rather than BUILTIN proves that a
  // readable file wins over the built-in copy.
  const bool carried = name == "missing.dat" || name == "garbage.dat" || name == "own.dat";
  return carried ? "1 BUILTIN \xB1\n" : "";
}

// Runs each test inside its own temporary directory, so the bare file names given to
// ReadWordsForPlay resolve there. missing.dat is deliberately never written.
class WordsForPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    dir_.Write("own.dat", "1 OWN \xB1\n");  // one good record: the user's own list
    dir_.Write("garbage.dat", "one two three\n");
    dir_.Write("nothing.dat", "");
  }
  // Runs before dir_ is destroyed, so the process has left the directory by the time TempDir
  // removes it.
  void TearDown() override { std::filesystem::current_path(previous_); }

  testing::TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(WordsForPlay, TheFileWhenItReadsTheBuiltInCopyWhenNot) {
  // clang-format off
  const struct {
    const char* name;
    WordFileProblem problem;
    bool builtInUsed;
    const char* firstWord;  // "" : the list kept what it held
    const char* notice;     // a part of the message
  } cases[] = {
      {"own.dat", WordFileProblem::None, false, "OWN", nullptr},
      {"missing.dat", WordFileProblem::Missing, true, "BUILTIN",
       "単語ファイル missing.dat が見つかりません。\nプログラムに組み込みの単語で続けます。"},
      {"garbage.dat", WordFileProblem::NoGoodEntry, true, "BUILTIN",
       "単語ファイル garbage.dat に読める単語がありません。\nプログラムに組み込みの単語で続けます。"},
      {"nothing.dat", WordFileProblem::NoGoodEntry, false, "",
       "単語ファイル nothing.dat に読める単語がありません。\nいまの単語のままで続けます。"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordList list{};
    // A known starting content: for nothing.dat, with no good record in either source, the
    // fallback word must still be there afterwards.
    list.fill(FallbackWord());
    // New for each case, so a notice given earlier in the table cannot silence this one.
    WordFileNotices notices;
    const WordFileRead read = ReadWordsForPlay(c.name, BuiltIn, list);
    EXPECT_EQ(read.name, c.name);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.builtInUsed, c.builtInUsed);
    // A single good record is repeated into every hole, so even the last of the 100 entries shows
    // which source was used.
    EXPECT_STREQ(list[99].display, *c.firstWord ? c.firstWord : FallbackWord().display);
    EXPECT_EQ(notices.NoticeFor(read), c.notice ? std::string(c.notice) : std::string());
  }
}

TEST_F(WordsForPlay, EachFileIsToldOnce) {
  WordList list{};
  WordFileNotices notices;
  const WordFileRead missing = ReadWordsForPlay("missing.dat", BuiltIn, list);
  const WordFileRead garbage = ReadWordsForPlay("garbage.dat", BuiltIn, list);
  EXPECT_NE(notices.NoticeFor(missing), "");
  EXPECT_EQ(notices.NoticeFor(missing), "");
  EXPECT_NE(notices.NoticeFor(garbage), "");  // another file is told of its own
  // A second read of the same file stays silent too: what was told is remembered in notices, not
  // in the WordFileRead.
  EXPECT_EQ(notices.NoticeFor(ReadWordsForPlay("missing.dat", BuiltIn, list)), "");
}

}  // namespace
}  // namespace vroomtap
