// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompts of a run driver as a window asks them: the lesson question, a message box
// and the result notice, each modal over the window through the modal runner.

#include "session/run_prompts.h"

class QWidget;

namespace vroomtap {

class WindowPrompts : public RunPrompts {
 public:
  explicit WindowPrompts(QWidget& owner) : owner_(owner) {}

  std::optional<int> AskLesson() override;
  void ShowMessage(PromptTone tone, const std::string& text) override;
  void ShowResultNotice(const ResultNoticeContent& notice) override;

 private:
  QWidget& owner_;
};

}  // namespace vroomtap
