// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label_text.h"

#include <QCoreApplication>
#include <QLabel>

#include "platform/shift_jis.h"

namespace vroomtap {

// Compares the raw bytes before decoding or translating, so the same text with another label,
// shiftJis or context changes nothing until Forget(); an empty first text still goes in.
bool LabelText::Show(QLabel& label, const std::string& text, bool shiftJis, const char* context) {
  if (current_ && text == shown_) return false;
  shown_ = text;
  current_ = true;
  if (context) {
    label.setText(QCoreApplication::translate(context, text.c_str()));
  } else {
    label.setText(shiftJis ? FromShiftJis(text) : QString::fromStdString(text));
  }
  return true;
}

}  // namespace vroomtap
