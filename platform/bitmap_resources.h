// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, built into it as Qt resources and looked up by resource name:
// "practice_background" to "car_sprites", "title.png", "caption/mode.png",
// "button/start_up.png" and so on (resources/resources.qrc lists them all). Each comes
// at 1x and drawn again at 2x for high-DPI screens, the 2x one named as Qt names them
// ("practice_road@2x", "caption/mode@2x.png").
//
// The pictures that carry words come in English as well, under "en/" ("en/caption/
// result_points.png"); where the words are the same in both languages there is only the
// Japanese picture. The loaders take the English one while the pictures' language is
// English and it exists, else the Japanese one.

#include "core/display_language.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace vroomtap {

// The language of the pictures that carry words, for every loader from now on: Japanese
// until told otherwise. A window already on screen keeps its pictures until it loads them
// again (its reloadLanguagePictures()).
void UsePictureLanguage(DisplayLanguage language);
DisplayLanguage PictureLanguage();

// The scale the pictures are shown at on this screen: 2 where the device pixel ratio is
// above 1 (a fractional ratio resamples the 2x pictures down), else 1.
int PictureScale();

// The picture at PictureScale(), or at the scale given. An opaque picture comes as
// Format_RGB32, so raster OR and AND work on plain pixel values; one with transparency
// (the icons) as Format_ARGB32_Premultiplied. A 2x picture has twice the pixels and a
// device pixel ratio of 2, so it shows at the 1x picture's size. A name that is not among
// the pictures gives a null image. The name is the Japanese picture's; the English one
// comes in its place as said above.
QImage LoadBitmapResource(const QString& name);
QImage LoadBitmapResource(const QString& name, int scale);

// The program icon at a size for this screen's scale: at 2x the built-in icon of twice
// the size (the about box's 32 is the 64 there).
QImage LoadProgramIcon(int size);
// The sizes of the program icon built into it: what a window's title bar and task
// switcher ask for at 1x and 2x. The larger ones are only installed for the desktop.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

// "title.png" with the program's version written on it, and that version as the about
// box shows it too ("Ver.1.3.0").
QImage LoadTitlePicture();
QString VersionText();

// The three pictures of a bitmap button, from "<name>_up.png", "<name>_disabled.png" and
// "<name>_pressed.png"; name is e.g. "button/start".
struct ButtonGlyphs {
  QPixmap up, disabled, pressed;
};
ButtonGlyphs LoadButtonGlyphs(const QString& name);

// A picture for a label, by resource name, e.g. "practice_background" or "caption/mode.png".
QPixmap LoadPicture(const char* name);

}  // namespace vroomtap
