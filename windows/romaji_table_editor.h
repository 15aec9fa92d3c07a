#pragma once
// The romaji table editor: the text typed for each of 120 kana, on two pages. It works
// on its own copy loaded from roma.dat and writes the whole table back when it closes.
// A box whose text the file could not give back unchanged keeps the window open,
// marked, and nothing is written until it is mended.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/romaji_table.h"
#include "romaji_editor/editor_texts.h"

class QLineEdit;

namespace Ui {
class RomajiTableEditor;
}

namespace vroomtap {

class RomajiTableEditor : public QDialog {
  Q_OBJECT

 public:
  explicit RomajiTableEditor(QWidget* owner = nullptr, const std::string& romajiPath = kRomajiFile);
  ~RomajiTableEditor() override;

  void showPreviousPage();  // 前ページ
  void finishEditing();     // 変更終了
  void showNextPage();      // 次ページ

  // Every way of closing (変更終了, the close box, Escape) ends here; the window stays
  // open while a box is refused.
  void done(int result) override;

 private:
  void FillEditorBoxes();
  // Reads the boxes and writes roma.dat unless some box is refused; returns the refused
  // entries, empty when the texts were stored.
  std::vector<int> StoreEditorBoxes();
  BoxBytes BoxBytesOf(int entry) const;
  void ShowRefused(const std::vector<int>& entries);
  void SetMarked(int entry, bool marked, BoxTextFault fault = BoxTextFault::kNone);
  void RecheckBox(int entry);
  void ShowPage(int page);

  std::unique_ptr<Ui::RomajiTableEditor> ui;
  std::string path_;
  RomajiTexts loaded_;
  RomajiTexts editorTexts;
  std::optional<RomajiTexts> saved_;  // what this window last wrote
  std::vector<QLineEdit*> boxes_;     // by entry
  std::vector<bool> marked_;          // by entry
};

}  // namespace vroomtap
