// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_prompts.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/choice_dialog.h"
#include "platform/modal_runner.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/result_notice.h"

namespace vroomtap {

// Asks a run's questions in dialogs owned by one window, each built on the stack and run modally,
// so a call returns only after its dialog has closed. kClosed becomes nullopt here, which keeps it
// apart from a chosen lesson number.
std::optional<int> WindowPrompts::AskLesson() {
  LessonChoiceDialog lessonSelection(&owner_);
  const int lesson = RunModal(lessonSelection);
  if (lesson == ChoiceDialog::kClosed) return std::nullopt;
  return lesson;
}

void WindowPrompts::ShowMessage(PromptTone tone, const std::string& text) {
  QMessageBox box(tone == PromptTone::Warning ? QMessageBox::Warning : QMessageBox::Information,
                  QGuiApplication::applicationDisplayName(), QString::fromStdString(text), QMessageBox::Ok, &owner_);
  RunModal(box);
}

void WindowPrompts::ShowResultNotice(const ResultNoticeContent& content) {
  // The content is set before RunModal, since the notice takes its final height from the feedback.
  // fromStdString reads the strings as UTF-8.
  ResultNotice notice(&owner_);
  notice.SetRunEnd(QString::fromStdString(content.endMessage), content.ranked,
                   QString::fromStdString(content.rankInLine));
  QStringList feedback;
  for (const std::string& line : content.feedback) feedback << QString::fromStdString(line);
  notice.SetFeedback(feedback);
  RunModal(notice);
}

}  // namespace vroomtap
