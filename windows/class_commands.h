// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class in the practice window's menus: 設定 → クラス… joins a class by its
// connection file (kept as class_file in settings.ini, the uploader started at once),
// 設定 → クラスをやめる leaves it, and 成績 → クラスの成績… opens the class window. The window's
// status bar says how the uploads go.

#include <functional>

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace vroomtap {

class Session;

class ClassCommands : public QObject {
  Q_OBJECT

 public:
  ClassCommands(QMainWindow* window, QMenu* settingsMenu, QMenu* recordsMenu, Session& session);

  // The connection file chosen, or empty; a file dialog unless a test answers.
  std::function<QString()> askClassFile;

  void joinClass();
  void leaveClass();
  void showClass();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTexts();
  // A student's program fetches the assignments as sets of its own texts.
  void FetchAssignments();

  QMainWindow* window_;
  Session& session_;
  QAction* joinAction_;
  QAction* leaveAction_;
  QAction* showAction_;
};

}  // namespace vroomtap
