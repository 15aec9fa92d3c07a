// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_plugin_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vroomtap {
namespace {

// One session to check: the platform Qt is asked for, the two display names, and whether a
// directory searched holds the Wayland plugin. An empty string stands for a value that is not set,
// and an empty package means that nothing may be reported.
struct PluginCase {
  const char* what;
  const char* qtPlatform;
  const char* display;
  const char* waylandDisplay;
  bool pluginThere;
  const char* package;  // what must be named
};

class PlatformPluginCheck : public ::testing::TestWithParam<PluginCase> {};

TEST_P(PlatformPluginCheck, NamesQtsWaylandPackageOnlyWhereQtNeedsIt) {
  const PluginCase& c = GetParam();
  // One directory holds only the Wayland plugin, the other only the X one, so a directory that
  // merely has some plugin in it must not pass.
  QTemporaryDir without, with;
  ASSERT_TRUE(without.isValid() && with.isValid());
  // Opening for writing creates the file; it stays empty, so its presence alone has to count.
  QFile plugin(with.filePath(QStringLiteral("libqwayland-generic.so")));
  ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
  QFile other(without.filePath(QStringLiteral("libqxcb.so")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  // The second directory does not exist, so the search must get past it in every case.
  const DisplayEnvironment environment{c.qtPlatform,
                                       c.display,
                                       c.waylandDisplay,
                                       {(c.pluginThere ? with : without).path().toStdString(), "/nonexistent"}};
  EXPECT_EQ(MissingPlatformPackage(environment), c.package) << c.what;
}

// Neighbouring rows differ in little: "xcb;wayland" needs nothing with display ":0", but names
// qt6-wayland once the display is empty, as Wayland is then what remains.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformPluginCheck,
    ::testing::Values(PluginCase{"Wayland without XWayland, no plugin", "", "", "wayland-0", false, "qt6-wayland"},
                      PluginCase{"Wayland without XWayland, plugin installed", "", "", "wayland-0", true, ""},
                      PluginCase{"Wayland with XWayland: Qt falls back on X", "", ":0", "wayland-0", false, ""},
                      PluginCase{"an X session", "", ":0", "", false, ""},
                      PluginCase{"Wayland asked for by name", "wayland", ":0", "wayland-0", false, "qt6-wayland"},
                      PluginCase{"Wayland first in a list", "wayland;xcb", ":0", "wayland-0", false, "qt6-wayland"},
                      PluginCase{"X first in a list, with an X server", "xcb;wayland", ":0", "wayland-0", false, ""},
                      PluginCase{"X first in a list, without one", "xcb;wayland", "", "wayland-0", false,
                                 "qt6-wayland"},
                      PluginCase{"off screen, as the tests run", "offscreen", "", "wayland-0", false, ""}));

TEST(PlatformPluginCheckMessage, NamesThePackageToInstall) {
  const std::string message = MissingPlatformPackageMessage("qt6-wayland");
  EXPECT_NE(message.find("apt-get install qt6-wayland"), std::string::npos) << message;
}

}  // namespace
}  // namespace vroomtap
