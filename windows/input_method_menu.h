// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 設定 → 入力方式 / Options → Input method, in both main windows: ローマ字入力, かな入力,
// one row for each way of typing InputMethodRows() names. A choice is kept in
// settings.ini and counts from the next START.

#include <QMenu>
#include <QString>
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

// The menu's rows, in order: romaji, kana, then any others the session offers.
std::vector<InputMethodRow> InputMethodRows(const Session& session);

class InputMethodMenu : public QMenu {
  Q_OBJECT

 public:
  InputMethodMenu(Session& session, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Fill();  // the rows again, from InputMethodRows, the choice checked

  Session& session_;
  QActionGroup* choices_;  // each item's data the choice's name in settings.ini
};

}  // namespace vroomtap
