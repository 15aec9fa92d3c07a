// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_driver.h"

#include <optional>
#include <utility>

#include <QTimer>

#include "platform/tick_log.h"
#include "platform/window_timer.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "session/sound_player.h"
#include "session/word_files.h"

namespace vroomtap {
namespace {

constexpr int kGameTickMs = 10;
// The flash asks for the shortest timer there is; four steps of 60 ms light the strips
// twice for long enough to be seen and are over before a fast typist's next key.
constexpr int kGameFlashStepMs = 60;
constexpr int kGameLevelAdvanceMs = 1000;

}  // namespace

GameDriver::GameDriver(Session& session, RunPrompts& prompts, QObject* parent)
    : QObject(parent), session_(session), prompts_(prompts), tickLog_(TickLogOn()) {
  tickTimer = MakeWindowTimer(this, "tickTimer", kGameTickMs, Qt::PreciseTimer);
  missFlashTimer = MakeWindowTimer(this, "missFlashTimer", kGameFlashStepMs);
  levelAdvanceTimer = MakeWindowTimer(this, "levelAdvanceTimer", kGameLevelAdvanceMs);
  connect(tickTimer, &QTimer::timeout, this, &GameDriver::Tick);
  connect(missFlashTimer, &QTimer::timeout, this, &GameDriver::StepFlash);
  connect(levelAdvanceTimer, &QTimer::timeout, this, &GameDriver::StepLevelAdvance);
}

GameDriver::~GameDriver() = default;

// The run's input method as at START; between runs, the one chosen.
KeyRules GameDriver::Rules() const {
  const InputMethod method = run_.Phase() == RunPhase::Idle ? session_.inputMethod() : inputMethod_;
  return session_.KeyRulesFor(method, session_.nSpelling(), session_.settings().flexibleRomaji);
}

// Told once the window is on screen.
void GameDriver::LoadWords() {
  const std::string notice = session_.wordFileNotices().NoticeFor(run_.LoadLevelWords(BuiltInWordFile));
  if (notice.empty()) return;
  QTimer::singleShot(0, this, [this, notice] { prompts_.ShowMessage(PromptTone::Warning, notice); });
}

void GameDriver::Changed() {
  session_.sound().Play(run_.sound);
  emit viewChanged();
  emit menusChanged();
  SyncTimers();
  LogWords();
}

// The timers run while the run says so. A timer already running keeps its pace, as when
// a miss comes during a flash.
void GameDriver::SyncTimers() {
  const struct {
    QTimer* timer;
    bool on;
  } timers[] = {{tickTimer, run_.tickEnabled},
                {missFlashTimer, run_.flash.Running()},
                {levelAdvanceTimer, run_.levelAdvanceEnabled}};
  for (const auto& t : timers) {
    if (!t.on) {
      t.timer->stop();
    } else if (!t.timer->isActive()) {
      t.timer->start();
    }
  }
}

void GameDriver::Start() {
  if (run_.Phase() != RunPhase::Idle) return;
  inputMethod_ = session_.inputMethod();
  GamePlan plan{run_.settings, Rules()};
  plan.inputMethod = inputMethod_;
  run_.Start(plan, session_.random());
  Changed();
}

void GameDriver::Abort() {
  if (run_.Phase() == RunPhase::Idle) return;
  run_.Abort();
  Changed();
}

void GameDriver::TogglePause() {
  if (run_.Phase() == RunPhase::Paused) {
    run_.Resume();
    Changed();
  } else {
    Pause();
  }
}

void GameDriver::Pause() {
  if (run_.Phase() != RunPhase::Running && run_.Phase() != RunPhase::Resuming) return;
  run_.Pause(session_.Ticks());
  Changed();
}

void GameDriver::TypeKey(const TypedKey& pressed) {
  if (!run_.keysEnabled) return;
  const std::optional<TypedKey> typed = session_.KeyAsTyped(pressed, inputMethod_);
  if (!typed) return;
  const TypedKey& key = *typed;
  const int misses = run_.log.misses;
  run_.HandleKey(key, session_.Ticks(), Rules(), session_.random());
  session_.sound().Play(run_.sound);
  emit viewChanged();
  if (run_.log.misses != misses) emit missed(key);
  SyncTimers();
  LogWords();
}

// The menus are closed during a run; a choice that comes all the same leaves the checks
// as the run has them.
bool GameDriver::RefusedDuringARun() {
  if (run_.Phase() == RunPhase::Idle) return false;
  emit menusChanged();
  return true;
}

void GameDriver::ChooseGameLevel(int level) {
  if (RefusedDuringARun()) return;
  run_.SetLevel(level);
  emit viewChanged();
  emit menusChanged();
}

// The words on view stay until the next choice of words.
void GameDriver::ChooseWordLevel(WordLevel level) {
  if (RefusedDuringARun()) return;
  const WordFileRead read = run_.ChooseWordLevel(level, BuiltInWordFile);
  emit menusChanged();
  const std::string notice = session_.wordFileNotices().NoticeFor(read);
  if (!notice.empty()) prompts_.ShowMessage(PromptTone::Warning, notice);
}

void GameDriver::ChooseMissHandling(MissHandling handling) {
  if (RefusedDuringARun()) return;
  run_.ChooseMissHandling(handling);
  emit menusChanged();
}

// Counts from the next choice of words: the settings menu is closed during a run.
void GameDriver::ChooseFlexibleRomaji(bool flexible) {
  session_.settings().flexibleRomaji = flexible;
  session_.SaveSettings();
}

void GameDriver::Tick() {
  if (!run_.tickEnabled) {
    SyncTimers();
    return;
  }
  if (tickLog_) LogTick("game-tick");
  const DrawList frame = run_.Tick(session_.Ticks(), session_.random());
  session_.sound().Play(run_.sound);
  // Kept before anything is shown of the end: a program that dies now loses nothing.
  std::optional<HistoryRun> finished = run_.AfterTick(session_.Ticks());
  if (finished) {
    finished->inputMethod = inputMethod_;
    session_.KeepFinishedRun(std::move(*finished));
  }
  emit frameReady(frame);
  emit viewChanged();
  if (!run_.tickEnabled) emit menusChanged();
  SyncTimers();
  if (finished) emit runEnded();
}

void GameDriver::StepFlash() {
  if (!run_.flash.Running()) {
    SyncTimers();
    return;
  }
  run_.StepMissFlash();
  emit flashStepped(run_.view.sideStrips == kFlashColour);
  emit viewChanged();
  SyncTimers();
}

void GameDriver::StepLevelAdvance() {
  run_.StepLevelAdvance();
  Changed();
}

void GameDriver::Stop() {
  run_.EndWithWindow();
  session_.sound().Play(run_.sound);
  SyncTimers();
}

// Tick times and the words on view, for measuring the timer's pace and for scripted
// play: VROOMTAP_TICK_LOG=1 writes them to stderr.
void GameDriver::LogWords() {
  if (!tickLog_ || run_.slotKeys == loggedKeys_) return;
  loggedKeys_ = run_.slotKeys;
  std::string words;
  for (const std::string& keys : loggedKeys_) words += "|" + keys.substr(1);
  LogTick("game-words", words);
}

}  // namespace vroomtap
