#include "platform/bitmap_resources.h"

// The pictures live in the static UI library; registering them here keeps the linker from
// dropping them. Registering twice is harmless (Qt keeps one copy).
static void RegisterPictureResources() { Q_INIT_RESOURCE(resources); }

namespace vroomtap {

QImage LoadBitmapResource(const QString& name) {
  RegisterPictureResources();
  QImage image(QStringLiteral(":/") + name);
  if (image.isNull()) return image;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

ButtonGlyphs LoadButtonGlyphs(const QString& name) {
  return ButtonGlyphs{QPixmap::fromImage(LoadBitmapResource(name + "_up.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_disabled.png")),
                      QPixmap::fromImage(LoadBitmapResource(name + "_pressed.png"))};
}

QPixmap LoadPicture(const char* name) {
  return QPixmap::fromImage(LoadBitmapResource(QString::fromLatin1(name)));
}

}  // namespace vroomtap
