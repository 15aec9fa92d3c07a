#pragma once
// 成績 → キー別成績: every key typed in a period with its hits, misses, miss rate and
// mean time, in a table that sorts by any column, and the five slowest and five most
// missed keys named above it. The table sits in a panel of its own in a row that has
// room beside it for a keyboard picture of the same figures.

#include <chrono>
#include <memory>
#include <optional>

#include <QDialog>

#include "history/history_run.h"
#include "history/history_store.h"

namespace Ui {
class KeyFiguresWindow;
}

namespace vroomtap {

class KeyTotalsModel;

class KeyFiguresWindow : public QDialog {
  Q_OBJECT

 public:
  KeyFiguresWindow(HistoryStore& store, std::chrono::sys_seconds now, ProgressPeriod period,
                   std::optional<RunMode> mode, QWidget* owner = nullptr);
  ~KeyFiguresWindow() override;

  void choosePeriod(int index);  // in the order of kPeriodChoices
  void chooseMode(int index);    // kModeChoices

 private:
  void LoadTotals();

  std::unique_ptr<Ui::KeyFiguresWindow> ui;
  HistoryStore& store_;
  std::chrono::sys_seconds now_;
  ProgressPeriod period_;
  std::optional<RunMode> mode_;
  KeyTotalsModel* model_ = nullptr;
};

}  // namespace vroomtap
