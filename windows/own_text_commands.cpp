#include "windows/own_text_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "windows/own_text_window.h"

namespace vroomtap {

void OpenOwnTextWindow(QWidget* owner, const RomajiTexts& romaji, NSpelling nSpelling,
                       const std::string& setDirectory) {
  OwnTextWindow window(romaji, nSpelling, owner, setDirectory);
  RunModal(window);
}

void FillOwnTextMenu(QMenu* menu, const std::string& setDirectory, const std::string& current,
                     const std::function<void(const std::string&)>& choose) {
  menu->clear();
  const std::vector<std::string> names = ListTextSets(setDirectory);
  if (names.empty()) {
    menu->addAction(QCoreApplication::translate("OwnTextCommands", "（設定 → 自分の文章... で作った文章がここに並びます）"))
        ->setEnabled(false);
    return;
  }
  for (const std::string& name : names) {
    QAction* action = menu->addAction(QString::fromStdString(name));
    action->setCheckable(true);
    action->setChecked(name == current);
    QObject::connect(action, &QAction::triggered, menu, [choose, name] { choose(name); });
  }
}

}  // namespace vroomtap
