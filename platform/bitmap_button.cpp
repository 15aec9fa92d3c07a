// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace vroomtap {

namespace {

// Both event() and keyPressEvent() ask this, so they agree on which keys belong to the button. The
// keypad flag is masked out because the keypad's Enter carries it; with Shift, Ctrl or Alt held
// the answer is false.
bool PressKey(const QKeyEvent& event) {
  const int key = event.key();
  return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
         !(event.modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::TabFocus); }

bool BitmapButton::event(QEvent* event) {
  // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as a
  // plain key press here instead of setting off a window shortcut on the same key.
  if (event->type() == QEvent::ShortcutOverride && PressKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QAbstractButton::event(event);
}

void BitmapButton::keyPressEvent(QKeyEvent* event) {
  // Space presses as any button does; Return and Enter click at once.
  if (PressKey(*event) && event->key() != Qt::Key_Space) {
    event->accept();
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void BitmapButton::setGlyphs(const QPixmap& up, const QPixmap& disabled, const QPixmap& pressed) {
  up_ = up;
  disabled_ = disabled.isNull() ? up : disabled;
  pressed_ = pressed.isNull() ? up : pressed;
  if (!up_.isNull()) setFixedSize(up_.deviceIndependentSize().toSize());
  update();
}

void BitmapButton::setLit(bool lit) {
  if (lit_ == lit) return;
  lit_ = lit;
  update();
}

const QPixmap& BitmapButton::currentGlyph() const {
  // The order ranks the states: disabled beats pressed, and pressed beats lit, so a lit button
  // still shows its pressed picture while held down.
  if (!isEnabled()) return disabled_;
  if (isDown()) return pressed_;
  return lit_ ? disabled_ : up_;
}

QSize BitmapButton::sizeHint() const { return up_.isNull() ? QSize(16, 16) : up_.deviceIndependentSize().toSize(); }

void BitmapButton::paintEvent(QPaintEvent*) {
  // The picture is the whole button; focus shows no dotted frame over it.
  QPainter painter(this);
  const QPixmap& glyph = currentGlyph();
  if (!glyph.isNull()) painter.drawPixmap(rect(), glyph);
}

}  // namespace vroomtap
