// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/content_strip.h"

#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>

#include "platform/keys.h"

namespace vroomtap {

namespace {
// Wraps a window's central widget in a column that further strips can join. The object name marks
// a wrapper already made, so ContentStrip returns the same layout on later calls instead of
// wrapping twice.
constexpr const char* kStripName = "contentStrip";
}

QVBoxLayout& ContentStrip(QMainWindow& window) {
  QWidget* central = window.centralWidget();
  if (central && central->objectName() == QLatin1String(kStripName)) {
    return *static_cast<QVBoxLayout*>(central->layout());
  }
  auto* strip = new QWidget(&window);
  strip->setObjectName(QLatin1String(kStripName));
  auto* layout = new QVBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Taken out first, since setCentralWidget deletes the widget it replaces.
  QWidget* content = window.takeCentralWidget();
  layout->addWidget(content);
  window.setCentralWidget(strip);
  DisableInputMethod(strip);
  content->setFocus();
  return *layout;
}

void FitContentStrip(QMainWindow& window) {
  // The inner layout goes first, so the window's layout works from its new size.
  window.centralWidget()->layout()->activate();
  window.layout()->activate();
}

}  // namespace vroomtap
