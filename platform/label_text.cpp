/*
 * Compares captions by their bytes alone, not by shiftJis, so each LabelText has to stay with one
 * label and one encoding.
 */
#include "platform/label_text.h"

#include <QLabel>

#include "platform/shift_jis.h"

namespace vroomtap {

bool LabelText::Show(QLabel& label, const std::string& text, bool shiftJis) {
  if (current_ && text == shown_) return false;
  shown_ = text;
  current_ = true;
  label.setText(shiftJis ? FromShiftJis(text) : QString::fromStdString(text));
  return true;
}

}  // namespace vroomtap
