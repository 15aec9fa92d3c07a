// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_watch.h"

#include <sys/stat.h>

namespace vroomtap {

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return FileStamp{true,
                   static_cast<std::uint64_t>(info.st_dev),
                   static_cast<std::uint64_t>(info.st_ino),
                   static_cast<std::int64_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec),
                   static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

bool ChangedFileReader::ReadIfChanged(const std::function<void()>& read) {
  // Stamped before the read: a change made while reading shows at the next look.
  const FileStamp now = StampOf(path_);
  if (everRead_ && now == lastRead_) return false;
  read();
  lastRead_ = now;
  everRead_ = true;
  return true;
}

}  // namespace vroomtap
