// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that a failed or interrupted save leaves the previous one whole.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include <sys/types.h>

#include "core/save_status.h"

namespace vroomtap {

// The calls of a save that a full disk or a read-only directory fails, so a test can fail
// them as those would (a test may run as root, who can write anywhere, and has no small
// file system of its own). An empty member is the system's own call; each sets errno when
// it fails, as the system's do.
struct SaveCalls {
  std::function<int(char* pathTemplate)> makeTemporary;  // mkstemp
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
};

// Writes content to a temporary file beside path, flushes it to disk and renames it
// over path. On any failure the temporary file is removed, path is untouched and the
// status says why, from errno of the call that failed. When path is a symbolic link
// (records kept in a synced folder), the link stays and its target is replaced the same
// way.
SaveStatus WriteFileReplacing(const std::string& path, const std::string& content, const SaveCalls& calls = {});

// Copies path as it is to path + ".damaged-" + stamp (a file found damaged, before the
// program writes over it), through the calls a save makes. Returns the copy's name in
// copyName. What is there but cannot be read (a loop of symbolic links, a file that may
// not be read) is moved to that name as it is instead.
SaveStatus KeepDamagedCopy(const std::string& path, const std::string& stamp, std::string& copyName,
                           const SaveCalls& calls = {});

// Why path, which is there, cannot be opened for reading: errno (ELOOP for a loop of
// symbolic links, EACCES, ...). 0 when it can be, or is simply not there, a link to a file
// not made yet included (a save makes it).
int OpenErrorOf(const std::string& path);

// The temporary file names WriteFileReplacing uses for path: path + ".tmp-" + six
// letters or digits.
bool IsTemporaryFileOf(const std::string& fileName, const std::string& savedName);

// Removes what saves killed mid-write left in dir: files named like the temporary files
// of the given file names, and nothing else. Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::string& dir, std::initializer_list<const char*> savedNames);

}  // namespace vroomtap
