// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's labels bound to the run's view: each caption put in only when it
// changed (the message line and the fleeing car translated as they go in), the item
// labels laid out for the level, and the reading centred above the item.

#include <string>
#include <vector>

#include <QObject>
#include <QRect>

#include "core/furigana.h"
#include "platform/label_text.h"
#include "platform/typing_marks.h"
#include "practice/practice_view.h"

class QLabel;

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

class PracticeDriver;
class Session;

// Follows the driver's view by itself: a key's way from the driver to the labels does not
// pass through the window.
class PracticeLabels : public QObject {
  Q_OBJECT

 public:
  // The labels of ui, as its setupUi left them.
  PracticeLabels(Ui::PracticeWindow& ui, const PracticeDriver& driver, Session& session, QObject* parent);

  // Shows the driver's view, the reading line where the session's setting has it.
  void Show();
  // The labels may hold other texts now (a new language): the next Show puts every one in.
  void Forget();

 private:
  struct Binding {
    QLabel* label;
    LabelView PracticeView::*field;
    bool shiftJis;        // word-list bytes, decoded at the widget
    bool autoSize;        // the label grows with its text
    const char* context;  // a source text, translated as it is shown
    LabelText text{};
    int figureRoom = 0;  // a figure: shown whole in this many pixels from its left edge
  };

  void LayOutItem(const PracticeView& view);
  void ShowReading(const LabelView& reading, bool on);
  void ShowFurigana(const std::vector<FuriganaPiece>& pieces);
  void ShowTypingMarks(const PracticeView& view);

  Ui::PracticeWindow& ui_;
  const PracticeDriver& driver_;
  Session& session_;
  std::vector<Binding> bindings_;
  std::string shownReading_;       // the reading label's text, as the run gave it
  std::vector<QLabel*> furigana_;  // the readings over the words, children of the item's panel
  // Where the reading shows: over each word (furigana_, one for each piece with a reading),
  // as one line (the reading label), or not at all.
  enum class ReadingShown { None, Line, OverWords } readingShown_ = ReadingShown::None;
  std::vector<FuriganaPiece> readingPieces_;  // as laid when shown
  TypingMarks* typingMarks_ = nullptr;        // over the item's panel
  // What the marks were last laid out for: the ticks in between change none of it.
  struct MarksLaidFor {
    TypingMark mark;
    ReadingShown reading = ReadingShown::None;
    bool itemShown = false, keysShown = false;
    QRect item, keys;
    bool operator==(const MarksLaidFor&) const = default;
  } marksLaidFor_;
  std::string markedText_, markedReading_;  // the item's captions they were laid out for
  int itemTextTop_ = 0;                     // where the item's written form sits without its reading
};

}  // namespace vroomtap
