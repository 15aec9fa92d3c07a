// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/installed_data.h"

#include <system_error>

namespace vroomtap {

// Locates the shipped files by climbing from the running program's own folder, with an empty path
// for failure at either step.
std::filesystem::path RunningProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path FindInstalledData(const std::filesystem::path& programDir, std::string_view name) {
  if (programDir.empty()) return {};
  std::filesystem::path dir = programDir;
  // From /usr/bin the second round finds /usr/share/vroomtap.
  for (int level = 0; level < 4; ++level) {
    const std::filesystem::path data = dir / "share" / "vroomtap";
    std::error_code ec;
    // With ec given, an unreadable path counts as not found instead of throwing.
    if (std::filesystem::is_regular_file(data / name, ec)) return data;
    if (!dir.has_relative_path()) break;  // the root: nothing above it
    dir = dir.parent_path();
  }
  return {};
}

}  // namespace vroomtap
