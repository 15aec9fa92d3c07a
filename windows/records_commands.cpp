// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/records_commands.h"

#include <QCoreApplication>

#include "platform/modal_runner.h"
#include "records/record_table.h"
#include "windows/clear_records_dialog.h"
#include "windows/past_results_window.h"
#include "windows/ranking_dialog.h"

namespace vroomtap {

// Carries out the record table's commands. Two of them build a window on the stack over owner and
// run it modally, so it is gone when the call returns. The other two change the caller's table in
// place, but only once ConfirmClear returns true.
void ShowPastResults(QWidget* owner, const RecordTable& records) {
  PastResultsWindow chart(records, owner);
  RunModal(chart);
}

void ShowRanking(QWidget* owner, const RecordTable& records) {
  RankingDialog ranking(records, owner);
  RunModal(ranking);
}

void AskToClearPastResults(QWidget* owner, RecordTable& records) {
  if (ConfirmClear(owner, QCoreApplication::translate("RecordsCommands", "過去成績をクリアします"))) {
    ClearPastResults(records);
  }
}

void AskToClearRankings(QWidget* owner, RecordTable& records) {
  if (ConfirmClear(owner, QCoreApplication::translate("RecordsCommands", "ランキングをクリアします"))) {
    ClearRankings(records);
  }
}

}  // namespace vroomtap
