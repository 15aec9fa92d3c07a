// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/practice_labels.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLabel>

#include "core/furigana.h"
#include "core/kana_units.h"
#include "platform/figure_label.h"
#include "session/practice_driver.h"
#include "session/session.h"
#include "ui_practice_window.h"

namespace vroomtap {
namespace {

// How much lower the item's written form sits while its reading shows above it.
constexpr int kReadingRoom = 5;
// The reading over each word: large enough to read at 1x (the line over a whole sentence
// shrinks to fit; a word's reading has the word's width to itself).
constexpr int kFuriganaPixels = 13;

// Item label sizes come in points; the window is laid out at 96 dots per inch.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// A long item must not run past its panel, or the learner cannot see the keys at its
// end: its type shrinks until the whole line fits.
int FittingPixelSize(const QLabel& label, int pixels, int left) {
  return LargestFittingPixelSize(label.font(), label.text(), label.parentWidget()->width() - left - 4, pixels, 12);
}

// The reading's type: small, and smaller still for a reading too long for the panel.
int ReadingPixelSize(const QFont& font, const QString& text, int room) {
  constexpr int kPixels = 12, kSmallest = 8;
  return LargestFittingPixelSize(font, text, room, kPixels, kSmallest);
}

}  // namespace

PracticeLabels::PracticeLabels(Ui::PracticeWindow& ui, const PracticeDriver& driver, Session& session, QObject* parent)
    : QObject(parent), ui_(ui), driver_(driver), session_(session), itemTextTop_(ui.itemTextLabel->y()) {
  connect(&driver, &PracticeDriver::viewChanged, this, &PracticeLabels::Show);
  // clang-format off
  bindings_ = {
      {ui.itemTextLabel, &PracticeView::itemText, true, true, nullptr},
      {ui.itemKeysLabel, &PracticeView::itemKeys, true, true, nullptr},
      {ui.keysLeftLabel, &PracticeView::keysLeft, true, true, nullptr},
      {ui.messageLabel, &PracticeView::message, false, false, "PracticeView"},
      {ui.bigCountdownLabel, &PracticeView::bigCountdown, false, false, nullptr},
      {ui.smallCountdownLabel, &PracticeView::smallCountdown, false, true, nullptr},
      {ui.pointsLabel, &PracticeView::points, false, false, nullptr},
      {ui.speedLabel, &PracticeView::speed, false, false, nullptr},
      {ui.missesLabel, &PracticeView::misses, false, true, nullptr},
      {ui.accuracyLabel, &PracticeView::accuracy, false, false, nullptr},
      {ui.gapLabel, &PracticeView::gap, false, true, nullptr},
      {ui.carSpeedLabel, &PracticeView::carSpeed, false, false, nullptr},
      {ui.fleeingCarLabel, &PracticeView::fleeingCar, false, true, "PracticeSettings"},
  };
  // clang-format on
  for (Binding& binding : bindings_) {
    // A word that happens to look like markup is still shown as it is.
    binding.label->setTextFormat(Qt::PlainText);
  }
  // A figure may use the room up to its unit, or to the panel's edge.
  // clang-format off
  const struct {
    QLabel* label;
    int right;
  } figures[] = {
      {ui.pointsLabel, ui.pointsUnit->x()},
      {ui.speedLabel, ui.speedUnit->x()},
      {ui.missesLabel, ui.missesUnit->x()},
      {ui.accuracyLabel, ui.accuracyUnit->x()},
      {ui.carSpeedLabel, ui.carSpeedLabel->x() + ui.carSpeedLabel->width()},  // centred in its own width
      {ui.gapLabel, ui.chasePanel->interiorRect().right() + 1},
      {ui.fleeingCarLabel, ui.chasePanel->interiorRect().right() + 1},  // a name, but shown whole too
  };
  // clang-format on
  typingMarks_ = new TypingMarks(*ui.itemPanel, ui.itemPanel->color());
  for (const auto& figure : figures) {
    for (Binding& binding : bindings_) {
      if (binding.label == figure.label) binding.figureRoom = figure.right - figure.label->x();
    }
  }
}

void PracticeLabels::Forget() {
  for (Binding& binding : bindings_) binding.text.Forget();
}

void PracticeLabels::Show() {
  const PracticeView& view = driver_.run().view;
  const bool readingOn = ShowsReading(session_.settings(), session_.language());
  for (Binding& binding : bindings_) {
    const LabelView& shown = view.*binding.field;
    if (binding.text.Show(*binding.label, shown.caption, binding.shiftJis, binding.context)) {
      if (binding.figureRoom > 0) {
        FitFigure(*binding.label, binding.figureRoom);
      } else if (binding.autoSize) {
        binding.label->adjustSize();
      }
    }
    // Typed from the kana alone: the romaji stay out of sight while the run goes on as ever.
    const bool keyLine = binding.label == ui_.itemKeysLabel || binding.label == ui_.keysLeftLabel;
    const bool visible = shown.visible && !(keyLine && session_.settings().hideKeyLine);
    if (binding.label->isHidden() == visible) binding.label->setVisible(visible);
  }
  LayOutItem(view);
  ShowReading(view.itemReading, readingOn);
  ShowTypingMarks(view);
}

void PracticeLabels::LayOutItem(const PracticeView& view) {
  const struct {
    QLabel* label;
    const ItemLabelLayout& layout;
  } items[] = {{ui_.itemTextLabel, view.itemTextLayout},
               {ui_.itemKeysLabel, view.itemKeysLayout},
               {ui_.keysLeftLabel, view.keysLeftLayout}};
  for (const auto& item : items) {
    const int pixels = FittingPixelSize(*item.label, PointsToPixels(item.layout.fontPoints), item.layout.left);
    if (item.label->x() == item.layout.left && item.label->font().pixelSize() == pixels) continue;
    QFont font = item.label->font();
    font.setPixelSize(pixels);
    item.label->setFont(font);
    item.label->move(item.layout.left, item.label->y());
    item.label->adjustSize();
  }
}

// The reading above the item where the setting is on: over each run of kanji the part of
// the reading it stands for (furigana), kana left as they are; a reading that cannot be laid
// over the written form is one line centred above it. The written form then sits a little
// lower, clear of it, for every item alike, so it does not jump between items with a
// reading and items without; with the setting off it is where it always was.
void PracticeLabels::ShowReading(const LabelView& reading, bool on) {
  QLabel& item = *ui_.itemTextLabel;
  const int itemTop = itemTextTop_ + (on ? kReadingRoom : 0);
  if (item.y() != itemTop) item.move(item.x(), itemTop);
  QLabel& label = *ui_.itemReadingLabel;
  const bool shown = on && reading.visible && !reading.caption.empty();
  std::vector<FuriganaPiece> pieces;
  if (shown) pieces = LayFurigana(item.text().toStdString(), reading.caption);
  const bool overWords = pieces.size() > 1 || (pieces.size() == 1 && pieces[0].reading.empty());
  if (shown && !overWords) {
    if (reading.caption != shownReading_) {
      shownReading_ = reading.caption;
      label.setText(QString::fromStdString(shownReading_));
      QFont font = label.font();
      font.setPixelSize(ReadingPixelSize(font, label.text(), item.parentWidget()->width() - 4));
      label.setFont(font);
      label.adjustSize();
    }
    const int room = item.parentWidget()->width() - label.width();
    const int left = item.x() + (item.width() - label.width()) / 2;
    label.move(std::clamp(left, 0, std::max(room, 0)), label.y());
  }
  if (label.isHidden() == (shown && !overWords)) label.setVisible(shown && !overWords);
  readingShown_ = !shown ? ReadingShown::None : overWords ? ReadingShown::OverWords : ReadingShown::Line;
  ShowFurigana(shown && overWords ? pieces : std::vector<FuriganaPiece>{});
  readingPieces_ = std::move(pieces);
}

// One small label over each piece that has a reading, centred over the piece as the item's
// type draws it.
void PracticeLabels::ShowFurigana(const std::vector<FuriganaPiece>& pieces) {
  QLabel& item = *ui_.itemTextLabel;
  const QFontMetrics itemMetrics(item.font());
  int x = item.x() + item.contentsRect().left();
  size_t used = 0;
  for (const FuriganaPiece& piece : pieces) {
    const QString text = QString::fromStdString(piece.text);
    const int width = itemMetrics.horizontalAdvance(text);
    if (!piece.reading.empty()) {
      if (used == furigana_.size()) {
        auto* label = new QLabel(item.parentWidget());
        label->setObjectName(QStringLiteral("furiganaLabel"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(ui_.itemReadingLabel->font());
        label->setStyleSheet(ui_.itemReadingLabel->styleSheet());
        QFont font = label->font();
        font.setPixelSize(kFuriganaPixels);
        label->setFont(font);
        furigana_.push_back(label);
        typingMarks_->raise();
      }
      QLabel* label = furigana_[used++];
      label->setText(QString::fromStdString(piece.reading));
      label->adjustSize();
      label->move(x + (width - label->width()) / 2, ui_.itemReadingLabel->y());
      if (label->isHidden()) label->show();
    }
    x += width;
  }
  for (size_t n = used; n < furigana_.size(); ++n) {
    if (!furigana_[n]->isHidden()) furigana_[n]->hide();
  }
}

}  // namespace vroomtap

namespace vroomtap {

// The kana being typed, marked where they show: over a kanji in its reading (over the word
// or in the reading line), in the item itself where it is written in kana; and their keys
// in the key line. Kana with no reading in sight (the reading off) are not marked, but a
// word whose reading is all typed fades like the kana typed.
void PracticeLabels::ShowTypingMarks(const PracticeView& view) {
  const MarksLaidFor laidFor{view.typingMark,
                             readingShown_,
                             !ui_.itemTextLabel->isHidden(),
                             !ui_.itemKeysLabel->isHidden(),
                             ui_.itemTextLabel->geometry(),
                             ui_.itemKeysLabel->geometry()};
  if (laidFor == marksLaidFor_ && view.itemText.caption == markedText_ && view.itemReading.caption == markedReading_) {
    return;
  }
  marksLaidFor_ = laidFor;
  markedText_ = view.itemText.caption;
  markedReading_ = view.itemReading.caption;
  std::vector<TypingMarkRect> marks;
  const TypingMark& at = view.typingMark;
  const auto add = [&marks](const QLabel& label, int from, int typed, int current) {
    if (label.isHidden()) return;
    if (typed > 0) marks.push_back({CharacterRect(label, from, typed), false});
    if (current > 0) marks.push_back({CharacterRect(label, from + typed, current), true});
  };
  QLabel& item = *ui_.itemTextLabel;
  if (!item.isHidden() && !item.text().trimmed().isEmpty()) {
    const std::string text = item.text().toStdString();
    const std::string reading = view.itemReading.caption.empty() ? KatakanaToHiragana(text) : view.itemReading.caption;
    const std::vector<FuriganaPiece> pieces =
        readingShown_ == ReadingShown::None ? LayFurigana(text, reading) : readingPieces_;
    const std::vector<PieceMark> pieceMarks = MarkTypedKana(pieces, reading, at.typedKana, at.currentKana);
    int offset = 0;  // in the item's text
    size_t overWord = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const PieceMark& m = pieceMarks[i];
      if (pieces[i].reading.empty()) {
        add(item, offset, m.typed, m.current);
      } else if (readingShown_ == ReadingShown::OverWords && overWord < furigana_.size()) {
        add(*furigana_[overWord++], 0, m.typed, m.current);
      } else if (readingShown_ == ReadingShown::Line) {
        add(*ui_.itemReadingLabel, 0, m.typed, m.current);
      }
      const int length = static_cast<int>(QString::fromStdString(pieces[i].text).size());
      // A word whose reading is all typed fades with it.
      const bool readingTyped =
          !pieces[i].reading.empty() && m.typed == static_cast<int>(QString::fromStdString(pieces[i].reading).size());
      if (readingTyped) add(item, offset, length, 0);
      offset += length;
    }
  }
  if (at.keysLength > 0) add(*ui_.itemKeysLabel, 1, at.keysAt - 1, at.keysLength);
  typingMarks_->SetMarks(std::move(marks));
}

}  // namespace vroomtap
