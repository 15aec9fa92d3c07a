// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/figure_label.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace vroomtap {
namespace {

// The label's own style sheet and type size, kept on the label the first time.
constexpr const char* kOwnStyle = "vroomtapOwnStyle";
constexpr const char* kOwnPixels = "vroomtapOwnPixels";
constexpr int kSmallestPixels = 6;

int OwnPixels(QLabel& label) {
  if (!label.property(kOwnPixels).isValid()) {
    label.ensurePolished();
    label.setProperty(kOwnStyle, label.styleSheet());
    label.setProperty(kOwnPixels, QFontInfo(label.font()).pixelSize());
  }
  return label.property(kOwnPixels).toInt();
}

// The forms give most labels their type in a style sheet, which wins over setFont, so a
// smaller size goes into the sheet after the label's own declarations.
void SetTypeSize(QLabel& label, int pixels, int ownPixels) {
  QString sheet = label.property(kOwnStyle).toString();
  if (pixels != ownPixels) {
    if (!sheet.trimmed().isEmpty() && !sheet.trimmed().endsWith(QLatin1Char(';'))) sheet += QLatin1Char(';');
    sheet += QStringLiteral(" font-size: %1px;").arg(pixels);
  }
  if (label.styleSheet() != sheet) {
    label.setStyleSheet(sheet);
    label.ensurePolished();
  }
}

}  // namespace

int LargestFittingPixelSize(QFont font, const QString& text, int room, int largest, int smallest) {
  int pixels = largest;
  for (; pixels > smallest; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  return pixels;
}

void FitFigure(QLabel& label, int room) {
  const int ownPixels = OwnPixels(label);
  const int pixels = LargestFittingPixelSize(label.font(), label.text(), room, ownPixels, kSmallestPixels);
  SetTypeSize(label, pixels, ownPixels);
  if (label.width() != room) label.resize(room, label.height());
}

}  // namespace vroomtap
