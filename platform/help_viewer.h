// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help: our help file is HTML (it keeps the old name "Roadguide.hlp"), shown in a
// help window of its own that stays open beside the program.

#include <QString>

#include "core/display_language.h"

class QTextBrowser;
class QWidget;

namespace vroomtap {

// The help file the help menus open, as the entry point names it for the application.
inline constexpr const char* kHelpFile = "Roadguide.hlp";
QString ApplicationHelpFile();

// Opens the help file at the topic of context (anchor "topic<context>", or the top when
// the file has no such anchor). Only the file's bare name counts: it is read from the
// working directory. In English the English help is read where it is there, the help
// file's name with ".en" before its extension ("Roadguide.en.hlp"), else the help file
// itself. A missing file is said in the window. One window per owner, reused and brought
// to the front; Escape or Ctrl+W closes it.
// Returns that window.
QTextBrowser* ShowHelp(QWidget* owner, const QString& helpFile, int context,
                       DisplayLanguage language = DisplayLanguage::Japanese);

// A help window of owner's that is open reads the help again in language, from the top;
// a closed one stays closed.
void ReloadOpenHelp(QWidget* owner, const QString& helpFile, DisplayLanguage language);

// The name of the help file in that language, as above ("Roadguide.en.hlp"); helpFile
// itself in Japanese.
QString HelpFileIn(const QString& helpFile, DisplayLanguage language);

}  // namespace vroomtap
