// SPDX-License-Identifier: GPL-3.0-or-later
// Practice runs typed in other spellings than roma.dat's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "practice/practice_run.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ListOf;
using testing::RunDriver;
using testing::Word;

// Items and how a typist who learned other spellings types them.
struct OtherSpelling {
  WordEntry word;
  const char* keys;
};

// clang-format off
const OtherSpelling kItems[] = {
    {Word("\x90\x56\x95\xB7", "\xBC\xDD" "r\xDD"), "sinbunn"},  // しんぶん, roma.dat: shinbunn
    {Word("\x90\xD8\x82\xC1\x82\xC4", "\xB7~\xC3"), "kixtute"},  // きって: kitte
    {Word("\x82\xBF\x82\xE1\x82\xF1\x82\xC6", "N\xDD\xC4"), "tyan'to"},  // ちゃんと: chanto
    {Word("\x8E\x9A", "\xBC\xC1\xC2\xCC" "g"), "cichituhuzi"},  // しちつふじ: shichitsufuji
};
// clang-format on

WordList OtherSpellingList() { return ListOf({kItems[0].word, kItems[1].word, kItems[2].word, kItems[3].word}); }

PracticeSettings Flexible(NSpelling nSpelling, bool flexible = true) {
  PracticeSettings s;
  s.level = PracticeLevel::Word;
  s.distanceFactor = 0.5f;
  s.nSpelling = nSpelling;
  s.flexibleRomaji = flexible;
  return s;
}

TEST(FlexibleTyping, AWholeRunTypedInOtherSpellingsHasNoMiss) {
  for (NSpelling nSpelling : {NSpelling::Unset, NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
    SCOPED_TRACE(static_cast<int>(nSpelling));
    PracticeRun run;
    SeededRandom rng(7);
    RecordTable records;
    RunDriver driver{run, rng, records};
    testing::StartRun(run, WordFilePlan(Flexible(nSpelling), OtherSpellingList()), rng);
    driver.TickThroughCountdown();
    int typed = 0, items = 0;
    std::optional<RunEnd> end;
    for (int tick = 0; !end && tick < 5000; ++tick) {
      // Two keys a tick: 2400 keys a minute catch the fleeing car.
      for (int k = 0; k < 2 && !end; ++k) {
        const std::string keys = kItems[run.typing.wordIndex % 4].keys;
        const int at = run.typing.KeyPos();
        const KeyResult result = run.HandleKey(keys[at], 0, driver.keys(), rng);
        ASSERT_EQ(result.outcome, KeyOutcome::Hit) << keys << " key " << at;
        // The item ends with the last key of the typist's spelling, not before.
        ASSERT_EQ(result.itemCompleted, at + 1 == static_cast<int>(keys.size())) << keys << " key " << at;
        ++typed;
        items += result.itemCompleted;
      }
      end = driver.Tick().end;
    }
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->outcome, RunOutcome::Arrest);
    EXPECT_GT(items, 10);
    EXPECT_EQ(run.typing.missCount, 0);
    EXPECT_EQ(run.typing.hitCount, typed);  // keys as typed, not as roma.dat spells them
    EXPECT_EQ(end->result.accuracy, 100.0f);
    EXPECT_EQ(run.view.accuracy.caption, "100");
    EXPECT_EQ(run.view.misses.caption, "0");
  }
}

struct LineCase {
  const char* what;
  int item;
  NSpelling nSpelling;
  bool flexible;
  const char* keys;
  // The item's key label after each key; keys left show the same with the typed keys
  // blanked. A miss leaves both as they were.
  std::vector<std::string> lines;
};

TEST(FlexibleTyping, TheKeyLabelsFollowTheSpellingBeingTyped) {
  // clang-format off
  const LineCase cases[] = {
      {"si for shi", 0, NSpelling::TableEntryBeforeVowel, true, "sin",
       {" shinbunn", " shinbunn", " sinbunn", " sinbunn"}},
      {"n' after a lone n shown", 0, NSpelling::TableEntryBeforeVowel, true, "shin'b",
       {" shinbunn", " shinbunn", " shinbunn", " shinbunn", " shinbunn", " shin'bunn", " shin'bunn"}},
      {"a lone n though nn is shown", 0, NSpelling::AlwaysTableEntry, true, "shinb",
       {" shinnbunn", " shinnbunn", " shinnbunn", " shinnbunn", " shinnbunn", " shinbunn"}},
      {"xtu for a doubled letter", 1, NSpelling::TableEntryBeforeVowel, true, "kix",
       {" kitte", " kitte", " kitte", " kixtute"}},
      // Off, a lone n ends the item as it always did.
      {"only roma.dat's spelling when off", 0, NSpelling::TableEntryBeforeVowel, false, "si",
       {" shinbun", " shinbun", " shinbun"}},
  };
  // clang-format on
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    PracticeRun run;
    SeededRandom rng(1);
    RecordTable records;
    RunDriver driver{run, rng, records};
    testing::StartRun(run, WordFilePlan(Flexible(c.nSpelling, c.flexible), ListOf({kItems[c.item].word})), rng);
    driver.TickThroughCountdown();
    ASSERT_EQ(c.lines.size(), std::string(c.keys).size() + 1);
    int typed = 0;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      if (i > 0) typed += run.HandleKey(c.keys[i - 1], 0, driver.keys(), rng).outcome == KeyOutcome::Hit;
      EXPECT_EQ(run.view.itemKeys.caption, c.lines[i]) << "after " << i << " keys";
      EXPECT_EQ(run.view.keysLeft.caption, " " + std::string(typed, ' ') + c.lines[i].substr(typed + 1))
          << "after " << i << " keys";
    }
  }
}

TEST(FlexibleTyping, OffAnotherSpellingIsAMissAsToday) {
  PracticeRun run;
  SeededRandom rng(1);
  RecordTable records;
  RunDriver driver{run, rng, records};
  testing::StartRun(run, WordFilePlan(Flexible(NSpelling::TableEntryBeforeVowel, false), ListOf({kItems[0].word})),
                    rng);
  driver.TickThroughCountdown();
  EXPECT_EQ(run.HandleKey('s', 0, driver.keys(), rng).outcome, KeyOutcome::Hit);
  EXPECT_EQ(run.HandleKey('i', 0, driver.keys(), rng).outcome, KeyOutcome::Miss);
  EXPECT_EQ(run.view.message.caption, "MISS!   i ");
  EXPECT_EQ(run.typing.KeyPos(), 1);
}

// A stray q before kku begins qqu; the right keys after it make it one miss.
TEST(FlexibleTyping, ASlipIntoAnotherSpellingCountsOneMiss) {
  PracticeRun run;
  SeededRandom rng(7);
  RecordTable records;
  RunDriver driver{run, rng, records};
  testing::StartRun(run,
                    WordFilePlan(Flexible(NSpelling::TableEntryBeforeVowel), ListOf({Word("\x8E\x9A", "\xB6~\xB8")})),
                    rng);  // かっく
  driver.TickThroughCountdown();
  bool completed = false;
  for (char key : std::string("kaqkku")) completed = run.HandleKey(key, 0, driver.keys(), rng).itemCompleted;
  EXPECT_TRUE(completed);
  EXPECT_EQ(run.typing.missCount, 1);
  EXPECT_EQ(run.typing.hitCount, 5);
  EXPECT_EQ(run.view.misses.caption, "1");
}

}  // namespace
}  // namespace vroomtap
