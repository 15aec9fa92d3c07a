// The windows on a high-DPI screen. These run twice: in the ui tests at 1x, and again under
// QT_SCALE_FACTOR=2 (ctest's ui_tests_at_2x), where the pictures and the road frame come at
// 2x while every window keeps its 1x size, so that it shows at exactly twice the pixels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/bitmap_resources.h"
#include "platform/session.h"
#include "windows/about_dialog.h"
#include "windows/game_window.h"
#include "windows/mode_choice_dialog.h"
#include "windows/past_results_window.h"
#include "windows/practice_window.h"
#include "tests/support/play_directory.h"

namespace vroomtap {
namespace {

class HighDpi : public ::testing::Test {
 protected:
  testing::PlayDirectory playDirectory_{testing::PlayDirectory::Contents::ShippedWordLists};
  Session session_;
};

// The run under QT_SCALE_FACTOR=2 must really be at 2x, or it checks nothing new.
TEST_F(HighDpi, PicturesFollowTheScreensRatio) {
  const int asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
  EXPECT_EQ(PictureScale(), asked > 1 ? 2 : 1);
  EXPECT_EQ(LoadBitmapResource(QStringLiteral("practice_road")).devicePixelRatio(), PictureScale());
}

// Every window keeps the size it has at 1x (its layout does not drift with the type's
// rounding at 2x), and so covers exactly scale times its pixels.
TEST_F(HighDpi, WindowsKeepTheir1xSize) {
  PracticeWindow practice(session_);
  practice.show();
  practice.chooseGame();
  auto* game = practice.findChild<GameWindow*>();
  ASSERT_NE(game, nullptr);
  ModeChoiceDialog mode;
  PastResultsWindow chart(session_.records());
  AboutDialog about;
  const struct {
    QWidget* window;
    QSize size;
  } windows[] = {
      {&practice, QSize(740, 438)},
      {game, QSize(389, 616)},
      {&mode, QSize(290, 232)},
      {&chart, QSize(558, 413)},
      {&about, QSize(336, 147)},
  };
  for (const auto& w : windows) {
    w.window->show();
    EXPECT_EQ(w.window->size(), w.size) << w.window->metaObject()->className();
    EXPECT_EQ(w.window->grab().size(), w.size * PictureScale()) << w.window->metaObject()->className();
    if (w.window != &practice) w.window->hide();
  }
}

// The road frame is composed at the screen's ratio and the road view shows it pixel for
// pixel: no resampling between the composed frame and the screen.
TEST_F(HighDpi, TheRoadViewShowsTheFrameAtTheScreensRatio) {
  PracticeWindow practice(session_);
  practice.show();
  practice.drawIdleRoad();
  const int scale = PictureScale();
  const QImage& frame = practice.roadBitmaps().frameBuffer;
  EXPECT_EQ(frame.size(), QSize(270, 450) * scale);
  EXPECT_EQ(frame.devicePixelRatio(), scale);
  EXPECT_EQ(practice.sprites()[static_cast<int>(Sprite::Player)].size(), QSize(27, 45) * scale);

  auto* view = practice.findChild<QWidget*>(QStringLiteral("roadView"));
  ASSERT_NE(view, nullptr);
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), view->size() * scale);
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != frame.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace vroomtap
