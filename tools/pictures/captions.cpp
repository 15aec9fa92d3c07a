// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/captions.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace vroomtap::pictures {

namespace {

// Draws headings, names and units as small pictures, each bringing its own ground along. Captions
// on a patterned background start from a piece cut out of it, and captions on plain panels start
// from a fill in the panel's colour, so a caption blends in just where its rectangle or colour
// matches the spot. DrawCaptions pairs picture names and wordings with functions that draw a given
// text. WordedPictures gathers the results under those names, and Take hands them over at the end.
const QColor kHeadingGreen(22, 104, 58);
const QColor kUnitGrey(70, 70, 70);
const QColor kValueBlue(0, 0, 255);

// -MODE- and -LEVEL- over the button groups: a green tab with white letters. Where each
// caption lies on practice_background (-MODE- at 48,210, -LEVEL- at 346,210) decides its
// background.
QImage Heading(const Fonts& fonts, const QImage& background, QRect where, const QString& text) {
  QImage image = CutOut(background, where);
  QPainter p(&image);
  Antialias(p);
  // Half a unit in from the edge, the outline of width 1 lies wholly inside the picture and fills
  // whole pixels instead of straddling two.
  const QRectF tab = QRectF(Area(image)).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(0, 0, 0, tab.height());
  fill.setColorAt(0, QColor(46, 150, 90));
  fill.setColorAt(1, QColor(16, 92, 52));
  p.setPen(QPen(QColor(255, 255, 255, 220), 1));
  p.setBrush(fill);
  // The tab of a heading 20 high is 19 high, so a radius of 9 makes its ends almost half circles.
  p.drawRoundedRect(tab, 9, 9);
  const QFont font = FitFont(fonts.pgothic, text, 14, tab.width() - 10, true);
  OutlinedText(p, tab, font, text, Qt::white, QColor(10, 60, 30), 0.6);
  return image;
}

QImage OnColour(int width, int height, const QColor& colour, int scale) {
  return NewOpaque(width, height, colour, scale);
}

// A name in the results panel (white): a small green marker, then the name.
QImage ResultName(const Fonts& fonts, const QString& text, int scale) {
  QImage image = OnColour(100, 18, Qt::white, scale);
  QPainter p(&image);
  Antialias(p);
  QLinearGradient marker(0, 5, 0, 13);
  marker.setColorAt(0, QColor(80, 190, 110));
  marker.setColorAt(1, QColor(20, 120, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(marker);
  p.drawRoundedRect(QRectF(2, 5, 8, 8), 2, 2);
  // The marker ends at x 10 and the words start at 14, which leaves 86 of the 100 units for them.
  // The same 86 goes to the font fit and to the rectangle below, so change both together.
  const QFont font = FitFont(fonts.pgothic, text, 14, 86, true);
  PlainText(p, QRectF(14, 0, 86, 18), font, text, kHeadingGreen, Qt::AlignLeft);
  return image;
}

// A unit right of a value, left-aligned so it sits next to the number.
QImage Unit(const Fonts& fonts, int width, int height, const QColor& background, const QString& text,
            const QColor& colour, int pixelSize, int scale) {
  QImage image = OnColour(width, height, background, scale);
  QPainter p(&image);
  Antialias(p);
  // The words start at x 1 and the font is fitted to the width less 2, so one unit stays free on
  // the right as well.
  const QFont font = FitFont(fonts.pgothic, text, pixelSize, width - 2, true);
  PlainText(p, QRectF(1, 0, width - 1, height), font, text, colour, Qt::AlignLeft);
  return image;
}

// Headings of the chase panel (light yellow).
QImage ChaseHeading(const Fonts& fonts, int width, const QString& text, Qt::Alignment align, int scale) {
  QImage image = OnColour(width, 20, kChasePanelYellow, scale);
  QPainter p(&image);
  Antialias(p);
  const QFont font = FitFont(fonts.pgothic, text, 15, width - 4, true);
  PlainText(p, QRectF(2, 0, width - 4, 20), font, text, kHeadingGreen, align);
  return image;
}

enum class Arrow { None, Up, Down, Left, Right };

// `c` is the middle of the arrow. The tip lies 3.2 from it and the base 2.56 behind it, with the
// base 6.4 wide.
void PaintArrow(QPainter& p, Arrow arrow, QPointF c) {
  const qreal s = 3.2;
  QPolygonF shape;
  switch (arrow) {
    case Arrow::Up:
      shape = QPolygonF({{c.x() - s, c.y() + s * 0.8}, {c.x() + s, c.y() + s * 0.8}, {c.x(), c.y() - s}});
      break;
    case Arrow::Down:
      shape = QPolygonF({{c.x() - s, c.y() - s * 0.8}, {c.x() + s, c.y() - s * 0.8}, {c.x(), c.y() + s}});
      break;
    case Arrow::Left:
      shape = QPolygonF({{c.x() + s * 0.8, c.y() - s}, {c.x() + s * 0.8, c.y() + s}, {c.x() - s, c.y()}});
      break;
    case Arrow::Right:
      shape = QPolygonF({{c.x() - s * 0.8, c.y() - s}, {c.x() - s * 0.8, c.y() + s}, {c.x() + s, c.y()}});
      break;
    // Returns before the pen and brush are touched, so the painter is left as it was.
    case Arrow::None: return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kCaptionYellow);
  p.drawPolygon(shape);
}

// A game caption: yellow letters on a red or blue tab, cut from the control board where it
// lies. The direction captions carry a small arrow on the side they point to.
QImage GameCaption(const Fonts& fonts, const QImage& board, QRect where, const QString& text, const QColor& tabColour,
                   Arrow arrow) {
  QImage image = CutOut(board, where);
  QPainter p(&image);
  Antialias(p);
  const QRectF tab = QRectF(Area(image)).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(0, 0, 0, tab.height());
  fill.setColorAt(0, tabColour.lighter(130));
  fill.setColorAt(1, tabColour.darker(115));
  p.setPen(QPen(tabColour.darker(170), 1));
  p.setBrush(fill);
  p.drawRoundedRect(tab, 4, 4);
  const bool hasArrow = arrow != Arrow::None;
  // An arrow takes 9 units beside the words: nearly 6 for its own length when it points sideways,
  // the rest as a gap.
  const qreal arrowRoom = hasArrow ? 9 : 0;
  const QFont font = FitFont(fonts.pgothic, text, 12, tab.width() - 6 - arrowRoom, true);
  // Measured with the fitted font, since the wish for size 12 may not be what the words finally
  // get.
  const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
  // Words and arrow are centred as one group. On a tab 56 wide, words 25 wide leave (56 - 25 - 9)
  // / 2 = 11 on either side. A left arrow then has its middle at 14.5 with the words from 20, and
  // a right arrow has the words from 11 to 36 with its middle at 41.
  const qreal left = (tab.width() - textWidth - arrowRoom) / 2;
  // Up and down arrows stand before the words, as the left one does.
  const bool arrowAfter = arrow == Arrow::Right;
  const qreal textLeft = arrowAfter ? left : left + arrowRoom;
  // The tab is one unit lower than the picture, so adding 1 gives the text the full height, 14 for
  // a tab of 13.
  PlainText(p, QRectF(textLeft, 0, textWidth, tab.height() + 1), font, text, kCaptionYellow, Qt::AlignLeft);
  if (hasArrow) {
    const qreal ax = arrowAfter ? textLeft + textWidth + 5 : left + 3.5;
    PaintArrow(p, arrow, QPointF(ax, tab.center().y() + 0.5));
  }
  return image;
}

}  // namespace

std::vector<Picture> DrawCaptions(const Fonts& f, const QImage& practiceBackground, const QImage& board,
                                  DisplayLanguage language) {
  const QImage& bg = practiceBackground;
  // Captions on plain panels have no picture to cut from, so they take their scale from the
  // practice background and come out at the same resolution as those cut from it.
  const int scale = ScaleOf(bg);
  WordedPictures out(language);
  const auto add = [&out](const char* name, const Wording& words, const std::function<QImage(const QString&)>& draw) {
    out.Add(QString::fromLatin1(name), words, draw);
  };
  // Over the mode and level buttons.
  add("caption/mode.png", {"-MODE-"}, [&](const QString& t) { return Heading(f, bg, QRect(48, 210, 70, 20), t); });
  add("caption/level.png", {"-LEVEL-"}, [&](const QString& t) { return Heading(f, bg, QRect(346, 210, 60, 20), t); });
  // Results panel (rows at y 8, 29, 51, 72): names at x 4, units at x 172.
  const auto name = [&](const QString& t) { return ResultName(f, t, scale); };
  add("caption/result_points.png", {"点数", "Score"}, name);
  add("caption/result_speed.png", {"タイプ速度", "Typing speed"}, name);
  add("caption/result_misses.png", {"ミスタイプ数", "Misses"}, name);
  add("caption/result_accuracy.png", {"正解率", "Accuracy"}, name);
  // From x 172 a unit 56 wide ends at 228, inside the results panel, which the contact sheet draws
  // 233 wide.
  const auto unit = [&](const QString& t) { return Unit(f, 56, 18, Qt::white, t, kUnitGrey, 14, scale); };
  add("caption/unit_point.png", {"point"}, unit);
  add("caption/unit_keys_per_min.png", {"ｷｰ/min", "keys/min"}, unit);
  add("caption/unit_keys.png", {"キー", "keys"}, unit);
  add("caption/unit_percent.png", {"%"}, unit);
  // Chase panel: headings at (10,6) and (10,56), km/h at (92,33), 犯人： at (6,105).
  const auto heading = [&](const QString& t) { return ChaseHeading(f, 125, t, Qt::AlignCenter, scale); };
  add("caption/chase_speed.png", {"-スピード-", "-SPEED-"}, heading);
  // The unit has the blue of the speed value beside it, on the panel's yellow.
  add("caption/unit_kmh.png", {"km/h"},
      [&](const QString& t) { return Unit(f, 40, 18, kChasePanelYellow, t, kValueBlue, 14, scale); });
  add("caption/chase_distance.png", {"-敵との距離-", "-DISTANCE-"}, heading);
  // At x 6 the label ends at 58, which limits how long its words may be before the font has to
  // give way: the culprit's name follows close behind.
  add("caption/chase_culprit.png", {"犯人：", "Suspect:"},
      [&](const QString& t) { return ChaseHeading(f, 52, t, Qt::AlignLeft, scale); });
  // Game control board: each caption cut from the board where the game window shows it.
  const auto game = [&](QRect where, const QColor& tab, Arrow arrow) {
    // The place, colour and arrow are copied, because they are parameters of `game` and end when
    // it returns, before the function is used. The fonts and the board belong to the caller of
    // DrawCaptions and may be referred to.
    return [&f, &board, where, tab, arrow](const QString& t) { return GameCaption(f, board, where, t, tab, arrow); };
  };
  // The two readouts have red tabs and the four directions blue ones. The rectangles count from
  // the board's corner, and a caption must be shown exactly where it was cut.
  add("caption/game_speed.png", {"<SPEED>"}, game(QRect(24, 20, 71, 14), kCaptionRed, Arrow::None));
  add("caption/game_distance.png", {"<敵との距離>", "<DISTANCE>"},
      game(QRect(285, 20, 99, 14), kCaptionRed, Arrow::None));
  add("caption/game_speed_up.png", {"SPEED UP"}, game(QRect(155, 36, 85, 14), kCaptionBlue, Arrow::Up));
  add("caption/game_left.png", {"LEFT"}, game(QRect(3, 80, 57, 14), kCaptionBlue, Arrow::Left));
  add("caption/game_right.png", {"RIGHT"}, game(QRect(330, 80, 57, 14), kCaptionBlue, Arrow::Right));
  add("caption/game_speed_down.png", {"SPEED DOWN"}, game(QRect(152, 124, 99, 14), kCaptionBlue, Arrow::Down));
  return out.Take();
}

}  // namespace vroomtap::pictures
