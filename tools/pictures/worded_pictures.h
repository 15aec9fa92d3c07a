// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that carry words come in both languages the program speaks: the Japanese one
// under its resource name ("caption/result_points.png"), the English one under "en/" and
// the same name ("en/caption/result_points.png"). A picture whose words read the same in
// both (START, -MODE-) is drawn once, in the Japanese set, and the program falls back to it.

#include "core/display_language.h"
#include "tools/pictures/pictures.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace vroomtap::pictures {

// The words of one picture; english is null where they are the same in both languages.
struct Wording {
  const char* japanese;
  const char* english = nullptr;
};

// The resource folder of a language's pictures: "" for Japanese, "en/" for English.
QString LanguageFolder(DisplayLanguage language);

class WordedPictures {
 public:
  explicit WordedPictures(DisplayLanguage language) : language_(language) {}

  // Draws the picture in this set's language, draw() given the words; nothing for the
  // English set where the words are the same in both.
  void Add(const QString& name, const Wording& words, const std::function<QImage(const QString&)>& draw);
  std::vector<Picture> Take() { return std::move(pictures_); }

 private:
  DisplayLanguage language_;
  std::vector<Picture> pictures_;
};

}  // namespace vroomtap::pictures
