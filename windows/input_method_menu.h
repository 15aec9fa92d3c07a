// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 設定 → 入力方式 / Options → Input method, in both main windows: ローマ字入力, かな入力,
// one row for each way of typing InputMethodRows() names. A choice is kept in
// settings.ini and counts from the next START. Below them ローマ字表を取り込む… imports an
// input method's romaji table, which then has a row of its own.

#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

#include "core/input_method.h"

class QActionGroup;

namespace vroomtap {

class Session;

struct InputMethodRow {
  QString text;  // as the menu shows it, translated
  InputMethodChoice choice;
  QString objectName;
};

// The menu's rows, in order: romaji, kana, AZIK, then each table the profile imported.
std::vector<InputMethodRow> InputMethodRows(const Session& session);

class InputMethodMenu : public QMenu {
  Q_OBJECT

 public:
  InputMethodMenu(Session& session, QWidget* parent);

  // The file to import a romaji table from; empty when none was chosen. A file dialog
  // unless a test puts another in.
  std::function<QString()> askTableFile;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Fill();  // the rows again, from InputMethodRows, the choice checked
  void Choose(const InputMethodChoice& choice);
  void ImportTable();
  void Tell(const QString& text, bool warning);

  Session& session_;
  QActionGroup* choices_;  // each item's data the choice's name in settings.ini
  QAction* separator_;     // the rows' and the import's, kept across Fill as the import is
  QAction* importAction_;
};

}  // namespace vroomtap
