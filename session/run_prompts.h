// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run driver asks of the window it plays in: the lesson question, a message for
// the user to read, and the notice at the end of a run. The window answers with its
// dialogs; a test answers without any.

#include <optional>
#include <string>
#include <vector>

namespace vroomtap {

enum class PromptTone { Information, Warning };

// The result notice of a run that ended by itself: how it ended and, when it took
// ranking places, which ones (UTF-8, in the program's language).
struct ResultNoticeContent {
  std::string endMessage;
  bool ranked = false;
  std::string rankInLine;
  std::vector<std::string> feedback;  // the run against the best, the keys missed most, the day's goal
  bool operator==(const ResultNoticeContent&) const = default;
};

class RunPrompts {
 public:
  virtual ~RunPrompts() = default;

  // The lesson to run, 1 to 4; none when the question was closed without a choice.
  virtual std::optional<int> AskLesson() = 0;
  // A message box with OK, text in UTF-8.
  virtual void ShowMessage(PromptTone tone, const std::string& text) = 0;
  // Shown once the run has been kept: a program that dies under it loses nothing.
  virtual void ShowResultNotice(const ResultNoticeContent& notice) = 0;
};

}  // namespace vroomtap
