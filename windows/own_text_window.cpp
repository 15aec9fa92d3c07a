// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/own_text_window.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "own_text/mecab_analyzer.h"
#include "own_text/text_input.h"
#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "ui_own_text_window.h"

namespace vroomtap {
namespace {

// How long a step reads sentences: keys and clicks go through between the steps of a
// long import, and the window is drawn once a step, not once for every few sentences
// (drawn that often, the drawing took ten times as long as the reading).
constexpr qint64 kStepMs = 25;

// The values are the table's column numbers, and the loops that fill a row run from TextColumn to
// NoteColumn, so a new column has to lie between these two or move the end.
enum Column { TextColumn, ReadingColumn, KeysColumn, NoteColumn };

const QColor kLeftOutColour(255, 205, 205);
const QColor kNoteColour(255, 245, 190);

// On failure the result is null and problem tells why. In every case problem is overwritten with
// what Open reported.
std::unique_ptr<MecabAnalyzer> OpenAnalyzer(QString& problem) {
  std::string text;
  std::unique_ptr<MecabAnalyzer> analyzer = MecabAnalyzer::Open(kIpaDictionaryDir, FindOwnWordDictionary(), text);
  problem = QString::fromStdString(text);
  return analyzer;
}

// Only checks for the dictionary without opening it, so the window can tell the user at once and
// leave the loading to the first import.
QString DictionaryProblem() {
  std::string problem;
  return MecabAnalyzer::DictionaryPresent(kIpaDictionaryDir, problem) ? QString() : QString::fromStdString(problem);
}

}  // namespace

// Starts with an importer that has no analyzer, which is enough for opening saved sets and
// correcting readings; the dictionary is loaded only while sentences are being read. The dialogs
// the window asks questions with are held in function members, and an empty answer from any of
// them means the user gave up.
OwnTextWindow::OwnTextWindow(const KanaKeyTable& romaji, NSpelling nSpelling, QWidget* parent, std::string setDirectory)
    : QDialog(parent),
      ui(std::make_unique<Ui::OwnTextWindow>()),
      romaji_(romaji),
      nSpelling_(nSpelling),
      setDirectory_(std::move(setDirectory)),
      dictionaryProblem_(DictionaryProblem()),
      importer_(std::in_place, nullptr, romaji_, nSpelling) {
  ui->setupUi(this);
  ui->itemTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  ui->itemTable->setColumnWidth(TextColumn, 300);
  ui->itemTable->setColumnWidth(ReadingColumn, 260);
  ui->itemTable->setColumnWidth(KeysColumn, 200);
  ui->itemTable->horizontalHeader()->setStretchLastSection(true);
  ui->progressBar->setVisible(false);
  ui->saveButton->setEnabled(false);
  askFileToOpen = [this] {
    return QFileDialog::getOpenFileName(this, tr("文章のファイルを開く"), QString(),
                                        tr("文章 (*.txt *.text);;すべてのファイル (*)"));
  };
  askNewSetName = [this](const QString& name) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(windowTitle());
    dialog.setLabelText(tr("「%1」の新しい名前").arg(name));
    dialog.setTextValue(name);
    return RunModal(dialog) == QDialog::Accepted ? dialog.textValue().trimmed() : QString();
  };
  askSplitText = [this](const QString& text) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(windowTitle());
    dialog.setLabelText(tr("分けたいところから後を消してください。残した文章が一つ目の項目になります。"));
    dialog.setTextValue(text);
    return RunModal(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
  };
  importTimer = new QTimer(this);
  importTimer->setObjectName(QStringLiteral("importTimer"));
  // A timer of 0 ms fires whenever the event loop has nothing else waiting, so keys and clicks are
  // handled between the steps of an import.
  importTimer->setInterval(0);
  connect(importTimer, &QTimer::timeout, this, &OwnTextWindow::importStep);
  connect(ui->openFileButton, &QPushButton::clicked, this, &OwnTextWindow::openFile);
  connect(ui->readButton, &QPushButton::clicked, this, &OwnTextWindow::readText);
  connect(ui->saveButton, &QPushButton::clicked, this, &OwnTextWindow::save);
  connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
  // itemChanged also fires when the program itself sets a cell, so code that fills cells already
  // in the table sets filling_, at which ReadingEdited returns.
  connect(ui->itemTable, &QTableWidget::itemChanged, this, &OwnTextWindow::ReadingEdited);
  // The name decides whether saving is allowed, so each change to it goes through ShowCounts.
  connect(ui->nameEdit, &QLineEdit::textChanged, this, [this] { ShowCounts(); });
  connect(ui->splitButton, &QPushButton::clicked, this, [this] { splitItem(ui->itemTable->currentRow()); });
  connect(ui->openSetButton, &QPushButton::clicked, this, &OwnTextWindow::openSavedSet);
  connect(ui->renameSetButton, &QPushButton::clicked, this, &OwnTextWindow::renameSavedSet);
  connect(ui->deleteSetButton, &QPushButton::clicked, this, &OwnTextWindow::deleteSavedSet);
  ListSavedSets();
  if (!dictionaryProblem_.isEmpty()) ShowMessage(dictionaryProblem_ + tr("かなだけの文章は今のままでも練習できます。"));
}

OwnTextWindow::~OwnTextWindow() = default;

// True while sentences remain. There is no separate flag, so emptying sentences_ and setting
// nextSentence_ to 0 ends an import as far as the rest of the window can tell.
bool OwnTextWindow::importing() const { return nextSentence_ < sentences_.size(); }

void OwnTextWindow::ShowMessage(const QString& text) { ui->messageLabel->setText(text); }

// Opens either a saved set, whose items are shown directly, or a plain text, which is imported
// sentence by sentence. The buffer holds at most one byte more than the limit.
void OwnTextWindow::openFile() {
  const QString path = askFileToOpen();
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(tr("%1 を開けません。").arg(path));
    return;
  }
  // One byte past the limit tells a file that is too large without reading all of it;
  // the message then gives the file's own size.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxTextBytes) + 1);
  const DecodedText text = DecodeTextInput(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                           static_cast<std::uintmax_t>(std::max<qint64>(0, file.size())));
  if (!text.ok) {
    ShowMessage(QStringLiteral("%1: %2").arg(path, QString::fromStdString(text.problem)));
    return;
  }
  ui->textEdit->setPlainText(QString::fromStdString(text.text));
  if (LooksLikeTextSet(text.text)) {
    // A set opened to be edited: saved under its own name, it is saved over itself.
    ui->nameEdit->setText(QFileInfo(path).completeBaseName());
    ShowSet(text.text);
    return;
  }
  // For a plain text, a name the user has already typed is kept; the file's name only fills an
  // empty field.
  if (ui->nameEdit->text().isEmpty()) ui->nameEdit->setText(QFileInfo(path).completeBaseName());
  StartImport(text.text);
}

// The items, both counts and the table rows go together; the counts are kept by adding and
// subtracting, so items left behind or dropped alone would put them wrong for good.
void OwnTextWindow::ClearItems() {
  items_.clear();
  marked_ = leftOut_ = 0;
  filling_ = true;
  ui->itemTable->setRowCount(0);
  filling_ = false;
}

// Shows text that already has its readings, so no dictionary and no steps are needed. The items
// are taken as saved; a caller whose text is not on disk sets unsaved_ afterwards.
void OwnTextWindow::ShowSet(const std::string& text) {
  ClearItems();
  sentences_.clear();
  nextSentence_ = 0;
  for (auto& [itemText, reading] : TextSetLines(text)) {
    items_.push_back(importer_->WithReading(std::move(itemText), std::move(reading), false));
    Count(items_.back(), 1);
  }
  ShowNewItems(0);
  unsaved_ = false;
  ShowMessage(tr("項目と読みのファイルとして開きました。"));
  ShowCounts();
}

void OwnTextWindow::readText() {
  const std::string utf8 = ui->textEdit->toPlainText().toStdString();
  const DecodedText text = DecodeTextInput(utf8);
  if (!text.ok) {
    ShowMessage(QString::fromStdString(text.problem));
    return;
  }
  if (LooksLikeTextSet(text.text)) {
    ShowSet(text.text);
    // The set was typed or pasted here, so unlike an opened file it counts as work to save. This
    // must follow ShowSet, which clears the mark.
    unsaved_ = true;
    return;
  }
  StartImport(text.text);
}

// Prepares an import and leaves the reading to importStep. Both buttons that could start another
// import stay disabled until the last step. A text without sentences still gets one step, which
// finds nothing to read and tidies up.
void OwnTextWindow::StartImport(const std::string& text) {
  sentences_ = SplitSentences(text);
  nextSentence_ = 0;
  ClearItems();
  // Once a problem with the dictionary is known it is not tried again, and the import goes on
  // without an analyzer.
  if (dictionaryProblem_.isEmpty()) analyzer_ = OpenAnalyzer(dictionaryProblem_);
  importer_.emplace(analyzer_.get(), romaji_, nSpelling_);
  ShowMessage(analyzer_ ? QString() : dictionaryProblem_);
  ui->progressBar->setRange(0, static_cast<int>(sentences_.size()));
  ui->progressBar->setValue(0);
  ui->progressBar->setVisible(true);
  ui->readButton->setEnabled(false);
  ui->openFileButton->setEnabled(false);
  ShowCounts();
  importTimer->start();
}

// Reads sentences for about kStepMs, adds their rows at once and returns to the event loop. The
// step that reads the last sentence also ends the import.
void OwnTextWindow::importStep() {
  QElapsedTimer step;
  step.start();
  const size_t firstNew = items_.size();
  // At least one sentence is read per step, however long it takes, so the import always moves on.
  // With sentences of 10 ms each the clock stands at 10, 20 and 30, and the step stops after the
  // third, past 25.
  for (bool first = true; importing() && (first || !step.hasExpired(kStepMs)); first = false) {
    for (OwnTextItem& item : importer_->ImportSentence(sentences_[nextSentence_++])) {
      // A reading the user corrected earlier is used again wherever the same text comes up, so
      // reading the text a second time does not lose the corrections.
      if (const auto corrected = corrections_.find(item.text); corrected != corrections_.end()) {
        item = importer_->WithReading(item.text, corrected->second);
      }
      Count(item, 1);
      items_.push_back(std::move(item));
    }
  }
  ShowNewItems(firstNew);
  ui->progressBar->setValue(static_cast<int>(nextSentence_));
  if (!importing()) {
    unsaved_ = !items_.empty();
    importTimer->stop();
    // The importer was given a bare pointer to the analyzer, so it is replaced before the analyzer
    // is deleted. Dropping the analyzer frees the dictionary until the next import.
    importer_.emplace(nullptr, romaji_, nSpelling_);
    analyzer_.reset();
    ui->progressBar->setVisible(false);
    ui->readButton->setEnabled(true);
    ui->openFileButton->setEnabled(true);
  }
  ShowCounts();
}

// Adds an item to the counts with step 1 and takes it out with -1. An item that is both marked and
// not kept counts in both, so the second number is shown as part of the first. Take an item out
// before changing it, or what is subtracted won't match what was added.
void OwnTextWindow::Count(const OwnTextItem& item, int step) {
  marked_ += item.Marked() ? step : 0;
  leftOut_ += item.Kept() ? 0 : step;
}

// Fills one cell from the item; the importing code, the splitting and the correcting all draw
// through here. An item that isn't kept shows no keys, and its note tells why it won't be saved.
void OwnTextWindow::FillCell(QTableWidgetItem& cell, int column, const OwnTextItem& item) const {
  switch (column) {
    case TextColumn: cell.setText(QString::fromStdString(item.text)); break;
    case ReadingColumn: cell.setText(QString::fromStdString(item.reading)); break;
    case KeysColumn: cell.setText(QString::fromStdString(item.Kept() ? item.keys : std::string())); break;
    default:
      cell.setText(item.Kept() ? QString::fromStdString(item.note)
                               : tr("保存しません: %1").arg(QString::fromStdString(item.note)));
  }
  // Only the reading is the user's to correct.
  cell.setFlags(column == ReadingColumn ? cell.flags() | Qt::ItemIsEditable : cell.flags() & ~Qt::ItemIsEditable);
  // Plain for an item with nothing to check, yellow for one that is marked but kept, red for one
  // that is marked and left out.
  cell.setBackground(!item.Marked() ? QBrush() : item.Kept() ? QBrush(kNoteColour) : QBrush(kLeftOutColour));
}

// Adds rows for the items from first to the end; rows before first are left as they are. Row
// numbers are used as indexes into items_ throughout, so the table must not sort its rows by
// itself.
void OwnTextWindow::ShowNewItems(size_t first) {
  if (first == items_.size()) return;
  filling_ = true;
  // The rows of a step made at once, each cell filled before it goes into the table: a
  // long text is tens of thousands of rows, and a row inserted alone, or a cell changed
  // in place, costs the table and its header a round of their own.
  ui->itemTable->setRowCount(static_cast<int>(items_.size()));
  for (size_t row = first; row < items_.size(); ++row) {
    for (int column = TextColumn; column <= NoteColumn; ++column) {
      auto* cell = new QTableWidgetItem;
      FillCell(*cell, column, items_[row]);
      // The table takes ownership of the cell and deletes it when its row is removed.
      ui->itemTable->setItem(static_cast<int>(row), column, cell);
    }
  }
  filling_ = false;
}

// Rewrites the cells in place, so the row must already have been made by ShowNewItems.
void OwnTextWindow::ShowItem(int row) {
  filling_ = true;
  for (int column = TextColumn; column <= NoteColumn; ++column) {
    FillCell(*ui->itemTable->item(row, column), column, items_[static_cast<size_t>(row)]);
  }
  filling_ = false;
}

// Takes the user's new reading, has the importer rebuild the item from it and redraws the whole
// row, since the keys, the note and the colour can all change with the reading.
void OwnTextWindow::ReadingEdited(QTableWidgetItem* cell) {
  if (filling_ || cell->column() != ReadingColumn) return;
  const int row = cell->row();
  if (row < 0 || static_cast<size_t>(row) >= items_.size()) return;
  OwnTextItem& item = items_[static_cast<size_t>(row)];
  Count(item, -1);
  const std::string typed = cell->text().trimmed().toStdString();
  // Kept by the item's text and not by its row, so it still applies after the rows have been made
  // anew. A later correction of the same text replaces this one.
  corrections_[item.text] = typed;
  unsaved_ = true;
  item = importer_->WithReading(item.text, typed);
  Count(item, 1);
  ShowItem(row);
  ShowCounts();
}

// Run after every change to the items, the name or the import, as it also decides whether saving
// is possible. Of 10 items with 3 left out 7 are kept, and with a name and no import running the
// button is enabled.
void OwnTextWindow::ShowCounts() {
  const int kept = static_cast<int>(items_.size()) - leftOut_;
  ui->countLabel->setText(items_.empty()
                              ? QString()
                              : tr("%1 項目　要確認 %2 項目（うち保存しないもの %3 項目）。読みは表の中で直せます。")
                                    .arg(items_.size())
                                    .arg(marked_)
                                    .arg(leftOut_));
  ui->saveButton->setEnabled(!importing() && kept > 0 && !ui->nameEdit->text().trimmed().isEmpty());
}

// On failure the reason is shown and unsaved_ stays set, which is how MayLeaveWork learns that the
// work is not on disk.
void OwnTextWindow::save() {
  if (importing()) return;
  const std::string name = ui->nameEdit->text().trimmed().toStdString();
  std::string problem;
  if (!SaveTextSet(name, items_, problem, setDirectory_)) {
    ShowMessage(QString::fromStdString(problem));
    return;
  }
  unsaved_ = false;
  ListSavedSets(QString::fromStdString(name));
  const auto kept = std::count_if(items_.begin(), items_.end(), [](const OwnTextItem& i) { return i.Kept(); });
  ShowMessage(tr("「%1」を保存しました（%2 項目、%3）。PLAYモード → 自分の文章 から練習できます。")
                  .arg(QString::fromStdString(name))
                  .arg(std::min<long>(kept, kMaxSetItems))
                  .arg(QString::fromStdString(TextSetPath(name, setDirectory_))));
}

// Replaces one item with the items read from its two halves. The user deletes the end of the text,
// and what is left becomes the first half.
void OwnTextWindow::splitItem(int row) {
  if (importing() || row < 0 || static_cast<size_t>(row) >= items_.size()) {
    ShowMessage(tr("分ける項目を表で選んでください。"));
    return;
  }
  // A copy, because the item it comes from is erased below.
  const std::string text = items_[static_cast<size_t>(row)].text;
  const std::string first = askSplitText(QString::fromStdString(text)).toStdString();
  // Empty both when the user cancels and when nothing was left in the field; either way the item
  // stays whole.
  if (first.empty()) return;
  // The first half must be shorter than the text and match its beginning byte for byte. Leaving
  // "あ" of "あい" gives 3 of 6 bytes, so the second half starts at byte 3, a whole character.
  if (first.size() >= text.size() || text.compare(0, first.size(), first) != 0) {
    ShowMessage(tr("項目の文章の初めの部分を残してください。"));
    return;
  }
  // Each part read as a sentence of its own, with the dictionary loaded for it.
  if (dictionaryProblem_.isEmpty()) analyzer_ = OpenAnalyzer(dictionaryProblem_);
  importer_.emplace(analyzer_.get(), romaji_, nSpelling_);
  std::vector<OwnTextItem> parts = importer_->ImportSentence(first);
  // Either half can give more than one item, or none, so the parts are collected in a list and put
  // in where the old item was.
  for (OwnTextItem& item : importer_->ImportSentence(text.substr(first.size()))) parts.push_back(std::move(item));
  importer_.emplace(nullptr, romaji_, nSpelling_);
  analyzer_.reset();
  Count(items_[static_cast<size_t>(row)], -1);
  for (const OwnTextItem& item : parts) Count(item, 1);
  items_.erase(items_.begin() + row);
  items_.insert(items_.begin() + row, parts.begin(), parts.end());
  filling_ = true;
  // The rows after the split have moved, so the table is emptied and filled again from the items.
  ui->itemTable->setRowCount(0);
  filling_ = false;
  ShowNewItems(0);
  unsaved_ = true;
  ShowCounts();
}

// Asks about unsaved items before they are dropped; true means the caller may go on. It does not
// ask when nothing has changed, when no item would be kept, or while an import runs.
bool OwnTextWindow::MayLeaveWork() {
  const bool keptAny = static_cast<int>(items_.size()) > leftOut_;
  if (!unsaved_ || !keptAny || importing()) return true;
  QMessageBox box(QMessageBox::Question, windowTitle(), tr("保存していない項目があります。保存しますか？"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setDefaultButton(QMessageBox::Save);
  const int answer = RunModal(box);
  if (answer == QMessageBox::Cancel) return false;
  if (answer != QMessageBox::Save) return true;
  // Saving needs a name, so the user is taken to the name field and the window stays as it is.
  if (ui->nameEdit->text().trimmed().isEmpty()) {
    ShowMessage(tr("保存する名前を入れてください。"));
    ui->nameEdit->setFocus();
    return false;
  }
  save();
  return !unsaved_;  // a save that failed says why, and the work stays
}

// Escape, the close box and the close button all end here, so the question about unsaved work is
// put in one place. The timer is stopped so that no import step runs after the window has closed.
void OwnTextWindow::reject() {
  if (!MayLeaveWork()) return;
  importTimer->stop();
  QDialog::reject();
}

// Fills the box again and selects chosen if it is given. With no sets, the box and its three
// buttons are disabled together.
void OwnTextWindow::ListSavedSets(const QString& chosen) {
  ui->savedSetCombo->clear();
  for (const std::string& name : ListTextSets()) ui->savedSetCombo->addItem(QString::fromStdString(name));
  if (!chosen.isEmpty()) ui->savedSetCombo->setCurrentText(chosen);
  const bool any = ui->savedSetCombo->count() > 0;
  for (QWidget* w : {static_cast<QWidget*>(ui->savedSetCombo), static_cast<QWidget*>(ui->openSetButton),
                     static_cast<QWidget*>(ui->renameSetButton), static_cast<QWidget*>(ui->deleteSetButton)}) {
    w->setEnabled(any);
  }
}

QString OwnTextWindow::ChosenSet() const { return ui->savedSetCombo->currentText(); }

void OwnTextWindow::openSavedSet() {
  const QString name = ChosenSet();
  // The import is checked before MayLeaveWork, which answers true during one and would let the
  // items be replaced while steps are still adding to them.
  if (name.isEmpty() || importing() || !MayLeaveWork()) return;
  QFile file(QString::fromStdString(TextSetPath(name.toStdString())));
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(tr("%1 を開けません。").arg(file.fileName()));
    return;
  }
  const QByteArray bytes = file.readAll();
  const std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
  ui->textEdit->setPlainText(QString::fromStdString(text));
  ui->nameEdit->setText(name);
  ShowSet(text);
}

void OwnTextWindow::renameSavedSet() {
  const QString name = ChosenSet();
  if (name.isEmpty()) return;
  const QString to = askNewSetName(name);
  // Cancelling, an empty name and the unchanged name all leave the set as it is.
  if (to.isEmpty() || to == name) return;
  std::string problem;
  if (!RenameTextSet(name.toStdString(), to.toStdString(), problem)) {
    ShowMessage(QString::fromStdString(problem));
    return;
  }
  // If the name field holds the old name, it follows the set, so the next save goes to the new
  // name.
  if (ui->nameEdit->text().trimmed() == name) ui->nameEdit->setText(to);
  ShowMessage(tr("「%1」を「%2」にしました。").arg(name, to));
  ListSavedSets(to);
}

void OwnTextWindow::deleteSavedSet() {
  const QString name = ChosenSet();
  if (name.isEmpty()) return;
  QMessageBox box(QMessageBox::Question, windowTitle(), tr("項目セット「%1」を削除しますか？").arg(name),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  // Anything but a clear yes keeps the set, including closing the box; No is the default button,
  // so pressing Enter by accident deletes nothing.
  if (RunModal(box) != QMessageBox::Yes) return;
  std::string problem;
  if (!DeleteTextSet(name.toStdString(), problem)) {
    ShowMessage(QString::fromStdString(problem));
    return;
  }
  ShowMessage(tr("「%1」を削除しました。").arg(name));
  ListSavedSets();
}

}  // namespace vroomtap
