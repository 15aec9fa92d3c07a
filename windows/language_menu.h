// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 表示 → 言語 / View → Language, in both main windows: 日本語, English, or the system's
// language. A choice is kept in settings.ini and spoken at once.

#include <QMenu>

#include "core/display_language.h"

class QAction;
class QActionGroup;

namespace vroomtap {

class Session;

class LanguageMenu : public QMenu {
  Q_OBJECT

 public:
  LanguageMenu(Session& session, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  void ShowChoice();

  Session& session_;
  QAction* japanese_;
  QAction* english_;
  QAction* system_;
  QActionGroup* choices_;  // each item's data the choice it makes
};

}  // namespace vroomtap
