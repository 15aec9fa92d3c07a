#pragma once
// The picture generator's entry: every picture the windows show, by resource name.

#include <QImage>
#include <QString>

#include <vector>

namespace vroomtap::pictures {

struct Picture {
  QString name;  // resource name, e.g. "practice_road" or "caption/mode.png"
  QImage image;
};

// Draws every picture, always the same pixels. Needs a QGuiApplication (for the fonts).
std::vector<Picture> DrawAllPictures();

// The file a picture is written to, relative to the output folder: the resource name,
// with ".png" added where it has no extension of its own.
QString FileNameOf(const QString& resourceName);

// Every picture at twice its size with its name, for review.
QImage DrawContactSheet(const std::vector<Picture>& pictures);

}  // namespace vroomtap::pictures
