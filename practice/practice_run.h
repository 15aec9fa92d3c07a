// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A practice run from START to the recorded result: the items to type, every typed key,
// the chase tick and the end of the run. The window owns one PracticeRun for its whole
// life (the last item carries over to the next run), passes in the clock, the random
// generator and the record table, and copies view and frame into its widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_list.h"
#include "core/random.h"
#include "core/sound_cues.h"
#include "core/romaji_matcher.h"
#include "core/romaji_table.h"
#include "core/typed_key.h"
#include "core/word_list.h"
#include "history/history_run.h"
#include "history/key_timing_collector.h"
#include "keyboard/weak_key_choice.h"
#include "practice/chase.h"
#include "practice/ghost_race.h"
#include "practice/control_states.h"
#include "core/miss_flash.h"
#include "core/run_pause.h"
#include "core/run_phase.h"
#include "practice/practice_settings.h"
#include "practice/practice_view.h"
#include "practice/run_plan.h"
#include "practice/word_choice.h"
#include "records/record_table.h"

namespace vroomtap {

struct TypingState {
  int wordIndex = 10;  // item being typed; never the same twice in a row
  WordEntry word{};    // what the item label shows (the fallback word if nothing fits)
  // Judges the item's keys; its key line, which follows the spelling being typed, is
  // what the item's key labels show.
  RomajiMatcher matcher;
  int KeyPos() const { return matcher.TypedCount(); }  // keys of the item typed so far
  char NextKey() const { return matcher.NextKey(); }   // '\0' once the item is typed
  int hitCount = 0;
  int missCount = 0;
};

// Told: text an input method composed, which counts nothing; the message line asks for
// direct input, once a run.
enum class KeyOutcome { Ignored, Hit, Miss, Told };

struct KeyResult {
  KeyOutcome outcome = KeyOutcome::Ignored;
  bool itemCompleted = false;  // a hit on the last key; the next item is on show
};

// What the result notice shows after a run that ended by itself.
struct RunEnd {
  RunOutcome outcome = RunOutcome::None;
  RunResult result;     // as recorded
  std::string message;  // the end message
  bool ranked = false;
  std::string rankInLine;
  HistoryRun history;                        // for history.db; the window stamps the time it finished
  std::optional<GhostRaceResult> ghostRace;  // against a ghost, how the race went
};

struct TickResult {
  bool ran = false;           // false: the run's timer was off and nothing happened
  bool framed = false;        // frame holds this tick's picture of the road (not while it stands)
  std::optional<RunEnd> end;  // the run ended and was recorded in this tick
};

// "犯人を逮捕した!!", "Ｇｒｅａｔ!!", "レッスン終了!!" or "犯人に逃げられた!!".
const char* EndMessage(RunOutcome outcome, PlayMode playMode);

class PracticeRun {
 public:
  // START pressed: the prompt goes at once, before the lesson question.
  void PressStart();
  // The lesson question was closed without a choice: idle again, the prompt back.
  void CancelStart();

  // START (after the lesson choice, see ChooseLesson): the run the plan names, its
  // items from its word file (drawn with its weights, if any) or its own text. Starts the
  // tick.
  void Start(const RunPlan& plan, const KeyRules& keys, RandomSource& rng);

  // One typed key at nowMs (the window's millisecond counter); ignored unless keys are
  // accepted (after the countdown, until the run ends or is aborted). romaji is the
  // current romaji table, for the next item. A key that fits no spelling of the item (a
  // foreign key never does) is a miss, and the MISS! line shows it as typed (a control
  // key by its name). Composed text counts nothing (KeyOutcome::Told).
  KeyResult HandleKey(const TypedKey& key, std::int64_t nowMs, const KeyRules& keys, RandomSource& rng);

  // One 50 ms tick at nowMs (the window's millisecond counter). Fills frame. A tick
  // that ends the run records it in records and returns the notice's content; the
  // window shows the notice, then renders frame.
  TickResult Tick(std::int64_t nowMs, RandomSource& rng, RecordTable& records);

  // Aborts the run: nothing is recorded.
  void Abort();

  // The clock, the road and the countdown stand from nowMs, and keys are ignored with a
  // line saying so; nothing unless a run is under way. Resume counts down from ３ (the
  // ticks go on for it), then the run goes on where it stood, its time and speed without
  // the pause. A pause during the opening countdown starts that countdown again.
  bool Pause(std::int64_t nowMs);
  bool Resume();

  // Countdown or running: START is disabled and the settings menus with it.
  bool InRun() const { return chase.timerEnabled; }
  bool AcceptsKeys() const { return chase.timerEnabled && chase.acceptKeys && !pause_.Stopped(); }
  RunPhase Phase() const;
  // The weights this run draws its items with; none for an ordinary run.
  const std::optional<ItemWeights>& ItemWeightsOfRun() const { return weights_; }
  // An own text typed in order: the item on show (from 0), where the next run goes on.
  std::optional<int> PlaceInText() const { return inOrder_ ? std::optional(typing.wordIndex) : std::nullopt; }

  PracticeView view;
  DrawList frame;
  SoundCues sound;  // of the last key, tick or abort
  ChaseState chase;
  TypingState typing;
  MissFlash flash{kPracticeFlash};
  PracticeSettings settings;  // as at START; the menus cannot change them during a run
  WordList wordList{};
  KeyTimingCollector keyTimes;  // every key of the run since the start signal

 private:
  ItemRange CurrentRange(bool useHitCount) const;
  bool TakeItem(int index, const KeyRules& keys);
  int PickItem(int previous, bool useHitCount, RandomSource& rng);
  void NextItem(bool useHitCount, const KeyRules& keys, RandomSource& rng);
  void ShowItem();
  void ShowKeyLine();
  void ShowPlaceInText();
  void ShowIdle();
  ChaseInputs Inputs() const;
  RunEnd EndPracticeRun(RecordTable& records);
  void TickResumeCountdown(std::int64_t nowMs);

  bool starting_ = false;               // between PressStart and StartPracticeRun
  bool toldDirectInput_ = false;        // this run has asked for direct input
  bool toldCapsLock_ = false;           // this run's MISS line has said Caps Lock is on
  std::optional<ItemWeights> weights_;  // this run's, when it aims at weak keys
  std::vector<WordEntry> ownItems_;     // this run's, when it draws from an own text
  bool inOrder_ = false;                // ownItems_ are taken in order, not drawn
  DrawnItems drawn_;                    // the items this run has met
  Opponent opponent_ = Opponent::FleeingCar;
  double opponentPace_ = 0;          // keys per minute, for Opponent::YourPace
  std::vector<std::uint8_t> ghost_;  // the ghost's trace, for Opponent::Ghost
  RunPause pause_;                   // this run's; the chase and the key times see its clock
};

}  // namespace vroomtap
