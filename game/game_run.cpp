/*
 * Runs the game around the road tick: loads the words, starts and stops runs, and turns typed keys
 * into actions for the car. A key is tried on all slots at once; a finished word leaves its slot
 * number as the pending action, a key that fits no slot leaves a missed key, and both deal new
 * words. The next road tick carries the action out. Words must be loaded before a run starts,
 * because dealing reads them from the state.
 */
#include "game/game_run.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "game/game_history.h"
#include "game/game_road.h"
#include "game/miss_flash.h"

namespace vroomtap {

namespace {

constexpr int kLevelAdvanceTick = 2;

// The notice's one sentence on the two message lines, broken where its text breaks.
void ShowDirectInputNotice(GameView& view) {
  const std::string_view notice = Tr("GameRun", kGameDirectInputNotice);
  // With no line break, find gives npos and the minimum puts the whole text on the first line. The
  // second minimum keeps substr within the text: for "ab" both positions are 2, so the second line
  // is empty instead of substr throwing.
  const size_t lineBreak = std::min(notice.find('\n'), notice.size());
  view.message1 = notice.substr(0, lineBreak);
  view.message2 = notice.substr(std::min(lineBreak + 1, notice.size()));
  view.messageEnd = GameEnd::None;
}

// Level 1 starts 2000 behind the enemy, level 3 starts 4000 behind.
int StartDistance(int gameLevel) { return 1000 + 1000 * gameLevel; }

// Through a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) when a short literal is
// assigned to a std::string in place.
void SetText(std::string& text, const char* value) { text = std::string(value); }

// The space in front puts the first key at index 1, where keyPosition starts, and is counted in
// the length: "ka" is kept as " ka" with length 3.
void ShowSlotKeys(GameState& state, int slot) {
  const std::string_view line = state.slotMatchers[slot].KeyLine();
  state.slotKeys[slot].assign(1, ' ').append(line);
  state.slotKeyLength[slot] = static_cast<int>(line.size()) + 1;
}

// strnlen stops at the end of the field, so a display text without a NUL is not read past it.
std::string DisplayText(const WordRecord& word) {
  return std::string(word.display, strnlen(word.display, sizeof word.display));
}

// Menus and START button follow from tickEnabled (see game_menus.h); here only the
// labels a stop writes.
void ResetStopLabels(GameView& view) {
  SetText(view.distance, "0");
  SetText(view.typed, " ");
  SetText(view.speed, "0");
}

// Half-typed words are dropped for new ones, and the missed key replaces any action still pending.
// Speed is lost only under SpeedLoss and does not go below 0.
void MissKey(GameState& state, const KeyRules& rules, RandomSource& random) {
  if (state.settings.missHandling == MissHandling::SpeedLoss && state.speedStep > 0) {
    state.speedStep -= 1;
    state.view.speed = std::to_string(std::int64_t{state.speedStep} * 10);
  }
  StartMissFlash(state);
  state.score -= kMissPenalty;
  state.pendingAction = GameAction::MissedKey;
  ChooseSlotWords(state, rules, random);
  state.keyPosition = 1;
}

}  // namespace

int LoadGameWords(GameState& state, const std::string& path) {
  return ReadWordFile(path, state.gameWords);
}

WordFileRead LoadLevelWords(GameState& state, const BuiltInWords& builtIn) {
  return ReadWordsForPlay(WordFileName(state.settings.wordLevel), builtIn, state.gameWords);
}

std::string WideLevelDigit(int level) {
  switch (level) {
    case 1: return "１";
    case 2: return "２";
    case 3: return "３";
  }
  return std::to_string(level);
}

void SetGameLevel(GameState& state, int level) {
  // A level out of range changes neither the setting nor its label, so the two stay in step.
  if (level < kMinGameLevel || level > kMaxGameLevel) return;
  state.settings.gameLevel = level;
  state.view.level = WideLevelDigit(level);
}

WordFileRead ChooseWordLevel(GameState& state, WordLevel level, const BuiltInWords& builtIn) {
  // Must come before the load, which picks the file by this setting.
  state.settings.wordLevel = level;
  return LoadLevelWords(state, builtIn);
}

void ChooseMissHandling(GameState& state, MissHandling handling) { state.settings.missHandling = handling; }

// Leaves keyPosition alone, so each caller sets it back to 1.
void ChooseSlotWords(GameState& state, const KeyRules& rules, RandomSource& random) {
  for (int i = 0; i < kSlotCount; ++i) {
    int index;
    bool taken;
    do {
      index = random.Random(kWordCount);
      taken = false;
      // Only slots before this one are compared, since later ones still hold the last deal. Draws
      // of 7, 7 and 12 give the first two slots 7 and 12. Indexes are compared, not texts, so
      // equal entries in the list can appear together.
      for (int j = 0; j < i; ++j) taken = taken || state.slotWordIndex[j] == index;
    } while (taken);
    state.slotWordIndex[i] = index;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    state.slotMatchers[i].Start(state.gameWords[state.slotWordIndex[i]], rules.romaji, rules.nSpelling,
                                rules.flexibleRomaji);
    ShowSlotKeys(state, i);
    state.slotEliminated[i] = false;
  }
  SetText(state.view.typed, " ");
  for (int i = 0; i < kSlotCount; ++i) {
    state.view.words[i] = DisplayText(state.gameWords[state.slotWordIndex[i]]);
  }
}

void StartGameRun(GameState& state, const KeyRules& rules, RandomSource& random) {
  ChooseSlotWords(state, rules, random);
  state.enemyDistance = StartDistance(state.settings.gameLevel);
  state.tickCount = 0;
  state.countdownActive = true;
  state.keyPosition = 1;
  state.view.countdownDigit = 3;
  state.view.countdownVisible = true;
  state.view.distance = std::to_string(state.enemyDistance);

  state.speedStep = 0;
  state.pendingAction = GameAction::NoAction;
  state.steerLeftStep = 0;
  state.steerRightStep = 0;
  state.score = 0;
  state.trafficState.fill(0);
  state.crashCount = 0;
  state.dodgeLeftStep = 0;
  state.dodgeRightStep = 0;
  state.crashFrame = 0;
  state.crashState = 0;
  state.enemyX = kEnemyStartX;
  // Keys stay off until the countdown in the road tick reaches 0.
  state.keysEnabled = false;
  state.toldDirectInput = false;

  state.playerX = kGameStartX;
  // Above 0 counts as clear of the entry, so the first cars may spawn. It is also 244 pixels from
  // the player's 344, beyond the collision reach of 30, which matters because collisions are
  // checked for absent cars too.
  state.trafficY.fill(100);  // the x positions stay where the last run left them
  StartRunLog(state.log);

  state.tickEnabled = true;
  state.sound.Clear();
  state.sound.SetEngine(0);
}

// Does not clear the sounds, since an ending plays its own just before calling this. It can run
// twice in one tick, when a wreck and an escape coincide.
void StopGameRun(GameState& state) {
  state.tickEnabled = false;
  state.keysEnabled = false;
  state.sound.EngineOff();
  ResetStopLabels(state.view);
  EndDirectInputNotice(state);
}

void RetellMessages(GameState& state) {
  GameView& view = state.view;
  // Uses the level stored with the message, as the setting may have changed since. A notice still
  // showing is written afterwards and so wins the line.
  if (view.messageEnd != GameEnd::None) view.message1 = EndingText(view.messageEnd, view.messageLevel);
  if (state.directInputNoticeTicks > 0) ShowDirectInputNotice(view);
}

void EndDirectInputNotice(GameState& state) {
  // Without this return, stopping a run would hide the ending just shown: ShowEnding has already
  // set the ticks to 0 by then.
  if (state.directInputNoticeTicks == 0) return;
  state.directInputNoticeTicks = 0;
  state.view.message1Visible = false;
  state.view.message2Visible = false;
}

void AbortGameRun(GameState& state) {
  state.sound.Clear();
  StopGameRun(state);
}

// Switches off the flash and the level advance as well, which StopGameRun leaves alone, and writes
// no labels.
void EndGameWithWindow(GameState& state) {
  state.sound.Clear();
  state.sound.EngineOff();
  state.keysEnabled = false;
  state.tickEnabled = false;
  state.flashEnabled = false;
  state.levelAdvanceEnabled = false;
}

// Returns false only while keys are off; hits, misses and composed keys all count as taken.
bool HandleGameKey(GameState& state, const TypedKey& key, std::int64_t nowMs, const KeyRules& rules,
                   RandomSource& random) {
  state.sound.Clear();
  if (!state.keysEnabled) return false;
  // A composed key is neither hit nor miss and leaves the slots as they are. The notice appears
  // once per run.
  if (key.composed) {
    if (!state.toldDirectInput) {
      state.toldDirectInput = true;
      ShowDirectInputNotice(state.view);
      state.view.message1Visible = state.view.message2Visible = true;
      state.directInputNoticeTicks = kDirectInputNoticeTicks;
    }
    return true;
  }
  // Must be asked before the loop, which moves the matchers on and eliminates slots.
  const std::optional<char> expected = ExpectedGameKey(state);
  bool hit = false;
  for (int i = 0; i < kSlotCount; ++i) {
    // A slot out of play stays out; a word already fully typed takes no key and is out.
    const bool fits = !state.slotEliminated[i] && !key.foreign && state.slotMatchers[i].Type(key.byte);
    if (fits) {
      hit = true;
      ShowSlotKeys(state, i);
    } else {
      state.slotEliminated[i] = true;
    }
  }
  state.sound.Play(hit ? SoundEffect::KeyClick : SoundEffect::Miss);
  if (hit) {
    state.keyPosition += 1;
    state.view.typed += key.byte;
    NoteHit(state.log, key.byte, nowMs);
  } else {
    NoteMiss(state.log, expected);
  }
  // With words typed ka, ki and sa, k drops the third, then a drops the second and completes the
  // first, giving action 0. The break is needed because the slots now hold new words. After a miss
  // every slot is out, so nothing is found here.
  for (int i = 0; i < kSlotCount; ++i) {
    if (!state.slotEliminated[i] && state.slotMatchers[i].Complete()) {
      ChooseSlotWords(state, rules, random);
      state.keyPosition = 1;
      state.pendingAction = static_cast<GameAction>(i);
      break;
    }
  }
  if (!hit) MissKey(state, rules, random);
  return true;
}

void StepLevelAdvance(GameState& state) {
  state.sound.Clear();
  if (!state.levelAdvanceEnabled) return;
  state.levelUpTicks += 1;
  // Counting from 0, the first call only waits and the second acts, then switches the advance off.
  if (state.levelUpTicks != kLevelAdvanceTick) return;
  GameView& view = state.view;
  // Clearing level 1 leaves the setting at 2, so the next start plays level 2; at the highest
  // level it stays put.
  if (state.settings.gameLevel < kMaxGameLevel) {
    SetGameLevel(state, state.settings.gameLevel + 1);
    state.sound.Play(SoundEffect::LevelUp);
    view.message1 = "     LEVEL:" + std::to_string(state.settings.gameLevel);
    view.message2 = "PUSH START BUTTON";
  } else {
    view.message1 = "   HIGHEST LEVEL";
    view.message2 = "      CLEAR!!";
  }
  view.message1Visible = true;
  view.message2Visible = true;
  state.levelAdvanceEnabled = false;
}

}  // namespace vroomtap
