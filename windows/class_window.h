// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class window: for a student, the class's ranking and the assignments; for a
// teacher, also each student's weeks and the keys the class misses most, each table
// exported to CSV, and 課題を出す (one of the teacher's own text sets published for the
// class). Everything is read on a thread of its own; the window fills in when it comes.

#include <string>
#include <vector>

#include <QDialog>

#include "session/class_reader.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vroomtap {

// A message box of the class's, shown as every dialog is (RunModal).
void TellAboutClass(QWidget* owner, bool warning, const QString& text);

class ClassWindow : public QDialog {
  Q_OBJECT

 public:
  // setDirectory: the profile's play directory, whose texts/ the assignments go into.
  ClassWindow(std::string classFile, std::string setDirectory, QWidget* parent);

  // Asks the server again; the tables fill in when the answer comes.
  void refresh();
  const ClassView& view() const { return view_; }

 signals:
  void viewShown();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Table {
    QTableWidget* widget;
    std::vector<const char*> headers;  // untranslated
    const ClassTable* rows;
    std::vector<int> columns;  // of rows, as shown
  };

  void Show(ClassView view);
  void FillTable(const Table& table, int ownRowColumn = -1);
  void ShowTexts();
  void exportCsv();
  void publishAssignment();

  std::string classFile_;
  std::string setDirectory_;
  ClassView view_;
  bool reading_ = false;
  QLabel* state_;
  QTabWidget* tabs_;
  std::vector<Table> tables_;
  QPushButton* refreshButton_;
  QPushButton* exportButton_;
  QPushButton* publishButton_;
  QPushButton* closeButton_;
};

}  // namespace vroomtap
