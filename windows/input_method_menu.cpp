// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/input_method_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "core/romaji_table_folder.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "windows/radio_family.h"

namespace vroomtap {

// Lists the ways of typing and keeps a checkable menu in step with the session's choice. The rows
// start with the two built-in ways, followed by one for each imported table. Fill turns them into
// actions at construction, before each showing, on a language change and after an import. A
// triggered row goes to Choose, which hands it to the session only if an imported table can still
// be read, and a successful import goes through Choose too.
std::vector<InputMethodRow> InputMethodRows(const Session& session) {
  std::vector<InputMethodRow> rows{
      {InputMethodMenu::tr("ローマ字入力(&R)"), {InputMethod::Romaji, {}}, QStringLiteral("romajiInputAction")},
      {InputMethodMenu::tr("かな入力(&K)"), {InputMethod::Kana, {}}, QStringLiteral("kanaInputAction")},
  };
  for (const std::string& name : session.romajiTables().Names()) {
    QString shown = QString::fromStdString(name);
    // A single "&" in menu text marks a shortcut letter, so a table named A&B is written A&&B to
    // show as A&B. The choice and the object name keep the plain name.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    rows.push_back({InputMethodMenu::tr("ローマ字表: %1").arg(shown),
                    {InputMethod::ImportedTable, name},
                    QStringLiteral("romajiTableAction:") + QString::fromStdString(name)});
  }
  return rows;
}

InputMethodMenu::InputMethodMenu(Session& session, QWidget* parent)
    : QMenu(parent),
      session_(session),
      choices_(new QActionGroup(this)),
      separator_(new QAction(this)),
      importAction_(new QAction(this)) {
  separator_->setSeparator(true);
  // The separator has to be in the menu before the first Fill, which inserts the rows in front of
  // it.
  addAction(separator_);
  addAction(importAction_);
  setObjectName(QStringLiteral("inputMethodMenu"));
  askTableFile = [this] {
    return QFileDialog::getOpenFileName(parentWidget(), tr("ローマ字表を取り込む"), QString(),
                                        tr("ローマ字表 (*.tsv *.txt);;すべてのファイル (*)"));
  };
  importAction_->setObjectName(QStringLiteral("importRomajiTableAction"));
  connect(importAction_, &QAction::triggered, this, &InputMethodMenu::ImportTable);
  // Another window may have chosen, or added a way of typing, since this one last showed.
  connect(this, &QMenu::aboutToShow, this, &InputMethodMenu::Fill);
  Fill();
}

void InputMethodMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Fill();
  QMenu::changeEvent(event);
}

void InputMethodMenu::Fill() {
  setTitle(tr("入力方式(&I)"));
  // Deleting an action also takes it out of the menu and the group, and actions() returns a list
  // of its own, so the loop is not disturbed. The import action is not in the group, so
  // ImportTable can call Fill while that action's signal is still being handled.
  for (QAction* action : choices_->actions()) delete action;
  // The way of typing in use: a chosen table the session does not hold types romaji.
  const InputMethodChoice& choice = session_.inputMethodChoice();
  const QString chosen = QString::fromStdString(
      InputMethodSettingName(session_.inputMethod() == choice.method ? choice : InputMethodChoice{}));
  for (const InputMethodRow& row : InputMethodRows(session_)) {
    auto* action = new QAction(row.text, this);
    insertAction(separator_, action);
    action->setObjectName(row.objectName);
    action->setCheckable(true);
    const QString name = QString::fromStdString(InputMethodSettingName(row.choice));
    action->setData(name);
    choices_->addAction(action);
    // The choice is captured by value because the row is gone once the loop ends.
    connect(action, &QAction::triggered, this, [this, choice = row.choice] { Choose(choice); });
  }
  ShowChosen(choices_, chosen);
  importAction_->setText(tr("ローマ字表を取り込む(&T)..."));
}

// A table that no longer reads is not chosen: the user is told why, and the choice stays.
void InputMethodMenu::Choose(const InputMethodChoice& choice) {
  if (choice.method == InputMethod::ImportedTable &&
      session_.romajiTables().Table(choice.tableName, session_.romajiTexts()) == nullptr) {
    Tell(QString::fromStdString(session_.romajiTables().problem()), true);
    // The click has already checked the refused row, so the check goes back to the choice the
    // session still holds.
    ShowChosen(choices_, QString::fromStdString(InputMethodSettingName(session_.inputMethodChoice())));
    return;
  }
  session_.SetInputMethod(choice);
}

// The table read is kept under its name and chosen at once; what it cannot type is told.
void InputMethodMenu::ImportTable() {
  const QString chosen = askTableFile();
  if (chosen.isEmpty()) return;
  const RomajiTableImport import = session_.romajiTables().Import(chosen.toStdString(), session_.romajiTexts());
  if (!import.Ok()) {
    Tell(QString::fromStdString(RomajiTableImportProblem(import, chosen.toStdString())), true);
    return;
  }
  // Choose comes before Fill, so the rebuilt rows include the new table and the check reflects
  // what the session accepted.
  Choose({InputMethod::ImportedTable, import.name});
  Fill();
  QString told = tr("ローマ字表「%1」を取り込みました。").arg(QString::fromStdString(import.name));
  if (const std::string cannot = CannotTypeNotice(import.cannotType); !cannot.empty()) {
    told += QLatin1Char('\n') + QString::fromStdString(cannot);
  }
  // A table with nothing in cannotType is reported as information, otherwise the same box becomes
  // a warning.
  Tell(told, !import.cannotType.empty());
}

void InputMethodMenu::Tell(const QString& text, bool warning) {
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                  text, QMessageBox::Ok, parentWidget());
  RunModal(box);
}

}  // namespace vroomtap
