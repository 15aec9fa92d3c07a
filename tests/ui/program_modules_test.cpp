// The parts of the program loaded when first used: the progress window, from its module,
// opened from the practice window's 成績 menu as the user opens it.

#include <gtest/gtest.h>

#include <string>

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QMessageBox>

#include "platform/modal_runner.h"
#include "session/session.h"
#include "tests/support/play_directory.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"

namespace vroomtap {
namespace {

TEST(ProgramModules, TheProgressWindowOpensFromItsModuleWithItsCharts) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::ShippedWordLists);
  std::string shown, told;
  int charts = 0;
  const ModalAnswererGuard answers = SetModalAnswerer([&](QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      told = box->text().toStdString();
      return static_cast<int>(QMessageBox::Ok);
    }
    shown = dialog.metaObject()->className();
    for (QChartView* view : dialog.findChildren<QChartView*>()) charts += view->chart() != nullptr;
    return 0;
  });
  Session session;
  PracticeWindow form(session);
  form.askPlayMode();
  form.showProgress();
  EXPECT_EQ(told, "");
  EXPECT_EQ(shown, "vroomtap::ProgressWindow");
  EXPECT_GE(charts, 2);  // the figure and the weeks
}

}  // namespace
}  // namespace vroomtap
