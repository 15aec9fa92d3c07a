// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/practice_controls.h"

#include <utility>

#include <QAction>
#include <QMenu>

#include "platform/bitmap_button.h"
#include "ui_practice_window.h"

namespace vroomtap {

// Carries the control states over to the form by pairing each control with its flag in a table and
// then running through the table. Both true and false are written on each call, so the result does
// not depend on what was enabled before. A new menu item or button follows the states only once it
// has a row here.
void EnableControls(Ui::PracticeWindow& ui, const ControlStates& c) {
  // A menu is switched through its menuAction(), the entry that opens it, which lets whole menus
  // and single items share one table.
  const std::pair<QAction*, bool> items[] = {
      {ui.startAction, c.startItemEnabled},
      {ui.abortAction, c.abortEnabled},
      {ui.pauseAction, c.pauseEnabled},
      {ui.quitAction, c.quitEnabled},
      {ui.helpMenu->menuAction(), c.helpMenuEnabled},
      {ui.playModeMenu->menuAction(), c.playModeMenuEnabled},
      {ui.settingsMenu->menuAction(), c.settingsMenuEnabled},
      {ui.viewMenu->menuAction(), c.settingsMenuEnabled},  // the guide is a setting too
      {ui.practiceLevelMenu->menuAction(), c.levelMenuEnabled},
      {ui.recordsMenu->menuAction(), c.recordsMenuEnabled},
      {ui.clearPastResultsAction, c.clearPastResultsEnabled},
      {ui.clearRankingsAction, c.clearRankingsEnabled},
  };
  for (const auto& [item, enabled] : items) item->setEnabled(enabled);
  // The buttons need a table of their own, as QAction and widgets have no common base with
  // setEnabled.
  const std::pair<BitmapButton*, bool> buttons[] = {
      {ui.startButton, c.startButtonEnabled},
      {ui.wordLevelButton, c.wordLevelButtonEnabled},
      {ui.shortSentenceLevelButton, c.shortSentenceLevelButtonEnabled},
      {ui.sentenceLevelButton, c.sentenceLevelButtonEnabled},
      {ui.gameButton, c.gameButtonEnabled},
      {ui.comprehensiveButton, c.comprehensiveButtonEnabled},
      {ui.lessonButton, c.lessonButtonEnabled},
  };
  for (const auto& [button, enabled] : buttons) button->setEnabled(enabled);
  ui.comprehensiveButton->setLit(c.comprehensiveButtonLit);
}

}  // namespace vroomtap
