#include "history/history_status.h"

#include <filesystem>

namespace vroomtap {

namespace {

const char* WhatFailed(HistoryOperation operation) {
  switch (operation) {
    case HistoryOperation::Open:
      return "成績の履歴を開けませんでした";
    case HistoryOperation::Record:
      return "成績の履歴を保存できませんでした";
    case HistoryOperation::Load:
      return "成績の履歴を読み込めませんでした";
    case HistoryOperation::Export:
      return "成績の記録を書き出せませんでした";
  }
  return "";
}

const char* Why(HistoryCause cause) {
  switch (cause) {
    case HistoryCause::CannotOpen:
      return "ファイルを開けません";
    case HistoryCause::Locked:
      return "ほかに起動している Vroomtap が使用中です";
    case HistoryCause::Damaged:
      return "データベースが壊れています";
    case HistoryCause::DiskFull:
      return "ディスクがいっぱいです";
    case HistoryCause::ReadOnly:
      return "書き込みが許されていません";
    case HistoryCause::NewerVersion:
      return "新しい版の Vroomtap で作られたファイルです";
    case HistoryCause::Failed:
    case HistoryCause::None:
      break;
  }
  return "読み書きに失敗しました";
}

}  // namespace

HistoryStatus MakeHistoryStatus(HistoryOperation operation, HistoryCause failure, std::string detail,
                                std::string damagedCopy) {
  HistoryStatus status;
  status.ok = failure == HistoryCause::None;
  status.cause = status.ok && !damagedCopy.empty() ? HistoryCause::Damaged : failure;
  if (!status.ok) status.message = std::string(WhatFailed(operation)) + "（" + Why(failure) + "）。";
  if (!damagedCopy.empty()) {
    status.message += "成績の履歴が壊れていたため、" + std::filesystem::path(damagedCopy).filename().string() +
                      " として残し、新しい履歴を始めました。";
  }
  status.detail = std::move(detail);
  status.damagedCopy = std::move(damagedCopy);
  return status;
}

std::string HistoryNotice(const HistoryStatus& status) {
  if (status.ok || status.message.empty()) return status.message;
  return status.message + "\n練習はそのまま続けられます。過去成績とランキングはこれまでどおり残ります。";
}

}  // namespace vroomtap
