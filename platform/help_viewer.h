#pragma once
// The help: our help file is HTML (it keeps the old name "Roadguide.hlp"), shown in a
// help window of its own that stays open beside the program.

#include <QString>

class QTextBrowser;
class QWidget;

namespace vroomtap {

// The help file the help menus open, as the entry point names it for the application.
inline constexpr const char* kHelpFile = "Roadguide.hlp";
QString ApplicationHelpFile();

// Opens the help file at the topic of context (anchor "topic<context>", or the top when
// the file has no such anchor). Only the file's bare name counts: it is read from the
// working directory. A missing file is said in the window. One window per owner, reused;
// Escape or Ctrl+W closes it.
// Returns that window.
QTextBrowser* ShowHelp(QWidget* owner, const QString& helpFile, int context);

}  // namespace vroomtap
