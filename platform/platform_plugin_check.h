// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether Qt will find a platform plugin to show the windows with, checked before the
// application is made: without one Qt aborts with a message that names no package. A
// Wayland session without XWayland needs Qt's Wayland plugin, which Debian ships apart.

#include <string>
#include <vector>

namespace vroomtap {

// What decides which plugin Qt loads: the environment's display variables and the
// plugin directories Qt searches.
struct DisplayEnvironment {
  std::string qtPlatform;      // QT_QPA_PLATFORM
  std::string display;         // DISPLAY (an X server, XWayland among them)
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::vector<std::string> platformPluginDirs;
};

// The Debian package to install so the windows can be shown (Qt's Wayland plugin, when
// Qt must use Wayland and the plugin is in none of the directories), else "".
std::string MissingPlatformPackage(const DisplayEnvironment& environment);

// The running program's environment and Qt's plugin directories.
DisplayEnvironment CurrentDisplayEnvironment();

// The sentence told on stderr instead of Qt's abort.
std::string MissingPlatformPackageMessage(const std::string& package);

}  // namespace vroomtap
