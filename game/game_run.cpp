// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_run.h"

#include <cstring>
#include <string_view>

#include "core/furigana.h"
#include "core/shift_jis_text.h"

namespace vroomtap {

namespace {

// CheckEndings zeroes levelUpTicks on a cleared run; the first StepLevelAdvance after it just
// counts, the second acts.
constexpr int kLevelAdvanceTick = 2;

// Level 1 starts at 2000, which leaves 5000 before the escape distance of 7000; each level higher
// starts 1000 nearer to it.
int StartDistance(int gameLevel) { return 1000 + 1000 * gameLevel; }

// Through a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) when a short literal is
// assigned to a std::string in place.
void SetText(std::string& text, const char* value) { text = std::string(value); }

// The length is bounded by the field, so a display text that fills it without a NUL is not read
// past its end.
std::string DisplayText(const WordEntry& word) {
  return std::string(word.display, strnlen(word.display, sizeof word.display));
}

// Menus and START button follow from tickEnabled (see Menus); here only the labels a
// stop writes.
void ResetStopLabels(GameView& view) {
  // The score is not among these labels, so a finished run's score stays on view.
  SetText(view.distance, "0");
  SetText(view.typed, " ");
  SetText(view.speed, "0");
}

}  // namespace

// Every word slot holds a usable word before any file is read, so a draw never meets an empty
// record. The key lines start as the lone leading space, which their length of 1 counts.
GameRun::GameRun() {
  gameWords.fill(FallbackWord());
  slotKeys.fill(" ");
  slotKeyLength.fill(1);
}

std::string WideLevelDigit(int level) {
  switch (level) {
    case 1: return "１";
    case 2: return "２";
    case 3: return "３";
  }
  return std::to_string(level);
}

// Returns the number of good records; with none, the words already loaded stay.
int GameRun::LoadWords(const std::string& path) { return ReadWordFile(path, gameWords); }

// The file follows from settings.wordLevel, so a new level must be stored before this is called,
// as ChooseWordLevel does.
WordFileRead GameRun::LoadLevelWords(const BuiltInWords& builtIn) {
  return ReadWordsForPlay(WordFileName(settings.wordLevel), builtIn, gameWords);
}

// A level out of range changes neither the setting nor its label, so the two stay in step.
void GameRun::SetLevel(int level) {
  if (level < kMinGameLevel || level > kMaxGameLevel) return;
  settings.gameLevel = level;
  view.level = WideLevelDigit(level);
}

WordFileRead GameRun::ChooseWordLevel(WordLevel level, const BuiltInWords& builtIn) {
  settings.wordLevel = level;
  return LoadLevelWords(builtIn);
}

void GameRun::ChooseMissHandling(MissHandling handling) { settings.missHandling = handling; }

// The leading space puts the first key at index 1, where keyPosition starts: "ka" is kept as " ka"
// with length 3, while the view gets "ka". HandleKey calls this after each key a slot takes,
// because the matcher's key line can change with what was typed.
void GameRun::ShowSlotKeys(int slot) {
  const std::string_view line = slotMatchers[slot].KeyLine();
  slotKeys[slot].assign(1, ' ').append(line);
  slotKeyLength[slot] = static_cast<int>(line.size()) + 1;
  view.romaji[slot] = line;
}

// Draws again until the index differs from those of the earlier slots, so the list needs at least
// kSlotCount entries. Only indices are compared: a list that repeats a word can show it in two
// slots.
void GameRun::ChooseSlotWords(const KeyRules& rules, RandomSource& random) {
  for (int i = 0; i < kSlotCount; ++i) {
    int index;
    bool taken;
    do {
      index = random.Random(kWordCount);
      taken = false;
      for (int j = 0; j < i; ++j) taken = taken || slotWordIndex[j] == index;
    } while (taken);
    slotWordIndex[i] = index;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    slotMatchers[i].Start(gameWords[slotWordIndex[i]], rules);
    ShowSlotKeys(i);
    slotEliminated[i] = false;
  }
  SetText(view.typed, " ");
  for (int i = 0; i < kSlotCount; ++i) {
    const WordEntry& word = gameWords[slotWordIndex[i]];
    view.words[i] = DisplayText(word);
    const std::string reading = ReadingToShow(word);
    view.readings[i] = reading.empty() ? std::string() : ReadingAsWritten(ShiftJisToUtf8(view.words[i]), reading);
  }
}

void GameRun::Start(const GamePlan& plan, RandomSource& random) {
  settings = plan.settings;
  planGraceTicks_ = plan.graceTicks;
  ChooseSlotWords(plan.keys, random);
  fleeingCarDistance = StartDistance(settings.gameLevel);
  tickCount = 0;
  countdownActive = true;
  keyPosition = 1;
  view.countdownDigit = 3;
  view.countdownVisible = true;
  view.distance = std::to_string(fleeingCarDistance);

  speedStep = 0;
  pendingAction = GameAction::NoAction;
  steerLeftStep = 0;
  steerRightStep = 0;
  score = 0;
  trafficState.fill(0);
  crashCount = 0;
  // The grace period is not running yet; StepCountdown loads planGraceTicks_ at the start signal,
  // together with enabling the keys.
  graceTicks = 0;
  view.crashesLeft = kWreckCrashes;
  dodgeLeftStep = 0;
  dodgeRightStep = 0;
  crashFrame = 0;
  crashState = 0;
  fleeingCarX = kFleeingCarStartX;
  keysEnabled = false;
  toldDirectInput = false;
  pause = RunPause{};
  resumedTicks = 0;

  playerX = kGameStartX;
  // SpawnTrafficCar lets a car in only when certain cars have y above 0, so absent cars need a
  // positive y. At 100 they are also 244 away from the player's 344, well outside the collision
  // reach of 30.
  trafficY.fill(100);  // the x positions stay where the last run left them
  log = GameRunLog{};

  tickEnabled = true;
  sound.Clear();
  sound.SetEngine(0);
}

// Leaves the log alone, because AfterTick reads the ending from it afterwards. It does not clear
// the sound either: CheckEndings and WreckCar play their effect just before calling it.
void GameRun::Stop() {
  tickEnabled = false;
  keysEnabled = false;
  sound.EngineOff();
  ResetStopLabels(view);
  EndDirectInputNotice();
  // The message lines are hidden only for a run stopped out of a pause. After an ending they carry
  // the text ShowEnding has just put up, which has to stay.
  if (pause.Stopped()) {
    pause = RunPause{};
    view.message1Visible = view.message2Visible = false;
  }
  resumedTicks = 0;
}

// No ending is noted, so AfterTick hands over no history run for an aborted game.
void GameRun::Abort() {
  sound.Clear();
  Stop();
}

// Unlike Stop, this also ends the flash and the level advance, so later calls of their step
// methods do nothing. The labels are left as they are.
void GameRun::EndWithWindow() {
  sound.Clear();
  sound.EngineOff();
  keysEnabled = false;
  tickEnabled = false;
  pause = RunPause{};
  flash.Stop();
  levelAdvanceEnabled = false;
}

void GameRun::Pause(std::int64_t nowMs) {
  sound.Clear();
  if (!tickEnabled) return;  // between runs, or paused already
  pause.Pause(nowMs);
  tickEnabled = false;
  keysEnabled = false;
  sound.EngineOff();
  directInputNoticeTicks = 0;  // the pause says more
  ShowMessage(GameMessage::Paused, true);
}

// The keys stay off here; ResumeCountdownTick enables them when its digit reaches 0.
void GameRun::Resume() {
  sound.Clear();
  if (!pause.Resume()) return;
  tickEnabled = true;
  view.message1Visible = view.message2Visible = false;
  view.message = GameMessage::None;
  view.countdownDigit = 3;
  view.countdownVisible = true;
  sound.SetEngine(0);  // the road stands until the countdown ends
}

void GameRun::ShowMessage(GameMessage message, bool bothLines) {
  view.message = message;
  view.message1Visible = true;
  view.message2Visible = bothLines;
}

// Returns early when no notice is showing, so that Stop does not wipe an ending's message.
void GameRun::EndDirectInputNotice() {
  if (directInputNoticeTicks == 0) return;
  directInputNoticeTicks = 0;
  view.message1Visible = false;
  view.message2Visible = false;
}

void GameRun::StepMissFlash() {
  if (!flash.Running()) return;
  view.sideStrips = flash.Step() ? kFlashColour : kStripColour;
}

// Expects HandleKey to have counted the miss already. Speed drops only under SpeedLoss and not
// below 0, while the penalty, the flash and the new words come with every miss, so a half-typed
// word is lost.
void GameRun::MissKey(const KeyRules& rules, RandomSource& random) {
  if (settings.missHandling == MissHandling::SpeedLoss && speedStep > 0) {
    speedStep -= 1;
    ShowSpeed();
  }
  flash.Restart();
  LoseScore(kMissPenalty);
  pendingAction = GameAction::MissedKey;
  ChooseSlotWords(rules, random);
  keyPosition = 1;
}

// The key all slots in play agree on: slots waiting for k, k and s give nothing, k, k and k give
// k. Slots that are out or complete have no say, and with none left the result is empty.
std::optional<char> GameRun::ExpectedKey() const {
  std::optional<char> expected;
  for (int i = 0; i < kSlotCount; ++i) {
    if (slotEliminated[i] || slotMatchers[i].Complete()) continue;
    const char key = slotMatchers[i].NextKey();
    if (expected && *expected != key) return std::nullopt;
    expected = key;
  }
  return expected;
}

// False means the key was not taken because keys are off. A composed key is taken but counts as
// neither hit nor miss; the first one in a run brings up the notice.
bool GameRun::HandleKey(const TypedKey& key, std::int64_t nowMs, const KeyRules& rules, RandomSource& random) {
  sound.Clear();
  if (!keysEnabled) return false;
  if (key.composed) {
    if (!toldDirectInput) {
      toldDirectInput = true;
      ShowMessage(GameMessage::DirectInput, true);
      directInputNoticeTicks = kDirectInputNoticeTicks;
    }
    return true;
  }
  // Must be read before the loop, since Type moves the matchers on and a misfit puts its slot out.
  const std::optional<char> expected = ExpectedKey();
  bool hit = false;
  bool plainHit = false;  // a slot took the key with no slip taken out
  int slipSlot = -1;      // a slot that took a slip out with it
  // The same key goes to every slot still in play. Type changes the matcher, so the tests before
  // it keep it from running for a slot that is out or for a foreign key, which therefore misses in
  // all slots.
  for (int i = 0; i < kSlotCount; ++i) {
    // A slot out of play stays out; a word already fully typed takes no key and is out.
    const bool fits = !slotEliminated[i] && !key.foreign && slotMatchers[i].Type(key.byte);
    if (fits) {
      hit = true;
      if (slotMatchers[i].SlipUndone()) {
        slipSlot = i;
      } else {
        plainHit = true;
      }
      ShowSlotKeys(i);
    } else {
      slotEliminated[i] = true;
    }
  }
  sound.Play(hit ? SoundEffect::KeyClick : SoundEffect::Miss);
  if (hit && !plainHit) {
    // A key taken before was a slip: it is a miss after all, and this key takes its place.
    const RomajiMatcher& m = slotMatchers[slipSlot];
    // The typed text is rebuilt from the matcher because an earlier key has left it. That key was
    // counted as a hit and this one replaces it, so after two hits the count stays 2 and misses
    // rise by 1; keyPosition stays too. MissKey is not called, so the words and the speed remain.
    view.typed = " " + std::string(m.KeyLine().substr(0, m.TypedCount()));
    ++log.misses;
    LoseScore(kMissPenalty);
    flash.Restart();
  } else if (hit) {
    keyPosition += 1;
    view.typed += key.byte;
    ++log.hits;
    log.keyTimes.OnHit(key.byte, pause.RunTime(nowMs));
  } else {
    // Only the log is updated here; MissKey does the rest at the end.
    ++log.misses;
    if (expected) log.keyTimes.OnMiss(*expected);
  }
  // The lowest completed slot wins, and its number is the action, so GameAction's first values
  // must follow slot order. The break matters: the new words have restarted all matchers. After a
  // miss every slot is out and nothing is found here.
  for (int i = 0; i < kSlotCount; ++i) {
    if (!slotEliminated[i] && slotMatchers[i].Complete()) {
      ChooseSlotWords(rules, random);
      keyPosition = 1;
      pendingAction = static_cast<GameAction>(i);
      break;
    }
  }
  if (!hit) MissKey(rules, random);
  return true;
}

// Acts once per cleared run, then switches itself off. At the highest level the setting stays and
// only the message differs.
void GameRun::StepLevelAdvance() {
  sound.Clear();
  if (!levelAdvanceEnabled) return;
  levelUpTicks += 1;
  if (levelUpTicks != kLevelAdvanceTick) return;
  if (settings.gameLevel < kMaxGameLevel) {
    SetLevel(settings.gameLevel + 1);
    sound.Play(SoundEffect::LevelUp);
    view.messageLevel = settings.gameLevel;
    ShowMessage(GameMessage::NextLevel, true);
  } else {
    ShowMessage(GameMessage::HighestLevel, true);
  }
  levelAdvanceEnabled = false;
}

// The pause state is asked first, because Pause clears tickEnabled and a paused run would
// otherwise look idle.
RunPhase GameRun::Phase() const {
  switch (pause.state()) {
    case RunPause::State::Paused: return RunPhase::Paused;
    case RunPause::State::Resuming: return RunPhase::Resuming;
    case RunPause::State::Going: break;
  }
  return tickEnabled ? RunPhase::Running : RunPhase::Idle;
}

GameMenuState GameRun::Menus() const { return GameMenusOf(Phase(), settings); }

}  // namespace vroomtap
