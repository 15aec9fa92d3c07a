// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clickable_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace vroomtap {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
constexpr int kFocusInset = 2;
constexpr int kFocusFrameWidth = 2;

// One pixel of bevel around rect, light on top and left for raised, the other way
// round for lowered; returns the rect inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, ClickablePanel::Bevel bevel) {
  // An absent bevel takes no room: the rect comes back whole, so the next bevel or the fill starts
  // at the same edge.
  if (bevel == ClickablePanel::Bevel::None || rect.isEmpty()) return rect;
  const bool raised = bevel == ClickablePanel::Bevel::Raised;
  const QColor& topLeft = raised ? kHighlight : kShadow;
  const QColor& bottomRight = raised ? kShadow : kHighlight;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
  painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
  // Drawn after the top and left edges, so the two corners they share, top right and bottom left,
  // end in this colour.
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
  return rect.adjusted(1, 1, -1, -1);
}

// Has to agree with the pixel DrawBevel() takes off each side, since interiorRect() works out from
// this what paintEvent() gets by drawing.
int BevelWidth(ClickablePanel::Bevel bevel) { return bevel == ClickablePanel::Bevel::None ? 0 : 1; }

}  // namespace

// Both colours are read from the palette once, here; a later palette change does not reach them,
// only the setters do.
ClickablePanel::ClickablePanel(QWidget* parent)
    : QFrame(parent), color_(palette().color(QPalette::Window)), captionColor_(palette().color(QPalette::WindowText)) {
  setFrameShape(QFrame::NoFrame);
}

void ClickablePanel::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void ClickablePanel::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void ClickablePanel::setCaptionColor(const QColor& color) {
  captionColor_ = color;
  update();
}

void ClickablePanel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void ClickablePanel::setBevelOuter(Bevel bevel) {
  bevelOuter_ = bevel;
  update();
}

void ClickablePanel::setBevelInner(Bevel bevel) {
  bevelInner_ = bevel;
  update();
}

QRect ClickablePanel::interiorRect() const {
  // With the default bevels, outer raised and inner absent, the inset is 1 + 0 = 1, so a 100 x 40
  // panel has a 98 x 38 interior.
  const int inset = BevelWidth(bevelOuter_) + BevelWidth(bevelInner_);
  return rect().adjusted(inset, inset, -inset, -inset);
}

void ClickablePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area = DrawBevel(painter, rect(), bevelOuter_);
  area = DrawBevel(painter, area, bevelInner_);
  painter.fillRect(area, color_);
  if (!caption_.isEmpty()) {
    painter.setFont(font());
    painter.setPen(captionColor_);
    painter.drawText(area, static_cast<int>(alignment_), caption_);
  }
  if (hasFocus()) {
    // Two pixels wide, so it shows at a glance on any panel colour a caption reads on.
    const QRect frame = area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    painter.setPen(QPen(captionColor_, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so the path moves in by half its width to keep the stroke
    // inside frame. For a frame over pixels 2 to 97 the path runs from 3 to 97, and the stroke
    // covers pixels 2-3 and 96-97.
    painter.drawRect(QRectF(frame).adjusted(kFocusFrameWidth / 2.0, kFocusFrameWidth / 2.0, -kFocusFrameWidth / 2.0,
                                            -kFocusFrameWidth / 2.0));
  }
}

void ClickablePanel::keyPressEvent(QKeyEvent* event) {
  const bool clickKey =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  // A panel that cannot take the focus passes the key on to QFrame instead of clicking.
  if (clickKey && !(event->modifiers() & ~Qt::KeypadModifier) && focusPolicy() != Qt::NoFocus) {
    event->accept();
    emit clicked();
    return;
  }
  QFrame::keyPressEvent(event);
}

void ClickablePanel::mousePressEvent(QMouseEvent* event) {
  // Any other button sets this to false, so pressing the right button while the left is held
  // cancels the click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickablePanel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release both on the panel, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, with pressed_ already cleared, because a slot may do a lot: in a ChoiceDialog it
  // closes the dialog.
  if (click) emit clicked();
}

}  // namespace vroomtap
