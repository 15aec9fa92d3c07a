// SPDX-License-Identifier: GPL-3.0-or-later
// Practice runs with settings drawn at random, typed by the simulated typist, ticked
// every 50 ms of the scripted clock. After every run the record table must have moved
// exactly as one recorded run moves it, or not at all for an aborted run.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/number_format.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "practice/practice_run.h"
#include "soak.h"

namespace vroomtap::soak {

namespace {

// Plays one practice run at a time on the scripted clock and compares the record table before and
// after it. PlayPracticeRun draws settings, loads the words and the key table, copies
// soak.records, then merges keys and ticks in time order on soak.clockMs. The tick that ends a run
// passes its figures to CheckRecorded, which works out the expected table from the copy, and then
// CheckThroughFile tests the file round trip. Mismatches are collected by soak.Fail instead of
// stopping the program.
constexpr int kRanks = 3;

PracticeSettings DrawSettings(Typist& typist) {
  static constexpr float kDistance[] = {0.5f, 1.0f, 2.0f, 3.0f};
  static constexpr float kTime[] = {0.5f, 1.0f, 2.0f};
  PracticeSettings s;
  s.distanceFactor = kDistance[typist.Pick(4)];
  s.timeFactor = kTime[typist.Pick(3)];
  s.nSpelling = static_cast<NSpelling>(1 + typist.Pick(2));
  s.flexibleRomaji = typist.Chance(0.5);
  if (typist.Chance(0.4)) {
    s.playMode = PlayMode::Lesson;
    // Pick(n) yields 0 to n - 1; lessons count from 1, so this draws 1 to 4, while the levels
    // below start at 0.
    ChooseLesson(s, 1 + typist.Pick(4));
  } else {
    s.playMode = PlayMode::Comprehensive;
    s.level = static_cast<PracticeLevel>(typist.Pick(3));
  }
  return s;
}

std::string Describe(const PracticeSettings& s) {
  return (IsLessonMode(s) ? "lesson " + std::to_string(s.lessonNo) : "level " + std::to_string(LevelIndex(s.level))) +
         ", distance x" + FormatNumber(s.distanceFactor) + ", time x" + FormatNumber(s.timeFactor) +
         (s.flexibleRomaji ? ", other spellings" : "");
}

// The three places after value v tried against them: the three largest of the four.
std::array<float, kRanks> TopThree(const RecordTable& before, int column, float v) {
  // With places 90, 80, 70 and v = 80 the result is 90, 80, 80: a tie keeps both values and the 70
  // drops out.
  std::array<float, kRanks + 1> all{};
  for (int i = 0; i < kRanks; ++i) all[i] = before.At(column, kFirstRankRow + i);
  all[kRanks] = v;
  std::sort(all.begin(), all.end(), std::greater<float>());
  return {all[0], all[1], all[2]};
}

void CheckRecorded(Soak& soak, const RecordTable& before, const RunEnd& end, const std::string& run) {
  const RecordTable& after = soak.records;
  const float figures[] = {end.result.points, end.result.speed, end.result.accuracy};
  auto fail = [&](const std::string& what) { soak.Fail(run + ": " + what); };
  bool anyPlace = false;
  for (int c = 0; c < kColumnCount; ++c) {
    // The oldest result sits in row 0 and falls out; each later one moves down a row, which frees
    // the last row for this run. The bound keeps r + 1 inside the history.
    for (int r = 0; r + 1 < kPastResultRows; ++r) {
      if (after.At(c, r) != before.At(c, r + 1)) fail("history not shifted by one");
    }
    if (after.At(c, kPastResultRows - 1) != figures[c]) fail("row 9 is not the run's figures");
    if (!std::isfinite(figures[c]) || figures[c] < 0) fail("a figure is negative or not finite");
    const std::array<float, kRanks> expected = TopThree(before, c, figures[c]);
    for (int i = 0; i < kRanks; ++i) {
      if (after.At(c, kFirstRankRow + i) != expected[i]) fail("rankings are not the best three");
    }
    // Strictly greater than the old third place: a figure that only equals it leaves the rankings
    // as they were and earns no place.
    anyPlace = anyPlace || figures[c] > before.At(c, kFirstRankRow + 2);
    for (int r : {kSettingRow, 14, 15}) {
      if (after.At(c, r) != before.At(c, r)) fail("setting cell or a reserved row changed");
    }
  }
  if (end.result.accuracy > 100) fail("accuracy above 100");
  if (end.ranked != anyPlace) fail("ranked flag disagrees with the places taken");
  if (end.ranked == end.rankInLine.empty()) fail("rank-in line disagrees with the ranked flag");
}

// The ranking list's way to the table: written to rank.dat, read back from the file.
void CheckThroughFile(Soak& soak, const std::string& run) {
  const std::string path = soak.scratchDir + "/rank.dat";
  if (!SaveRecordFile(soak.records, path)) return soak.Fail(run + ": rank.dat not saved");
  RecordTable copy;
  if (!LoadRecordFile(copy, 14, path)) return soak.Fail(run + ": rank.dat not read back");
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < 14; ++r) {
      const float v = soak.records.At(c, r);
      // The tolerance is relative, so 200 may come back off by about 0.0002, but a zero must come
      // back as exactly zero.
      if (std::fabs(copy.At(c, r) - v) > 1e-6f * std::fabs(v)) {
        return soak.Fail(run + ": rank.dat gives back another value");
      }
    }
  }
}

}  // namespace

void PlayPracticeRun(Soak& soak, PracticeRun& practice) {
  Typist& typist = soak.typist;
  const PracticeSettings settings = DrawSettings(typist);
  const std::string run = "practice run " + std::to_string(++soak.tally.practiceRuns) + " (" + Describe(settings) + ")";

  WordList words;
  words.fill(FallbackWord());
  if (ReadWordFile(soak.DataFile(WordFileFor(settings)), words) != kWordCount) {
    soak.Fail(run + ": " + WordFileFor(settings) + " does not hold 100 good records");
  }
  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, soak.DataFile(kRomajiFile));
  const KanaKeyTable romaji = KanaKeyTableOf(table);

  // Copied before the loop because Tick is handed soak.records itself; every later check needs the
  // values from before the run.
  const RecordTable before = soak.records;
  const RunPlan plan = WordFilePlan(settings, words);
  const KeyRules keys{romaji, plan.settings.nSpelling, plan.settings.flexibleRomaji};
  practice.Start(plan, keys, soak.random);
  typist.NewRun();
  // One run in ten is aborted with the menu part way.
  const std::int64_t abortAtTick = typist.Chance(0.1) ? 60 + typist.Pick(2000) : -1;

  std::int64_t& now = soak.clockMs;
  std::int64_t nextTick = now + kTickMs;
  std::int64_t nextKey = nextTick;
  std::int64_t ticks = 0;
  while (practice.InRun()) {
    // The earlier event goes first, and a tie goes to the tick. With nextTick 150 and nextKey 120,
    // the key is typed at 120; a gap of 130 puts the next at 250, so ticks run at 150, 200 and 250
    // before it.
    if (practice.AcceptsKeys() && nextKey < nextTick) {
      now = nextKey;
      nextKey += typist.NextGapMs();
      TypingState& t = practice.typing;
      const char expected = t.NextKey();
      if (expected == '\0') {
        soak.Fail(run + ": the item has no key to type");
        break;
      }
      const bool slip = typist.Slips();
      const TypedKey typed = !slip ? TypedKey(expected) : typist.WrongKey({expected}, settings.flexibleRomaji);
      const KeyResult key = practice.HandleKey(typed, now, keys, soak.random);
      if (key.outcome != (slip ? KeyOutcome::Miss : KeyOutcome::Hit)) soak.Fail(run + ": a key was judged wrongly");
      ++soak.tally.keys;
      soak.tally.wrongKeys += slip;
      continue;
    }
    now = nextTick;
    nextTick += kTickMs;
    ++ticks;
    if (practice.flash.Running()) practice.flash.Step();
    const TickResult tick = practice.Tick(now, soak.random, soak.records);
    if (practice.frame.Size() >= DrawList::kCapacity) soak.Fail(run + ": a frame ran out of room");
    // While keys are refused, the next one is kept a gap ahead of the clock. Otherwise a stale
    // nextKey would set now back and release a burst of keys once typing opens.
    if (!practice.AcceptsKeys()) nextKey = now + typist.NextGapMs();
    if (tick.end) {
      ++soak.tally.practiceRecorded;
      CheckRecorded(soak, before, *tick.end, run);
      CheckThroughFile(soak, run);
    } else if (ticks == abortAtTick && practice.InRun()) {
      // The drawn tick lies between 60 and 2059; -1 never matches, as ticks is at least 1 here. A
      // run that ends sooner is recorded as usual.
      practice.Abort();
      ++soak.tally.practiceAborted;
      if (!(soak.records == before)) soak.Fail(run + ": an aborted run changed the records");
    }
  }
  soak.tally.practiceTicks += ticks;
}

}  // namespace vroomtap::soak
