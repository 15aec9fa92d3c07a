#include "windows/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "session/session.h"

namespace vroomtap {

LanguageMenu::LanguageMenu(Session& session, QWidget* parent) : QMenu(parent), session_(session) {
  setObjectName(QStringLiteral("languageMenu"));
  auto* choices = new QActionGroup(this);  // radio items
  // Each language is named in itself, so it can be found whatever the program speaks.
  japanese_ = addAction(QStringLiteral("日本語"));
  english_ = addAction(QStringLiteral("English"));
  system_ = addAction(QString());
  japanese_->setObjectName(QStringLiteral("japaneseLanguageAction"));
  english_->setObjectName(QStringLiteral("englishLanguageAction"));
  system_->setObjectName(QStringLiteral("systemLanguageAction"));
  for (auto [action, choice] :
       {std::pair{japanese_, LanguageChoice::Japanese}, std::pair{english_, LanguageChoice::English},
        std::pair{system_, LanguageChoice::System}}) {
    action->setCheckable(true);
    choices->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { session_.SetLanguageChoice(choice); });
  }
  connect(this, &QMenu::aboutToShow, this, &LanguageMenu::ShowChoice);
  Retranslate();
  ShowChoice();
}

void LanguageMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}

void LanguageMenu::Retranslate() {
  setTitle(tr("言語(&G)"));
  system_->setText(tr("システムに合わせる(&S)"));
}

void LanguageMenu::ShowChoice() {
  const LanguageChoice choice = session_.languageChoice();
  (choice == LanguageChoice::Japanese  ? japanese_
   : choice == LanguageChoice::English ? english_
                                       : system_)
      ->setChecked(true);
}

}  // namespace vroomtap
