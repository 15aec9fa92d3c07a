// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The romaji table editor: the text typed for each of 120 kana, on two pages. It works
// on its own copy of the session's table and writes the whole table back to roma.dat
// when it closes. A box whose text the file could not give back unchanged keeps the
// window open, marked, and nothing is written until it is mended. A table that cannot
// be written keeps the window open once, with the edits, saying why; closed again, the
// session keeps the edits for the next save.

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

class Session;

class RomajiTableEditor : public QDialog {
  Q_OBJECT

 public:
  explicit RomajiTableEditor(Session& session, QWidget* owner = nullptr);
  ~RomajiTableEditor() override;

  void showPreviousPage();  // 前ページ
  void finishEditing();     // 変更終了
  void showNextPage();      // 次ページ

  // Every way of closing (変更終了, the close box, Escape) ends here; the window stays
  // open while a box is refused, and the first time the table cannot be written.
  void done(int result) override;

 private:
  void FillEditorBoxes();
  // Reads the boxes and writes roma.dat unless some box is refused; returns the refused
  // entries, empty when the texts were stored (or kept by the session when the file
  // could not be written: see saveStatus_).
  std::vector<int> StoreEditorBoxes();
  void ShowSaveFailure();
  BoxBytes BoxBytesOf(int entry) const;
  void ShowRefused(const std::vector<int>& entries);
  void SetMarked(int entry, bool marked, BoxTextFault fault = BoxTextFault::kNone);
  void RecheckBox(int entry);
  void ShowPage(int page);

  std::unique_ptr<Ui::RomajiTableEditor> ui;
  Session& session_;
  KanaKeyTable loaded_;
  KanaKeyTable editorTexts;
  std::optional<KanaKeyTable> saved_;  // what this window last wrote
  SaveStatus saveStatus_;              // of its last write
  bool toldSaveFailure_ = false;
  std::vector<QLineEdit*> boxes_;  // by entry
  std::vector<bool> marked_;       // by entry
};

}  // namespace vroomtap
