#include "windows/romaji_table_editor.h"

#include <algorithm>
#include <stdexcept>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/shift_jis.h"
#include "ui_romaji_table_editor.h"

namespace vroomtap {

namespace {

const QColor kPageColour(1, 131, 82);
const QColor kKanaColour(255, 255, 0);
const QColor kRefusedColour(255, 80, 80);

QString FaultText(BoxTextFault fault) {
  switch (fault) {
    case BoxTextFault::kNotShiftJis: return QStringLiteral("使えない文字があります");
    case BoxTextFault::kEmpty: return QStringLiteral("空欄です");
    case BoxTextFault::kWhiteSpace: return QStringLiteral("空白があります");
    case BoxTextFault::kTooLong: return QStringLiteral("19バイトを超えています");
    case BoxTextFault::kNone: break;
  }
  return {};
}

}  // namespace

RomajiTableEditor::RomajiTableEditor(QWidget* owner, const std::string& romajiPath)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::RomajiTableEditor>()),
      path_(romajiPath),
      marked_(kEditorBoxCount, false) {
  ui->setupUi(this);
  setFixedSize(723, 493);
  move(172, 103);

  for (QWidget* page : {ui->secondPage, ui->firstPage}) SetBackground(page, kPageColour);
  for (QPushButton* button : {ui->previousPageButton, ui->finishButton, ui->nextPageButton}) {
    SetLettering(button, 16, Qt::black);
  }
  SetLettering(ui->refusalNote, 15, Qt::white);
  ui->refusalNote->hide();
  ui->finishButton->raise();

  for (const EditorBox& layout : EditorBoxes()) {
    auto* box = findChild<QLineEdit*>(QStringLiteral("romajiBox_%1").arg(layout.box));
    auto* kana = findChild<QLabel*>(QStringLiteral("kanaLabel_%1").arg(layout.box));
    if (!box || !kana) throw std::logic_error("romaji_table_editor.ui lacks a box or its label");
    box->setFont(PGothicFont(kPanelCaptionPx, true));
    SetColour(box, QPalette::Text, Qt::black);
    SetLettering(kana, 16, kKanaColour);
    const int entry = static_cast<int>(boxes_.size());
    connect(box, &QLineEdit::textChanged, this, [this, entry] { RecheckBox(entry); });
    boxes_.push_back(box);
  }

  connect(ui->previousPageButton, &QPushButton::clicked, this,
          &RomajiTableEditor::showPreviousPage);
  connect(ui->finishButton, &QPushButton::clicked, this, &RomajiTableEditor::finishEditing);
  connect(ui->nextPageButton, &QPushButton::clicked, this, &RomajiTableEditor::showNextPage);

  // From the shipped table, so a missing or short file still opens with every box filled.
  RomajiTable table = DefaultRomajiTable();
  LoadRomajiTable(table, path_);
  loaded_ = RomajiTextsOf(table);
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
  QDialog::done(result);
}

void RomajiTableEditor::FillEditorBoxes() {
  for (int entry = 0; entry < kEditorBoxCount; ++entry) {
    boxes_[entry]->setText(FromShiftJis(editorTexts[entry]));
  }
}

std::vector<int> RomajiTableEditor::StoreEditorBoxes() {
  EditorBoxBytes bytes;
  for (int entry = 0; entry < kEditorBoxCount; ++entry) bytes[entry] = BoxBytesOf(entry);
  CollectedTexts collected = CollectEditorTexts(bytes, loaded_);
  if (!collected.refusedEntries.empty()) return collected.refusedEntries;
  editorTexts = std::move(collected.texts);
  // A failed write leaves the previous file whole, and is not reported.
  if (saved_ != editorTexts && SaveRomajiTable(editorTexts, path_)) saved_ = editorTexts;
  return {};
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
  ui->refusalNote->setText(QStringLiteral(
      "赤い欄は保存できません（空・空白・19バイト超・使えない文字）。直してから閉じてください。"));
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
  SetColour(box, QPalette::Base, marked ? kRefusedColour : QColor(Qt::white));
  box->setToolTip(marked ? FaultText(fault) : QString());
}

void RomajiTableEditor::RecheckBox(int entry) {
  // Only a marked box is looked at while typing: the mark goes as soon as it is mended.
  if (!marked_[entry]) return;
  const BoxTextFault fault = CheckBoxText(BoxBytesOf(entry));
  SetMarked(entry, fault != BoxTextFault::kNone, fault);
  if (std::none_of(marked_.begin(), marked_.end(), [](bool m) { return m; })) {
    ui->refusalNote->hide();
  }
}

// The first page lies over the second: hiding it shows the second.
void RomajiTableEditor::ShowPage(int page) { ui->firstPage->setVisible(page == 1); }

}  // namespace vroomtap
