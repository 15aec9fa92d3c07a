#pragma once
// Writing a file so that a failed or interrupted save leaves the previous one whole.

#include <initializer_list>
#include <string>

namespace vroomtap {

// Writes content to a temporary file beside path, flushes it to disk and renames it
// over path. On any failure the temporary file is removed, path is untouched and the
// result is false. When path is a symbolic link (records kept in a synced folder), the
// link stays and its target is replaced the same way.
bool WriteFileReplacing(const std::string& path, const std::string& content);

// The temporary file names WriteFileReplacing uses for path: path + ".tmp-" + six
// letters or digits.
bool IsTemporaryFileOf(const std::string& fileName, const std::string& savedName);

// Removes what saves killed mid-write left in dir: files named like the temporary files
// of the given file names, and nothing else. Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::string& dir, std::initializer_list<const char*> savedNames);

}  // namespace vroomtap
