// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_plugin_check.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace vroomtap {

namespace {

// Works out from the display variables whether Qt would need Wayland, and names the package to
// install when no plugin directory holds a Wayland plugin. CurrentDisplayEnvironment() gathers
// variables and directories; MissingPlatformPackage() decides from that snapshot and the
// directories' contents, an empty answer meaning nothing to install.
constexpr const char* kWaylandPackage = "qt6-wayland";

// Unset and empty variables both come back as "", so the checks treat them alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasWaylandPlugin(const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    std::error_code ec;
    // A directory that cannot be opened sets ec and gives an empty range, so it is passed over
    // without throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().filename().string().starts_with("libqwayland")) return true;
    }
  }
  return false;
}

}  // namespace

std::string MissingPlatformPackage(const DisplayEnvironment& environment) {
  // QT_QPA_PLATFORM is a list of plugins tried in turn ("wayland;xcb"): the first one Qt
  // can load decides, so Wayland is needed only where it comes before anything usable.
  const QStringList asked = QString::fromStdString(environment.qtPlatform).split(u';', Qt::SkipEmptyParts);
  bool waylandNeeded = false;
  if (asked.isEmpty()) {
    waylandNeeded = environment.display.empty() && !environment.waylandDisplay.empty();
  } else {
    for (const QString& plugin : asked) {
      if (plugin.startsWith(QStringLiteral("wayland"))) {
        waylandNeeded = true;
        break;
      }
      // xcb without DISPLAY is passed over: "xcb;wayland" needs Wayland then, but not with DISPLAY
      // set. Any other plugin ends the search.
      if (plugin != QStringLiteral("xcb") || !environment.display.empty()) break;
    }
  }
  return waylandNeeded && !HasWaylandPlugin(environment.platformPluginDirs) ? kWaylandPackage : "";
}

DisplayEnvironment CurrentDisplayEnvironment() {
  DisplayEnvironment environment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), {}};
  // This variable names the plugin directory itself, so it gets no "/platforms", unlike the
  // library paths.
  if (const std::string extra = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.empty()) {
    environment.platformPluginDirs.push_back(extra);
  }
  for (const QString& dir : QCoreApplication::libraryPaths()) {
    environment.platformPluginDirs.push_back((dir + QStringLiteral("/platforms")).toStdString());
  }
  return environment;
}

std::string MissingPlatformPackageMessage(const std::string& package) {
  return "Vroomtap cannot show its windows in this Wayland session without Qt's Wayland support.\n"
         "Install the package " +
         package + " (sudo apt-get install " + package + ") and start it again.\n";
}

}  // namespace vroomtap
