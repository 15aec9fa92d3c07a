// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/class_commands.h"

#include <filesystem>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>

#include "class/class_connection_file.h"
#include "platform/modal_runner.h"
#include "session/class_reader.h"
#include "session/session.h"
#include "windows/class_status_line.h"
#include "windows/class_window.h"

namespace vroomtap {
// Adds the class commands to two menus and a status line to the window, and keeps them in step
// with the session. The actions are made without texts; ShowTexts fills these in, and runs again
// whenever the class status or the language changes. Joining stores a connection file in the
// session once it has proved readable. Assignments are fetched at the start and after joining, and
// kept as text sets in the profile directory.
ClassCommands::ClassCommands(QMainWindow* window, QMenu* settingsMenu, QMenu* recordsMenu, Session& session)
    : QObject(window), window_(window), session_(session) {
  setObjectName(QStringLiteral("classCommands"));
  askClassFile = [this] {
    return QFileDialog::getOpenFileName(
        window_, QCoreApplication::translate("ClassCommands", "クラスの接続ファイルを開く"), QString(),
        QCoreApplication::translate("ClassCommands", "クラスの接続ファイル (*.vroomtap-class);;すべてのファイル (*)"));
  };
  settingsMenu->addSeparator();
  joinAction_ = settingsMenu->addAction(QString(), this, &ClassCommands::joinClass);
  leaveAction_ = settingsMenu->addAction(QString(), this, &ClassCommands::leaveClass);
  recordsMenu->addSeparator();
  showAction_ = recordsMenu->addAction(QString(), this, &ClassCommands::showClass);
  joinAction_->setObjectName(QStringLiteral("classJoinAction"));
  leaveAction_->setObjectName(QStringLiteral("classLeaveAction"));
  showAction_->setObjectName(QStringLiteral("classWindowAction"));
  window_->setStatusBar(new ClassStatusLine(session_, window_));
  // Qt sends LanguageChange to the window and not to this plain QObject, so the window's events
  // have to be watched.
  window_->installEventFilter(this);
  connect(&session_, &Session::classStatusChanged, this, &ClassCommands::ShowTexts);
  ShowTexts();
  FetchAssignments();
}

void ClassCommands::ShowTexts() {
  joinAction_->setText(QCoreApplication::translate("ClassCommands", "クラス(&C)..."));
  leaveAction_->setText(QCoreApplication::translate("ClassCommands", "クラスをやめる(&V)"));
  showAction_->setText(QCoreApplication::translate("ClassCommands", "クラスの成績(&C)..."));
  // The uploader stands for being in a class: without one there is nothing to leave or show.
  const bool inClass = session_.classUploader() != nullptr;
  leaveAction_->setEnabled(inClass);
  showAction_->setEnabled(inClass);
}

// The event is passed on rather than swallowed, so the window still handles its own language
// change.
bool ClassCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::LanguageChange) ShowTexts();
  return QObject::eventFilter(watched, event);
}

void ClassCommands::joinClass() {
  const QString chosen = askClassFile();
  // A cancelled file dialog gives an empty name.
  if (chosen.isEmpty()) return;
  // The path is kept in the session and read again later, so it must not depend on the working
  // directory.
  const std::string path = std::filesystem::absolute(chosen.toStdString()).string();
  std::string problem;
  // Tried before the session is touched, so a file that cannot be read leaves the present class as
  // it was.
  if (!ReadClassConnectionFile(path, problem)) {
    TellAboutClass(window_, true,
                   QCoreApplication::translate("ClassCommands", "クラスの接続ファイルとして読めません: %1")
                       .arg(QString::fromStdString(problem)));
    return;
  }
  session_.SetClassFile(path);
  FetchAssignments();
}

// An empty path means no class; FetchAssignments tests for the same value.
void ClassCommands::leaveClass() { session_.SetClassFile(""); }

void ClassCommands::showClass() {
  if (!session_.classUploader()) return;
  ClassWindow window(session_.settings().classFile, session_.profileDirectory().string(), window_);
  RunModal(window);
}

void ClassCommands::FetchAssignments() {
  const std::string classFile = session_.settings().classFile;
  if (classFile.empty()) return;
  // Both lambdas hold copies of the strings they need, so neither reaches into the session when it
  // runs.
  OnClassThread(
      this, [classFile] { return ReadClassView(classFile); },
      [setDirectory = session_.profileDirectory().string()](const ClassView& view) {
        // A view with a problem, or a teacher's, leaves the stored text sets as they are.
        if (view.problem.empty() && !view.teacher) KeepAssignmentsAsTextSets(view.assignments, setDirectory);
      });
}

}  // namespace vroomtap
