// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/own_text_commands.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "own_text/set_order.h"
#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "windows/own_text_window.h"

namespace vroomtap {

// Returns only when the window is closed, so the references to romaji and setDirectory need to
// last no longer than this call.
void OpenOwnTextWindow(QWidget* owner, const KanaKeyTable& romaji, NSpelling nSpelling,
                       const std::string& setDirectory) {
  OwnTextWindow window(romaji, nSpelling, owner, setDirectory);
  RunModal(window);
}

namespace {

// Whether the chosen set is typed in the order of its text, from where the last run
// stopped, or drawn at random; kept beside the set.
void AddOrderChoice(QMenu* menu, const std::string& setDirectory, const std::string& current) {
  menu->addSeparator();
  QAction* action = menu->addAction(QCoreApplication::translate("OwnTextCommands", "文章の順に出題（前回の続きから）"));
  action->setCheckable(true);
  const SetOrder order = LoadSetOrder(current, setDirectory);
  // Checked before the signal is connected, so showing the stored order does not write it back.
  action->setChecked(order.inOrder);
  QWidget* owner = menu->parentWidget();
  // The strings are captured by value, because the parameters are references that may be gone when
  // the user clicks.
  QObject::connect(action, &QAction::toggled, menu, [owner, setDirectory, current](bool inOrder) {
    // The order is loaded again at the click and only inOrder is changed, so whatever else is kept
    // with it, such as how far a run has come since the menu was filled, is not overwritten with
    // old values.
    SetOrder changed = LoadSetOrder(current, setDirectory);
    changed.inOrder = inOrder;
    std::string problem;
    if (!SaveSetOrder(current, changed, problem, setDirectory)) {
      QMessageBox::warning(owner, QApplication::applicationName(), QString::fromStdString(problem));
    }
  });
}

}  // namespace

// Can be called again on the same menu: clearing it first removes the actions of the last filling
// together with their connections, so nothing is listed or called twice.
void FillOwnTextMenu(QMenu* menu, const std::string& setDirectory, const std::string& current,
                     const std::function<void(const std::string&)>& choose) {
  menu->clear();
  const std::vector<std::string> names = ListTextSets(setDirectory);
  if (names.empty()) {
    // With no sets the menu holds one disabled line telling where sets are made, so it never opens
    // empty.
    menu->addAction(
            QCoreApplication::translate("OwnTextCommands", "（設定 → 自分の文章... で作った文章がここに並びます）"))
        ->setEnabled(false);
    return;
  }
  for (const std::string& name : names) {
    QAction* action = menu->addAction(QString::fromStdString(name));
    action->setCheckable(true);
    action->setChecked(name == current);
    // Both choose and name are copied into the handler, which outlives this call and the list of
    // names.
    QObject::connect(action, &QAction::triggered, menu, [choose, name] { choose(name); });
  }
  // The current name can belong to a set that is no longer there; the order choice is offered only
  // when the set is in the list.
  if (std::find(names.begin(), names.end(), current) != names.end()) AddOrderChoice(menu, setDirectory, current);
}

}  // namespace vroomtap
