// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/history_commands.h"

#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

#include "history/history_csv.h"
#include "platform/clock.h"
#include "session/history_keeper.h"
#include "session/session.h"
#include "platform/modal_runner.h"
#include "platform/program_module.h"
#include "platform/save_file_dialog.h"
#include "windows/key_figures_window.h"
#include "windows/chart_windows.h"

namespace vroomtap {

namespace {

// Three modal commands over the stored history: two hand the store to a window, the third copies
// its runs into CSV files. Each returns only after its dialogs have closed, and the failures that
// are reported go to the user through Inform, not to the caller.
constexpr const char* kSuggestedExportName = "vroomtap-history.csv";

void Inform(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace

void ShowProgress(QWidget* owner, Session& session, std::optional<RunMode> mode) {
  HistoryKeeper& history = session.history();
  QString problem;
  // The compiler cannot check this cast, so the function type here and the factory in the module
  // must change together. When the lookup fails, its reason ends up in the warning.
  const auto makeWindow = reinterpret_cast<MakeProgressWindowFunction>(
      ResolveProgramModule("vroomtap-charts", kMakeProgressWindowName, problem));
  if (!makeWindow) {
    Inform(owner, QMessageBox::Warning,
           QCoreApplication::translate("HistoryCommands", "上達の記録を開けません（%1）。").arg(problem));
    return;
  }
  history.WriteWaitingRuns();
  const auto now = history.Now();
  std::vector<HistoryRun> ofMode;
  // Only runs typed with the current input method count: of 12 runs in mode, 5 typed another way
  // leave 7 for OpeningMode to judge. A failed load keeps mode as it was given.
  if (mode && history.store().LoadRuns(TimeRange::Everything(), mode, ofMode).ok) {
    std::erase_if(ofMode, [&session](const HistoryRun& run) { return run.inputMethod != session.inputMethod(); });
    mode = OpeningMode(mode, ofMode.size());
  }
  ProgressChoices choices{ProgressPeriod::LastSixMonths, mode, ProgressFigure::Speed};
  choices.inputMethod = session.inputMethod();
  choices.dailyGoalMinutes = session.settings().dailyGoalMinutes;
  const std::unique_ptr<QDialog> progress(makeWindow(&Tr, history.store(), now, LocalUtcOffset(now), choices, owner));
  RunModal(*progress);
  bool read = false;
  // The goal is read back while the dialog still exists. A property that is missing or not a
  // number leaves read false, and the settings are then not saved.
  const int goal = progress->property(kDailyGoalProperty).toInt(&read);
  if (!read || goal == session.settings().dailyGoalMinutes) return;
  session.settings().dailyGoalMinutes = goal;
  session.SaveSettings();
}

void ShowKeyFigures(QWidget* owner, HistoryKeeper& history, KeyboardKind keyboard, bool kanaKeys) {
  history.WriteWaitingRuns();
  KeyFiguresWindow keys(history.store(), history.Now(), ProgressPeriod::LastSixMonths, std::nullopt, keyboard, owner,
                        kanaKeys);
  RunModal(keys);
}

void ExportHistory(QWidget* owner, HistoryKeeper& history) {
  history.WriteWaitingRuns();
  const QString path = AskSaveFileName(
      owner, {QCoreApplication::translate("HistoryCommands", "記録の書き出し"),
              QDir::home().filePath(QString::fromLatin1(kSuggestedExportName)), QStringLiteral("CSV (*.csv)")});
  if (path.isEmpty()) return;
  const std::string runsPath = path.toStdString();
  std::vector<HistoryRun> runs;
  // A failed load skips the writing, so both failures share the one warning below.
  HistoryStatus status = history.store().LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs);
  if (status.ok) status = SaveHistoryCsv(runsPath, runs);
  if (!status.ok) {
    Inform(owner, QMessageBox::Warning, QString::fromStdString(status.message));
    return;
  }
  // Both paths go in through a single arg call, so a "%3" inside the chosen path is not taken for
  // a placeholder.
  Inform(owner, QMessageBox::Information,
         QCoreApplication::translate("HistoryCommands",
                                     "%1回分の記録を書き出しました。\n\n各回の成績：%2\nキー別の成績：%3")
             .arg(runs.size())
             .arg(path, QString::fromStdString(KeyFiguresCsvPath(runsPath))));
}

}  // namespace vroomtap
