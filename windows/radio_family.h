// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A family of radio menu items, each holding the value it chooses as its data: choosing
// one hands its value on, and the family shows a value chosen by checking its item.
// Adding a value is one row where the family is made.

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QVariant>

namespace vroomtap {

template <typename Value>
QVariant RadioData(Value value) {
  if constexpr (std::is_enum_v<Value>) {
    return QVariant(static_cast<int>(value));
  } else {
    return QVariant(value);
  }
}

template <typename Value>
QActionGroup* MakeRadioFamily(QObject* owner, std::initializer_list<std::pair<QAction*, Value>> items,
                              std::function<void(Value)> chosen) {
  auto* family = new QActionGroup(owner);
  for (const auto& [action, value] : items) {
    action->setCheckable(true);
    action->setData(RadioData(value));
    family->addAction(action);
    if (chosen) QObject::connect(action, &QAction::triggered, owner, [chosen, value = value] { chosen(value); });
  }
  return family;
}

// Checks the item of value; none when no item holds it.
template <typename Value>
void ShowChosen(QActionGroup* family, Value value) {
  const QVariant data = RadioData(value);
  for (QAction* action : family->actions()) action->setChecked(action->data() == data);
}

}  // namespace vroomtap
