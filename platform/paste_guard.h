// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paste from a clipboard that holds nothing, or nothing but pictures and the like, does
// nothing. Qt 6.4's plain-text box crashes on it under X11 (Ctrl+V, Shift+Insert, a middle
// click with no selection anywhere), so the program looks at the clipboard before a text
// box may. Every text box in the application is covered: those of our windows and the
// file dialogs' alike.

#include <QObject>

class QApplication;

namespace vroomtap {

class PasteGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// From now on, for the application's whole life.
void GuardPastesFromEmptyClipboard(QApplication& application);

// Whether the clipboard (or, with selection, X11's primary selection) has text to paste.
bool ClipboardHasText(bool selection = false);

}  // namespace vroomtap
