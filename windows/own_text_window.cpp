/*
 * Turns text into a table of practice items and saves them as a named set. openFile and readText
 * both decode their input and pass it to StartImport, which splits it into sentences and starts a
 * timer; each importStep then converts a batch until nextSentence_ reaches the end. Row n of the
 * table shows items_[n], which is how an edited reading finds its item. ShowCounts decides whether
 * saving is possible, so it runs after changes to the items, the name or the state of the import.
 */
#include "windows/own_text_window.h"

#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

#include "own_text/mecab_analyzer.h"
#include "own_text/text_input.h"
#include "own_text/text_set.h"
#include "ui_own_text_window.h"

namespace vroomtap {
namespace {

// Sentences a step reads: a few milliseconds of MeCab, so keys and clicks go through
// between the steps of a long import.
constexpr size_t kSentencesPerStep = 20;

// These number the table's columns and also index the texts array in ShowItem, so the two must
// keep the same order.
enum Column { TextColumn, ReadingColumn, KeysColumn, NoteColumn };

// For marked rows that will not be saved; the next colour is for rows that are saved but marked.
const QColor kLeftOutColour(255, 205, 205);
const QColor kNoteColour(255, 245, 190);

// A null result is not fatal: the importer is still built, and the constructor shows problem with
// a note that text in kana alone can still be practised.
std::unique_ptr<MecabAnalyzer> OpenAnalyzer(QString& problem) {
  std::string text;
  std::unique_ptr<MecabAnalyzer> analyzer = MecabAnalyzer::Open(kIpaDictionaryDir, FindOwnWordDictionary(), text);
  problem = QString::fromStdString(text);
  return analyzer;
}

}  // namespace

// The members are built in the order the header declares them, so analyzer_ must stay ahead of
// importer_, which is given its raw pointer. romaji_ is a reference, so the tables have to outlive
// the window.
OwnTextWindow::OwnTextWindow(const RomajiTexts& romaji, NSpelling nSpelling, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::OwnTextWindow>()),
      romaji_(romaji),
      analyzer_(OpenAnalyzer(dictionaryProblem_)),
      importer_(analyzer_.get(), romaji_, nSpelling) {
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
  importTimer = new QTimer(this);
  importTimer->setObjectName(QStringLiteral("importTimer"));
  // A timer of 0 ms fires once the events already waiting have been handled, so steps follow each
  // other closely and input still gets its turn.
  importTimer->setInterval(0);
  connect(importTimer, &QTimer::timeout, this, &OwnTextWindow::importStep);
  connect(ui->openFileButton, &QPushButton::clicked, this, &OwnTextWindow::openFile);
  connect(ui->readButton, &QPushButton::clicked, this, &OwnTextWindow::readText);
  connect(ui->saveButton, &QPushButton::clicked, this, &OwnTextWindow::save);
  connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->itemTable, &QTableWidget::itemChanged, this, &OwnTextWindow::ReadingEdited);
  // Saving needs a name, so each change to it has the save button's state worked out again.
  connect(ui->nameEdit, &QLineEdit::textChanged, this, [this] { ShowCounts(); });
  if (!analyzer_) ShowMessage(dictionaryProblem_ + tr("かなだけの文章は今のままでも練習できます。"));
}

OwnTextWindow::~OwnTextWindow() = default;

// The position alone tells whether an import is under way; a text without sentences counts as
// finished from the start.
bool OwnTextWindow::importing() const { return nextSentence_ < sentences_.size(); }

void OwnTextWindow::ShowMessage(const QString& text) { ui->messageLabel->setText(text); }

void OwnTextWindow::openFile() {
  const QString path = askFileToOpen();
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(tr("%1 を開けません。").arg(path));
    return;
  }
  // One byte past the limit tells a file that is too large without reading all of it.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxTextBytes) + 1);
  const DecodedText text = DecodeTextInput(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!text.ok) {
    ShowMessage(QStringLiteral("%1: %2").arg(path, QString::fromStdString(text.problem)));
    return;
  }
  ui->textEdit->setPlainText(QString::fromStdString(text.text));
  // A name already entered is kept. completeBaseName cuts only the last suffix, so "a.b.txt"
  // suggests "a.b".
  if (ui->nameEdit->text().isEmpty()) ui->nameEdit->setText(QFileInfo(path).completeBaseName());
  StartImport(text.text);
}

void OwnTextWindow::readText() {
  const std::string utf8 = ui->textEdit->toPlainText().toStdString();
  // Text from the box passes through the same decoder as a file, so both meet the same checks
  // before an import.
  const DecodedText text = DecodeTextInput(utf8);
  if (!text.ok) {
    ShowMessage(QString::fromStdString(text.problem));
    return;
  }
  StartImport(text.text);
}

void OwnTextWindow::StartImport(const std::string& text) {
  sentences_ = SplitSentences(text);
  nextSentence_ = 0;
  // The items and the rows are emptied together, which keeps row numbers valid as indexes into
  // items_.
  items_.clear();
  filling_ = true;
  ui->itemTable->setRowCount(0);
  filling_ = false;
  ShowMessage(analyzer_ ? QString() : dictionaryProblem_);
  ui->progressBar->setRange(0, static_cast<int>(sentences_.size()));
  ui->progressBar->setValue(0);
  ui->progressBar->setVisible(true);
  // Both ways to start an import stay off until the last step, so no other text can replace
  // sentences_ halfway.
  ui->readButton->setEnabled(false);
  ui->openFileButton->setEnabled(false);
  ShowCounts();
  // The timer has to start even when there are no sentences: the first step then finds nothing to
  // read, hides the bar and turns both buttons back on.
  importTimer->start();
}

void OwnTextWindow::importStep() {
  // With 45 sentences the steps end at 20, 40 and 45; the minimum keeps the last one inside the
  // list.
  const size_t end = std::min(sentences_.size(), nextSentence_ + kSentencesPerStep);
  for (; nextSentence_ < end; ++nextSentence_) {
    for (OwnTextItem& item : importer_.ImportSentence(sentences_[nextSentence_])) {
      items_.push_back(std::move(item));
      ShowItem(static_cast<int>(items_.size()) - 1);
    }
  }
  // Progress counts sentences, not rows, because the number of items a sentence gives is not known
  // beforehand.
  ui->progressBar->setValue(static_cast<int>(nextSentence_));
  if (!importing()) {
    importTimer->stop();
    ui->progressBar->setVisible(false);
    ui->readButton->setEnabled(true);
    ui->openFileButton->setEnabled(true);
  }
  ShowCounts();
}

// Serves new rows and corrected ones alike: a missing row or cell is created, an existing one is
// reused.
void OwnTextWindow::ShowItem(int row) {
  const OwnTextItem& item = items_[static_cast<size_t>(row)];
  // Changing a cell emits itemChanged, which is connected to ReadingEdited. Without this flag that
  // method would take the fill for an edit and call ShowItem again.
  filling_ = true;
  if (row >= ui->itemTable->rowCount()) ui->itemTable->setRowCount(row + 1);
  const QString texts[] = {QString::fromStdString(item.text), QString::fromStdString(item.reading),
                           QString::fromStdString(item.Kept() ? item.keys : std::string()),
                           item.Kept() ? QString::fromStdString(item.note)
                                       : tr("保存しません: %1").arg(QString::fromStdString(item.note))};
  for (int column = TextColumn; column <= NoteColumn; ++column) {
    QTableWidgetItem* cell = ui->itemTable->item(row, column);
    if (!cell) {
      cell = new QTableWidgetItem;
      // From here on the table owns the cell and deletes it.
      ui->itemTable->setItem(row, column, cell);
    }
    cell->setText(texts[column]);
    // Only the reading is the user's to correct.
    cell->setFlags(column == ReadingColumn ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
    // The empty brush restores the default background, which is needed when a correction removes
    // an item's mark.
    cell->setBackground(!item.Marked() ? QBrush() : item.Kept() ? QBrush(kNoteColour) : QBrush(kLeftOutColour));
  }
  filling_ = false;
}

void OwnTextWindow::ReadingEdited(QTableWidgetItem* cell) {
  if (filling_ || cell->column() != ReadingColumn) return;
  const int row = cell->row();
  if (row < 0 || static_cast<size_t>(row) >= items_.size()) return;
  OwnTextItem& item = items_[static_cast<size_t>(row)];
  // The item is replaced as a whole, built anew from its text and the trimmed reading, so keys and
  // note match the correction. ShowItem then writes the item's own reading back into the cell.
  item = importer_.WithReading(item.text, cell->text().trimmed().toStdString());
  ShowItem(row);
  ShowCounts();
}

void OwnTextWindow::ShowCounts() {
  int marked = 0, leftOut = 0;
  for (const OwnTextItem& item : items_) {
    // Each bool adds 0 or 1. With 10 items, 3 of them marked and 1 not kept, the label shows 10, 3
    // and 1, and kept is 9.
    marked += item.Marked();
    leftOut += !item.Kept();
  }
  const int kept = static_cast<int>(items_.size()) - leftOut;
  ui->countLabel->setText(
      items_.empty() ? QString()
                     : tr("%1 項目　要確認 %2 項目（うち保存しないもの %3 項目）。読みは表の中で直せます。")
                           .arg(items_.size())
                           .arg(marked)
                           .arg(leftOut));
  ui->saveButton->setEnabled(!importing() && kept > 0 && !ui->nameEdit->text().trimmed().isEmpty());
}

void OwnTextWindow::save() {
  // The button is off during an import, but save is public and can be called without it.
  if (importing()) return;
  const std::string name = ui->nameEdit->text().trimmed().toStdString();
  std::string problem;
  // On failure the items and the name stay as they are, so the user can change something and save
  // again.
  if (!SaveTextSet(name, items_, problem)) {
    ShowMessage(QString::fromStdString(problem));
    return;
  }
  // Items that are not kept are left out of the number reported, which is also capped at
  // kMaxSetItems.
  const auto kept = std::count_if(items_.begin(), items_.end(), [](const OwnTextItem& i) { return i.Kept(); });
  ShowMessage(tr("「%1」を保存しました（%2 項目、%3）。PLAYモード → 自分の文章 から練習できます。")
                  .arg(QString::fromStdString(name))
                  .arg(std::min<long>(kept, kMaxSetItems))
                  .arg(QString::fromStdString(TextSetPath(name))));
}

}  // namespace vroomtap
