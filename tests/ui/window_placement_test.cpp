// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on a small screen. The windows' checks hold on whatever screen the test runs
// on: ctest runs them on the headless default, on a 1366x768 laptop screen and on a
// 1024x600 one (tests/ui/screens/).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/keyboard_view.h"
#include "platform/window_placement.h"
#include "session/session.h"
#include "tests/support/play_directory.h"
#include "tests/ui/mode_choice_answer.h"
#include "windows/practice_window.h"

namespace vroomtap {
namespace {

TEST(WindowPlacement, AFrameMovesTheLeastIntoTheArea) {
  const QRect area(0, 32, 1366, 736);  // under a top bar
  // clang-format off
  const struct {
    QRect frame;
    QPoint placed;
  } cases[] = {
      {{189, 169, 746, 704}, {189, 64}},    // the lesson window: up, just enough
      {{100, 100, 400, 300}, {100, 100}},   // inside already
      {{1200, 500, 400, 300}, {966, 468}},  // off the right and the bottom
      {{-50, 0, 400, 300}, {0, 32}},        // off the left and under the bar
      {{300, 100, 1500, 900}, {0, 32}},     // larger than the area: its top left corner
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(PlacedInside(c.frame, area), c.placed) << c.frame.x() << "," << c.frame.y();
}

TEST(WindowPlacement, AGuideGivesUpTheOverflowDownToItsLeastHeight) {
  constexpr int kNatural = 223, kLeast = 112;
  // clang-format off
  const struct {
    int current, overflow, height;
  } cases[] = {
      {kNatural, -50, kNatural},                                                          // room to spare
      {kNatural, 0, kNatural},   {kNatural, 40, kNatural - 40}, {kNatural, 500, kLeast},  // no smaller than its least
      {150, -30, 180},        // a bigger screen gives it back
      {150, -200, kNatural},  // up to its own height
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(GuideHeightToFit(c.current, kNatural, kLeast, c.overflow), c.height) << c.current << " " << c.overflow;
  }
}

// The window is laid out again, refitted and placed over a few rounds of posted events.
void Settle() {
  for (int round = 0; round < 4; ++round) QApplication::processEvents();
}

// The lesson window as it opens, where it has always opened (189, 169), with its keyboard guide:
// inside the screen's available area, the guide at its own height where that fits and
// smaller where it does not.
TEST(WindowPlacement, TheLessonWindowFitsTheScreenWithItsGuide) {
  testing::PlayDirectory dir(testing::PlayDirectory::Contents::ShippedWordLists);
  const ModalAnswererGuard answerer = testing::AnswerModeChoice(PlayMode::Lesson);
  Session session;
  PracticeWindow window(session);
  ASSERT_TRUE(window.askPlayMode());
  window.show();
  Settle();

  const QRect area = window.screen()->availableGeometry();
  SCOPED_TRACE("screen area " + std::to_string(area.width()) + "x" + std::to_string(area.height()));
  const KeyboardView* guide = window.findChild<KeyboardView*>();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->isVisible());
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width() << "x"
                                    << frame.height();
  const int natural = guide->sizeHint().height(), least = guide->minimumSizeHint().height();
  if (frame.height() - guide->height() + natural <= area.height()) {
    EXPECT_EQ(guide->height(), natural) << "room for the whole guide";
  } else {
    EXPECT_LT(guide->height(), natural);
    EXPECT_GE(guide->height(), least);
    if (guide->height() > least) {
      EXPECT_EQ(frame.height(), area.height()) << "the guide gives up just the overflow";
    }
  }
  // Every key is still drawn inside the guide, smaller.
  const QList<QRectF> keys = {guide->keyRect(0), guide->fingerLegendRect(Finger::RightLittle)};
  for (const QRectF& key : keys) EXPECT_TRUE(QRectF(guide->rect()).contains(key));

  // The guide switched off and on again keeps the window inside.
  window.findChild<QAction*>(QStringLiteral("keyboardGuideAction"))->trigger();
  window.findChild<QAction*>(QStringLiteral("keyboardGuideAction"))->trigger();
  Settle();
  EXPECT_TRUE(area.contains(window.frameGeometry()));
}

}  // namespace
}  // namespace vroomtap
