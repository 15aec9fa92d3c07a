// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/input_method_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "session/session.h"
#include "windows/radio_family.h"

namespace vroomtap {

std::vector<InputMethodRow> InputMethodRows(const Session&) {
  return {
      {InputMethodMenu::tr("ローマ字入力(&R)"), {InputMethod::Romaji, {}}, QStringLiteral("romajiInputAction")},
      {InputMethodMenu::tr("かな入力(&K)"), {InputMethod::Kana, {}}, QStringLiteral("kanaInputAction")},
  };
}

InputMethodMenu::InputMethodMenu(Session& session, QWidget* parent)
    : QMenu(parent), session_(session), choices_(new QActionGroup(this)) {
  setObjectName(QStringLiteral("inputMethodMenu"));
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
  for (QAction* action : choices_->actions()) delete action;
  const QString chosen = QString::fromStdString(InputMethodSettingName(session_.inputMethodChoice()));
  for (const InputMethodRow& row : InputMethodRows(session_)) {
    QAction* action = addAction(row.text);
    action->setObjectName(row.objectName);
    action->setCheckable(true);
    const QString name = QString::fromStdString(InputMethodSettingName(row.choice));
    action->setData(name);
    choices_->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice = row.choice] { session_.SetInputMethod(choice); });
  }
  ShowChosen(choices_, chosen);
}

}  // namespace vroomtap
