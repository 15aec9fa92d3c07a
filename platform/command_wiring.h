// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu items and buttons wired to a window's handlers from one table each; a button and
// the menu item it mirrors share one handler.

#include <initializer_list>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>

namespace vroomtap {

template <typename Window>
using Handler = void (Window::*)();

template <typename Window>
void WireMenuItems(Window* window, std::initializer_list<std::pair<QAction*, Handler<Window>>> items) {
  for (const auto& [item, handler] : items) {
    QObject::connect(item, &QAction::triggered, window, [window, handler = handler] { (window->*handler)(); });
  }
}

template <typename Window>
void WireButtons(Window* window, std::initializer_list<std::pair<QAbstractButton*, Handler<Window>>> buttons) {
  for (const auto& [button, handler] : buttons) {
    QObject::connect(button, &QAbstractButton::clicked, window, [window, handler = handler] { (window->*handler)(); });
  }
}

// Return, Enter and Space trigger the START item while it is enabled (between runs); a
// button with the focus keeps them (BitmapButton).
inline void SetStartKeys(QAction* start) {
  start->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Space)});
}

}  // namespace vroomtap
