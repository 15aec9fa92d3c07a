// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture generator's entry: every picture the windows show, by resource name, at 1x
// and at 2x, and the program icon at every size the desktop asks for.

#include <QImage>
#include <QString>

#include <vector>

namespace vroomtap::pictures {

struct Picture {
  QString name;  // resource name, e.g. "practice_road" or "caption/mode.png"
  QImage image;  // its device pixel ratio is the scale it is drawn at, 1 or 2
};

// Every size the program icon is drawn at; the window icon's sizes are built into the
// program, all of them are installed for the desktop.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Draws every picture, always the same pixels: each at 1x, then each again at 2x, then
// the English captions and buttons ("en/...") at 1x and 2x, then the icons. Needs a QGuiApplication (for the fonts).
std::vector<Picture> DrawAllPictures();

// The file a picture is written to, relative to the output folder: the resource name,
// with ".png" added where it has no extension of its own and "@2x" before it for a 2x
// picture ("practice_road@2x.png", "caption/mode@2x.png").
QString FileNameOf(const Picture& picture);

// Every 1x picture at twice its size with its name, and both windows as the pictures meet
// in them, in Japanese and in English, for review.
QImage DrawContactSheet(const std::vector<Picture>& pictures);

}  // namespace vroomtap::pictures
