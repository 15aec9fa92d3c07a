// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a file has changed since it was last read, from what stat says of it: device
// and inode, size, and modification time to the nanosecond. A save that writes a new file
// and renames it over the old one always shows, as a new inode; so does an edit in place
// that changes the size or the time.

#include <cstdint>
#include <functional>
#include <string>

namespace vroomtap {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

// Reads a file only when it has changed since the last read, so that looking often costs
// a stat and no read.
class ChangedFileReader {
 public:
  explicit ChangedFileReader(std::string path) : path_(std::move(path)) {}

  // Calls read when the file is not as it was at the last read (the first time always).
  // Returns whether it called read.
  bool ReadIfChanged(const std::function<void()>& read);

 private:
  std::string path_;
  FileStamp lastRead_;
  bool everRead_ = false;
};

}  // namespace vroomtap
