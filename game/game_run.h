// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game run: the menu choices between runs, starting and stopping it, the four words on
// the cross, judging typed keys, the road's tick, the miss flash and the level advance
// after a clear. The game driver owns one GameRun for the window's whole life, passes in
// the clock and the random generator, and hands view and frame on to the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/draw_list.h"
#include "core/miss_flash.h"
#include "core/n_setting.h"
#include "core/random.h"
#include "core/romaji_matcher.h"
#include "core/romaji_table.h"
#include "core/run_pause.h"
#include "core/run_phase.h"
#include "core/sound_cues.h"
#include "core/typed_key.h"
#include "core/word_list.h"
#include "core/word_source.h"
#include "game/game_menus.h"
#include "game/game_plan.h"
#include "game/game_settings.h"
#include "game/game_view.h"
#include "history/history_run.h"
#include "history/key_timing_collector.h"

namespace vroomtap {

inline constexpr int kTrafficCount = 5;

// The road's four lanes, the x a car drives at in each: the left two go the player's
// way, the right two come towards him.
inline constexpr int kOuterLeftLaneX = 48;
inline constexpr int kInnerLeftLaneX = 104;
inline constexpr int kInnerRightLaneX = 168;
inline constexpr int kOuterRightLaneX = 224;

inline constexpr int kGameStartX = 112;  // the player's car, inner left lane
inline constexpr int kFleeingCarStartX = kInnerLeftLaneX;
inline constexpr int kMissPenalty = 100;
// How many ticks the request for direct input stays over the road.
inline constexpr int kDirectInputNoticeTicks = 300;

// crashState while the car spins; any other value means no spin.
inline constexpr int kCrashSpinning = 2;

// What the next tick does; a completed slot word sets the action of its slot number.
enum class GameAction : int {
  SpeedUp = 0,
  SteerLeft = 1,
  SteerRight = 2,
  SpeedDown = 3,
  NoAction = 4,
  MissedKey = 5,
};

// What the history keeps of the run under way.
struct GameRunLog {
  KeyTimingCollector keyTimes;
  int hits = 0;
  int misses = 0;
  bool keysCounting = false;    // keys have been timed since keysFromMs
  std::int64_t keysFromMs = 0;  // the run's clock (pauses left out) when keys began to count
  GameEnd end = GameEnd::None;  // the first ending of the run's last tick
  bool handedOver = false;      // the finished run has gone to the history
};

class GameRun {
 public:
  GameRun();  // easy-level defaults, every word the fallback word until a file is read

  // Between runs: the menus.
  // Reads a word file into gameWords; the words on view stay until the next choice.
  // Returns the number of good records read (see ReadWordFile).
  int LoadWords(const std::string& path);
  // Reads the word file of the chosen word level, by bare name from the play directory;
  // the built-in copy stands in for a file that is missing or holds no good record.
  WordFileRead LoadLevelWords(const BuiltInWords& builtIn);
  // The level menu: sets the game level (1..3) and its full-width digit.
  void SetLevel(int level);
  // The word level menu: sets the level and reads its file again, also when the level was
  // already chosen.
  WordFileRead ChooseWordLevel(WordLevel level, const BuiltInWords& builtIn);
  // What a mistyped key costs besides its points.
  void ChooseMissHandling(MissHandling handling);

  // Four distinct words at random, expanded into their keys; the typed text starts over.
  // The caller sets keyPosition to 1.
  void ChooseSlotWords(const KeyRules& rules, RandomSource& random);

  // START: the plan's settings and four words; the countdown begins.
  void Start(const GamePlan& plan, RandomSource& random);
  void Stop();
  // The abort command: the run stops and nothing of its last tick is heard again.
  void Abort();
  // The window is closing: a run in progress ends with it (nothing is recorded) and none
  // of its timers runs on.
  void EndWithWindow();

  // Pause, at nowMs of the counter: the road, the clock and the countdown stand still
  // and keys are not taken. Resume counts down from 3 again, the road standing, before
  // keys count (a pause in the opening countdown: in place of the rest of it); the time
  // from the pause until then is left out of the run's time. Each does nothing when it
  // does not apply.
  void Pause(std::int64_t nowMs);
  void Resume();

  // Judges one typed key, typed at nowMs of the counter, against the four slots at once:
  // it fits a slot when it fits any spelling of its word (a foreign key fits none). Text
  // an input method composed counts nothing: the first in a run asks for direct input on
  // the message lines. Ignored (returns false) while keys are not enabled.
  bool HandleKey(const TypedKey& key, std::int64_t nowMs, const KeyRules& rules, RandomSource& random);

  // One 10 ms tick of a run: scroll, countdown, traffic, fleeing car, the pending action,
  // collisions and the crash spin, the distance, the three endings and the score, in that
  // order. Returns what the frame shows over the scrolled road. nowMs is the counter, for the
  // countdown after a pause.
  DrawList Tick(std::int64_t nowMs, RandomSource& random);
  // After every tick, at nowMs of the counter: keys are timed from the tick that lets
  // them count, and a tick that ended the run by itself hands the run over, once. Every
  // field but the id and finishedAt is filled; the duration runs from the moment keys
  // began to count, paused time left out.
  std::optional<HistoryRun> AfterTick(std::int64_t nowMs);

  // One step of the miss flash timer: the strips lit or back to their colour; the last
  // step ends the flash.
  void StepMissFlash();

  // The level advance, every second after a clear: at its second tick the next level is
  // set and announced, or the highest level's clear is shown.
  void StepLevelAdvance();

  // The direct-input notice goes from the message lines, if it is on show.
  void EndDirectInputNotice();

  // The key every word still in play expects next; none when they differ, since a wrong
  // key there is not the miss of any one key, or when no word is left.
  std::optional<char> ExpectedKey() const;
  RunPhase Phase() const;
  GameMenuState Menus() const;

  // The road's parts of a tick, each adding what it draws to the frame.
  void SpawnTrafficCar(RandomSource& random, DrawList& frame);
  void MoveTrafficCar(int car, DrawList& frame);
  void MoveFleeingCar(DrawList& frame);
  void CheckCollision();
  void AnimateCrash(DrawList& frame);
  void WreckCar();
  // The action of the last completed word: a speed change, or one frame of an
  // eleven-frame lane change.
  void CarryOutPendingAction(DrawList& frame);

  GameSettings settings;
  WordList gameWords;

  // The four words on view and how far they have been typed.
  std::array<int, kSlotCount> slotWordIndex{};
  std::array<RomajiMatcher, kSlotCount> slotMatchers;  // judge each slot's keys
  // " " + the slot's key line, which follows the spelling being typed while the slot
  // is in play.
  std::array<std::string, kSlotCount> slotKeys;
  std::array<int, kSlotCount> slotKeyLength{};  // leading space included
  std::array<bool, kSlotCount> slotEliminated{};
  int keyPosition = 1;

  GameAction pendingAction = GameAction::NoAction;
  int speedStep = 0;
  // 64-bit: a run held at a standstill distance never ends by itself, and these two
  // grow every tick.
  std::int64_t score = 0;
  std::int64_t tickCount = 0;
  int fleeingCarDistance = 0;
  bool keysEnabled = false;
  bool countdownActive = false;
  // Composed text came in: the message lines ask for direct input, once a run, for as
  // many more ticks as this says.
  bool toldDirectInput = false;
  int directInputNoticeTicks = 0;
  int levelUpTicks = 0;
  MissFlash flash{kGameFlash};  // the side strips, after a wrong key

  // Which of the three timers run: the 10 ms tick, the miss flash (flash.Running()) and
  // the level advance.
  bool tickEnabled = false;
  bool levelAdvanceEnabled = false;

  RunPause pause;  // the run's clock less its pauses
  // Ticks since the countdown after a pause let the run go on, while its ０ is on view.
  int resumedTicks = 0;

  // The road.
  int playerX = kGameStartX;
  std::array<int, kTrafficCount> trafficState{};  // 0 absent, 1 or 2 the lane
  std::array<int, kTrafficCount> trafficX{};
  std::array<int, kTrafficCount> trafficY{};
  int fleeingCarX = kInnerLeftLaneX;
  int fleeingCarY = 0;
  int dodgeLeftStep = 0;
  int dodgeRightStep = 0;
  int steerLeftStep = 0;
  int steerRightStep = 0;
  int crashState = 0;
  int crashFrame = 0;
  int crashCount = 0;
  int graceTicks = 0;       // left of the grace period after the start signal
  int planGraceTicks_ = 0;  // the plan's graceTicks

  GameView view;
  GameRunLog log;
  SoundCues sound;  // of the last key, tick, level-advance step, abort or close

 private:
  void ShowSlotKeys(int slot);
  void MissKey(const KeyRules& rules, RandomSource& random);
  // A miss or a crash costs points, down to 0: a learner's slips do not go into debt.
  void LoseScore(int points) { score = std::max<std::int64_t>(score - points, 0); }
  void ShowMessage(GameMessage message, bool bothLines);
  void ShowEnding(GameEnd end);
  void StepCountdown(DrawList& frame);
  DrawList ResumeCountdownTick(std::int64_t nowMs);
  DrawList StandingRoad() const;
  void CheckEndings();
  void AddTickScore();
  bool CarAheadOfFleeingCar(int x) const;
  void DodgeFrame(int direction, int& step, DrawList& frame);
  void StartDodge(int& step);
  void SteerFrame(int direction, int& step, DrawList& frame);
  void ShowSpeed();
};

// Full-width digit of a game level ("１", "２", "３").
std::string WideLevelDigit(int level);

}  // namespace vroomtap
