// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/practice_driver.h"

#include <cstdio>

#include <QTimer>

#include "history/history_store.h"
#include "history/run_feedback.h"
#include "own_text/set_order.h"
#include "platform/clock.h"
#include "platform/tick_log.h"
#include "practice/practice_history.h"
#include "platform/window_timer.h"
#include "practice/weak_key_run.h"
#include "session/history_keeper.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "session/sound_player.h"

namespace vroomtap {
namespace {

// The flash asks for the shortest timer there is; the six steps at this pace take about
// a third of a second, each yellow phase long enough to be seen, and are over before the
// next key of a fast typist.
constexpr int kFlashStepMs = 60;

void Follow(QTimer* timer, bool on) {
  if (timer->isActive() != on) on ? timer->start() : timer->stop();
}

}  // namespace

PracticeDriver::PracticeDriver(Session& session, RunPrompts& prompts, QObject* parent)
    : QObject(parent), session_(session), prompts_(prompts), items_(session, prompts), tickLog_(TickLogOn()) {
  tickTimer = MakeWindowTimer(this, "tickTimer", kTickMs, Qt::PreciseTimer);
  missFlashTimer = MakeWindowTimer(this, "missFlashTimer", kFlashStepMs);
  connect(tickTimer, &QTimer::timeout, this, &PracticeDriver::Tick);
  connect(missFlashTimer, &QTimer::timeout, this, &PracticeDriver::StepFlash);
  RestoreChoices();
}

namespace {

// A percent of settings.ini as one of the menu's factors, or none when it is not one.
std::optional<float> FactorOf(int percent, std::initializer_list<int> choices) {
  for (const int choice : choices) {
    if (percent == choice) return static_cast<float>(choice) / 100.0f;
  }
  return std::nullopt;
}

}  // namespace

// The level, distance and time limit the user last chose, from settings.ini.
void PracticeDriver::RestoreChoices() {
  const ProgramSettings& saved = session_.settings();
  settings_ = vroomtap::ChooseLevel(settings_, static_cast<PracticeLevel>(saved.practiceLevel - 1)).settings;
  if (const auto distance = FactorOf(saved.distancePercent, {50, 100, 200, 300})) settings_.distanceFactor = *distance;
  if (const auto time = FactorOf(saved.timePercent, {50, 100, 200})) settings_.timeFactor = *time;
}

void PracticeDriver::KeepChoices() {
  ProgramSettings& saved = session_.settings();
  const ProgramSettings before = saved;
  saved.practiceLevel = LevelIndex(settings_.level) + 1;
  saved.distancePercent = PercentOf(settings_.distanceFactor);
  saved.timePercent = PercentOf(settings_.timeFactor);
  if (saved.practiceLevel != before.practiceLevel || saved.distancePercent != before.distancePercent ||
      saved.timePercent != before.timePercent) {
    session_.SaveSettings();
  }
}

PracticeDriver::~PracticeDriver() = default;

void PracticeDriver::Changed() {
  SyncTimers();
  emit viewChanged();
  emit controlsChanged();
}

// The tick runs while the run's clock does or counts down to go on; the flash while it has
// steps left.
void PracticeDriver::SyncTimers() {
  const RunPhase phase = run_.Phase();
  Follow(tickTimer, phase == RunPhase::Running || phase == RunPhase::Resuming);
  Follow(missFlashTimer, run_.flash.Running());
}

void PracticeDriver::Start() {
  if (run_.InRun()) return;
  run_.PressStart();
  Changed();
  if (IsLessonMode(settings_)) {
    const std::optional<int> lesson = prompts_.AskLesson();
    if (!lesson) {
      run_.CancelStart();
      Changed();
      return;
    }
    ChooseLesson(settings_, *lesson);
  }
  session_.ReloadRomajiTable();
  std::optional<RunPlan> plan = items_.PlanFor(RunSettings(settings_, session_.nSpelling(), session_.settings()));
  if (!plan) {
    run_.Abort();
    Changed();
    return;
  }
  items_.ChooseOpponent(*plan, session_.settings().opponent);
  plan->inputMethod = session_.inputMethod();
  inputMethod_ = plan->inputMethod;
  run_.Start(*plan, Keys(plan->settings), session_.random());
  LogNextKey();
  emit runStarted();
  Changed();
}

void PracticeDriver::Abort() {
  if (run_.InRun()) KeepPlaceInText();
  run_.Abort();
  session_.sound().Play(run_.sound);
  Changed();
}

void PracticeDriver::TogglePause() {
  if (run_.Phase() == RunPhase::Paused) {
    Resume();
  } else {
    Pause();
  }
}

void PracticeDriver::Pause() {
  if (!run_.Pause(session_.Ticks())) return;
  session_.sound().Play(run_.sound);  // the siren stops with the road
  Changed();
}

void PracticeDriver::Resume() {
  if (run_.Resume()) Changed();
}

void PracticeDriver::TypeKey(const TypedKey& pressed) {
  if (!run_.AcceptsKeys()) return;  // paused: the message line says why
  const std::optional<TypedKey> typed = session_.KeyAsTyped(pressed, inputMethod_, run_.typing.NextKey());
  if (!typed) return;
  const TypedKey& key = *typed;
  session_.ReloadRomajiTable();  // this key may end the item, and the next one takes the table as it is
  const KeyResult result = run_.HandleKey(key, session_.Ticks(), Keys(run_.settings), session_.random());
  session_.sound().Play(run_.sound);
  LogNextKey();
  if (result.outcome == KeyOutcome::Miss) {
    missFlashTimer->start();  // a miss during a flash starts it again
    emit missed(key);
  }
  if (result.outcome != KeyOutcome::Ignored) emit viewChanged();
}

void PracticeDriver::Tick() {
  if (tickLog_) LogTick("tick");
  const RunPhase phase = run_.Phase();
  const TickResult tick = run_.Tick(session_.Ticks(), session_.random(), session_.records());
  session_.sound().Play(run_.sound);  // the jingle of an end plays under the result notice
  SyncTimers();
  if (!tick.ran) return;
  emit viewChanged();
  if (run_.Phase() != phase) emit controlsChanged();  // gone on after a pause, or ended
  if (tick.end) {
    if (tickLog_) LogRunEnd(tick.end->history);
    // The runs before this one, for the notice's comparisons.
    std::vector<HistoryRun> earlier;
    const bool compared = WorthKeeping(tick.end->history) &&
                          session_.history().store().LoadRuns(TimeRange::Everything(), std::nullopt, earlier).ok;
    HistoryRun kept = tick.end->history;
    kept.inputMethod = inputMethod_;
    // Kana and romaji speeds count other keys: a run is compared with its own kind.
    std::erase_if(earlier, [&kept](const HistoryRun& run) { return run.inputMethod != kept.inputMethod; });
    session_.KeepFinishedRun(kept);  // before the notice: nothing is lost under it
    KeepPlaceInText();
    ResultNoticeContent notice{tick.end->message, tick.end->ranked, tick.end->rankInLine, {}};
    if (compared) {
      HistoryRun run = kept;
      run.finishedAt = session_.Now();
      notice.feedback =
          RunFeedbackLines(run, {earlier, session_.settings().dailyGoalMinutes, LocalUtcOffset(run.finishedAt)});
    }
    // The race against the ghost first: it is what the run was about.
    if (tick.end->ghostRace) notice.feedback.insert(notice.feedback.begin(), GhostRaceLine(*tick.end->ghostRace));
    prompts_.ShowResultNotice(notice);
    emit runEnded();
  }
  // The tick that ended the run draws its frame once the notice has been closed.
  if (tick.framed) emit frameReady();
}

void PracticeDriver::StepFlash() {
  if (run_.flash.Running()) emit flashStepped(run_.flash.Step());
  SyncTimers();
}

void PracticeDriver::Stop() {
  if (run_.InRun()) KeepPlaceInText();
  tickTimer->stop();
  missFlashTimer->stop();
}

// The run's input method, ん and spelling settings as at START, over the romaji table as
// it is now.
KeyRules PracticeDriver::Keys(const PracticeSettings& settings) const {
  return session_.KeyRulesFor(inputMethod_, settings.nSpelling, settings.flexibleRomaji);
}

void PracticeDriver::Choose(PracticeChoice choice) { Apply(vroomtap::Choose(settings_, choice)); }
void PracticeDriver::ChooseLevel(PracticeLevel level) {
  Apply(vroomtap::ChooseLevel(settings_, level));
  KeepChoices();
}
void PracticeDriver::ChooseDistance(float factor) {
  Apply(vroomtap::ChooseDistance(settings_, factor));
  KeepChoices();
}
void PracticeDriver::ChooseTime(float factor) {
  Apply(vroomtap::ChooseTime(settings_, factor));
  KeepChoices();
}
void PracticeDriver::ChooseOwnText(const std::string& setName) { Apply(vroomtap::ChooseOwnText(settings_, setName)); }

void PracticeDriver::Apply(const ChoiceResult& result) {
  settings_ = result.settings;
  if (result.fleeingCar) run_.view.fleeingCar.caption = result.fleeingCar;
  emit viewChanged();
  emit controlsChanged();
  emit choiceMade(result);
}

// A run through an own text in order stopped: the next one goes on at the item on show.
// Should that not be written, the next run starts where this one did.
void PracticeDriver::KeepPlaceInText() {
  const std::optional<int> place = run_.PlaceInText();
  if (!place) return;
  std::string problem;
  if (!SaveSetOrder(run_.settings.ownTextSet, {true, *place}, problem, session_.profileDirectory().string())) {
    std::fprintf(stderr, "vroomtap: %s\n", problem.c_str());
  }
}

// For scripted typing: how a run that ended by itself went.
void PracticeDriver::LogRunEnd(const HistoryRun& run) const {
  LogTick("run-end",
          " hits " + std::to_string(run.hits) + " misses " + std::to_string(run.misses) + " outcome " + run.outcome);
}

// For scripted typing (bench/key-click-latency.sh): the key a hit needs now.
void PracticeDriver::LogNextKey() const {
  if (tickLog_) std::fprintf(stderr, "vroomtap next-key %c\n", run_.typing.NextKey());
}

}  // namespace vroomtap
