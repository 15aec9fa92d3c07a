// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A practice run from START to its end, for the practice window: the choices on show, the
// run and its plan, the tick and flash timers (they run as the run's phase says), pause,
// the typed keys, and the finished run kept before its notice. It emits what changed and
// the window shows it; questions and messages go through the prompts, so a test drives it
// with no window at all.

#include <cstdint>
#include <string>

#include <QObject>

#include "core/typed_key.h"
#include "practice/control_states.h"
#include "practice/practice_choice.h"
#include "practice/practice_run.h"
#include "practice/practice_settings.h"
#include "session/practice_items.h"

class QTimer;

namespace vroomtap {

class RunPrompts;
class Session;

class PracticeDriver : public QObject {
  Q_OBJECT

 public:
  PracticeDriver(Session& session, RunPrompts& prompts, QObject* parent = nullptr);
  ~PracticeDriver() override;

  // START: the lesson question in lesson mode, then the run its plan names (PracticeItems).
  void Start();
  void Abort();
  // The Pause key, Ctrl+P and the menu item: a run under way stands, or goes on after a
  // countdown from ３.
  void TogglePause();
  // The window lost the focus: a run under way stands (a paused one stays paused).
  void Pause();
  void TypeKey(const TypedKey& key);
  // Menu choices and buttons, between runs.
  void Choose(PracticeChoice choice);
  void ChooseLevel(PracticeLevel level);
  void ChooseDistance(float factor);
  void ChooseTime(float factor);
  void ChooseOwnText(const std::string& setName);
  // The timers' steps; public for the tests, which step them by hand.
  void Tick();
  void StepFlash();
  // The program closes: nothing runs any more.
  void Stop();

  const PracticeRun& run() const { return run_; }
  const PracticeSettings& settings() const { return settings_; }  // the choices on show
  ControlStates controls() const { return ControlStatesFor(settings_, run_.Phase()); }

  QTimer* tickTimer = nullptr;
  QTimer* missFlashTimer = nullptr;

 signals:
  void viewChanged();      // run().view
  void controlsChanged();  // controls()
  void frameReady();       // run().frame, a tick's, to render
  void runStarted();       // the road shows the new run's frames from now on
  void missed(const TypedKey& key);
  void flashStepped(bool lit);                  // the three panels yellow (lit) or white
  void choiceMade(const ChoiceResult& result);  // the caption, the game window
  void runEnded();                              // ended by itself, kept, and its notice closed

 private:
  void Resume();
  void Apply(const ChoiceResult& result);
  void Changed();  // the view and the controls, and the timers with them
  void SyncTimers();
  void KeepPlaceInText();
  void LogNextKey() const;
  void LogRunEnd(const HistoryRun& run) const;

  Session& session_;
  RunPrompts& prompts_;
  PracticeItems items_;
  KeyRules Keys(const PracticeSettings& settings) const;

  PracticeSettings settings_;  // nSpelling and flexibleRomaji are the session's
  void RestoreChoices();       // the level, distance and time limit kept in settings.ini
  void KeepChoices();
  PracticeRun run_;
  InputMethod inputMethod_ = InputMethod::Romaji;  // the run's, as at START
  bool tickLog_ = false;
};

}  // namespace vroomtap
