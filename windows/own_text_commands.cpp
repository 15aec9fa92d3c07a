/*
 * Connects practice with the user's saved texts: it opens the window that makes them, lists them
 * in a menu and loads one for a run. A set is known by its name throughout, from the menu action
 * to the file that is read.
 */
#include "windows/own_text_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "windows/own_text_window.h"

namespace vroomtap {
namespace {

void Tell(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace

void OpenOwnTextWindow(QWidget* owner, const RomajiTexts& romaji, NSpelling nSpelling) {
  OwnTextWindow window(romaji, nSpelling, owner);
  RunModal(window);
}

void FillOwnTextMenu(QMenu* menu, const std::string& current, const std::function<void(const std::string&)>& choose) {
  // clear also deletes the actions the menu owns, and their connections with them, so the menu can
  // be refilled any number of times.
  menu->clear();
  const std::vector<std::string> names = ListTextSets();
  if (names.empty()) {
    menu->addAction(QCoreApplication::translate("OwnTextCommands", "（設定 → 自分の文章... で作った文章がここに並びます）"))
        ->setEnabled(false);
    return;
  }
  for (const std::string& name : names) {
    QAction* action = menu->addAction(QString::fromStdString(name));
    action->setCheckable(true);
    action->setChecked(name == current);
    // Both are captured by value, because the references choose and name are gone by the time an
    // action is triggered.
    QObject::connect(action, &QAction::triggered, menu, [choose, name] { choose(name); });
  }
}

std::optional<std::vector<WordRecord>> OwnTextLoader::LoadForRun(QWidget* owner, const std::string& name,
                                                                 const RomajiTexts& romaji) {
  LoadedTextSet set = LoadTextSet(name, romaji);
  const QString shownName = QString::fromStdString(name);
  // The lack of items decides, not set.opened: a file that opens but yields nothing to type also
  // ends here, and only the message differs.
  if (set.items.empty()) {
    Tell(owner, QMessageBox::Warning,
         (set.opened ? QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」には練習できる項目がありません（%2）。")
                     : QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」を読めません（%2）。"))
             .arg(shownName, QString::fromStdString(TextSetPath(name))));
    return std::nullopt;
  }
  // insert gives true only when the name is new, which limits the notice to one per set. The count
  // is tested first, so a set without skipped lines is not recorded and can still be announced
  // later.
  if (set.skipped > 0 && toldSkipped_.insert(name).second) {
    Tell(owner, QMessageBox::Information,
         QCoreApplication::translate("OwnTextCommands",
                                     "自分の文章「%1」の %2 行は項目として読めないため使いません。残りの %3 項目で練習します。")
             .arg(shownName)
             .arg(set.skipped)
             .arg(set.items.size()));
  }
  // items is a member of a local, so without the move it would be copied into the optional.
  return std::move(set.items);
}

}  // namespace vroomtap
