// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of a test program that needs a real X server: one
// VroomtapApplication on an Xvfb of the program's own, made before the first test. Without
// Xvfb the application is headless and OnRealDisplay() says so, for the tests to skip.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QLocale>

#include "platform/application.h"
#include "tests/support/private_display.h"

namespace vroomtap::testing {

class X11ApplicationEnvironment : public ::testing::Environment {
 public:
  explicit X11ApplicationEnvironment(const char* programName) : programName_(programName) {}

  static bool OnRealDisplay() { return display_ && !display_->name().empty(); }
  static std::string DisplayName() { return display_ ? display_->name() : std::string(); }

  void SetUp() override {
    if (QCoreApplication::instance()) return;
    // Lives until the process ends, as the application does.
    display_ = new PrivateDisplay;
    if (OnRealDisplay()) {
      qputenv("DISPLAY", display_->name().c_str());
      qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName_), nullptr};
    new VroomtapApplication(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  }

 private:
  const char* programName_;
  static inline PrivateDisplay* display_ = nullptr;
};

}  // namespace vroomtap::testing
