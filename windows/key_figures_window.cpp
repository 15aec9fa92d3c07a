// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/key_figures_window.h"

#include <algorithm>
#include <vector>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPushButton>

#include "history/key_figures_view.h"
#include "history/progress_view.h"
#include "platform/choice_box.h"
#include "platform/fonts.h"
#include "core/kana_keys.h"
#include "platform/keyboard_view.h"
#include "ui_key_figures_window.h"

namespace vroomtap {

// The key totals as table rows: each cell shows KeyCellText and sorts by KeyCellOrder,
// which it also gives as its Qt::UserRole.
class KeyTotalsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The reset makes the attached view drop its old indexes and ask for every row again. The rows
  // keep the order they come in, so the caller sorts afterwards.
  void SetTotals(std::vector<KeyTotal> totals) {
    beginResetModel();
    totals_ = std::move(totals);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // A valid parent means a cell, and cells have no children in a flat table, so the count below
    // one is 0.
    return parent.isValid() ? 0 : static_cast<int>(totals_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kKeyColumnCount; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const KeyTotal& total = totals_[static_cast<size_t>(index.row())];
    // The column number is cast straight to KeyColumn, so the enumerators have to run from 0 in
    // the order the columns appear.
    const auto column = static_cast<KeyColumn>(index.column());
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(KeyCellText(total, column));
      case Qt::UserRole: return KeyCellOrder(total, column);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(column == KeyColumn::Key ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
      return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(KeyColumnTitle(static_cast<KeyColumn>(section)));
  }

  // Equal figures keep the keys in byte order, whichever way the column sorts.
  void sort(int column, Qt::SortOrder order) override {
    const auto by = static_cast<KeyColumn>(column);
    const bool descending = order == Qt::DescendingOrder;
    beginResetModel();
    // The direction is put in the comparison and the result is not reversed afterwards, so the
    // rule for ties holds both ways. With 'a' (97) and 'b' (98) both at 2.0, 'a' comes first
    // ascending and descending alike; reversing the ascending list would put 'b' first.
    std::sort(totals_.begin(), totals_.end(), [&](const KeyTotal& a, const KeyTotal& b) {
      const double first = KeyCellOrder(a, by), second = KeyCellOrder(b, by);
      if (first != second) return descending ? first > second : first < second;
      // Compared as unsigned, because where char is signed a byte such as 0xB1 would be negative
      // and come before every ASCII key.
      return static_cast<unsigned char>(a.key) < static_cast<unsigned char>(b.key);
    });
    endResetModel();
  }

 private:
  std::vector<KeyTotal> totals_;
};

KeyFiguresWindow::KeyFiguresWindow(HistoryStore& store, std::chrono::sys_seconds now, ProgressPeriod period,
                                   std::optional<RunMode> mode, KeyboardKind keyboard, QWidget* owner, bool kanaKeys)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::KeyFiguresWindow>()),
      store_(store),
      now_(now),
      period_(period),
      mode_(mode),
      keyboard_(keyboard),
      kanaKeys_(kanaKeys),
      model_(new KeyTotalsModel(this)) {
  setFont(PGothicFont(kWindowTextPx));
  ui->setupUi(this);
  ui->keyMap->setKanaLegends(kanaKeys_);
  ui->failureLabel->hide();
  connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
  ui->keyTable->setModel(model_);
  ui->keyTable->verticalHeader()->hide();
  // The row height comes from the hidden vertical header: the table font's height and 6 pixels
  // more, so 12 gives 18. The font must be set before this.
  ui->keyTable->verticalHeader()->setDefaultSectionSize(ui->keyTable->fontMetrics().height() + 6);
  ui->keyTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // LoadTotals sorts by the header's indicator, so the indicator gets its first column and
  // direction before the first load.
  ui->keyTable->sortByColumn(static_cast<int>(KeyColumn::Key), Qt::AscendingOrder);

  // The boxes are filled before their signals are connected, so setting their first choice starts
  // no load; the one LoadTotals below serves for all three.
  FillChoiceBox(ui->periodBox, kPeriodChoices, PeriodChoiceText, period_);
  FillChoiceBox(ui->modeBox, kModeChoices, ModeChoiceText, mode_);
  FillChoiceBox(ui->measureBox, kMeasureChoices, MeasureChoiceText, measure_);
  LoadTotals();
  // The box's index is used directly on kPeriodChoices, so the box must hold those choices in that
  // order and must not be emptied while connected, which would send -1.
  connect(ui->periodBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    period_ = kPeriodChoices[index];
    LoadTotals();
  });
  connect(ui->modeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    mode_ = kModeChoices[index];
    LoadTotals();
  });
  // A new measure only recolours the map from the totals in hand; the store is not read again.
  connect(ui->measureBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    measure_ = kMeasureChoices[index];
    ShowMap();
  });
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
KeyFiguresWindow::~KeyFiguresWindow() = default;

// These go through the boxes, so the same handlers run as for a user's choice. Setting the index a
// box already has emits no signal and loads nothing.
void KeyFiguresWindow::choosePeriod(int index) { ui->periodBox->setCurrentIndex(index); }
void KeyFiguresWindow::chooseMode(int index) { ui->modeBox->setCurrentIndex(index); }
void KeyFiguresWindow::chooseMeasure(int index) { ui->measureBox->setCurrentIndex(index); }

void KeyFiguresWindow::ShowMap() { ui->keyMap->showMap(KeyMapOf(totals_, measure_, keyboard_, kanaKeys_)); }

// Reads the totals for the chosen period and mode, then brings the failure line, the two summary
// lines, the map and the table into step with them. Every period is reckoned back from now_, set
// once at construction, so switching between periods compares figures up to the same moment.
void KeyFiguresWindow::LoadTotals() {
  std::vector<KeyTotal> totals;
  const HistoryStatus status = store_.LoadKeyTotals(PeriodEnding(period_, now_), mode_, totals);
  ui->failureLabel->setVisible(!status.ok);
  ui->failureLabel->setText(QString::fromStdString(status.message));
  // After a failure nothing that was partly read is shown: the map and the table become empty
  // beside the message.
  if (!status.ok) totals.clear();
  // Keeps only the keys of the kind this window shows. With kanaKeys_ false, a kana byte gives
  // true != false and goes, while 'a' gives false != false and stays.
  std::erase_if(totals, [this](const KeyTotal& total) { return IsKanaByte(total.key) != kanaKeys_; });
  ui->slowestLabel->setText(QString::fromStdString(SlowestKeysLine(totals)));
  ui->mostMissedLabel->setText(QString::fromStdString(MostMissedKeysLine(totals)));
  // The map gets its own copy before the vector is moved into the model, which reorders its rows
  // as the user sorts.
  totals_ = totals;
  ShowMap();
  model_->SetTotals(std::move(totals));
  // The new keys in the order the header shows.
  const QHeaderView* header = ui->keyTable->horizontalHeader();
  model_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

}  // namespace vroomtap
