// Keys that no byte of the word lists stands for, as another keyboard layout or kana
// lock types them.

#include <gtest/gtest.h>

#include "practice/practice_run.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ListOf;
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
    run.StartPracticeRun(settings, ListOf({Word("\x89\xC8", "\xB6\xB7\xB8\xB9\xBA")}), DefaultRomajiTexts(), rng);
    driver.TickThroughCountdown();
    driver.Hit();  // k of kakikukeko
    const LabelView keysLeft = run.view.keysLeft;
    // A foreign key's byte is meaningless: even the expected byte must not make it a hit.
    TypedKey foreign = TypedKey::Foreign("ß");
    foreign.byte = 'a';
    EXPECT_EQ(run.HandleKey(foreign, 0, driver.romaji, rng).outcome, KeyOutcome::Miss);
    EXPECT_EQ(run.view.message, (LabelView{"MISS!   ß ", true}));
    EXPECT_TRUE(run.flash.enabled);
    EXPECT_EQ(run.view.misses.caption, "1");
    EXPECT_EQ(run.view.accuracy.caption, "0");
    EXPECT_EQ(run.typing.KeyPos(), 1);
    EXPECT_EQ(run.view.keysLeft, keysLeft);
    // Half-width kana typed with kana lock are bytes, and show as themselves.
    EXPECT_EQ(run.HandleKey('\xB1', 0, driver.romaji, rng).outcome, KeyOutcome::Miss);
    EXPECT_EQ(run.view.message.caption, "MISS!   ｱ ");
  }
}

}  // namespace
}  // namespace vroomtap
