// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line at the foot of the practice window while the program is in a class: how many
// runs wait to go to the class server and when the last went. Hidden in no class.

#include <QLabel>
#include <QStatusBar>

namespace vroomtap {

class Session;
struct ClassUploadStatus;

// The line's text for a status; "" in no class.
QString ClassStatusText(bool inClass, const ClassUploadStatus& status);

// The window's status bar; it hides itself in no class, so the window is as it was.
class ClassStatusLine : public QStatusBar {
  Q_OBJECT

 public:
  ClassStatusLine(Session& session, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Show();

  Session& session_;
  QLabel* line_;
};

}  // namespace vroomtap
