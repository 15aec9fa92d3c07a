// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What became of a save of one of the program's own files (rank.dat, settings.ini,
// roma.dat), with the words for the user. A save never throws and never shows anything:
// it returns one of these, and the caller tells the user and keeps what was not saved.

#include <set>
#include <string>

namespace vroomtap {

enum class SaveCause {
  None,
  NoPermission,    // the file or its directory may not be written (EACCES, EPERM, EROFS)
  NoSpace,         // the disk or the user's quota is full (ENOSPC, EDQUOT, EFBIG)
  NotRegularFile,  // a directory or the like stands where the file should be
  Other,
};

struct [[nodiscard]] SaveStatus {
  SaveCause cause = SaveCause::None;
  int error = 0;  // errno of the call that failed; 0 when none did

  bool ok() const { return cause == SaveCause::None; }
  explicit operator bool() const { return ok(); }
};

// The status for a save whose failing call left error in errno.
SaveStatus SaveFailure(int error);

// "rank.dat を保存できませんでした（ディスクがいっぱいです）。" and that what was not saved is
// kept for the next save. Empty for a save that worked.
std::string SaveNotice(const std::string& fileName, const SaveStatus& status);

// The reason alone, as the notice gives it: "ディスクがいっぱいです".
std::string SaveReason(const SaveStatus& status);

// Why a file that is there could not be read, from the errno of the failed open:
// "シンボリックリンクが循環しています".
std::string ReadReason(int error);

// Each file's failure is told once in a run of the program, however often its saves fail.
class SaveNotices {
 public:
  // The notice for this save, or "" when it worked or the file was told about already.
  std::string NoticeFor(const std::string& fileName, const SaveStatus& status);

 private:
  std::set<std::string> told_;
};

}  // namespace vroomtap
