// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/romaji_table_editor.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fonts.h"
#include "session/session.h"
#include "platform/shift_jis.h"
#include "platform/window_placement.h"
#include "ui_romaji_table_editor.h"

namespace vroomtap {

namespace {

const QColor kPageColour(1, 131, 82);
const QColor kKanaColour(255, 255, 0);
const QColor kRefusedColour(255, 80, 80);
const QColor kUntypableColour(255, 200, 90);  // kept when saved, but no key types it
constexpr int kBoxTextMargin = 2;             // the text clear of the box's left edge

QString FaultText(BoxTextFault fault) {
  switch (fault) {
    case BoxTextFault::kNotShiftJis: return QCoreApplication::translate("RomajiTableEditor", "使えない文字があります");
    case BoxTextFault::kEmpty: return QCoreApplication::translate("RomajiTableEditor", "空欄です");
    case BoxTextFault::kWhiteSpace: return QCoreApplication::translate("RomajiTableEditor", "空白があります");
    case BoxTextFault::kTooLong: return QCoreApplication::translate("RomajiTableEditor", "19バイトを超えています");
    case BoxTextFault::kNone: break;
  }
  return {};
}

}  // namespace

RomajiTableEditor::RomajiTableEditor(Session& session, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::RomajiTableEditor>()),
      session_(session),
      marked_(kEditorBoxCount, false) {
  ui->setupUi(this);
  setFixedSize(723, 493);
  move(172, 103);
  KeepInsideScreen(*this);

  for (QWidget* page : {ui->secondPage, ui->firstPage}) SetBackground(page, kPageColour);
  for (QPushButton* button : {ui->previousPageButton, ui->finishButton, ui->nextPageButton}) {
    SetLettering(button, 16, Qt::black);
  }
  SetLettering(ui->refusalNote, 15, Qt::white);
  ui->refusalNote->hide();
  ui->finishButton->raise();

  // Each letter of a box is a key and must read as one. In the proportional face,
  // thickened into bold, the f's arm runs into the i after it and fi reads as a ligature,
  // and a box has no room to set its letters apart; the fixed-pitch face gives each letter
  // a cell of its own, as the keys under the item have.
  const QFont boxFont = GothicFont(16, true);
  for (const EditorBox& layout : EditorBoxes()) {
    auto* box = findChild<QLineEdit*>(QStringLiteral("romajiBox_%1").arg(layout.box));
    auto* kana = findChild<QLabel*>(QStringLiteral("kanaLabel_%1").arg(layout.box));
    if (!box || !kana) throw std::logic_error("romaji_table_editor.ui lacks a box or its label");
    box->setFont(boxFont);
    box->setTextMargins(kBoxTextMargin, 0, 0, 0);
    SetColour(box, QPalette::Text, Qt::black);
    SetLettering(kana, 16, kKanaColour);
    const int entry = static_cast<int>(boxes_.size());
    connect(box, &QLineEdit::textChanged, this, [this, entry] { RecheckBox(entry); });
    boxes_.push_back(box);
  }

  connect(ui->previousPageButton, &QPushButton::clicked, this, &RomajiTableEditor::showPreviousPage);
  connect(ui->finishButton, &QPushButton::clicked, this, &RomajiTableEditor::finishEditing);
  connect(ui->nextPageButton, &QPushButton::clicked, this, &RomajiTableEditor::showNextPage);

  // The session's table starts from the shipped one, so a missing or short file still
  // opens with every box filled.
  session_.ReloadRomajiTable();
  loaded_ = session_.romajiTexts();
  editorTexts = loaded_;
  FillEditorBoxes();
}

RomajiTableEditor::~RomajiTableEditor() {
  // Let go without a close (the owner went first): store once more. After a close this
  // finds the texts already written and writes nothing.
  StoreEditorBoxes();
}

void RomajiTableEditor::showPreviousPage() { ShowPage(1); }
void RomajiTableEditor::showNextPage() { ShowPage(2); }
void RomajiTableEditor::finishEditing() { accept(); }

void RomajiTableEditor::done(int result) {
  const std::vector<int> refused = StoreEditorBoxes();
  if (!refused.empty()) {
    ShowRefused(refused);
    return;
  }
  if (!saveStatus_ && !toldSaveFailure_) {
    ShowSaveFailure();
    return;
  }
  QDialog::done(result);
}

void RomajiTableEditor::FillEditorBoxes() {
  for (int entry = 0; entry < kEditorBoxCount; ++entry) {
    boxes_[entry]->setText(FromShiftJis(editorTexts[entry]));
    SetMarked(entry, false);
  }
}

std::vector<int> RomajiTableEditor::StoreEditorBoxes() {
  EditorBoxBytes bytes;
  for (int entry = 0; entry < kEditorBoxCount; ++entry) bytes[entry] = BoxBytesOf(entry);
  CollectedTexts collected = CollectEditorTexts(bytes, loaded_);
  if (!collected.refusedEntries.empty()) return collected.refusedEntries;
  editorTexts = std::move(collected.texts);
  if (saved_ != editorTexts) {
    saveStatus_ = session_.SaveRomajiTable(editorTexts);
    if (saveStatus_) saved_ = editorTexts;
  }
  return {};
}

void RomajiTableEditor::ShowSaveFailure() {
  toldSaveFailure_ = true;
  QLabel* note = ui->refusalNote;
  note->setText(tr("%1 を保存できません（%2）。原因を取り除いてから閉じてください。"
                   "このまま閉じても、変更は保存できるまで覚えておきます。")
                    .arg(QString::fromLatin1(kRomajiFile), QString::fromStdString(SaveReason(saveStatus_))));
  // Two lines if need be, growing upward from where the note's one line ends.
  note->setWordWrap(true);
  const int bottom = note->geometry().bottom();
  const int height = std::max(note->height(), note->heightForWidth(note->width()));
  note->setGeometry(note->x(), bottom + 1 - height, note->width(), height);
  note->show();
  ui->refusalNote->raise();
}

BoxBytes RomajiTableEditor::BoxBytesOf(int entry) const {
  const QString text = boxes_[entry]->text();
  // An untouched box gives back the very bytes it was loaded from, even bytes that have
  // no exact way back from their display text.
  if (text == FromShiftJis(loaded_[entry])) return loaded_[entry];
  std::string bytes;
  if (!ToShiftJis(text, bytes)) return std::nullopt;
  return bytes;
}

void RomajiTableEditor::ShowRefused(const std::vector<int>& entries) {
  for (int entry = 0; entry < kEditorBoxCount; ++entry) SetMarked(entry, false);
  for (int entry : entries) SetMarked(entry, true, CheckBoxText(BoxBytesOf(entry)));
  ui->refusalNote->setText(
      tr("赤い欄は保存できません（空・空白・19バイト超・使えない文字）。直してから閉じてください。"));
  ui->refusalNote->show();
  ui->refusalNote->raise();
  const int first = entries.front();
  ShowPage(EditorBoxes()[first].page);
  boxes_[first]->setFocus();
  boxes_[first]->selectAll();
}

void RomajiTableEditor::SetMarked(int entry, bool marked, BoxTextFault fault) {
  marked_[entry] = marked;
  QLineEdit* box = boxes_[entry];
  // A text that can be stored but not typed is saved as it is, and shown for what it is.
  const BoxBytes bytes = marked ? std::nullopt : BoxBytesOf(entry);
  const bool untypable = bytes && !IsTypableRomaji(*bytes);
  SetColour(box, QPalette::Base, marked ? kRefusedColour : untypable ? kUntypableColour : QColor(Qt::white));
  box->setToolTip(marked      ? FaultText(fault)
                  : untypable ? tr("キーで打てない文字があります。この項目は打てません")
                              : QString());
}

void RomajiTableEditor::RecheckBox(int entry) {
  // A refused box is looked at again while typing: the mark goes as soon as it is mended.
  if (!marked_[entry]) {
    SetMarked(entry, false);
    return;
  }
  const BoxTextFault fault = CheckBoxText(BoxBytesOf(entry));
  SetMarked(entry, fault != BoxTextFault::kNone, fault);
  if (std::none_of(marked_.begin(), marked_.end(), [](bool m) { return m; })) {
    ui->refusalNote->hide();
  }
}

// The first page lies over the second: hiding it shows the second.
void RomajiTableEditor::ShowPage(int page) { ui->firstPage->setVisible(page == 1); }

}  // namespace vroomtap
