#include "platform/bitmap_resources.h"

#include <QGuiApplication>

// The pictures live in the static UI library; registering them here keeps the linker from
// dropping them. Registering twice is harmless (Qt keeps one copy).
static void RegisterPictureResources() { Q_INIT_RESOURCE(resources); }

namespace vroomtap {

int PictureScale() {
  return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

QString ScaledPictureName(const QString& name, int scale) {
  if (scale <= 1) return name;
  const QString suffix = QStringLiteral("@%1x").arg(scale);
  if (name.endsWith(QLatin1String(".png"))) return name.chopped(4) + suffix + QLatin1String(".png");
  return name + suffix;
}

QImage LoadBitmapResource(const QString& name) { return LoadBitmapResource(name, PictureScale()); }

QImage LoadBitmapResource(const QString& name, int scale) {
  RegisterPictureResources();
  QImage image(QStringLiteral(":/") + ScaledPictureName(name, scale));
  if (image.isNull()) return image;
  image.setDevicePixelRatio(scale > 1 ? scale : 1);
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

QImage LoadProgramIcon(int size) {
  const int scale = PictureScale();
  QImage icon = LoadBitmapResource(QStringLiteral("icon/vroomtap%1.png").arg(size * scale), 1);
  icon.setDevicePixelRatio(scale);
  return icon;
}

ButtonGlyphs LoadButtonGlyphs(const QString& name) {
  return ButtonGlyphs{QPixmap::fromImage(LoadBitmapResource(name + "_up.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_disabled.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_pressed.png"))};
}

}  // namespace vroomtap
