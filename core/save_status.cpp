// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save_status.h"

#include <cerrno>

#include "core/text_lookup.h"

namespace vroomtap {

// Turns the errno of a failed save or open into words for the user. SaveFailure sorts a save's
// errno into a cause and keeps the number, which the save's text shows only for the cause Other.
// SaveNotice wraps that reason in a message naming the file, and SaveNotices limits it to one
// message per file name while the object lives.
SaveStatus SaveFailure(int error) {
  SaveStatus status;
  status.error = error;
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: status.cause = SaveCause::NoPermission; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: status.cause = SaveCause::NoSpace; break;
    case EISDIR:
    case ENOTDIR: status.cause = SaveCause::NotRegularFile; break;
    default: status.cause = SaveCause::Other; break;
  }
  return status;
}

std::string SaveReason(const SaveStatus& status) {
  switch (status.cause) {
    case SaveCause::NoPermission: return Tr("SaveStatus", "書き込みが許されていません");
    case SaveCause::NoSpace: return Tr("SaveStatus", "ディスクがいっぱいです");
    case SaveCause::NotRegularFile: return Tr("SaveStatus", "ファイルの代わりにフォルダーなどがあります");
    case SaveCause::Other:
      return Fill(Tr("SaveStatus", "書き込みに失敗しました（エラー番号 %1）"), {std::to_string(status.error)});
    case SaveCause::None: break;
  }
  return {};
}

std::string ReadReason(int error) {
  switch (error) {
    case ELOOP: return Tr("SaveStatus", "シンボリックリンクが循環しています");
    case EACCES:
    case EPERM: return Tr("SaveStatus", "読むことが許されていません");
    default: return Fill(Tr("SaveStatus", "読み込みに失敗しました（エラー番号 %1）"), {std::to_string(error)});
  }
}

std::string SaveNotice(const std::string& fileName, const SaveStatus& status) {
  if (status.ok()) return {};
  return Fill(Tr("SaveStatus",
                 "%1 を保存できませんでした（%2）。\n"
                 "保存できなかった内容はこのまま覚えておき、次に保存するときにもう一度書き込みます。"),
              {fileName, SaveReason(status)});
}

std::string SaveNotices::NoticeFor(const std::string& fileName, const SaveStatus& status) {
  // The order matters: a save that worked returns before the insert, so it does not use up the
  // file's one notice. A name already in told_ makes second false.
  if (status.ok() || !told_.insert(fileName).second) return {};
  return SaveNotice(fileName, status);
}

}  // namespace vroomtap
