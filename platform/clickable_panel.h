// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic panel: a coloured area with an optional caption and two one-pixel bevels,
// outer and inner, each raised, lowered or absent. A click on it emits clicked(); the
// selection dialogs use panels as their choices. A panel that takes the focus shows it
// with a frame in its caption's colour, and Return, Enter or Space click it then.

#include <QColor>
#include <QFrame>
#include <QString>

namespace vroomtap {

class ClickablePanel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor)
  Q_PROPERTY(QString caption READ caption WRITE setCaption)
  Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
  Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

 public:
  enum class Bevel { None, Raised, Lowered };
  Q_ENUM(Bevel)

  explicit ClickablePanel(QWidget* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  QColor captionColor() const { return captionColor_; }
  void setCaptionColor(const QColor& color);
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);
  Bevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(Bevel bevel);
  Bevel bevelInner() const { return bevelInner_; }
  void setBevelInner(Bevel bevel);

  // The area inside the bevels, where the colour and the caption go.
  QRect interiorRect() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor color_;
  QString caption_;
  QColor captionColor_;
  Qt::Alignment alignment_ = Qt::AlignCenter;
  Bevel bevelOuter_ = Bevel::Raised;
  Bevel bevelInner_ = Bevel::None;
  bool pressed_ = false;
};

}  // namespace vroomtap
