// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/translations.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/text_lookup.h"

namespace vroomtap {
namespace {

// The rules' texts through Qt's translators. A translation is kept for the life of the
// program, as the rules expect; there are a few hundred texts in two languages at most.
const char* TranslatedText(const char* context, const char* source) {
  const QByteArray text = QCoreApplication::translate(context, source).toUtf8();
  if (text == source) return source;
  static std::mutex mutex;
  static std::set<std::string, std::less<>> kept;
  const std::lock_guard lock(mutex);
  return kept.emplace(text.constData(), static_cast<size_t>(text.size())).first->c_str();
}

// A translator of file, or none when it does not load or holds nothing.
std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& directory = QString()) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, directory) || translator->isEmpty()) return nullptr;
  return translator;
}

}  // namespace

// The lookup stays when this goes: without translators it gives the source texts, and
// another session's translations may still be installed.
ProgramTranslations::ProgramTranslations() { InstallTextLookup(TranslatedText); }

ProgramTranslations::~ProgramTranslations() { Remove(); }

void ProgramTranslations::Remove() {
  for (auto* translator : {&program_, &qt_}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

DisplayLanguage ProgramTranslations::Apply(DisplayLanguage language, const QString& englishFile) {
  Remove();
  if (language == DisplayLanguage::English) {
    program_ = Loaded(englishFile);
    if (program_) {
      QCoreApplication::installTranslator(program_.get());
      return DisplayLanguage::English;
    }
    std::fprintf(stderr, "vroomtap: the English translation %s is missing or damaged; going on in Japanese\n",
                 qPrintable(englishFile));
  }
  // Qt's own dialogs and buttons in Japanese; without Qt's translation they stay in English.
  qt_ = Loaded(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qt_) QCoreApplication::installTranslator(qt_.get());
  return DisplayLanguage::Japanese;
}

}  // namespace vroomtap
