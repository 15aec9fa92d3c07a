// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "session/session.h"
#include "windows/radio_family.h"

namespace vroomtap {

// The two language names are fixed text, while the third item is made without text and gets it
// from Retranslate, which must therefore run before the menu is shown.
LanguageMenu::LanguageMenu(Session& session, QWidget* parent) : QMenu(parent), session_(session) {
  setObjectName(QStringLiteral("languageMenu"));
  // Each language is named in itself, so it can be found whatever the program speaks.
  japanese_ = addAction(QStringLiteral("日本語"));
  english_ = addAction(QStringLiteral("English"));
  system_ = addAction(QString());
  japanese_->setObjectName(QStringLiteral("japaneseLanguageAction"));
  english_->setObjectName(QStringLiteral("englishLanguageAction"));
  system_->setObjectName(QStringLiteral("systemLanguageAction"));
  choices_ = MakeRadioFamily<LanguageChoice>(
      this,
      {{japanese_, LanguageChoice::Japanese}, {english_, LanguageChoice::English}, {system_, LanguageChoice::System}},
      [this](LanguageChoice choice) { session_.SetLanguageChoice(choice); });
  // The choice is read from the session again each time the menu opens, since it can have been
  // changed elsewhere, for instance from another window's menu.
  connect(this, &QMenu::aboutToShow, this, &LanguageMenu::ShowChoice);
  Retranslate();
  ShowChoice();
}

// Qt sends LanguageChange when a translator is installed or removed, so the title and the system
// item change language while the program runs. The base class still gets the event.
void LanguageMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}

void LanguageMenu::Retranslate() {
  setTitle(tr("言語(&G)"));
  system_->setText(tr("システムに合わせる(&S)"));
}

void LanguageMenu::ShowChoice() { ShowChosen(choices_, session_.languageChoice()); }

}  // namespace vroomtap
