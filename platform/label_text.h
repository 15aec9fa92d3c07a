// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label bound to a caption of the rules' view: the text goes into the label only when
// it changed since it was last put in, so a tick decodes nothing it need not.

#include <string>

class QLabel;

namespace vroomtap {

class LabelText {
 public:
  // Puts text (Shift-JIS bytes of the word lists when shiftJis, UTF-8 otherwise) into
  // label unless it is what was put in last. Returns whether it did. With a context, text
  // is a source text, shown translated in the program's language (a text it has no
  // translation of, as itself).
  bool Show(QLabel& label, const std::string& text, bool shiftJis, const char* context = nullptr);
  // The label may hold another text now (a new language put the .ui's text back): the
  // next Show puts its text in whatever it is.
  void Forget() { current_ = false; }

 private:
  std::string shown_;  // bytes last put into the label
  bool current_ = false;
};

}  // namespace vroomtap
