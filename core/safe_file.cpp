// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace vroomtap {

namespace {

bool WriteAll(int fd, const std::string& content, const SaveCalls& calls) {
  size_t done = 0;
  while (done < content.size()) {
    const void* data = content.data() + done;
    const size_t left = content.size() - done;
    ssize_t n = calls.write ? calls.write(fd, data, left) : ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename only lasts a power cut once the directory itself is on disk. The new file
// is in place either way, so a directory that cannot be synced is no failure.
void SyncDirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// errno of a call that failed; a call that failed without saying why still failed.
int LastError() { return errno != 0 ? errno : EIO; }

constexpr const char* kTemporarySuffix = ".tmp-";
constexpr size_t kTemporaryLetters = 6;  // mkstemp's XXXXXX

// Where a save of path must land: path itself, or the file a symbolic link at path leads
// to (through any chain of links, even to a target not made yet), so the link survives.
std::string SaveTarget(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = path;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return path;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

}  // namespace

bool IsTemporaryFileOf(const std::string& fileName, const std::string& savedName) {
  const std::string prefix = savedName + kTemporarySuffix;
  if (fileName.size() != prefix.size() + kTemporaryLetters || fileName.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < fileName.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
  }
  return true;
}

int RemoveLeftoverTemporaryFiles(const std::string& dir, std::initializer_list<const char*> savedNames) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    for (const char* saved : savedNames) {
      if (IsTemporaryFileOf(name, saved) && fs::is_regular_file(entry.symlink_status(ec)) &&
          fs::remove(entry.path(), ec)) {
        ++removed;
        break;
      }
    }
  }
  return removed;
}

SaveStatus WriteFileReplacing(const std::string& requestedPath, const std::string& content, const SaveCalls& calls) {
  const std::string path = SaveTarget(requestedPath);
  std::string temp = path + kTemporarySuffix + "XXXXXX";
  const int fd = calls.makeTemporary ? calls.makeTemporary(temp.data()) : ::mkstemp(temp.data());
  if (fd < 0) return SaveFailure(LastError());
  // The first call that fails says why; errno is taken before anything else can change it.
  int error = 0;
  if (!WriteAll(fd, content, calls) || ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && error == 0) error = LastError();
  // mkstemp creates the file 0600; a data file is as readable as any other.
  if (error == 0 && ::chmod(temp.c_str(), 0644) != 0) error = LastError();
  if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = LastError();
  if (error != 0) {
    ::unlink(temp.c_str());
    return SaveFailure(error);
  }
  SyncDirectoryOf(path);
  return {};
}

int OpenErrorOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  return errno == ENOENT ? 0 : LastError();
}

SaveStatus KeepDamagedCopy(const std::string& path, const std::string& stamp, std::string& copyName,
                           const SaveCalls& calls) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int error = OpenErrorOf(path);
    if (error == 0) return SaveFailure(LastError());
    // Nothing to copy from: the entry itself goes aside, kept as it was.
    copyName = path + ".damaged-" + stamp;
    if (std::rename(path.c_str(), copyName.c_str()) != 0) return SaveFailure(LastError());
    SyncDirectoryOf(path);
    return {};
  }
  std::ostringstream content;
  if (!(content << in.rdbuf()) && in.bad()) return SaveFailure(LastError());
  copyName = path + ".damaged-" + stamp;
  return WriteFileReplacing(copyName, std::move(content).str(), calls);
}

}  // namespace vroomtap
