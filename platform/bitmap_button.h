// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that is only its picture: one for up, one for disabled, one for pressed. The
// mode and level buttons show their disabled picture to mark the current choice; a lit
// button shows it too, and can still be pressed.
//
// It takes the focus from Tab only, so a click leaves the focus where it was and the
// window's own keys (Return and Space press START) still work; a button with the focus
// keeps Return, Enter and Space for itself.

#include <QAbstractButton>
#include <QPixmap>

namespace vroomtap {

class BitmapButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit BitmapButton(QWidget* parent = nullptr);

  // Missing pictures fall back to the up picture. The button takes the up picture's size.
  void setGlyphs(const QPixmap& up, const QPixmap& disabled, const QPixmap& pressed);

  // The picture the button shows in its present state.
  const QPixmap& currentGlyph() const;

  bool isLit() const { return lit_; }
  void setLit(bool lit);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap up_, disabled_, pressed_;
  bool lit_ = false;
};

}  // namespace vroomtap
