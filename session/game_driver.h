// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game run from START to its end, for the game window: the run and its words, the tick,
// miss-flash and level-advance timers (they run as the run says), pause, the typed keys,
// the menu choices, and the finished run kept. It emits what changed and the window shows
// it; messages go through the prompts, so a test drives it with no window at all.

#include <QObject>

#include "core/draw_list.h"
#include "core/typed_key.h"
#include "game/game_run.h"

class QTimer;

namespace vroomtap {

class RunPrompts;
class Session;

class GameDriver : public QObject {
  Q_OBJECT

 public:
  GameDriver(Session& session, RunPrompts& prompts, QObject* parent = nullptr);
  ~GameDriver() override;

  // The word file of the chosen word level, read as the window opens; one that stands in
  // for a missing file is told through the prompts.
  void LoadWords();
  void Start();
  void Abort();
  // The Pause key, Ctrl+P and the menu item: a run under way stands, or goes on after a
  // countdown from 3.
  void TogglePause();
  // The window lost the focus: a run under way stands (a paused one stays paused).
  void Pause();
  void TypeKey(const TypedKey& key);
  // Menu choices, between runs.
  void ChooseGameLevel(int level);
  void ChooseWordLevel(WordLevel level);
  void ChooseMissHandling(MissHandling handling);
  // Every spelling an input method takes, or roma.dat's only; from the next words on.
  void ChooseFlexibleRomaji(bool flexible);
  // The timers' steps; public for the tests, which step them by hand.
  void Tick();
  void StepFlash();
  void StepLevelAdvance();
  // The window closes: a run under way ends unrecorded and nothing runs any more.
  void Stop();

  bool AcceptsKeys() const { return run_.keysEnabled; }
  const GameRun& run() const { return run_; }
  // For tests and scripted screenshots, which set up a moment of the run through it.
  GameRun& run() { return run_; }
  GameMenuState menus() const { return run_.Menus(); }

  QTimer* tickTimer = nullptr;
  QTimer* missFlashTimer = nullptr;
  QTimer* levelAdvanceTimer = nullptr;

 signals:
  void viewChanged();                      // run().view
  void menusChanged();                     // menus()
  void frameReady(const DrawList& frame);  // a tick's, to render over the scrolled road
  void missed(const TypedKey& key);
  void flashStepped(bool lit);  // the side strips lit, or back to their colour
  void runEnded();              // ended by itself and kept

 private:
  KeyRules Rules() const;
  bool RefusedDuringARun();
  void
  Changed();  // after a step that cleared the sound first: the sound, the view and the menus, and the timers with them
  void SyncTimers();
  void LogWords();

  Session& session_;
  InputMethod inputMethod_ = InputMethod::Romaji;  // the run's, as at START
  RunPrompts& prompts_;
  GameRun run_;
  bool tickLog_ = false;
  std::array<std::string, kSlotCount> loggedKeys_;
};

}  // namespace vroomtap
