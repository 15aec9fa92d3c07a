// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/worded_pictures.h"

namespace vroomtap::pictures {

// Turns each wording into one named picture in the set's language, appended in call order. The
// words are decoded from UTF-8 before draw() sees them, and a skipped picture never calls draw().
QString LanguageFolder(DisplayLanguage language) {
  return language == DisplayLanguage::English ? QStringLiteral("en/") : QString();
}

void WordedPictures::Add(const QString& name, const Wording& words, const std::function<QImage(const QString&)>& draw) {
  if (language_ == DisplayLanguage::Japanese) {
    pictures_.push_back({name, draw(QString::fromUtf8(words.japanese))});
  } else if (words.english != nullptr) {
    pictures_.push_back({LanguageFolder(language_) + name, draw(QString::fromUtf8(words.english))});
  }
}

}  // namespace vroomtap::pictures
