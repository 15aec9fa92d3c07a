// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record table's commands of the 成績 menu: the chart of the past results, the
// ranking, and clearing either once the user has said yes.

class QWidget;

namespace vroomtap {

struct RecordTable;

void ShowPastResults(QWidget* owner, const RecordTable& records);
void ShowRanking(QWidget* owner, const RecordTable& records);
void AskToClearPastResults(QWidget* owner, RecordTable& records);
void AskToClearRankings(QWidget* owner, RecordTable& records);

}  // namespace vroomtap
