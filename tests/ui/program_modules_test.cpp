// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the program loaded when first used: the progress window, from its module,
// opened from the practice window's 成績 menu as the user opens it.

#include <gtest/gtest.h>

#include <string>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>

#include "platform/modal_runner.h"
#include "session/session.h"
#include "session/translations.h"
#include "tests/support/play_directory.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"

namespace vroomtap {
namespace {

// Opened from the menu in language; says which window was shown, and what it or a
// message box said.
struct Opened {
  std::string window, told, period;
  int charts = 0;
};

Opened OpenProgress(DisplayLanguage language) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::ShippedWordLists);
  ProgramTranslations translations;
  translations.Apply(language);
  Opened opened;
  const ModalAnswererGuard answers = SetModalAnswerer([&](QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      opened.told = box->text().toStdString();
      return static_cast<int>(QMessageBox::Ok);
    }
    opened.window = dialog.metaObject()->className();
    for (QChartView* view : dialog.findChildren<QChartView*>()) opened.charts += view->chart() != nullptr;
    if (auto* period = dialog.findChild<QComboBox*>(QStringLiteral("periodBox"))) {
      opened.period = period->currentText().toStdString();
    }
    return 0;
  });
  Session session;
  PracticeWindow form(session);
  form.askPlayMode();
  form.showProgress();
  return opened;
}

TEST(ProgramModules, TheProgressWindowOpensFromItsModuleWithItsCharts) {
  const Opened opened = OpenProgress(DisplayLanguage::Japanese);
  EXPECT_EQ(opened.told, "");
  EXPECT_EQ(opened.window, "vroomtap::ProgressWindow");
  EXPECT_GE(opened.charts, 2);  // the figure and the weeks
  EXPECT_EQ(opened.period, "6か月");
}

// The module's rules speak the program's language, not their own Japanese.
TEST(ProgramModules, TheProgressWindowFromItsModuleSpeaksTheProgramsLanguage) {
  const Opened opened = OpenProgress(DisplayLanguage::English);
  EXPECT_EQ(opened.window, "vroomtap::ProgressWindow");
  EXPECT_EQ(opened.period, "6 months");
}

}  // namespace
}  // namespace vroomtap
