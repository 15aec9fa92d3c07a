// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that no byte of the word lists stands for, as another keyboard layout or kana
// lock types them; control keys; and text an input method composed.

#include <gtest/gtest.h>

#include "practice/practice_run.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ListOf;
using testing::PlainList;
using testing::RunDriver;
using testing::Word;

TEST(ForeignKeys, AKeyNoByteStandsForIsAMissShownAsTyped) {
  for (bool flexible : {false, true}) {
    SCOPED_TRACE(flexible ? "other spellings taken" : "roma.dat's only");
    PracticeRun run;
    SeededRandom rng(1);
    RecordTable records;
    RunDriver driver{run, rng, records};
    PracticeSettings settings;
    settings.flexibleRomaji = flexible;
    testing::StartRun(run, WordFilePlan(settings, ListOf({Word("\x89\xC8", "\xB6\xB7\xB8\xB9\xBA")})), rng);
    driver.TickThroughCountdown();
    driver.Hit();  // k of kakikukeko
    const LabelView keysLeft = run.view.keysLeft;
    // A foreign key's byte is meaningless: even the expected byte must not make it a hit.
    TypedKey foreign = TypedKey::Foreign("ß");
    foreign.byte = 'a';
    EXPECT_EQ(run.HandleKey(foreign, 0, driver.keys(), rng).outcome, KeyOutcome::Miss);
    EXPECT_EQ(run.view.message, (LabelView{"MISS!   ß ", true}));
    EXPECT_TRUE(run.flash.Running());
    EXPECT_EQ(run.view.misses.caption, "1");
    EXPECT_EQ(run.view.accuracy.caption, "0");
    EXPECT_EQ(run.typing.KeyPos(), 1);
    EXPECT_EQ(run.view.keysLeft, keysLeft);
    // Half-width kana typed with kana lock are bytes, and show as themselves.
    EXPECT_EQ(run.HandleKey('\xB1', 0, driver.keys(), rng).outcome, KeyOutcome::Miss);
    EXPECT_EQ(run.view.message.caption, "MISS!   ｱ ");
  }
}

TEST(ForeignKeys, AControlKeyIsAMissNamedOnTheMissLine) {
  PracticeRun run;
  SeededRandom rng(1);
  RecordTable records;
  RunDriver driver{run, rng, records};
  testing::StartRun(run, WordFilePlan(PracticeSettings{}, PlainList()), rng);
  driver.TickThroughCountdown();
  const struct {
    char byte;
    const char* shown;
  } cases[] = {{'\x1B', "MISS!   Esc "}, {'\b', "MISS!   BS "},   {'\r', "MISS!   Enter "},
               {'\t', "MISS!   Tab "},   {'\x11', "MISS!   ^Q "}, {' ', "MISS!   Space "}};
  int misses = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(run.HandleKey(c.byte, driver.now, driver.keys(), rng).outcome, KeyOutcome::Miss);
    EXPECT_EQ(run.view.message, (LabelView{c.shown, true}));
    EXPECT_EQ(run.view.misses.caption, std::to_string(++misses));
  }
  EXPECT_EQ(run.typing.KeyPos(), 0);
}

TEST(ComposedText, CountsNothingAndAsksForDirectInputOnceARun) {
  PracticeRun run;
  SeededRandom rng(1);
  RecordTable records;
  RunDriver driver{run, rng, records};
  for (int runNumber = 1; runNumber <= 2; ++runNumber) {
    SCOPED_TRACE(runNumber);
    testing::StartRun(run, WordFilePlan(PracticeSettings{}, PlainList()), rng);
    // Nothing counts before the keys do, not even the notice.
    EXPECT_EQ(run.HandleKey(TypedKey::Composed("か"), driver.now, driver.keys(), rng).outcome, KeyOutcome::Ignored);
    driver.TickThroughCountdown();
    driver.Hit();
    const LabelView keysLeft = run.view.keysLeft;
    run.flash.Stop();

    const KeyResult told = run.HandleKey(TypedKey::Composed("かき"), driver.now, driver.keys(), rng);
    EXPECT_EQ(told.outcome, KeyOutcome::Told);
    EXPECT_EQ(run.view.message, (LabelView{kDirectInputNotice, true}));
    EXPECT_FALSE(run.flash.Running());
    // Once a run: the MISS line that replaces the notice stays.
    driver.Misses(1);
    EXPECT_EQ(run.HandleKey(TypedKey::Composed("漢字"), driver.now, driver.keys(), rng).outcome, KeyOutcome::Ignored);
    EXPECT_EQ(run.view.message.caption, "MISS!   ^A ");
    // Only the hit and the miss counted; the item stands where the hit left it.
    EXPECT_EQ(run.typing.hitCount, 1);
    EXPECT_EQ(run.typing.missCount, 1);
    EXPECT_EQ(run.typing.KeyPos(), 1);
    EXPECT_EQ(run.view.keysLeft, keysLeft);
    EXPECT_EQ(run.view.misses.caption, "1");
    run.Abort();
  }
}

}  // namespace
}  // namespace vroomtap
