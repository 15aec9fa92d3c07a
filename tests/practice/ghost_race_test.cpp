// SPDX-License-Identifier: GPL-3.0-or-later
// The ghost: a chase keeps its patrol car's trace, and a later run races that trace after
// the same fleeing car, on a scripted clock.

#include "practice/ghost_race.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "practice/run_plan.h"
#include "records/record_table.h"
#include "tests/practice/practice_test_support.h"

namespace vroomtap {
namespace {

using testing::LessonSettings;
using testing::PlainList;
using testing::RunDriver;

using Steps = std::vector<std::uint8_t>;

// A typist who never misses, at keysPerMinute from the start signal on; in *typedIn when
// given, to look at the run afterwards.
RunEnd TypeAt(const RunPlan& plan, double keysPerMinute, PracticeRun* typedIn = nullptr) {
  PracticeRun own;
  PracticeRun& run = typedIn ? *typedIn : own;
  SeededRandom rng(7);
  RecordTable records;
  RunDriver driver{run, rng, records};
  testing::StartRun(run, plan, rng);
  driver.TickThroughCountdown();
  const std::int64_t start = driver.now;
  for (int typed = 0;;) {
    const auto due = static_cast<int>(static_cast<double>(driver.now - start) * keysPerMinute / 60000);
    for (; typed < due; ++typed) driver.Hit();
    if (std::optional<RunEnd> end = driver.Tick().end) return *end;
  }
}

RunPlan GhostPlan(RunPlan plan, Steps ghost) {
  plan.opponent = Opponent::Ghost;
  plan.ghost = std::move(ghost);
  return plan;
}

PracticeSettings Level(PracticeLevel level) {
  PracticeSettings s;
  s.level = level;
  return s;
}

// The ghost of a run typed 10 % faster beats the run; that of one typed 10 % slower
// loses to it: in a lesson and at each level, at speeds that catch the fleeing car and
// speeds that do not.
TEST(GhostRace, TheGhostOfARunTyped10PercentFasterBeatsIt) {
  struct Case {
    PracticeSettings settings;
    double keysPerMinute;
  };
  const Case cases[] = {
      {LessonSettings(1), 100},
      {LessonSettings(1), 200},
      {Level(PracticeLevel::Word), 100},
      {Level(PracticeLevel::Word), 190},
      {Level(PracticeLevel::ShortSentence), 230},
      {Level(PracticeLevel::Sentence), 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lesson " << IsLessonMode(c.settings) << " level "
                                      << LevelIndex(c.settings.level) << " at " << c.keysPerMinute);
    const RunPlan plan = WordFilePlan(c.settings, PlainList());
    const RunEnd faster = TypeAt(plan, c.keysPerMinute * 1.1);
    const RunEnd slower = TypeAt(plan, c.keysPerMinute * 0.9);
    ASSERT_TRUE(faster.history.chase && slower.history.chase);
    const RunEnd against = TypeAt(GhostPlan(plan, faster.history.chase->steps), c.keysPerMinute);
    ASSERT_TRUE(against.ghostRace);
    EXPECT_EQ(against.ghostRace->verdict, GhostVerdict::Lost);
    EXPECT_GT(against.ghostRace->marginSeconds, 0);
    const RunEnd ahead = TypeAt(GhostPlan(plan, slower.history.chase->steps), c.keysPerMinute);
    ASSERT_TRUE(ahead.ghostRace);
    EXPECT_EQ(ahead.ghostRace->verdict, GhostVerdict::Won);
    EXPECT_GT(ahead.ghostRace->marginSeconds, 0);
    // Racing a ghost changes nothing of the run itself.
    EXPECT_EQ(TypeAt(plan, c.keysPerMinute).history.chase, against.history.chase);
  }
}

// Traces made by hand after a fleeing car 10 pixels ahead at a pixel a tick: the player's
// and the ghost's arrest ticks, or the split where one of them does not catch it.
TEST(GhostRace, TheMarginIsTheTimeBetweenArrestsOrHowFarBehindTheOtherCarWas) {
  const auto same = [](int n, std::uint8_t step) { return Steps(static_cast<size_t>(n), step); };
  struct Case {
    const char* what;
    Steps player, ghost;
    ChaseCourse course;
    GhostVerdict verdict;
    double marginTicks;
  };
  const ChaseCourse near{10, 1, 20}, far{1000, 1, 8};
  // clang-format off
  const Case cases[] = {
      {"both catch, the player first", same(20, 3), same(20, 2), near, GhostVerdict::Won, 5},
      {"both catch, the ghost first", same(20, 2), same(20, 3), near, GhostVerdict::Lost, 5},
      {"both catch on one tick", same(20, 3), same(20, 3), near, GhostVerdict::Level, 0},
      {"only the player catches: the ghost's 5 was passed at 5 / 3", same(5, 3), same(20, 1), near, GhostVerdict::Won, 5 - 5.0 / 3},
      {"neither: the ghost's 8 passed at tick 4", same(8, 1), same(30, 2), far, GhostVerdict::Lost, 4},
      {"neither, the ghost standing where its trace ended", same(8, 1), Steps{4}, far, GhostVerdict::Won, 4},
      {"a ghost that never moved was passed at the start", same(8, 1), same(8, 0), far, GhostVerdict::Won, 8},
      {"neither, level at the end", same(8, 2), Steps{4, 4, 4, 4}, far, GhostVerdict::Level, 0},
      {"a ghost past its time does not catch", same(8, 1), same(30, 9), ChaseCourse{10, 1, 1}, GhostVerdict::Lost, 1 - 1.0 / 9},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GhostRaceResult result = RaceAgainstGhost(c.player, c.ghost, c.course);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_NEAR(result.marginSeconds, c.marginTicks * kTickMs / 1000.0, 1e-9);
  }
  EXPECT_EQ(GhostRaceLine({GhostVerdict::Won, 2.35}), "ゴーストに2.4秒差で勝った");
  EXPECT_EQ(GhostRaceLine({GhostVerdict::Lost, 0.05}), "ゴーストに0.1秒差で負けた");
  EXPECT_EQ(GhostRaceLine({GhostVerdict::Level, 0}), "ゴーストと同着");
}

// The ghost drives its trace behind the player's car (drawn before it, translucent), and
// from the tick it reaches the fleeing car, judged as the race judges it, stays on its tail.
TEST(GhostRace, TheChaseDrawsTheGhostWhereItsTraceTakesIt) {
  const Steps ghost(40, 10);
  ChaseInputs in{PlayMode::Lesson, PracticeLevel::Word, 1, 1, 0, 0};
  in.startingDistance = 50;  // the player stands still and the fleeing car goes on at 5
  in.ghostSteps = ghost;
  const int caughtOn = CatchTick(ghost, ChaseCourseOf(in));
  ASSERT_EQ(caughtOn, 10);
  ChaseState c;
  ResetChase(c, in);
  c.countingDown = false;
  c.tickCount = 100;
  SeededRandom rng(1);
  DrawList draw;
  for (int tick = 1; tick <= 14; ++tick) {
    ChaseTick(c, in, tick * kTickMs, rng, draw);
    const int y = tick < caughtOn ? kChasePlayerY - 10 * tick : kChasePlayerY - (50 + 5 * tick);
    ASSERT_GE(draw.Size(), 2);
    EXPECT_EQ(draw[draw.Size() - 2],
              (DrawOp{DrawOp::Kind::Sprite, Sprite::Player, RasterOp::Translucent, kRightLaneX, y}))
        << "tick " << tick;
    EXPECT_EQ(draw[draw.Size() - 1].op, RasterOp::Copy);
    EXPECT_EQ(c.ghostCaught, tick >= caughtOn);
  }
  in.ghostSteps = {};
  ChaseTick(c, in, 15 * kTickMs, rng, draw);
  for (const DrawOp& op : draw) EXPECT_NE(op.op, RasterOp::Translucent);
}

// A run keeps its trace and its length, the road its car went tick by tick; one against
// a car at the typist's pace keeps none, as no later run meets that car.
TEST(GhostRace, ARunKeepsItsTraceAndItsLength) {
  PracticeSettings settings = Level(PracticeLevel::Word);
  settings.distanceFactor = 2;
  settings.timeFactor = 0.5f;
  const RunPlan plan = WordFilePlan(settings, PlainList());
  PracticeRun run;
  const RunEnd end = TypeAt(plan, 150, &run);
  ASSERT_TRUE(end.history.chase);
  const ChaseTrace& trace = *end.history.chase;
  EXPECT_EQ(trace.distancePercent, 200);
  EXPECT_EQ(trace.timePercent, 50);
  const ChaseInputs in{PlayMode::Comprehensive, PracticeLevel::Word, 2, 0.5f, 0, 0};
  EXPECT_EQ(static_cast<int>(trace.steps.size()), TicksAllowed(in)) << end.history.outcome;
  // The gap the run ended with is the fleeing car's road less the player's.
  const int travelled = std::accumulate(trace.steps.begin(), trace.steps.end(), 0);
  EXPECT_GT(travelled, 0);
  EXPECT_EQ(run.chase.distance, StartingDistance(in) + FleeingCarSpeed(in) * TicksAllowed(in) - travelled);
  EXPECT_FALSE(end.ghostRace);

  RunPlan pace = plan;
  pace.opponent = Opponent::YourPace;
  EXPECT_FALSE(TypeAt(pace, 150).history.chase);
}

// Chosen with no earlier run of the mode and length: the level's car alone, the start's
// message line saying so when the plan asks.
TEST(GhostRace, WithoutAnEarlierRunItIsTheLevelsCarAloneAndTheStartSaysSo) {
  for (const bool tell : {true, false}) {
    RunPlan plan = GhostPlan(WordFilePlan(Level(PracticeLevel::Word), PlainList()), {});
    plan.tellNoGhost = tell;
    PracticeRun run;
    SeededRandom rng(7);
    testing::StartRun(run, plan, rng);
    EXPECT_EQ(run.view.message.visible, tell);
    if (tell) EXPECT_EQ(run.view.message.caption, "ゴーストはまだいません");
    EXPECT_EQ(run.chase.distance, 3000);  // the level's start
    EXPECT_FALSE(TypeAt(plan, 150).ghostRace);
  }
  // A weak-key run's line names its keys, and only them: both would not fit the line.
  ItemWeights weights{};
  weights.fill(1);
  RunPlan weak = GhostPlan(WordFilePlan(Level(PracticeLevel::Word), PlainList(), weights, "jf;"), {});
  weak.tellNoGhost = true;
  PracticeRun run;
  SeededRandom rng(7);
  testing::StartRun(run, weak, rng);
  EXPECT_EQ(run.view.message, (LabelView{"苦手キー：j f ;", true}));
}

}  // namespace
}  // namespace vroomtap
