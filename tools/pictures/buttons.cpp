// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/buttons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <utility>

namespace vroomtap::pictures {

namespace {

// Draws push buttons as finished pictures, one for each state. DrawButtons lists the buttons with
// their place, words and style, AddButton hands WordedPictures a drawing function per state, and
// Button paints a single picture: ground, shadow, face, then words. The state picks the colours
// and the small shifts that make a button look pushed, while the style settles what disabled
// means. The background pictures must be complete beforehand, because their pixels become part of
// the buttons.
enum class State { Up, Disabled, Pressed };

// The colours of one family of buttons; `current` is what a disabled mode or level button
// shows: it is the one chosen, so it lights up.
struct Style {
  QColor top, bottom, text, textShadow;
  bool disabledMeansCurrent;
  int pixelSize;
};

const Style kModeStyle{QColor(84, 196, 118), QColor(18, 118, 60), Qt::white, QColor(6, 60, 28), true, 14};
const Style kLevelStyle{QColor(96, 160, 250), QColor(22, 74, 190), Qt::white, QColor(8, 30, 90), true, 17};
const Style kStartStyle{QColor(255, 136, 70), QColor(206, 32, 22), Qt::white, QColor(110, 10, 0), false, 19};

// The order of the colours gives the relief: a raised face runs from light to dark with gloss on
// top, a sunken one from dark to light with shade on top.
void PaintFace(QPainter& p, const QRectF& face, qreal radius, const QColor& top, const QColor& bottom, bool sunken) {
  QLinearGradient fill(0, face.top(), 0, face.bottom());
  fill.setColorAt(0, sunken ? bottom : top);
  fill.setColorAt(1, sunken ? top.darker(110) : bottom);
  p.setPen(QPen(bottom.darker(170), 1));
  p.setBrush(fill);
  p.drawRoundedRect(face, radius, radius);
  if (sunken) {
    // Shade along the top edge: the face sits below its rim.
    QLinearGradient shade(0, face.top(), 0, face.top() + face.height() * 0.4);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // Pulled in by 1 on all sides with a radius smaller by 1, so the shade stays within the rim
    // line and its corners run parallel to it.
    p.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  } else {
    // Gloss on the upper half.
    QLinearGradient gloss(0, face.top(), 0, face.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // A face 24.5 high gets a gloss 11.25 high that starts 1.5 down, so it ends half a unit below
    // the middle.
    const QRectF upper(face.left() + 2, face.top() + 1.5, face.width() - 4, face.height() / 2 - 1);
    p.drawRoundedRect(upper, radius - 1.5, radius - 1.5);
  }
}

QImage Button(const Fonts& fonts, const QImage& background, QRect where, const QString& text, const Style& style,
              State state) {
  QImage image = CutOut(background, where);
  QPainter p(&image);
  Antialias(p);
  const QRectF outer = QRectF(Area(image)).adjusted(0.5, 0.5, -0.5, -0.5);
  // The cap of 7 holds for the buttons listed below: one 27 high has an outer height of 26, and 26
  // / 2.6 is 10. Under a height of 18.2 the quotient takes over and keeps the ends from becoming
  // too round.
  const qreal radius = qMin(7.0, outer.height() / 2.6);
  // A drop shadow under a raised button, none under a pushed one.
  if (state == State::Up || (state == State::Disabled && !style.disabledMeansCurrent)) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(outer.adjusted(1, 1.5, 0, 0), radius, radius);
  }
  // The face gives up 1 on the right and 1.5 at the bottom. A raised button shows its shadow
  // there, and a pushed one slides 0.5 right and 1 down into that room without leaving the
  // picture.
  QRectF face = outer.adjusted(0, 0, -1, -1.5);
  QColor textColour = style.text, textShadow = style.textShadow;
  qreal textShift = 0;
  switch (state) {
    case State::Up: PaintFace(p, face, radius, style.top, style.bottom, false); break;
    case State::Pressed:
      face.translate(0.5, 1);
      PaintFace(p, face, radius, style.top.darker(112), style.bottom.darker(125), true);
      textShift = 1;
      break;
    case State::Disabled:
      if (style.disabledMeansCurrent) {
        // Lit and pushed in, ringed in white: the current choice.
        face.translate(0.5, 1);
        PaintFace(p, face, radius, QColor(255, 244, 140), QColor(246, 178, 24), true);
        p.setPen(QPen(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        // The ring is inset by 0.8, half of its 1.6 pen, so its outer side meets the edge of the
        // face and does not spill over.
        p.drawRoundedRect(face.adjusted(0.8, 0.8, -0.8, -0.8), radius - 0.8, radius - 0.8);
        textColour = QColor(120, 58, 0);
        textShadow = QColor(255, 255, 255, 160);
        textShift = 1;
      } else {
        PaintFace(p, face, radius, QColor(200, 200, 200), QColor(150, 150, 150), false);
        textColour = QColor(236, 236, 236);
        textShadow = QColor(120, 120, 120);
      }
      break;
  }
  // A button 70 wide has a face 68 wide, which leaves 60 for the words.
  const QFont font = FitFont(fonts.pgothic, text, style.pixelSize, face.width() - 8, true);
  // The pushed face has already moved down by 1, and the words go another 0.5, so they sit 1.5
  // lower than on a raised button.
  OutlinedText(p, face.translated(0, textShift * 0.5), font, text, textColour, textShadow, 0.7);
  return image;
}

void AddButton(WordedPictures& out, const Fonts& fonts, const QImage& background, const QString& name, QRect where,
               const Wording& words, const Style& style) {
  for (const auto& [suffix, state] : {std::pair{"_up.png", State::Up}, std::pair{"_disabled.png", State::Disabled},
                                      std::pair{"_pressed.png", State::Pressed}}) {
    // The state is copied because it changes with each round. The rest is caught by reference,
    // including `where`, which is a parameter of this call, so Add must be finished with the
    // function before AddButton returns.
    out.Add(name + suffix, words,
            [&, state](const QString& text) { return Button(fonts, background, where, text, style, state); });
  }
}

}  // namespace

std::vector<Picture> DrawButtons(const Fonts& f, const QImage& practiceBackground, const QImage& board,
                                 DisplayLanguage language) {
  WordedPictures out(language);
  const QImage& bg = practiceBackground;
  // Each button is cut from the background where it stands, so its rounded corners blend in.
  AddButton(out, f, bg, "button/lesson", QRect(10, 240, 70, 27), {"レッスン", "LESSON"}, kModeStyle);
  // These rectangles are both the cut from the background and the place where the window must show
  // the button. If the two differ, the swirls no longer meet at the button's edge.
  AddButton(out, f, bg, "button/practice", QRect(88, 240, 70, 27), {"総合練習", "PRACTICE"}, kModeStyle);
  AddButton(out, f, bg, "button/game", QRect(48, 270, 70, 27), {"GAME"}, kModeStyle);
  AddButton(out, f, bg, "button/start", QRect(192, 240, 98, 33), {"START"}, kStartStyle);
  AddButton(out, f, bg, "button/level1", QRect(328, 240, 27, 27), {"1"}, kLevelStyle);
  AddButton(out, f, bg, "button/level2", QRect(368, 240, 27, 27), {"2"}, kLevelStyle);
  AddButton(out, f, bg, "button/level3", QRect(408, 240, 27, 27), {"3"}, kLevelStyle);
  // This one is cut from the control board, so its place counts from the board's corner and not
  // from that of a window.
  AddButton(out, f, board, "button/game_start", QRect(16, 104, 76, 28), {"START"}, kStartStyle);
  return out.Take();
}

}  // namespace vroomtap::pictures
