#pragma once
// A button that is only its picture: one for up, one for disabled, one for pressed. The
// mode and level buttons show their disabled picture to mark the current choice.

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

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap up_, disabled_, pressed_;
};

}  // namespace vroomtap
