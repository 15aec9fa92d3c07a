// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 設定 → 自分の文章…: the user's own text (pasted or from a file) made into a set of items
// to practise. The import runs a few sentences at a time from the event loop, so the
// window stays responsive and shows its progress; any reading can be corrected in the
// table, and the keys follow at once. A correction outlives a new reading of the text; a
// set file opened is read as the set it is; closing with work not saved asks first.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "own_text/text_import.h"

class QTimer;
class QTableWidgetItem;

namespace Ui {
class OwnTextWindow;
}

namespace vroomtap {

class MecabAnalyzer;

class OwnTextWindow : public QDialog {
  Q_OBJECT

 public:
  // The keys shown are those of romaji at nSpelling, as a run would type them. A set is
  // saved in texts/ of setDirectory (the profile's; "" for the working directory).
  OwnTextWindow(const KanaKeyTable& romaji, NSpelling nSpelling, QWidget* parent = nullptr,
                std::string setDirectory = {});
  ~OwnTextWindow() override;

  // Asks which file to open; a test answers it. Empty: the user cancelled.
  std::function<QString()> askFileToOpen;

  // Asks the new name of a saved set (its present name given); a test answers it. Empty:
  // the user cancelled.
  std::function<QString(const QString&)> askNewSetName;

  // Asks where to split an item: the item's text given, the part before the split
  // answered. Empty: the user cancelled.
  std::function<QString(const QString&)> askSplitText;

  void openFile();
  void splitItem(int row);  // the item in two where askSplitText says, each read again
  void openSavedSet();      // the set chosen in the list of saved sets
  void renameSavedSet();
  void deleteSavedSet();
  void readText();    // starts the import of what the text box holds
  void importStep();  // a few sentences more; the timer calls it until all are read
  void save();
  bool importing() const;
  void reject() override;  // asks first when there is work not saved

  const std::vector<OwnTextItem>& items() const { return items_; }
  QTimer* importTimer = nullptr;

 private:
  void StartImport(const std::string& text);
  void ShowSet(const std::string& text);
  bool MayLeaveWork();  // false: the user wants to stay with the work not saved
  void ListSavedSets(const QString& chosen = QString());
  QString ChosenSet() const;
  void ClearItems();
  void ShowNewItems(size_t first);
  void ShowItem(int row);
  void FillCell(QTableWidgetItem& cell, int column, const OwnTextItem& item) const;
  void Count(const OwnTextItem& item, int step);
  void ShowCounts();
  void ReadingEdited(QTableWidgetItem* cell);
  void ShowMessage(const QString& text);

  std::unique_ptr<Ui::OwnTextWindow> ui;
  const KanaKeyTable& romaji_;
  const NSpelling nSpelling_;
  const std::string setDirectory_;
  QString dictionaryProblem_;
  // The dictionary (tens of megabytes) is loaded for an import and let go when it ends;
  // a corrected reading needs only the importer.
  std::unique_ptr<MecabAnalyzer> analyzer_;
  std::optional<TextImporter> importer_;
  std::vector<std::string> sentences_;
  size_t nextSentence_ = 0;
  std::vector<OwnTextItem> items_;
  int marked_ = 0, leftOut_ = 0;  // of items_, kept as they change
  bool filling_ = false;          // the table is being filled, not edited by the user
  // The readings the user typed, by item text, given again when the text is read again.
  std::map<std::string, std::string> corrections_;
  bool unsaved_ = false;  // items made or corrected since the last save
};

}  // namespace vroomtap
