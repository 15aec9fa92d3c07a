// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a high-DPI screen. These run twice: in the ui tests at 1x, and again under
// QT_SCALE_FACTOR=2 (ctest's ui_tests_at_2x), where the pictures and the road frame come at
// 2x while every window keeps its 1x size, so that it shows at exactly twice the pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "session/session.h"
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
  // clang-format off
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
  // clang-format on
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

// The pixels of an image that stand out from its background (its commonest colour).
int Covered(const QImage& image) {
  std::map<QRgb, int> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++colours[image.pixel(x, y)];
  const QColor background = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                            })->first;
  int count = 0;
  for (const auto& [rgb, n] : colours) {
    const QColor c(rgb);
    const int distance = std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                                   std::abs(c.blue() - background.blue())});
    if (distance > 96) count += n;
  }
  return count;
}

QString TextOf(const QWidget& control) {
  if (const auto* panel = qobject_cast<const ClickablePanel*>(&control)) return panel->caption();
  return qobject_cast<const QLabel*>(&control)->text();
}

void SetTextOf(QWidget& control, const QString& text) {
  if (auto* panel = qobject_cast<ClickablePanel*>(&control)) return panel->setCaption(text);
  qobject_cast<QLabel*>(&control)->setText(text);
}

// How much more of a control its bold type covers than the same type regular; what the
// control shows without its text (bevels, frames) is left out.
double BoldCover(QWidget& control) {
  const auto shown = [&control] { return Covered(control.grab().toImage().convertToFormat(QImage::Format_RGB32)); };
  const int bold = shown();
  const QFont font = control.font();
  const QString sheet = control.styleSheet();
  QFont regular = font;
  regular.setBold(false);
  control.setFont(regular);
  if (!sheet.isEmpty()) control.setStyleSheet(sheet + QStringLiteral(" font-weight: normal;"));
  const int plain = shown();
  control.setStyleSheet(sheet);
  control.setFont(font);
  const QString text = TextOf(control);
  SetTextOf(control, QString());
  const int bare = shown();
  SetTextOf(control, text);
  return static_cast<double>(bold - bare) / std::max(1, plain - bare);
}

// The same for the text drawn with no scaling at all, as on a 1x screen.
double BoldCoverUnscaled(const QFont& font, const QString& text, QSize size) {
  const auto drawn = [&](bool bold) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont f = font;
    f.setBold(bold);
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
  };
  return static_cast<double>(Covered(drawn(true))) / std::max(1, Covered(drawn(false)));
}

// Type that is bold at 1x is as bold at 2x. The IPA faces have no bold of their own: it
// is made by thickening the outlines, which must grow with the type as the screen draws
// it (thickened for its 1x size, bold type covered 10 to 20 % less at 2x than at 1x).
TEST_F(HighDpi, BoldTypeIsAsBoldAtAnyScale) {
  ModeChoiceDialog mode;
  mode.show();
  PracticeWindow practice(session_);
  practice.show();
  std::vector<QWidget*> controls = {mode.findChild<QWidget*>(QStringLiteral("practicePanel")),
                                    mode.findChild<QWidget*>(QStringLiteral("headingLabel")),
                                    practice.findChild<QWidget*>(QStringLiteral("messageLabel"))};
  practice.chooseGame();
  auto* game = practice.findChild<GameWindow*>();
  ASSERT_NE(game, nullptr);
  game->driver().Start();  // words on the cross
  // One word for every run: how much bold covers depends on the word's strokes, and a drawn
  // word would make the check vary from run to run.
  QWidget* word = game->findChild<QWidget*>(QStringLiteral("speedUpWordLabel"));
  ASSERT_NE(word, nullptr);
  SetTextOf(*word, QStringLiteral("線路"));
  controls.push_back(word);
  for (QWidget* control : controls) {
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(QFontInfo(control->font()).bold());
    EXPECT_GT(BoldCover(*control), 0.95 * BoldCoverUnscaled(control->font(), TextOf(*control), control->size()));
  }
  game->driver().Abort();
}

}  // namespace
}  // namespace vroomtap
