// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of a test program with windows: one VroomtapApplication, made
// before the first test, headless unless a platform is chosen.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include "platform/application.h"

namespace vroomtap::testing {

class ApplicationEnvironment : public ::testing::Environment {
 public:
  explicit ApplicationEnvironment(const char* programName) : programName_(programName) {}

  void SetUp() override {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName_), nullptr};
    // Lives until the process ends: tests may keep Qt objects past the last test.
    new VroomtapApplication(argc, argv);
    // The windows' tests read Japanese: under ctest the locale may be C, which the program
    // would speak English in. A test of English chooses language=en in its settings.ini.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  }

 private:
  const char* programName_;
};

}  // namespace vroomtap::testing
