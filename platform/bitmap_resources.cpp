// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_resources.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "platform/fonts.h"
#include "platform/program_version.h"

// The pictures live in the static UI library; registering them here keeps the linker from
// dropping them. Registering twice is harmless (Qt keeps one copy). The 2x pictures are
// registered only when they are asked for, so a 1x screen never reads their index.
static void RegisterPictureResources(int scale) {
  Q_INIT_RESOURCE(resources);
  if (scale > 1) Q_INIT_RESOURCE(resources_2x);
}

namespace vroomtap {

namespace {

// The resource name of a picture at a scale, as Qt names them: "practice_road@2x",
// "caption/mode@2x.png".
QString ScaledPictureName(const QString& name, int scale) {
  if (scale <= 1) return name;
  const QString suffix = QStringLiteral("@%1x").arg(scale);
  if (name.endsWith(QLatin1String(".png"))) return name.chopped(4) + suffix + QLatin1String(".png");
  return name + suffix;
}

DisplayLanguage pictureLanguage = DisplayLanguage::Japanese;

// The resource path of a picture in the pictures' language, or of the Japanese one where
// that language has none of its own.
QString PicturePath(const QString& scaledName) {
  if (pictureLanguage == DisplayLanguage::English) {
    const QString english = QStringLiteral(":/en/") + scaledName;
    if (QFile::exists(english)) return english;
  }
  return QStringLiteral(":/") + scaledName;
}

}  // namespace

void UsePictureLanguage(DisplayLanguage language) { pictureLanguage = language; }

DisplayLanguage PictureLanguage() { return pictureLanguage; }

int PictureScale() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1; }

QImage LoadBitmapResource(const QString& name) { return LoadBitmapResource(name, PictureScale()); }

QImage LoadBitmapResource(const QString& name, int scale) {
  RegisterPictureResources(scale);
  // Every picture is a PNG: saying so spares the reader from loading Qt's image format
  // plugins to ask them, the larger part of the first picture's cost.
  QImageReader reader(PicturePath(ScaledPictureName(name, scale)), "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) return image;
  image.setDevicePixelRatio(scale > 1 ? scale : 1);
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage LoadProgramIcon(int size) {
  const int scale = PictureScale();
  QImage icon = LoadBitmapResource(QStringLiteral("icon/vroomtap%1.png").arg(size * scale), 1);
  icon.setDevicePixelRatio(scale);
  return icon;
}

QImage LoadTitlePicture() {
  QImage image = LoadBitmapResource(QStringLiteral("title.png"));
  if (image.isNull()) return image;
  // Written here rather than drawn into the picture, so the version shown is always the
  // program's own: the lettering of the name above it, small and yellow.
  const QString text = VersionText();
  const QFont font = PGothicFont(15, true);
  const QFontMetricsF metrics(font);
  const QRectF box(206, 56, 80, 20);
  QPainterPath path;
  path.addText(QPointF(box.center().x() - metrics.horizontalAdvance(text) / 2,
                       box.center().y() + (metrics.ascent() - metrics.descent()) / 2),
               font, text);
  QPainter painter(&image);  // in the picture's 1x units at either scale
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(110, 0, 8), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 236, 120));
  painter.drawPath(path);
  return image;
}

QString VersionText() { return QStringLiteral("Ver.") + QString::fromLatin1(kProgramVersion); }

ButtonGlyphs LoadButtonGlyphs(const QString& name) {
  return ButtonGlyphs{QPixmap::fromImage(LoadBitmapResource(name + "_up.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_disabled.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_pressed.png"))};
}

QPixmap LoadPicture(const char* name) { return QPixmap::fromImage(LoadBitmapResource(QString::fromLatin1(name))); }

}  // namespace vroomtap
