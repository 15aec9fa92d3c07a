#pragma once
// The program's pictures, built into it as Qt resources and looked up by resource name:
// "practice_background" to "car_sprites", "title.png", "icon/vroomtap32.png", "caption/mode.png",
// "button/start_up.png" and so on (resources/resources.qrc lists them all).

#include <QImage>
#include <QPixmap>
#include <QString>

namespace vroomtap {

// An opaque picture comes as Format_RGB32, so raster OR and AND work on plain pixel
// values; one with transparency (the icons) as Format_ARGB32_Premultiplied. A name that
// is not among the pictures gives a null image.
QImage LoadBitmapResource(const QString& name);

// The three pictures of a bitmap button, from "<name>_up.png", "<name>_disabled.png" and
// "<name>_pressed.png"; name is e.g. "button/start".
struct ButtonGlyphs {
  QPixmap up, disabled, pressed;
};
ButtonGlyphs LoadButtonGlyphs(const QString& name);

// A picture for a label, by resource name, e.g. "practice_background" or "caption/mode.png".
QPixmap LoadPicture(const char* name);

}  // namespace vroomtap
