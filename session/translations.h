// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language on the application object: our own English translation, carried
// in the program, and Qt's own translations for its dialogs and standard buttons. Japanese
// is the source language and needs none of ours. Once one has been made, the rules' texts
// (core/text_lookup.h) are looked up through Qt's translation system as well.

#include <memory>

#include <QString>

#include "core/display_language.h"

class QTranslator;

namespace vroomtap {

// Where the English translation lies in the program's resources.
inline constexpr const char* kEnglishTranslation = ":/i18n/vroomtap_en.qm";

class ProgramTranslations {
 public:
  ProgramTranslations();
  ~ProgramTranslations();  // its translations removed: Japanese again unless another has some
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;

  // Speaks language from now on: every widget gets QEvent::LanguageChange. A translation
  // that is missing or damaged leaves the program in Japanese, with one line on standard
  // error. Returns the language the program now speaks.
  DisplayLanguage Apply(DisplayLanguage language,
                        const QString& englishFile = QString::fromLatin1(kEnglishTranslation));

 private:
  void Remove();

  std::unique_ptr<QTranslator> program_;  // ours, for English
  std::unique_ptr<QTranslator> qt_;       // Qt's own, for Japanese
};

}  // namespace vroomtap
