// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_status.h"

#include <filesystem>

#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// Builds the status a history operation returns and the notice made from it. MakeHistoryStatus
// joins a clause for the operation and one for the cause into the user's message and keeps the
// technical detail apart; HistoryNotice adds a second line when the operation failed. A damaged
// file moved aside is reported even on success, so an ok status can carry a message.
const char* WhatFailed(HistoryOperation operation) {
  switch (operation) {
    case HistoryOperation::Open: return Tr("HistoryStatus", "成績の履歴を開けませんでした");
    case HistoryOperation::Record: return Tr("HistoryStatus", "成績の履歴を保存できませんでした");
    case HistoryOperation::Load: return Tr("HistoryStatus", "成績の履歴を読み込めませんでした");
    case HistoryOperation::Export: return Tr("HistoryStatus", "成績の記録を書き出せませんでした");
  }
  return "";
}

const char* Why(HistoryCause cause) {
  switch (cause) {
    case HistoryCause::CannotOpen: return Tr("HistoryStatus", "ファイルを開けません");
    case HistoryCause::Locked: return Tr("HistoryStatus", "ほかに起動している Vroomtap が使用中です");
    case HistoryCause::Damaged: return Tr("HistoryStatus", "データベースが壊れています");
    case HistoryCause::DiskFull: return Tr("HistoryStatus", "ディスクがいっぱいです");
    case HistoryCause::ReadOnly: return Tr("HistoryStatus", "書き込みが許されていません");
    case HistoryCause::NewerVersion: return Tr("HistoryStatus", "新しい版の Vroomtap で作られたファイルです");
    case HistoryCause::Failed:
    case HistoryCause::None: break;
  }
  return Tr("HistoryStatus", "読み書きに失敗しました");
}

}  // namespace

HistoryStatus MakeHistoryStatus(HistoryOperation operation, HistoryCause failure, std::string detail,
                                std::string damagedCopy) {
  HistoryStatus status;
  status.ok = failure == HistoryCause::None;
  // A move aside with no failure after it gives ok with cause Damaged; with a failure, the cause
  // is that failure and the copy is still named.
  status.cause = status.ok && !damagedCopy.empty() ? HistoryCause::Damaged : failure;
  if (!status.ok) status.message = Fill(Tr("HistoryStatus", "%1（%2）。"), {WhatFailed(operation), Why(failure)});
  if (!damagedCopy.empty()) {
    // Appended, so after a failure this follows the sentence on what failed. Only the file name is
    // shown; damagedCopy keeps the full path.
    status.message += Fill(Tr("HistoryStatus", "成績の履歴が壊れていたため、%1 として残し、新しい履歴を始めました。"),
                           {std::filesystem::path(damagedCopy).filename().string()});
  }
  status.detail = std::move(detail);
  // Moved from last, as the lines above still read it.
  status.damagedCopy = std::move(damagedCopy);
  return status;
}

std::string HistoryNotice(const HistoryStatus& status) {
  if (status.ok || status.message.empty()) return status.message;
  return status.message + "\n" +
         Tr("HistoryStatus", "練習はそのまま続けられます。過去成績とランキングはこれまでどおり残ります。");
}

}  // namespace vroomtap
