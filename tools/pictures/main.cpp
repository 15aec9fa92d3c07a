// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-pictures OUTDIR [CONTACT_SHEET]: draws every picture of the program into OUTDIR
// as PNG files named after their resources (the 2x ones with "@2x"), and optionally a
// contact sheet of the 1x ones for review.

#include "tools/pictures/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTDIR [CONTACT_SHEET.png]\n", argv[0]);
    return 2;
  }
  // No display needed, and the same glyph rendering wherever it runs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    const auto pictures = vroomtap::pictures::DrawAllPictures();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const auto& picture : pictures) {
      const QString path = out.filePath(vroomtap::pictures::FileNameOf(picture));
      if (!QDir().mkpath(QFileInfo(path).path()) || !picture.image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
    if (argc == 3) {
      const QString sheet = QString::fromLocal8Bit(argv[2]);
      if (!QDir().mkpath(QFileInfo(sheet).path()) ||
          !vroomtap::pictures::DrawContactSheet(pictures).save(sheet, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet));
        return 1;
      }
    }
    std::printf("%zu pictures written to %s\n", pictures.size(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
