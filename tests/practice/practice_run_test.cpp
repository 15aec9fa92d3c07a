// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_run.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/kana_units.h"
#include "core/number_format.h"
#include "core/shift_jis_text.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ListOf;
using testing::PlainList;
using testing::RunDriver;
using testing::ScriptedRandom;
using testing::Word;

// The level is the enum's number, counted from 0: 0 is words, 1 short sentences, 2 sentences. The
// cast checks no range, so a caller has to pass one of these.
PracticeSettings Comprehensive(int level, float distanceFactor = 1, float timeFactor = 1) {
  PracticeSettings s;
  s.level = static_cast<PracticeLevel>(level);
  s.distanceFactor = distanceFactor;
  s.timeFactor = timeFactor;
  return s;
}

// Builds on level 1, then switches to lesson mode before choosing lesson n, which counts from 1.
PracticeSettings Lesson(int n, float distanceFactor = 1, float timeFactor = 1) {
  PracticeSettings s = Comprehensive(1, distanceFactor, timeFactor);
  s.playMode = PlayMode::Lesson;
  ChooseLesson(s, n);
  return s;
}

class PracticeRunTest : public ::testing::Test {
 protected:
  void Start(const PracticeSettings& s, const WordList& list = PlainList()) {
    testing::StartRun(run, WordFilePlan(s, list), rng);
  }
  PracticeRun run;
  SeededRandom rng{42};
  RecordTable records;
  RunDriver driver{run, rng, records};
};

TEST_F(PracticeRunTest, CountdownTicks) {
  Start(Comprehensive(1));
  EXPECT_TRUE(run.InRun());
  EXPECT_FALSE(run.view.itemText.visible);  // the item appears with the first tick
  EXPECT_EQ(run.view.bigCountdown, (LabelView{"３", true}));
  // Each digit lasts 20 ticks, with the start signal at tick 60. The loop goes on to 81 to see the
  // labels vanish at tick 80 and stay hidden, their caption still "０".
  for (int tick = 1; tick <= 81; ++tick) {
    // The key goes in before the tick, so even the one before tick 60 falls in the countdown and
    // has to be ignored.
    if (tick <= 60) {
      EXPECT_EQ(driver.Hit().outcome, KeyOutcome::Ignored) << "before tick " << tick;
      EXPECT_EQ(run.typing.hitCount, 0);
    }
    driver.Tick();
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    const char* digit = tick < 20 ? "３" : tick < 40 ? "２" : tick < 60 ? "１" : "０";
    EXPECT_EQ(run.view.bigCountdown.caption, digit);
    EXPECT_EQ(run.view.smallCountdown.caption, digit);
    EXPECT_EQ(run.view.bigCountdown.visible, tick < 80);
    EXPECT_EQ(run.view.smallCountdown.visible, tick < 80);
    EXPECT_TRUE(run.view.itemText.visible && run.view.itemKeys.visible && run.view.keysLeft.visible);
    // The drawn digit and the labels end at different times: the drawing stops after tick 60, the
    // labels stay through tick 79. An empty frame counts as no digit.
    const bool digitDrawn = run.frame.Size() > 0 && run.frame[0].kind == DrawOp::Kind::CountdownDigit;
    EXPECT_EQ(digitDrawn, tick <= 60);
    if (digitDrawn) {
      EXPECT_EQ(run.frame[0].digit, tick < 20 ? 3 : tick < 40 ? 2 : tick < 60 ? 1 : 0);
    }
    EXPECT_EQ(run.AcceptsKeys(), tick >= 60);
  }
  EXPECT_EQ(run.chase.startTime, 60 * kTickMs);
  // Running ticks count from 0 at the start signal, so tick 81 is running tick 81 - 60 = 21.
  EXPECT_EQ(run.chase.runTicks, 21);
  EXPECT_EQ(driver.Hit().outcome, KeyOutcome::Hit);
}

TEST_F(PracticeRunTest, HitsMissesAndTheMessageLine) {
  // One item only: "kakikukeko".
  Start(Comprehensive(1), ListOf({Word("\x89\xC8", "\xB6\xB7\xB8\xB9\xBA")}));
  driver.TickThroughCountdown();
  EXPECT_EQ(run.view.itemText.caption, "\x89\xC8");
  EXPECT_EQ(run.view.itemKeys.caption, " kakikukeko");
  EXPECT_EQ(run.view.keysLeft.caption, " kakikukeko");

  const KeyRules romaji = driver.keys();
  EXPECT_EQ(run.HandleKey('K', 0, romaji, rng).outcome, KeyOutcome::Miss);  // case matters
  EXPECT_EQ(run.view.message, (LabelView{"MISS!   K ", true}));
  EXPECT_EQ(run.view.misses.caption, "1");
  EXPECT_EQ(run.view.accuracy.caption, "0");  // no hit yet
  EXPECT_TRUE(run.flash.Running());
  EXPECT_EQ(run.typing.KeyPos(), 0);

  EXPECT_EQ(run.HandleKey('k', 0, romaji, rng).outcome, KeyOutcome::Hit);
  EXPECT_FALSE(run.view.message.visible);
  EXPECT_EQ(run.view.keysLeft.caption, "  akikukeko");
  EXPECT_EQ(run.view.accuracy.caption, "0");  // 1 miss per hit: ratio 1 -> 0
  for (char c : std::string("akikuke")) run.HandleKey(c, 0, romaji, rng);
  EXPECT_EQ(run.view.accuracy.caption, "87.5");
  EXPECT_EQ(run.view.keysLeft.caption, "         ko");

  run.HandleKey('\r', 0, romaji, rng);  // Enter is a miss like any other, shown by its name
  EXPECT_EQ(run.view.message.caption, "MISS!   Enter ");
  run.HandleKey('\xB1', 0, romaji, rng);
  EXPECT_EQ(run.view.message.caption, "MISS!   ｱ ");

  EXPECT_FALSE(run.HandleKey('k', 0, romaji, rng).itemCompleted);
  run.HandleKey('x', 0, romaji, rng);  // a miss on the last key leaves the item open
  EXPECT_EQ(run.typing.KeyPos(), 9);
  const KeyResult last = run.HandleKey('o', 0, romaji, rng);
  EXPECT_TRUE(last.itemCompleted);
  EXPECT_EQ(run.typing.KeyPos(), 0);
  EXPECT_EQ(run.view.keysLeft.caption, " kakikukeko");  // the next item, all keys to type
  EXPECT_EQ(run.typing.hitCount, 10);
  EXPECT_EQ(run.typing.missCount, 4);
  EXPECT_EQ(run.view.misses.caption, "4");
  EXPECT_EQ(run.view.accuracy.caption, "60");
}

// The kana being typed, counted in the item's reading, and their keys in the key line,
// as the run shows them after the keys typed; a slip taken out marks the kana it was in.
TEST_F(PracticeRunTest, TheMarkFollowsTheKanaBeingTyped) {
  // clang-format off
  const struct {
    const char* text;
    const char* reading;
    std::string keys;
    TypingMark mark;  // typed kana, current kana, keys at, keys
  } cases[] = {
      {"雨の町", "あめのまち", "", {0, 1, 1, 1}},
      {"雨の町", "あめのまち", "am", {1, 1, 2, 2}},
      {"雨の町", "あめのまち", "amenomac", {4, 1, 8, 3}},
      {"バイク", "ばいく", "bai", {2, 1, 4, 2}},
      {"新聞", "しんぶん", "shi", {1, 1, 4, 1}},
      {"新聞", "しんぶん", "shin", {2, 1, 5, 2}},
      {"切手", "きって", "ki", {1, 1, 3, 1}},
      {"切手", "きって", "kit", {2, 1, 4, 2}},
      {"紅茶", "こうちゃ", "kou", {2, 2, 4, 3}},
      {"切手", "きって", "kix", {1, 1, 3, 3}},   // x of xtu, on trial
      {"切手", "きって", "kixt", {1, 1, 3, 3}},
      {"切手", "きって", "kixtt", {2, 1, 4, 2}},  // it was a slip
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string display, codes, error;
    ASSERT_TRUE(Utf8ToShiftJis(c.text, display, error)) << c.text;
    ASSERT_TRUE(EncodeReading(c.reading, codes, error)) << c.reading;
    PracticeSettings settings = Comprehensive(1);
    settings.flexibleRomaji = true;
    Start(settings, ListOf({Word(display.c_str(), codes.c_str())}));
    driver.TickThroughCountdown();
    for (char key : c.keys) {
      ASSERT_EQ(run.HandleKey(key, 0, driver.keys(), rng).outcome, KeyOutcome::Hit)
          << c.text << " " << key << " of" << run.view.itemKeys.caption;
    }
    const TypingMark& m = run.view.typingMark;
    EXPECT_EQ(m, c.mark) << c.text << " after \"" << c.keys << "\": " << m.typedKana << " typed, " << m.currentKana
                         << " on, keys " << m.keysAt << "+" << m.keysLength << " of" << run.view.itemKeys.caption;
  }
}

TEST_F(PracticeRunTest, ItemLayoutAndFleeingCarFollowTheLevel) {
  Start(Comprehensive(2));
  EXPECT_EQ(run.view.itemTextLayout, (ItemLabelLayout{10, 18}));
  EXPECT_EQ(run.view.itemKeysLayout, (ItemLabelLayout{10, 16}));
  EXPECT_EQ(run.view.keysLeftLayout, (ItemLabelLayout{5, 16}));
  EXPECT_EQ(run.view.fleeingCar.caption, "元レーサー");
  run.Abort();
  Start(Lesson(3));
  EXPECT_EQ(run.view.itemTextLayout, (ItemLabelLayout{24, 24}));
  EXPECT_EQ(run.view.itemKeysLayout, (ItemLabelLayout{24, 24}));
  EXPECT_EQ(run.view.keysLeftLayout, (ItemLabelLayout{24, 18}));
  EXPECT_EQ(run.view.fleeingCar.caption, "強盗");
}

TEST_F(PracticeRunTest, NoItemFollowsItselfAcrossRuns) {
  // A draw picks among the items not met yet, the one on show left out.
  ScriptedRandom first({10});  // 10 is the item the window starts on: the 10th other is 11
  testing::StartRun(run, WordFilePlan(Comprehensive(1), PlainList()), first);
  EXPECT_EQ(run.typing.wordIndex, 11);
  run.Abort();
  ScriptedRandom second({1});  // the lesson's first range 0..4 without 11 is all there
  testing::StartRun(run, WordFilePlan(Lesson(1), PlainList()), second);
  EXPECT_EQ(run.typing.wordIndex, 1);
  run.Abort();
  ScriptedRandom third({1});  // a new run starts afresh, but 1 is on show: 0, 2, 3, 4
  testing::StartRun(run, WordFilePlan(Lesson(1), PlainList()), third);
  EXPECT_EQ(run.typing.wordIndex, 2);
}

// Every item of the range comes once before any comes again: in lessons, in practice and
// in own texts; and still never one item twice in a row where a new round begins.
TEST_F(PracticeRunTest, ItemsComeWithoutRepeatsUntilTheRangeIsUsedUp) {
  const auto items = [](const RunPlan& plan, size_t count) {
    PracticeRun run;
    SeededRandom rng(4);
    RecordTable records;
    RunDriver driver{run, rng, records};
    testing::StartRun(run, plan, rng);
    driver.TickThroughCountdown();
    std::vector<int> drawn{run.typing.wordIndex};
    while (drawn.size() < count) {
      if (driver.Hit().itemCompleted) drawn.push_back(run.typing.wordIndex);
    }
    return drawn;
  };
  const std::vector<int> practice = items(WordFilePlan(Comprehensive(1), PlainList()), 150);
  EXPECT_EQ(std::set<int>(practice.begin(), practice.begin() + 100).size(), 100u);
  EXPECT_EQ(std::set<int>(practice.begin() + 100, practice.end()).size(), 50u) << "the second round";
  EXPECT_NE(practice[100], practice[99]);
  // A lesson's opening range of five, before its threshold of correct keys.
  const std::vector<int> lesson = items(WordFilePlan(Lesson(1), PlainList()), 5);
  EXPECT_EQ(std::set<int>(lesson.begin(), lesson.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

// A weak-key run draws every item with the weights it was given: only weighted items
// come, the heavy one most often, never one twice in a row, and the same seed and weights
// give the same items.
TEST(WeakKeyRun, DrawsItsItemsWithTheWeightsGiven) {
  ItemWeights weights{};
  weights[5] = weights[60] = 1;
  weights[80] = 8;
  const auto items = [](std::uint32_t seed, const std::optional<ItemWeights>& w) {
    PracticeRun run;
    SeededRandom rng(seed);
    RecordTable records;
    RunDriver driver{run, rng, records};
    testing::StartRun(run, WordFilePlan(Comprehensive(1), PlainList(), w), rng);
    driver.TickThroughCountdown();
    std::vector<int> drawn{run.typing.wordIndex};
    while (drawn.size() < 300) {
      if (driver.Hit().itemCompleted) drawn.push_back(run.typing.wordIndex);
    }
    return drawn;
  };
  const std::vector<int> drawn = items(9, weights);
  int heavyFirst = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_TRUE(drawn[i] == 5 || drawn[i] == 60 || drawn[i] == 80) << drawn[i];
    if (i > 0) {
      ASSERT_NE(drawn[i], drawn[i - 1]);
    }
    // Each round of three holds every weighted item once; the weights choose the order.
    if (i % 3 == 2) {
      ASSERT_EQ(std::set<int>(drawn.begin() + static_cast<long>(i) - 2, drawn.begin() + static_cast<long>(i) + 1),
                (std::set<int>{5, 60, 80}));
    }
    heavyFirst += i % 3 == 0 && drawn[i] == 80;
  }
  // 80 opens a round eight times in ten, unless it closed the round before.
  EXPECT_GT(heavyFirst, 50);
  EXPECT_EQ(items(9, weights), drawn);
  EXPECT_NE(items(10, weights), drawn);

  const std::vector<int> ordinary = items(9, std::nullopt);
  EXPECT_TRUE(std::any_of(ordinary.begin(), ordinary.end(), [](int i) { return i != 5 && i != 60 && i != 80; }));
}

// A weak-key run names the keys it aims at on the message line until the first key.
TEST(WeakKeyRun, NamesTheKeysItAimsAt) {
  PracticeRun run;
  SeededRandom rng(3);
  RecordTable records;
  RunDriver driver{run, rng, records};
  ItemWeights weights{};
  weights.fill(1);
  testing::StartRun(run, WordFilePlan(Comprehensive(1), PlainList(), weights, "jf;"), rng);
  driver.TickThroughCountdown();
  EXPECT_EQ(run.view.message, (LabelView{"苦手キー：j f ;", true}));
  driver.Hit();
  EXPECT_FALSE(run.view.message.visible);
  // Without weights (too little history) nothing is named.
  testing::StartRun(run, WordFilePlan(Comprehensive(1), PlainList(), std::nullopt, "jf"), rng);
  EXPECT_FALSE(run.view.message.visible);
}

TEST_F(PracticeRunTest, ItemsWithoutKeysArePassedOver) {
  // Only item 7 has keys; the others have an empty reading or one that types nothing.
  WordList list = ListOf({Word("\x82\xA0", ""), Word("\x82\xA2", "~")});
  list[7] = Word("\x8E\x52", "\xD4\xCF");
  ScriptedRandom script({3, 50, 7});
  testing::StartRun(run, WordFilePlan(Comprehensive(1), list), script);
  EXPECT_EQ(run.typing.wordIndex, 7);
  EXPECT_EQ(run.view.itemKeys.caption, " yama");

  // Without another item to go to, the search ends on the fallback word.
  driver.TickThroughCountdown();
  ScriptedRandom stuck({}, 7);
  for (char c : std::string("yama")) run.HandleKey(c, 0, driver.keys(), stuck);
  EXPECT_EQ(run.view.itemKeys.caption, " aiueo");
  EXPECT_NE(run.typing.wordIndex, 7);
}

TEST_F(PracticeRunTest, AnEmptyWordListStillGivesSomethingToType) {
  // The fallback word has five keys, so five hits finish it and bring the position back to 0.
  Start(Comprehensive(0), WordList{});
  EXPECT_EQ(run.view.itemKeys.caption, " aiueo");
  driver.TickThroughCountdown();
  driver.Hits(5);
  EXPECT_EQ(run.typing.hitCount, 5);
  EXPECT_EQ(run.typing.KeyPos(), 0);  // finished, and the next one is up
}

TEST_F(PracticeRunTest, AnItemLongerThanFiftyOneKeys) {
  KanaKeyTable romaji = DefaultKanaKeyTable();
  romaji[0] = "abcdefghijklmnopqrs";  // ｱ: 19 keys
  const RunPlan plan = WordFilePlan(Comprehensive(1), ListOf({Word("\x82\xA0", std::string(39, '\xB1').c_str())}));
  const KeyRules keys = testing::ShippedKeys(plan.settings).WithTable(romaji);
  run.Start(plan, keys, rng);
  ASSERT_EQ(run.typing.matcher.KeyLine().size(), 741u);
  driver.TickThroughCountdown();
  for (int i = 0; i < 740; ++i) {
    ASSERT_EQ(run.HandleKey(run.typing.NextKey(), 0, keys, rng).outcome, KeyOutcome::Hit);
  }
  EXPECT_EQ(run.view.keysLeft.caption, std::string(741, ' ') + "s");
  EXPECT_TRUE(run.HandleKey('s', 0, keys, rng).itemCompleted);
  EXPECT_EQ(run.typing.hitCount, 741);
}

TEST_F(PracticeRunTest, SpeedStepFromTheClock) {
  struct Case {
    int level, hits, misses;
    int step;
    const char* speedLabel;
    // clang-format off
  } cases[] = {
      {1, 24, 0, 9, "240"},   // 240 keys/min: exactly the level-1 threshold of step 10
      {1, 25, 0, 10, "250"},
      {1, 26, 1, 9, "260"},   // a miss costs two hits at level 1: net 240
      {0, 23, 0, 9, "230"},
      {2, 27, 1, 9, "270"},   // three hits a miss at level 2: net 240, below 250
      {2, 28, 0, 10, "280"},
  };
  // clang-format on
  for (const Case& c : cases) {
    PracticeRun r;
    RecordTable table;
    RunDriver d{r, rng, table};
    testing::StartRun(r, WordFilePlan(Comprehensive(c.level), PlainList()), rng);
    d.TickThroughCountdown();
    d.Hits(c.hits);
    d.Misses(c.misses);
    while (r.chase.runTicks < 109) d.Tick();
    r.Tick(r.chase.startTime + 6000, rng, table);  // running tick 110, 6 s in
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.hits << "/" << c.misses);
    EXPECT_EQ(r.chase.speedStep, c.step);
    EXPECT_EQ(r.view.carSpeed.caption, std::to_string(10 * c.step));
    EXPECT_EQ(r.view.speed.caption, c.speedLabel);
  }
}

TEST_F(PracticeRunTest, SpeedStepClimbsOneRowPerEvaluation) {
  Start(Comprehensive(1));
  driver.TickThroughCountdown();
  // 300 hits at once are far above any threshold, so only the limit of one row per evaluation
  // holds the step back. The evaluation at running tick 10 still leaves 0, and the climb stops at
  // 10.
  driver.Hits(300);
  for (int k = 1; k <= 12; ++k) {
    while (run.chase.runTicks < 10 * k) driver.Tick();
    EXPECT_EQ(run.chase.speedStep, std::min(k - 1, 10)) << "running tick " << 10 * k;
  }
}

// A run scripted by running ticks: a hit every hitEvery, a miss every missEvery (0: none),
// both from running tick 0 on.
struct Script {
  PracticeSettings settings;
  int hitEvery;
  int missEvery;
  std::int64_t clockBase = 0;
  int pauseAtRunTick = -1;  // paused there for a minute, then resumed
};

struct Played {
  RunEnd end;
  PracticeView view;
  RecordTable records;
  int hits = 0, misses = 0;
  std::int64_t elapsedMs = 0;
  int runTicks = 0;
  std::vector<std::pair<int, int>> completions;  // hit count, next item
};

// A minute away in the middle of a run: nothing moves and no key counts, then the
// countdown from ３ before the chase goes on where it stood.
void PauseAMinute(RunDriver& d) {
  PracticeRun& run = d.run;
  const ChaseState before = run.chase;
  const int hits = run.typing.hitCount;
  ASSERT_TRUE(run.Pause(d.now));
  EXPECT_EQ(run.Phase(), RunPhase::Paused);
  EXPECT_EQ(run.view.message, (LabelView{kPausedNotice, true}));
  EXPECT_EQ(run.sound.Siren(), 0);
  d.now += 60000;
  EXPECT_FALSE(d.Tick().ran);  // the window stops its tick while paused
  EXPECT_EQ(d.Hit().outcome, KeyOutcome::Ignored);
  EXPECT_EQ(run.view.message, (LabelView{kPausedNotice, true}));  // the line stays
  ASSERT_TRUE(run.Resume());
  EXPECT_EQ(run.Phase(), RunPhase::Resuming);
  EXPECT_EQ(run.view.bigCountdown, (LabelView{"３", true}));
  EXPECT_FALSE(run.view.message.visible);  // the countdown in its place
  std::vector<std::string> digits;
  int beeps = 0;
  while (run.Phase() == RunPhase::Resuming) {
    EXPECT_EQ(d.Hit().outcome, KeyOutcome::Ignored);
    const DrawList frame = run.frame;
    const TickResult tick = d.Tick();
    ASSERT_TRUE(tick.ran);
    EXPECT_FALSE(tick.framed);  // the road stands, showing what it showed
    EXPECT_EQ(run.frame.Size(), frame.Size());
    beeps += static_cast<int>(std::count(run.sound.begin(), run.sound.end(), SoundEffect::CountdownBeep));
    if (digits.empty() || digits.back() != run.view.bigCountdown.caption)
      digits.push_back(run.view.bigCountdown.caption);
  }
  EXPECT_EQ(digits, (std::vector<std::string>{"３", "２", "１"}));
  EXPECT_EQ(beeps, 3);
  EXPECT_FALSE(run.view.bigCountdown.visible);
  EXPECT_FALSE(run.view.message.visible);
  EXPECT_EQ(run.chase.runTicks, before.runTicks);
  EXPECT_EQ(run.chase.distance, before.distance);
  EXPECT_EQ(run.typing.hitCount, hits);
}

// clang-format off
Played Play(const Script& script, RecordTable records = {}) {
  PracticeRun run;
  SeededRandom rng(2024);
  RunDriver d{run, rng, records, script.clockBase};
  Played p;
  testing::StartRun(run, WordFilePlan(script.settings, PlainList()), rng);
  p.completions.push_back({0, run.typing.wordIndex});
  std::optional<RunEnd> end;
  for (int guard = 0; !end && guard < 20000; ++guard) {
    if (run.chase.runTicks == script.pauseAtRunTick && run.Phase() == RunPhase::Running) PauseAMinute(d);
    if (!run.chase.countingDown) {
      if (run.chase.runTicks % script.hitEvery == 0 && d.Hit().itemCompleted) {
        p.completions.push_back({run.typing.hitCount, run.typing.wordIndex});
      }
      if (script.missEvery > 0 && run.chase.runTicks % script.missEvery == 0) d.Misses(1);
    }
    end = d.Tick().end;
  }
  p.end = end.value();
  p.view = run.view;
  p.records = records;
  p.hits = run.typing.hitCount;
  p.misses = run.typing.missCount;
  p.elapsedMs = run.chase.lastTickTime - run.chase.startTime;
  p.runTicks = run.chase.runTicks;
  // Once over, keys and ticks change nothing.
  EXPECT_EQ(d.Hit().outcome, KeyOutcome::Ignored);
  EXPECT_FALSE(run.Tick(d.now + 50, rng, records).ran);
  EXPECT_EQ(run.typing.hitCount, p.hits);
  return p;
}
// clang-format on

TEST(WholeRun, LessonEndsInAnArrestAndIsRecorded) {
  const Played p = Play({Lesson(1, 0.5f), 1, 25});
  EXPECT_EQ(p.end.outcome, RunOutcome::Arrest);
  EXPECT_EQ(p.end.message, "Ｇｒｅａｔ!!");
  EXPECT_LT(p.runTicks, 560);
  EXPECT_EQ(p.view.gap.caption, "0");
  EXPECT_EQ(p.view.message, (LabelView{"STARTボタンを押して下さい", true}));
  EXPECT_EQ(p.view.carSpeed.caption, "0");
  EXPECT_EQ(p.view.itemText.caption, " ");
  EXPECT_FALSE(p.view.keyPreview);

  // The figures are worked out anew from the counts: speed in keys per minute, and points as speed
  // less 1000 times the misses per hit.
  const double ratio = static_cast<double>(p.misses) / p.hits;
  const double speed = p.hits * 60000.0 / p.elapsedMs;
  EXPECT_EQ(p.elapsedMs, p.runTicks * 50);
  EXPECT_EQ(p.view.speed.caption, FormatFigure(speed));
  EXPECT_EQ(p.view.points.caption, FormatFigure(speed - ratio * 1000));
  EXPECT_EQ(p.view.accuracy.caption, FormatPercentage(100 - 100 * ratio));

  // The newest history row and the first places of an empty table.
  const RecordTable& t = p.records;
  // The table holds floats while the labels are formatted from doubles, hence the casts for an
  // exact match.
  EXPECT_EQ(t.At(kPointsColumn, 9), static_cast<float>(speed - ratio * 1000));
  EXPECT_EQ(t.At(kSpeedColumn, 9), static_cast<float>(speed));
  EXPECT_EQ(t.At(kAccuracyColumn, 9), static_cast<float>(100 - ratio * 100));
  for (int column = 0; column < kColumnCount; ++column) EXPECT_EQ(t.At(column, 11), t.At(column, 9));
  EXPECT_EQ(t.At(kPointsColumn, 8), 0.0f);
  EXPECT_TRUE(p.end.ranked);
  EXPECT_EQ(p.end.rankInLine, "　ﾎﾟｲﾝﾄ:1位　ﾀｲﾋﾟﾝｸﾞ速度:1位　正解率:1位");
  EXPECT_EQ(p.end.result.speed, t.At(kSpeedColumn, 9));

  // Lesson 1: items 0 to 4 until 40 correct keys, then 5 to 32; never one twice running.
  ASSERT_GT(p.completions.size(), 10u);
  for (size_t i = 0; i < p.completions.size(); ++i) {
    const auto [hits, index] = p.completions[i];
    // The hit count at the draw decides: an item finished by the 39th hit is followed by one from
    // 0 to 4, one finished by the 40th by one from 5 to 32.
    if (hits < 40) {
      EXPECT_LE(index, 4) << "after " << hits << " hits";
    } else {
      EXPECT_GE(index, 5) << "after " << hits << " hits";
      EXPECT_LE(index, 32);
    }
    if (i > 0) {
      EXPECT_NE(index, p.completions[i - 1].second);
    }
  }
}

TEST(WholeRun, ComprehensivePracticeEscapesAndIsRecorded) {
  RecordTable before;
  // Rows 0 to 9 are the last ten runs, oldest first; row 10 of the points column is a setting, and
  // rows 11 to 13 are the three best places.
  for (int row = 0; row < 10; ++row) before.At(kPointsColumn, row) = static_cast<float>(row + 1);
  const float ranks[3][3] = {{500, 100, 1}, {1000, 500, 50}, {100, 100, 100}};
  for (int column = 0; column < 3; ++column) {
    for (int place = 0; place < 3; ++place) before.At(column, 11 + place) = ranks[column][place];
  }
  before.At(kPointsColumn, 10) = 1.0f;

  // Level 1, 1000 ticks allowed; a hit every 12 ticks is about 100 keys/min, far too slow.
  const Played p = Play({Comprehensive(1, 1, 0.5f), 12, 0}, before);
  EXPECT_EQ(p.end.outcome, RunOutcome::Escape);
  EXPECT_EQ(p.end.message, "犯人に逃げられた!!");
  EXPECT_EQ(p.runTicks, 1001);
  // Hits fall at running ticks 0, 12, ... 996, which makes 996/12 + 1 = 84.
  EXPECT_EQ(p.hits, 84);
  EXPECT_EQ(p.misses, 0);
  EXPECT_EQ(p.elapsedMs, 50050);
  const float speed = static_cast<float>(84 * 60000.0 / 50050);  // 100.699...
  EXPECT_EQ(p.end.result.speed, speed);
  EXPECT_EQ(p.end.result.points, speed);
  EXPECT_EQ(p.end.result.accuracy, 100.0f);

  const RecordTable& t = p.records;
  EXPECT_EQ(t.At(kPointsColumn, 0), 2.0f);  // the oldest run dropped out
  EXPECT_EQ(t.At(kPointsColumn, 8), 10.0f);
  EXPECT_EQ(t.At(kPointsColumn, 9), speed);
  EXPECT_EQ(t.At(kSpeedColumn, 9), speed);
  EXPECT_EQ(t.At(kAccuracyColumn, 9), 100.0f);
  EXPECT_EQ(t.At(kPointsColumn, 10), 1.0f);  // the ん setting stays as it was
  EXPECT_EQ(t.At(kPointsColumn, 12), speed);
  // 100.699 beats the old second place of 100, which moves down to third and pushes out the 1.
  EXPECT_EQ(t.At(kPointsColumn, 13), 100.0f);
  EXPECT_EQ(t.At(kSpeedColumn, 13), speed);
  EXPECT_EQ(t.At(kAccuracyColumn, 13), 100.0f);  // equal to the third place: no place
  EXPECT_TRUE(p.end.ranked);
  EXPECT_EQ(p.end.rankInLine, "　ﾎﾟｲﾝﾄ:2位　ﾀｲﾋﾟﾝｸﾞ速度:3位");
}

TEST(WholeRun, SameFiguresHoweverLongTheMachineHasBeenUp) {
  // Five hours and an odd millisecond: past what a float counter holds to the millisecond.
  const std::int64_t fiveHours = 5LL * 3600 * 1000 + 1;
  // About 150 keys/min with a few misses: the gap grows and the lesson's time runs out.
  const Script atZero{Lesson(2, 1, 0.5f), 8, 100, 0};
  Script later = atZero;
  // 18000001 lies above 2^24 = 16777216, where a float holds only even whole numbers. The seed and
  // script stay the same, so any difference would come from the clock.
  later.clockBase = fiveHours;
  const Played a = Play(atZero);
  const Played b = Play(later);
  EXPECT_EQ(a.end.outcome, RunOutcome::LessonTimeOver);
  EXPECT_EQ(a.end.message, "レッスン終了!!");
  EXPECT_EQ(b.elapsedMs, a.elapsedMs);
  EXPECT_EQ(b.end.result.points, a.end.result.points);
  EXPECT_EQ(b.end.result.speed, a.end.result.speed);
  EXPECT_EQ(b.end.result.accuracy, a.end.result.accuracy);
  EXPECT_EQ(b.records, a.records);
  EXPECT_EQ(b.view.points, a.view.points);
  EXPECT_EQ(b.view.speed, a.view.speed);
  // The halved time allows 560 running ticks, and the run ends on the first one past them.
  EXPECT_EQ(a.elapsedMs, 561 * 50);
  EXPECT_EQ(a.end.result.speed, static_cast<float>(a.hits * 60000.0 / a.elapsedMs));
  // 71 hits and 6 misses give about 151.9 - 84.5 = 67.4 points, so the comparisons above are not
  // between zeros.
  EXPECT_GT(a.end.result.points, 0.0f);
}

// The same run with and without a minute's pause in the middle ends the same: the pause
// and the countdown after it count neither in its time nor in its speed.
TEST(WholeRun, APauseLeavesTheFiguresAsTheyWouldHaveBeen) {
  for (const Script& script : {Script{Lesson(1, 0.5f), 1, 25}, Script{Comprehensive(0), 3, 40}}) {
    Script paused = script;
    paused.pauseAtRunTick = 200;
    const Played plain = Play(script);
    const Played withPause = Play(paused);
    EXPECT_EQ(withPause.elapsedMs, plain.elapsedMs);
    EXPECT_EQ(withPause.runTicks, plain.runTicks);
    EXPECT_EQ(withPause.end.result.points, plain.end.result.points);
    EXPECT_EQ(withPause.end.result.speed, plain.end.result.speed);
    EXPECT_EQ(withPause.end.result.accuracy, plain.end.result.accuracy);
    EXPECT_EQ(withPause.end.history, plain.end.history);  // key timings too
    EXPECT_EQ(withPause.view.speed, plain.view.speed);
  }
}

TEST_F(PracticeRunTest, APauseInTheOpeningCountdownStartsItAgain) {
  Start(Comprehensive(1));
  EXPECT_FALSE(run.Resume());  // nothing to go on from
  for (int tick = 0; tick < 30; ++tick) driver.Tick();
  ASSERT_TRUE(run.Pause(driver.now));
  EXPECT_FALSE(run.Pause(driver.now));  // paused already
  driver.now += 5000;
  run.Resume();
  EXPECT_EQ(run.view.bigCountdown, (LabelView{"３", true}));
  EXPECT_EQ(run.Phase(), RunPhase::Running);  // the opening countdown is the chase's own
  int ticks = 0;
  while (run.chase.countingDown) {
    driver.Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(driver.Hit().outcome, KeyOutcome::Hit);
}

TEST_F(PracticeRunTest, ArrestPastTheFleeingCarShowsAGapOfZero) {
  Start(Comprehensive(0));
  driver.TickThroughCountdown();
  driver.Hits(3);
  // Setting the chase by hand puts the arrest one tick away.
  run.chase.distance = 4;
  run.chase.speedStep = 10;  // 5 - 10: the gap jumps from 4 to -1
  const TickResult tick = driver.Tick();
  ASSERT_TRUE(tick.end.has_value());
  EXPECT_EQ(run.chase.distance, -1);
  EXPECT_EQ(run.view.gap.caption, "0");
  EXPECT_EQ(tick.end->message, "犯人を逮捕した!!");
  EXPECT_EQ(records.At(kSpeedColumn, 9), tick.end->result.speed);
  // The three hits make the speed positive, so the match with the table cannot come from an empty
  // row.
  EXPECT_GT(tick.end->result.speed, 0.0f);
}

TEST_F(PracticeRunTest, AbortRecordsNothing) {
  Start(Comprehensive(1));
  driver.TickThroughCountdown();
  driver.Hits(20);
  driver.Misses(2);
  while (run.chase.runTicks < 30) driver.Tick();
  const PracticeView during = run.view;
  // Thirty running ticks have moved the car off step 0; otherwise its return to "0" after the
  // abort would prove nothing.
  ASSERT_NE(during.carSpeed.caption, "0");
  run.Abort();

  EXPECT_FALSE(run.InRun());
  EXPECT_EQ(run.view.message, (LabelView{"STARTボタンを押して下さい", true}));
  // Abort resets the points and the car's speed, while the typing figures and the gap stay
  // readable.
  EXPECT_EQ(run.view.points.caption, "0");
  EXPECT_EQ(run.view.carSpeed.caption, "0");
  EXPECT_EQ(run.view.speed, during.speed);
  EXPECT_EQ(run.view.misses, during.misses);
  EXPECT_EQ(run.view.accuracy, during.accuracy);
  EXPECT_EQ(run.view.gap, during.gap);
  EXPECT_FALSE(run.view.bigCountdown.visible);
  EXPECT_EQ(run.view.keysLeft.caption, " ");
  EXPECT_EQ(driver.Hit().outcome, KeyOutcome::Ignored);
  EXPECT_FALSE(driver.Tick().ran);
  EXPECT_EQ(records, RecordTable{});
}

}  // namespace
}  // namespace vroomtap
