// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a screenshot of the whole screen for the road and the keyboard guide: how many
// pixels carry the road's asphalt and each finger's key colour. A widget left unpainted
// shows none of them. Prints the counts; exits 1 when one falls short.
//   screen_colours SCREENSHOT.png

#include <QHash>
#include <QImage>

#include <cstdio>

#include "keyboard/key_layout.h"
#include "platform/keyboard_view.h"
#include "tools/pictures/picture_kit.h"

namespace {

// The road box is some 190 x 400 pixels of mostly asphalt; a key's face some 30 x 30.
constexpr int kLeastAsphalt = 20000;
constexpr int kLeastPerFinger = 400;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  QHash<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x) ++counts[line[x] | 0xff000000u];
  }
  bool enough = true;
  const auto check = [&](const char* what, const QColor& colour, int least) {
    const int count = counts.value(colour.rgb());
    std::printf("%-22s %s %7d pixels (at least %d)\n", what, qPrintable(colour.name()), count, least);
    enough = enough && count >= least;
  };
  check("road asphalt", vroomtap::pictures::kAsphalt, kLeastAsphalt);
  for (int finger = 0; finger < vroomtap::kFingerCount; ++finger) {
    const QByteArray what = "keys of finger " + QByteArray::number(finger);
    check(what.constData(), vroomtap::KeyboardView::FingerColour(static_cast<vroomtap::Finger>(finger)),
          kLeastPerFinger);
  }
  return enough ? 0 : 1;
}
