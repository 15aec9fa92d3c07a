#pragma once
// Writing a file so that a failed or interrupted save leaves the previous one whole.

#include <string>

namespace vroomtap {

// Writes content to a temporary file beside path, flushes it to disk and renames it
// over path. On any failure the temporary file is removed, path is untouched and the
// result is false.
bool WriteFileReplacing(const std::string& path, const std::string& content);

}  // namespace vroomtap
