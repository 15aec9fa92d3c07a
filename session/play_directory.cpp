// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/play_directory.h"

#include <cstdlib>
#include <system_error>

#include <QCoreApplication>
#include <QString>

#include "core/installed_data.h"
#include "core/romaji_table.h"
#include "session/word_files.h"

namespace vroomtap {

namespace fs = std::filesystem;

// One file is enough. With the error code overload, a path that cannot be examined counts as not
// there instead of throwing.
bool IsPlayDirectory(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_regular_file(dir / kRomajiFile, ec)) return true;
  for (const std::string& name : BuiltInWordFileNames()) {
    if (fs::is_regular_file(dir / name, ec)) return true;
  }
  return false;
}

fs::path UserPlayDirectory() {
  // A variable set to nothing counts as unset. With XDG_DATA_HOME=/data the result is
  // /data/vroomtap, and HOME is not looked at.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vroomtap";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vroomtap";
  return {};
}

bool PreparePlayDirectory(const fs::path& dataDir, const fs::path& playDir, std::string& problem) {
  std::error_code ec;
  // The result is not used, since it is false for a directory that already exists; the check that
  // follows decides.
  fs::create_directories(playDir, ec);
  if (!fs::is_directory(playDir, ec)) {
    problem = ec ? ec.message() : "not a directory";
    return false;
  }
  if (dataDir.empty()) return true;  // the program carries its own word lists
  // If dataDir cannot be opened, the iterator starts at its end: nothing is copied and the
  // function still returns true.
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ec)) {
    const fs::path name = entry.path().filename();
    // An error code for each entry keeps one failed copy from stopping the others.
    std::error_code copyError;
    if (!entry.is_regular_file(copyError)) continue;
    if (name.extension() == ".hlp") {
      fs::copy_file(entry.path(), playDir / name, fs::copy_options::overwrite_existing, copyError);
    } else if (name.extension() == ".dat") {
      fs::copy_file(entry.path(), playDir / name, fs::copy_options::skip_existing, copyError);
    }
    // A file that cannot be copied is told when the program reads it, as any missing file.
  }
  return true;
}

std::string EnterPlayDirectory(bool userPlayDirectoryAsked) {
  std::error_code ec;
  if (!userPlayDirectoryAsked && IsPlayDirectory(fs::current_path(ec))) return {};
  const fs::path playDir = UserPlayDirectory();
  // This reason stands only when playDir is empty, as PreparePlayDirectory is then not called; its
  // own failures overwrite it.
  std::string problem = "neither XDG_DATA_HOME nor HOME is set";
  if (!playDir.empty() &&
      PreparePlayDirectory(FindInstalledData(RunningProgramDirectory(), kRomajiFile), playDir, problem)) {
    // Entered only once prepared, since files are then found by bare name.
    fs::current_path(playDir, ec);
    if (!ec) return {};
    problem = ec.message();
  }
  // Passing both strings to one arg call fills the markers in a single pass, so a "%2" inside the
  // path is left as it is.
  return QCoreApplication::translate("PlayDirectory", "遊ぶためのフォルダ %1 が使えません（%2）。")
      .arg(QString::fromStdString(playDir.string()), QString::fromStdString(problem))
      .toStdString();
}

}  // namespace vroomtap
