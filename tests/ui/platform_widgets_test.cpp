// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/after_first_paint.h"
#include "platform/bitmap_button.h"
#include "platform/clickable_panel.h"
#include "platform/fonts.h"

namespace vroomtap {
namespace {

// Checks the picture button, the bevelled panel, the font helpers and the deferred start-up call
// on real widgets. Looks are tested by rendering a widget to an image and comparing pixels, with
// plain colours so that one pixel tells which picture was drawn. Clicks are tested with hand-made
// mouse events sent straight to the widget. Neither needs a visible window; the first-paint test
// does show windows, and has to run the event loop to see them painted.
QPixmap Solid(QSize size, QColor colour) {
  QPixmap pixmap(size);
  pixmap.fill(colour);
  return pixmap;
}

// The point is in image pixels, which match widget coordinates only at a device pixel ratio of 1.
QRgb PixelOf(QWidget& widget, QPoint at) { return widget.grab().toImage().pixel(at); }

// Delivery is synchronous, so callers can check the outcome on the next line. The event goes to
// the given widget even when the point lies outside it.
void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(BitmapButton, ShowsThePictureOfItsState) {
  BitmapButton button;
  button.setGlyphs(Solid({70, 27}, Qt::red), Solid({70, 27}, Qt::gray), Solid({70, 27}, Qt::blue));
  EXPECT_EQ(button.size(), QSize(70, 27));
  EXPECT_EQ(button.minimumSize(), button.maximumSize());
  EXPECT_EQ(PixelOf(button, {35, 13}), qRgb(255, 0, 0));
  button.setDown(true);
  EXPECT_EQ(PixelOf(button, {35, 13}), qRgb(0, 0, 255));
  button.setDown(false);
  button.setEnabled(false);
  // Qt::gray is 160, 160, 164, not an even mid-grey.
  EXPECT_EQ(PixelOf(button, {35, 13}), qRgb(160, 160, 164));
  // Focus draws nothing over the picture.
  button.setEnabled(true);
  button.setFocus();
  const QImage shot = button.grab().toImage();
  for (int x = 0; x < 70; ++x) ASSERT_EQ(shot.pixel(x, 1), qRgb(255, 0, 0)) << x;
}

TEST(BitmapButton, MissingPicturesFallBackToUpAndClicksArrive) {
  BitmapButton button;
  button.setGlyphs(Solid({27, 27}, Qt::green), QPixmap(), QPixmap());
  button.setEnabled(false);
  EXPECT_EQ(PixelOf(button, {5, 5}), qRgb(0, 255, 0));
  // A disabled widget gets no clicks, so it must be enabled again before the mouse part.
  button.setEnabled(true);
  int clicks = 0;
  QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  EXPECT_TRUE(button.isDown());
  Mouse(button, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(clicks, 1);
}

TEST(ClickablePanel, BevelsLightAndShadeLikeTheClassicPanel) {
  const QRgb white = qRgb(255, 255, 255), shadow = qRgb(128, 128, 128), green = qRgb(0, 128, 0);
  // clang-format off
  const struct {
    // Colours expected on the outermost ring of pixels and on the one inside it. With no outer
    // bevel the inner one moves out to the edge: None with Raised gives white and shadow on the
    // first ring and the panel's green on the second.
    ClickablePanel::Bevel outer, inner;
    QRgb outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  } cases[] = {
      {ClickablePanel::Bevel::Raised, ClickablePanel::Bevel::None, white, shadow, green, green},
      {ClickablePanel::Bevel::Raised, ClickablePanel::Bevel::Lowered, white, shadow, shadow, white},
      {ClickablePanel::Bevel::Lowered, ClickablePanel::Bevel::Lowered, shadow, white, shadow, white},
      {ClickablePanel::Bevel::None, ClickablePanel::Bevel::Raised, white, shadow, green, green},
  };
  // clang-format on
  for (const auto& c : cases) {
    ClickablePanel panel;
    panel.resize(60, 30);
    panel.setColor(QColor(green));
    panel.setBevelOuter(c.outer);
    panel.setBevelInner(c.inner);
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), c.outerTopLeft);
    EXPECT_EQ(shot.pixel(59, 29), c.outerBottomRight);
    EXPECT_EQ(shot.pixel(1, 1), c.innerTopLeft);
    EXPECT_EQ(shot.pixel(58, 28), c.innerBottomRight);
    // Three pixels down is past both bevel rings, so the panel's own colour must show.
    EXPECT_EQ(shot.pixel(30, 3), green);
  }
}

TEST(ClickablePanel, ShowsItsCaptionInItsColours) {
  ClickablePanel panel;
  panel.resize(289, 41);
  panel.setColor(QColor(0, 128, 0));
  panel.setCaptionColor(QColor(255, 255, 0));
  panel.setFont(PGothicFont(24, true));
  // Taken after colours and font are set, so the caption alone can make the later picture differ.
  const QImage empty = panel.grab().toImage();
  panel.setCaption(QStringLiteral("－レッスンモード－"));
  const QImage shot = panel.grab().toImage();
  int yellow = 0;
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 289; ++x) yellow += shot.pixel(x, y) == qRgb(255, 255, 0);
  // Only pure yellow is counted; smoothed glyph edges are blends, so the check is a lower bound
  // and not an exact number.
  EXPECT_GT(yellow, 100);
  EXPECT_NE(shot, empty);
  // Centred: nothing of the caption at the far ends.
  EXPECT_EQ(shot.pixel(10, 20), qRgb(0, 128, 0));
  // Column 278 mirrors column 10, as the last column is 288.
  EXPECT_EQ(shot.pixel(278, 20), qRgb(0, 128, 0));
}

TEST(ClickablePanel, AClickIsAPressAndAReleaseOnThePanel) {
  ClickablePanel panel;
  panel.resize(100, 40);
  int clicks = 0;
  QObject::connect(&panel, &ClickablePanel::clicked, [&] { ++clicks; });
  Mouse(panel, QEvent::MouseButtonPress, {10, 10});
  Mouse(panel, QEvent::MouseButtonRelease, {90, 30});
  EXPECT_EQ(clicks, 1);
  Mouse(panel, QEvent::MouseButtonPress, {10, 10});
  Mouse(panel, QEvent::MouseButtonRelease, {150, 10});  // let go outside
  EXPECT_EQ(clicks, 1);
  // This also shows that the release outside ended the earlier press; were it still pending, this
  // would count as a click.
  Mouse(panel, QEvent::MouseButtonRelease, {10, 10});  // release without a press
  EXPECT_EQ(clicks, 1);
}

TEST(Fonts, GothicFacesInPixels) {
  const QFont p = PGothicFont(32, true);
  // QFontInfo gives the face really matched, while QFont would only repeat the requested name, so
  // this fails if the font cannot be found.
  EXPECT_EQ(QFontInfo(p).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(p.pixelSize(), 32);
  EXPECT_TRUE(p.bold());
  const QFont fixed = GothicFont(24);
  EXPECT_EQ(QFontInfo(fixed).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(fixed.pixelSize(), 24);
  EXPECT_FALSE(fixed.bold());
  // The fixed face gives every half-width letter the same advance; the other does not.
  EXPECT_EQ(QFontMetrics(fixed).horizontalAdvance(QLatin1Char('i')),
            QFontMetrics(fixed).horizontalAdvance(QLatin1Char('W')));
  EXPECT_NE(QFontMetrics(p).horizontalAdvance(QLatin1Char('i')), QFontMetrics(p).horizontalAdvance(QLatin1Char('W')));
}

// Knows whether it is in the middle of painting.
class PaintedWidget : public QWidget {
 public:
  bool painting = false;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    painting = true;
    // The temporary painter is gone by the end of this statement, so painting is over before the
    // flag is cleared.
    QPainter(this).fillRect(rect(), Qt::white);
    ++paints;
    painting = false;
  }
};

// Lets the event loop run until done says so (or a second has gone).
template <typename Done>
void ProcessEventsUntil(Done done) {
  // The condition is tested before each pass, and 10 ms is each pass's upper bound. Running out is
  // not reported; the caller's own checks must catch it.
  for (int i = 0; i < 100 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// The start-up's deferred work: not before the window is painted, not in the middle of the
// paint, once only, and not at all for a window that never shows or a context that went.
TEST(AfterFirstPaint, RunsOnceFromTheEventLoopAfterTheFirstPaint) {
  PaintedWidget window;
  window.resize(40, 30);
  QObject context;
  // The -1 tells a callback that never ran from one that ran before any paint.
  int runs = 0, paintsBefore = -1;
  bool ranWhilePainting = false;
  AfterFirstPaint(window, &context, [&] {
    ++runs;
    paintsBefore = window.paints;
    ranWhilePainting = window.painting;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "not painted yet";
  window.show();
  ProcessEventsUntil([&] { return runs > 0; });
  EXPECT_EQ(runs, 1);
  EXPECT_GE(paintsBefore, 1);
  EXPECT_FALSE(ranWhilePainting);
  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);

  auto gone = std::make_unique<QObject>();
  PaintedWidget other;
  AfterFirstPaint(other, gone.get(), [&] { ++runs; });
  gone.reset();
  other.show();
  ProcessEventsUntil([&] { return other.paints > 0; });
  // The paint alone may leave a call queued, so the loop turns once more before its absence is
  // checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1) << "its context went before the window was painted";

  {
    PaintedWidget unpainted;
    // The context outlives this window, so only the window's own end can cancel the call.
    AfterFirstPaint(unpainted, &context, [&] { ++runs; });
  }
  window.repaint();
  // The condition should never come true, so this uses up all its passes to give a stray call time
  // to arrive.
  ProcessEventsUntil([&] { return runs > 1; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vroomtap
