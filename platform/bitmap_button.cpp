#include "platform/bitmap_button.h"

#include <QPainter>

namespace vroomtap {

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void BitmapButton::setGlyphs(const QPixmap& up, const QPixmap& disabled, const QPixmap& pressed) {
  up_ = up;
  disabled_ = disabled.isNull() ? up : disabled;
  pressed_ = pressed.isNull() ? up : pressed;
  if (!up_.isNull()) setFixedSize(up_.deviceIndependentSize().toSize());
  update();
}

const QPixmap& BitmapButton::currentGlyph() const {
  if (!isEnabled()) return disabled_;
  if (isDown()) return pressed_;
  return up_;
}

QSize BitmapButton::sizeHint() const {
  return up_.isNull() ? QSize(16, 16) : up_.deviceIndependentSize().toSize();
}

void BitmapButton::paintEvent(QPaintEvent*) {
  // The picture is the whole button; focus shows no dotted frame over it.
  QPainter painter(this);
  const QPixmap& glyph = currentGlyph();
  if (!glyph.isNull()) painter.drawPixmap(rect(), glyph);
}

}  // namespace vroomtap
