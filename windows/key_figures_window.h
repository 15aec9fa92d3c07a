// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 成績 → キー別成績: every key typed in a period with its hits, misses, miss rate and
// mean time, in a table that sorts by any column, and the five slowest and five most
// missed keys named above it. Beside the table a keyboard shows the same figures, each
// key coloured by its miss rate or its mean time, as chosen.

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "history/history_run.h"
#include "history/history_store.h"
#include "keyboard/key_map.h"

namespace Ui {
class KeyFiguresWindow;
}

namespace vroomtap {

class KeyTotalsModel;

class KeyFiguresWindow : public QDialog {
  Q_OBJECT

 public:
  // kanaKeys: the figures of kana input's keys, on a keyboard lettered in kana; otherwise
  // those of every other key.
  KeyFiguresWindow(HistoryStore& store, std::chrono::sys_seconds now, ProgressPeriod period,
                   std::optional<RunMode> mode, KeyboardKind keyboard, QWidget* owner = nullptr, bool kanaKeys = false);
  ~KeyFiguresWindow() override;

  void choosePeriod(int index);   // in the order of kPeriodChoices
  void chooseMode(int index);     // kModeChoices
  void chooseMeasure(int index);  // kMeasureChoices: miss rate, mean time

 private:
  void LoadTotals();
  void ShowMap();

  std::unique_ptr<Ui::KeyFiguresWindow> ui;
  HistoryStore& store_;
  std::chrono::sys_seconds now_;
  ProgressPeriod period_;
  std::optional<RunMode> mode_;
  KeyMeasure measure_ = KeyMeasure::MissRate;
  KeyboardKind keyboard_;         // the map's, as chosen in the practice window
  bool kanaKeys_;                 // kana input's keys, or every other
  std::vector<KeyTotal> totals_;  // as loaded, for the map
  KeyTotalsModel* model_ = nullptr;
};

}  // namespace vroomtap
