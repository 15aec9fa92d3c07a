// SPDX-License-Identifier: GPL-3.0-or-later
// Game windows opened one after another, each for a few runs typed by the simulated
// typist and ticked every 10 ms of the scripted clock. Every tick must leave the car on
// the road, the frame within its room and the crash count within the wreck limit.

#include <cstdlib>
#include <memory>
#include <string>

#include "core/romaji_table.h"
#include "game/game_road.h"
#include "game/game_run.h"
#include "soak.h"

namespace vroomtap::soak {

namespace {

constexpr std::int64_t kGameTickMs = 10;
constexpr std::int64_t kLevelAdvanceMs = 1000;
// A run held at a steady distance never ends by itself; the player would give up.
constexpr std::int64_t kLongestRunMs = 10 * 60 * 1000;
constexpr int kRoadLeft = 30, kRoadRight = 270, kCarWidth = 27;

bool CanType(const GameRun& s, int slot) { return !s.slotEliminated[slot] && s.keyPosition < s.slotKeyLength[slot]; }

// Which word the player goes for: faster until the car gains on the fleeing car by 3 a tick,
// then mostly steering and the odd slow-down.
int ChooseTarget(const GameRun& s, Typist& typist) {
  static constexpr int kChasing[] = {80, 10, 10, 0};  // speed up, left, right, speed down
  static constexpr int kCruising[] = {15, 30, 30, 25};
  static constexpr int kSwerveLeft[] = {0, 100, 0, 0};
  static constexpr int kSwerveRight[] = {0, 0, 100, 0};
  const int cruise = s.settings.gameLevel + 6;
  const int* weights = s.speedStep < cruise ? kChasing : kCruising;
  // A car ahead in the player's lane: over to the other lane of the left half.
  for (int car = 0; car < 2; ++car) {
    if (s.trafficState[car] != 0 && std::abs(s.trafficX[car] - s.playerX) < 30 && s.trafficY[car] < kGamePlayerY) {
      weights = s.playerX > 80 ? kSwerveLeft : kSwerveRight;
    }
  }
  for (int attempt = 0; attempt < 20; ++attempt) {
    int pick = typist.Pick(100), slot = 0;
    while (pick >= weights[slot]) pick -= weights[slot++];
    if (CanType(s, slot)) return slot;
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (CanType(s, slot)) return slot;
  }
  return -1;
}

void CheckTick(Soak& soak, const GameRun& s, const DrawList& frame, const std::string& run) {
  if (frame.Size() >= DrawList::kCapacity) soak.Fail(run + ": a frame ran out of room");
  if (s.playerX < kRoadLeft || s.playerX + kCarWidth > kRoadRight) soak.Fail(run + ": the car left the road");
  if (s.speedStep < 0) soak.Fail(run + ": negative speed");
  if (s.score < 0) soak.Fail(run + ": negative score");
  if (s.crashCount < 0 || s.crashCount > kWreckCrashes) soak.Fail(run + ": crash count out of range");
  if (s.crashFrame < 0 || s.crashFrame >= kCrashFrames) soak.Fail(run + ": crash frame out of range");
}

void TypeKey(Soak& soak, GameRun& s, const KeyRules& rules, int& target, const std::string& run) {
  Typist& typist = soak.typist;
  if (s.keyPosition == 1 || target < 0 || !CanType(s, target)) target = ChooseTarget(s, typist);
  if (target < 0) return soak.Fail(run + ": no word left to type");
  const bool slip = typist.Slips();
  TypedKey key(s.slotKeys[target][s.keyPosition]);
  if (slip) {
    std::string fitting;  // a wrong key must fit none of the words still in play
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (CanType(s, slot)) fitting += s.slotKeys[slot][s.keyPosition];
    }
    key = typist.WrongKey(fitting, rules.flexibleRomaji);
  }
  const int position = s.keyPosition;
  const int misses = s.log.misses;
  s.HandleKey(key, soak.clockMs, rules, soak.random);
  // A miss is counted; a hit moves on, or completes a word.
  const bool missed = s.log.misses == misses + 1;
  const bool movedOn =
      s.keyPosition == position + 1 || (s.keyPosition == 1 && static_cast<int>(s.pendingAction) < kSlotCount);
  if (slip != missed || (!slip && !movedOn)) soak.Fail(run + ": a key was judged wrongly");
  ++soak.tally.keys;
  soak.tally.wrongKeys += slip;
}

void PlayGameRun(Soak& soak, GameRun& s, const KeyRules& rules) {
  const std::string run =
      "game run " + std::to_string(++soak.tally.gameRuns) + " (level " + std::to_string(s.settings.gameLevel) + ")";
  Typist& typist = soak.typist;
  typist.NewRun();
  s.Start(GamePlan{s.settings, rules}, soak.random);
  std::int64_t& now = soak.clockMs;
  const std::int64_t start = now;
  std::int64_t nextTick = now + kGameTickMs;
  std::int64_t nextKey = nextTick;
  int target = -1;
  while (s.tickEnabled && now - start < kLongestRunMs) {
    if (s.keysEnabled && nextKey < nextTick) {
      now = nextKey;
      nextKey += typist.NextGapMs();
      TypeKey(soak, s, rules, target, run);
      continue;
    }
    now = nextTick;
    nextTick += kGameTickMs;
    ++soak.tally.gameTicks;
    if (s.flash.Running()) s.StepMissFlash();
    const DrawList frame = s.Tick(0, soak.random);
    CheckTick(soak, s, frame, run);
    if (!s.keysEnabled) nextKey = now + typist.NextGapMs();
  }
  Tally& t = soak.tally;
  if (s.tickEnabled) {
    s.Stop();
    ++t.gameGivenUp;
  } else if (s.fleeingCarDistance < 0) {
    ++t.gameCleared;
  } else if (s.fleeingCarDistance > kEscapeDistance) {
    ++t.gameEscaped;
  } else if (s.crashCount == kWreckCrashes) {
    ++t.gameWrecked;
  } else {
    soak.Fail(run + ": the run stopped without an ending");
  }
  // After a clear the level advance runs on its one-second timer.
  while (s.levelAdvanceEnabled) {
    now += kLevelAdvanceMs;
    s.StepLevelAdvance();
  }
}

}  // namespace

void PlayGameSession(Soak& soak) {
  Typist& typist = soak.typist;
  ++soak.tally.gameSessions;
  // The window and all it holds are made anew each time the game is entered.
  auto state = std::make_unique<GameRun>();
  const bool normal = typist.Chance(0.5);
  state->settings.wordLevel = normal ? WordLevel::Normal : WordLevel::Easy;
  if (state->LoadWords(soak.DataFile(WordFileName(state->settings.wordLevel))) != kWordCount) {
    soak.Fail(std::string(WordFileName(state->settings.wordLevel)) + " does not hold 100 good records");
  }
  state->ChooseMissHandling(typist.Chance(0.5) ? MissHandling::SpeedLoss : MissHandling::None);
  state->SetLevel(1 + typist.Pick(kMaxGameLevel));

  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, soak.DataFile(kRomajiFile));
  const KanaKeyTable romaji = KanaKeyTableOf(table);
  const KeyRules rules{romaji, static_cast<NSpelling>(1 + typist.Pick(2)), typist.Chance(0.5)};
  for (int runs = 1 + typist.Pick(3); runs > 0; --runs) PlayGameRun(soak, *state, rules);
}

}  // namespace vroomtap::soak
