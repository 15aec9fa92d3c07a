// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/class_window.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "platform/save_file_dialog.h"

namespace vroomtap {
namespace {

// Shows the class's tables in tabs, saves one as CSV and publishes a text set as an assignment.
// The constructor describes four tables whose rows point into view_, then calls refresh; the
// answer goes to Show, which replaces view_ and has ShowTexts rebuild the tabs. The descriptions,
// the titles in ShowTexts and the tab indexes share one order, so a table moved in one must move
// in the others. While reading_ is set, no second read starts and ShowTexts leaves the state line
// alone.
const char* const kContext = "ClassWindow";

// Looks up a literal that was only marked with QT_TRANSLATE_NOOP, so headers and titles kept as
// plain pointers follow the language in use at each call.
QString ClassWindowText(const char* text) { return QCoreApplication::translate(kContext, text); }

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string.
std::string SetFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void TellAboutClass(QWidget* owner, bool warning, const QString& text) {
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                  QCoreApplication::translate("ClassWindow", "クラス"), text, QMessageBox::Ok, owner);
  RunModal(box);
}

ClassWindow::ClassWindow(std::string classFile, std::string setDirectory, QWidget* parent)
    : QDialog(parent), classFile_(std::move(classFile)), setDirectory_(std::move(setDirectory)) {
  setObjectName(QStringLiteral("classWindow"));
  resize(640, 420);
  auto* layout = new QVBoxLayout(this);
  state_ = new QLabel(this);
  state_->setWordWrap(true);
  layout->addWidget(state_);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_, 1);
  // The tabs, by the columns of the statements in class/class_views.h.
  const auto addTable = [this](std::vector<const char*> headers, const ClassTable* rows, std::vector<int> columns) {
    // A child of tabs_ from the start, so Qt deletes it with the window even while it is in no
    // tab; tables_ only borrows the pointer.
    auto* widget = new QTableWidget(tabs_);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->verticalHeader()->setVisible(false);
    widget->horizontalHeader()->setStretchLastSection(true);
    tables_.push_back({widget, std::move(headers), rows, std::move(columns)});
  };
  addTable({QT_TRANSLATE_NOOP("ClassWindow", "順位"), QT_TRANSLATE_NOOP("ClassWindow", "名前"),
            QT_TRANSLATE_NOOP("ClassWindow", "今週の最高速度"), QT_TRANSLATE_NOOP("ClassWindow", "今週の練習（分）"),
            QT_TRANSLATE_NOOP("ClassWindow", "今週の回数"), QT_TRANSLATE_NOOP("ClassWindow", "最高速度")},
           &view_.ranking, {0, 1, 2, 3, 4, 5});
  // The column list picks fields by index: 課題 comes from field 1, 出した日 from field 3 and 練習した回数
  // from field 4. Fields 0 and 2 are not shown.
  addTable({QT_TRANSLATE_NOOP("ClassWindow", "課題"), QT_TRANSLATE_NOOP("ClassWindow", "出した日（UTC）"),
            QT_TRANSLATE_NOOP("ClassWindow", "練習した回数")},
           &view_.assignments, {1, 3, 4});
  addTable({QT_TRANSLATE_NOOP("ClassWindow", "名前"), QT_TRANSLATE_NOOP("ClassWindow", "週"),
            QT_TRANSLATE_NOOP("ClassWindow", "回数"), QT_TRANSLATE_NOOP("ClassWindow", "平均速度"),
            QT_TRANSLATE_NOOP("ClassWindow", "平均正確率（%）")},
           &view_.weeks, {0, 1, 2, 3, 4});
  addTable({QT_TRANSLATE_NOOP("ClassWindow", "キー"), QT_TRANSLATE_NOOP("ClassWindow", "ミス"),
            QT_TRANSLATE_NOOP("ClassWindow", "打鍵"), QT_TRANSLATE_NOOP("ClassWindow", "ミス率（%）")},
           &view_.missedKeys, {0, 1, 2, 3});

  auto* buttons = new QHBoxLayout;
  refreshButton_ = new QPushButton(this);
  exportButton_ = new QPushButton(this);
  publishButton_ = new QPushButton(this);
  closeButton_ = new QPushButton(this);
  buttons->addWidget(refreshButton_);
  buttons->addWidget(exportButton_);
  buttons->addWidget(publishButton_);
  buttons->addStretch(1);
  buttons->addWidget(closeButton_);
  layout->addLayout(buttons);
  connect(refreshButton_, &QPushButton::clicked, this, &ClassWindow::refresh);
  connect(exportButton_, &QPushButton::clicked, this, &ClassWindow::exportCsv);
  connect(publishButton_, &QPushButton::clicked, this, &ClassWindow::publishAssignment);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
  publishButton_->setVisible(false);
  // Must run before refresh: it writes the state line for the still empty view, and refresh then
  // puts the waiting message over it.
  ShowTexts();
  refresh();
}

void ClassWindow::refresh() {
  // A call during a read is dropped, not queued; the answer already on its way fills the tables.
  if (reading_) return;
  reading_ = true;
  refreshButton_->setEnabled(false);
  state_->setText(QCoreApplication::translate("ClassWindow", "クラスのサーバーから読んでいます…"));
  // The job has its own copy of the path and returns the view by value, so it touches no member of
  // the window.
  OnClassThread(
      this, [file = classFile_] { return ReadClassView(file); }, [this](ClassView view) { Show(std::move(view)); });
}

void ClassWindow::Show(ClassView view) {
  // Cleared before ShowTexts, which would otherwise return early and leave the waiting message
  // standing.
  reading_ = false;
  refreshButton_->setEnabled(true);
  // Assigned in place, so view_ keeps its address and the rows pointers in tables_ lead to the new
  // rows. A failed read replaces the earlier view too.
  view_ = std::move(view);
  // A student's program keeps the assignments as sets of its own texts (自分の文章).
  if (view_.problem.empty() && !view_.teacher) KeepAssignmentsAsTextSets(view_.assignments, setDirectory_);
  ShowTexts();
  // Sent after a failed read as well; view().problem tells the two apart.
  emit viewShown();
}

// Header i and columns[i] belong together, and a row needs a field for every index in columns.
// ownRowColumn is the field that holds "t" in the student's own row; with -1 no field is looked up
// and no row is bold.
void ClassWindow::FillTable(const Table& table, int ownRowColumn) {
  QTableWidget& widget = *table.widget;
  // This deletes the old items and headers but keeps the row and column counts, which are
  // therefore set again below.
  widget.clear();
  widget.setColumnCount(static_cast<int>(table.headers.size()));
  QStringList headers;
  for (const char* header : table.headers) headers << ClassWindowText(header);
  widget.setHorizontalHeaderLabels(headers);
  widget.setRowCount(static_cast<int>(table.rows->rows.size()));
  for (int row = 0; row < widget.rowCount(); ++row) {
    const auto& fields = table.rows->rows[row];
    const bool own = ownRowColumn >= 0 && fields[ownRowColumn] == "t";
    for (int column = 0; column < widget.columnCount(); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(fields[table.columns[column]]));
      QFont font = item->font();
      font.setBold(own);  // the student's own place
      item->setFont(font);
      widget.setItem(row, column, item);
    }
  }
  widget.resizeColumnsToContents();
}

// Rebuilds from view_ all that depends on the language or on the role, so a new view and a
// language change take the same path. Since the tabs are removed and added again, the first one
// comes to the front.
void ClassWindow::ShowTexts() {
  setWindowTitle(QCoreApplication::translate("ClassWindow", "クラス"));
  refreshButton_->setText(QCoreApplication::translate("ClassWindow", "更新"));
  exportButton_->setText(QCoreApplication::translate("ClassWindow", "CSVに書き出す…"));
  publishButton_->setText(QCoreApplication::translate("ClassWindow", "課題を出す…"));
  closeButton_->setText(QCoreApplication::translate("ClassWindow", "閉じる"));
  const char* titles[] = {QT_TRANSLATE_NOOP("ClassWindow", "ランキング"),
                          QT_TRANSLATE_NOOP("ClassWindow", "課題の一覧"), QT_TRANSLATE_NOOP("ClassWindow", "週ごと"),
                          QT_TRANSLATE_NOOP("ClassWindow", "よく間違えるキー")};
  // A student sees the ranking and the assignments; the weeks and the keys are a teacher's.
  const int shown = view_.teacher ? 4 : 2;
  while (tabs_->count() > 0) tabs_->removeTab(0);
  // removeTab does not delete the page, so the same table widgets are refilled and added again.
  for (int i = 0; i < shown; ++i) {
    // Field 6 of a ranking row marks the student's own place. The ranking's column list ends at 5,
    // so the mark itself is not displayed.
    FillTable(tables_[i], i == 0 ? 6 : -1);
    tabs_->addTab(tables_[i].widget, ClassWindowText(titles[i]));
  }
  // A table in no tab is still a child widget and could be drawn over the tabs. For a student
  // shown is 2, so tables 2 and 3 are hidden here.
  for (int i = shown; i < 4; ++i) tables_[i].widget->setVisible(false);
  publishButton_->setVisible(view_.teacher);
  // During a read view_ still holds the former answer, which must not replace the waiting message.
  if (reading_) return;
  if (!view_.problem.empty()) {
    state_->setText(QCoreApplication::translate("ClassWindow", "クラスのサーバーから読めませんでした: %1")
                        .arg(QString::fromStdString(view_.problem)));
  } else {
    state_->setText(view_.teacher ? QCoreApplication::translate("ClassWindow", "先生として見ています。")
                                  : QCoreApplication::translate("ClassWindow", "今週の順位と課題です。"));
  }
}

void ClassWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowTexts();
  QDialog::changeEvent(event);
}

void ClassWindow::exportCsv() {
  // ShowTexts adds the tabs from table 0 without gaps, so a tab's index is also its index in
  // tables_.
  const int index = tabs_->currentIndex();
  if (index < 0) return;
  const QString path = AskSaveFileName(this, {QCoreApplication::translate("ClassWindow", "CSVに書き出す"),
                                              tabs_->tabText(index) + QStringLiteral(".csv"),
                                              QCoreApplication::translate("ClassWindow", "CSV (*.csv)")});
  if (path.isEmpty()) return;
  std::vector<std::string> headers;
  for (const char* header : tables_[index].headers) headers.push_back(ClassWindowText(header).toStdString());
  // Copies only the displayed fields, so that they line up with the headers: an assignment row f0,
  // f1, f2, f3, f4 is written as f1, f3, f4.
  ClassTable shown;
  for (const auto& row : tables_[index].rows->rows) {
    auto& fields = shown.rows.emplace_back();
    for (int column : tables_[index].columns) fields.push_back(row[column]);
  }
  std::ofstream out(path.toStdString(), std::ios::binary);
  WriteClassTableCsv(out, headers, shown);
  // Closing writes out what is still buffered, so the single check after it covers a failed open,
  // write or flush.
  out.close();
  if (!out)
    TellAboutClass(this, true, QCoreApplication::translate("ClassWindow", "書き出せませんでした: %1").arg(path));
}

void ClassWindow::publishAssignment() {
  QStringList sets;
  for (const std::string& name : ListTextSets(setDirectory_)) sets << QString::fromStdString(name);
  if (sets.isEmpty()) {
    TellAboutClass(this, false,
                   QCoreApplication::translate(
                       "ClassWindow", "課題にする自分の文章がありません。先に「自分の文章」で作ってください。"));
    return;
  }
  bool chosen = false;
  // Editing is off, so the name is one of the listed sets; chosen is what tells a cancelled dialog
  // from a choice.
  const QString name = QInputDialog::getItem(this, QCoreApplication::translate("ClassWindow", "課題を出す"),
                                             QCoreApplication::translate("ClassWindow", "クラスに出す自分の文章:"),
                                             sets, 0, false, &chosen);
  if (!chosen) return;
  const std::string title = name.toStdString();
  // Read before the job starts, so the job carries the text itself and does not open the set's
  // file.
  const std::string text = SetFileBytes(TextSetPath(title, setDirectory_));
  // Off until the answer comes, so a second click cannot publish the set twice. The callback turns
  // it on again before it looks at the result, and so after a failure too.
  publishButton_->setEnabled(false);
  OnClassThread(
      this, [file = classFile_, title, text] { return PublishAssignment(file, title, text); },
      [this, name](const std::string& problem) {
        publishButton_->setEnabled(true);
        if (!problem.empty()) {
          TellAboutClass(this, true,
                         QCoreApplication::translate("ClassWindow", "課題を出せませんでした: %1")
                             .arg(QString::fromStdString(problem)));
          return;
        }
        state_->setText(QCoreApplication::translate("ClassWindow", "「%1」を課題に出しました。").arg(name));
        refresh();
      });
}

}  // namespace vroomtap
