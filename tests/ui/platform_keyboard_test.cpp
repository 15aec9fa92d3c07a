// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>

#include <vector>

#include "keyboard/key_layout.h"
#include "keyboard/key_map.h"
#include "platform/keyboard_view.h"

namespace vroomtap {
namespace {

// A point inside key, off its lettering and its outline.
QPoint Inside(const QRectF& key) {
  // Near the left edge at half height. A key at (100, 40) sized 30 by 30 is sampled at (103.6,
  // 55), which toPoint() rounds to (104, 55).
  return QPointF(key.left() + key.width() * 0.12, key.top() + key.height() * 0.5).toPoint();
}

QRgb KeyPixel(KeyboardView& view, char key) {
  // grab() paints the view in its present state even when it was never shown, so a colour can be
  // checked right after a call without turning the event loop. The key is looked up on the view's
  // current keyboard.
  return view.grab().toImage().pixel(Inside(view.keyRect(KeyIndexOf(key, view.keyboard()))));
}

// For the JIS keyboard only; a view switched to US may give the same character to another finger.
Finger FingerOf(char key) { return KeyboardLayout(KeyboardKind::Jis)[KeyIndexOf(key, KeyboardKind::Jis)].finger; }

TEST(KeyboardView, ScalesWithItsSize) {
  for (KeyboardKind kind : {KeyboardKind::Jis, KeyboardKind::Us}) {
    KeyboardView view;
    view.setKeyboard(kind);
    view.resize(268, view.heightForWidth(268));
    const QRectF small = view.keyRect(KeyIndexOf(' ', kind));
    view.resize(536, view.heightForWidth(536));
    const QRectF large = view.keyRect(KeyIndexOf(' ', kind));
    EXPECT_NEAR(large.width(), 2 * small.width(), 0.5);
    EXPECT_NEAR(large.top(), 2 * small.top(), 1.5);
    // Every key and the whole legend inside the view.
    for (int key = 0; key < static_cast<int>(KeyboardLayout(kind).size()); ++key) {
      EXPECT_TRUE(QRectF(view.rect()).contains(view.keyRect(key)));
    }
    EXPECT_TRUE(QRectF(view.rect()).contains(view.fingerLegendRect(Finger::RightLittle)));
    // A box wider than the keyboard's shape centres it: from the number row's first key
    // to the end of the widest row (JIS's ¥, US's backslash under the number row).
    view.resize(900, 256);
    // The free space left of the first key must equal that right of the last one. The height of
    // 256 limits the scale here, so the width of 900 leaves space on both sides.
    EXPECT_NEAR(view.keyRect(0).left(), 900 - view.keyRect(KeyIndexOf('\\', kind)).right(), 1.5);
  }
}

// The US keyboard in a view of the JIS keyboard's size: the keys smaller to fit its
// width, and '@' lights Shift+2's key, where JIS has a key of its own.
TEST(KeyboardView, DrawsTheUsKeyboardInTheSameViewAndLightsItsKeys) {
  KeyboardView view;
  const QSize size(536, view.heightForWidth(536));
  view.resize(size);
  view.lightKey('@');
  EXPECT_EQ(KeyPixel(view, '@'), KeyboardView::LitColour(Finger::RightLittle).rgb());
  const double jisKey = view.keyRect(KeyIndexOf('a', KeyboardKind::Jis)).width();

  view.setKeyboard(KeyboardKind::Us);
  // Key indices belong to one layout, so a lit index kept across the change could point at another
  // key. Switching clears it, and lightKey has to be called again.
  EXPECT_EQ(view.guide().LitKey(), -1) << "the owner lights the next key again";
  view.lightKey('@');
  EXPECT_EQ(view.guide().LitKey(), KeyIndexOf('2', KeyboardKind::Us));
  EXPECT_EQ(KeyPixel(view, '2'), KeyboardView::LitColour(Finger::LeftRing).rgb());
  EXPECT_EQ(KeyPixel(view, '['), KeyboardView::FingerColour(Finger::RightLittle).rgb());
  EXPECT_EQ(view.size(), size);
  // The same width is shared out differently: a JIS key 30 wide becomes 30 * 13 / 15 = 26 on the
  // US keyboard.
  EXPECT_NEAR(view.keyRect(KeyIndexOf('a', KeyboardKind::Us)).width(), jisKey * 13 / 15, 0.5);
  for (int key = 0; key < static_cast<int>(KeyboardLayout(KeyboardKind::Us).size()); ++key) {
    EXPECT_TRUE(QRectF(view.rect()).contains(view.keyRect(key))) << key;
  }
  // A map brings its keyboard.
  KeyMap map;
  map.keyboard = KeyboardKind::Jis;
  view.showMap(map);
  // The view was on US until now, so this can hold only if showMap switched it.
  EXPECT_EQ(view.keyboard(), KeyboardKind::Jis);
}

TEST(KeyboardView, TintsKeysByFingerAndLightsTheNextKey) {
  KeyboardView view;
  view.resize(536, view.heightForWidth(536));
  for (char key : std::string_view("qwertyuip[ ")) {
    EXPECT_EQ(KeyPixel(view, key), KeyboardView::FingerColour(FingerOf(key)).rgb()) << key;
  }
  view.lightKey('k');
  EXPECT_EQ(KeyPixel(view, 'k'), KeyboardView::LitColour(Finger::RightMiddle).rgb());
  EXPECT_EQ(KeyPixel(view, 'd'), KeyboardView::FingerColour(Finger::LeftMiddle).rgb());
  // The legend names the finger: its entry is lit too.
  const QImage shot = view.grab().toImage();
  EXPECT_EQ(shot.pixel(Inside(view.fingerLegendRect(Finger::RightMiddle))),
            KeyboardView::LitColour(Finger::RightMiddle).rgb());
  EXPECT_EQ(shot.pixel(Inside(view.fingerLegendRect(Finger::LeftMiddle))),
            KeyboardView::FingerColour(Finger::LeftMiddle).rgb());
  // The null character stands for no next key and puts the light out; the key goes back to its
  // finger's tint.
  view.lightKey('\0');
  EXPECT_EQ(KeyPixel(view, 'k'), KeyboardView::FingerColour(Finger::RightMiddle).rgb());
}

TEST(KeyboardView, MissFlashesThePressedKeyThenFades) {
  KeyboardView view;
  view.resize(536, view.heightForWidth(536));
  view.lightKey('k');
  QElapsedTimer waited;
  // Started before the flash, so the time measured can only be longer than the flash itself.
  waited.start();
  // A capital finds the same key as its small letter, and the flash leaves the lit next key as it
  // was.
  view.flashMiss('J');
  EXPECT_EQ(KeyPixel(view, 'j'), KeyboardView::MissColour().rgb());
  EXPECT_EQ(KeyPixel(view, 'k'), KeyboardView::LitColour(Finger::RightMiddle).rgb());
  while (view.guide().FlashedKey() >= 0 && waited.elapsed() < 5000) QApplication::processEvents();
  // The few milliseconds allow for a timer that fires slightly early. The loop above gives up
  // after 5 seconds, so a flash that never ends fails the colour check instead of hanging the
  // test.
  EXPECT_GE(waited.elapsed(), KeyboardGuide::kMissFlashMs - 5);
  EXPECT_EQ(KeyPixel(view, 'j'), KeyboardView::FingerColour(Finger::RightIndex).rgb());
  EXPECT_EQ(KeyPixel(view, 'k'), KeyboardView::LitColour(Finger::RightMiddle).rgb());
}

TEST(KeyboardView, MapColoursEachKeyByItsFigure) {
  KeyMap map;
  map.measure = KeyMeasure::MissRate;
  map.low = 0;
  map.high = 20;
  // A figure of 0 is still a figure and gets the low end of the scale; a key with no entry, like g
  // below, gets the colour for none. On this scale 10 lies at (10 - 0) / (20 - 0) = 0.5, and 45
  // would lie at 2.25 and is held at 1.
  map.values[KeyIndexOf('a', KeyboardKind::Jis)] = 0;
  map.values[KeyIndexOf('s', KeyboardKind::Jis)] = 10;
  map.values[KeyIndexOf('d', KeyboardKind::Jis)] = 20;
  map.values[KeyIndexOf('f', KeyboardKind::Jis)] = 45;  // beyond the scale: its end
  KeyboardView view;
  view.resize(536, view.heightForWidth(536));
  view.lightKey('a');  // the guide does not show in the map
  view.showMap(map);
  // clang-format off
  const struct {
    char key;
    QColor colour;
  } cases[] = {
      {'a', KeyboardView::ScaleColour(0)},   {'s', KeyboardView::ScaleColour(0.5)},
      {'d', KeyboardView::ScaleColour(1)},   {'f', KeyboardView::ScaleColour(1)},
      {'g', KeyboardView::NoFigureColour()},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(KeyPixel(view, c.key), c.colour.rgb()) << c.key;
  // Were the scale one flat colour, the comparisons above would pass without proving anything.
  EXPECT_NE(KeyboardView::ScaleColour(0).rgb(), KeyboardView::ScaleColour(0.5).rgb());
  view.showGuide();
  // The key lit before the map was shown is still remembered, so returning to the guide needs no
  // new lightKey.
  EXPECT_EQ(KeyPixel(view, 'a'), KeyboardView::LitColour(Finger::LeftLittle).rgb());
}

// Keeps the region of every paint.
class PaintRecorder : public KeyboardView {
 public:
  std::vector<QRegion> painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Noted before the base class paints, so the view looks and behaves as usual while it is
    // recorded.
    painted.push_back(event->region());
    KeyboardView::paintEvent(event);
  }
};

long long Area(const QRegion& region) {
  // The rectangles of a QRegion do not overlap, so their areas can simply be added without
  // counting a pixel twice.
  long long area = 0;
  for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
  return area;
}

TEST(KeyboardView, LightingTheNextKeyRepaintsOnlyTheKeysThatChanged) {
  PaintRecorder view;
  view.resize(536, view.heightForWidth(536));
  view.show();
  // Lets the first full paint happen now; left pending, it would be counted against the first
  // step.
  QApplication::processEvents();
  const QRectF keyBox = view.keyRect(KeyIndexOf('a', KeyboardKind::Jis));
  // The 4 extra pixels each way allow for the outline and for rounding to whole pixels: a 30 by 30
  // key may repaint 34 * 34 = 1156.
  const long long keyArea = static_cast<long long>((keyBox.width() + 4) * (keyBox.height() + 4));
  const struct {
    char next;
    int changedKeys;    // keys whose look changes, each of them repainted
    // Each step starts from the key the one before it lit. From a to s two keys and two fingers
    // change; d again changes nothing; from d to e two keys change but the finger stays the same,
    // so no legend entry does; the null character only puts e out.
    int changedLegend;  // finger legend entries
  } steps[] = {{'a', 1, 1}, {'s', 2, 2}, {'d', 2, 2}, {'d', 0, 0}, {'e', 2, 0}, {'\0', 1, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.next);
    view.painted.clear();
    view.lightKey(step.next);
    // The repaints asked for by lightKey are delivered here, possibly as several paints, which is
    // why their regions are united below.
    QApplication::processEvents();
    QRegion all;
    for (const QRegion& r : view.painted) all += r;
    const QRectF legendBox = view.fingerLegendRect(Finger::LeftLittle);
    const long long legendArea = static_cast<long long>((legendBox.width() + 4) * (legendBox.height() + 4));
    // An upper bound only: with no change allowed it demands that nothing at all was painted.
    EXPECT_LE(Area(all), step.changedKeys * keyArea + step.changedLegend * legendArea);
    if (step.changedKeys > 0 && step.next) {
      // The other half of the check, since a view that painted nothing would keep within the
      // bound. The null character has no key to look for.
      EXPECT_TRUE(all.contains(view.keyRect(KeyIndexOf(step.next, KeyboardKind::Jis)).toRect()));
    }
  }
}

}  // namespace
}  // namespace vroomtap
