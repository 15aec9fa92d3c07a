#include "session/practice_items.h"

#include <QCoreApplication>

#include "core/word_source.h"
#include "own_text/text_set.h"
#include "practice/weak_key_run.h"
#include "session/history_keeper.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "session/word_files.h"

namespace vroomtap {

std::optional<RunPlan> PracticeItems::PlanFor(const PracticeSettings& runSettings) {
  if (runSettings.OwnText()) return OwnTextPlanFor(runSettings);
  return WordFilePlanFor(runSettings);
}

std::optional<RunPlan> PracticeItems::OwnTextPlanFor(const PracticeSettings& runSettings) {
  const std::string& name = runSettings.ownTextSet;
  LoadedTextSet set = LoadTextSet(name, session_.romajiTexts());
  const QString shownName = QString::fromStdString(name);
  if (set.items.empty()) {
    const QString text =
        (set.opened
             ? QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」には練習できる項目がありません（%2）。")
             : QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」を読めません（%2）。"))
            .arg(shownName, QString::fromStdString(TextSetPath(name)));
    prompts_.ShowMessage(PromptTone::Warning, text.toStdString());
    return std::nullopt;
  }
  if (set.skipped > 0 && toldSkipped_.insert(name).second) {
    const QString text = QCoreApplication::translate(
                             "OwnTextCommands",
                             "自分の文章「%1」の %2 行は項目として読めないため使いません。残りの %3 項目で練習します。")
                             .arg(shownName)
                             .arg(set.skipped)
                             .arg(set.items.size());
    prompts_.ShowMessage(PromptTone::Information, text.toStdString());
  }
  return OwnTextPlan(runSettings, std::move(set.items));
}

RunPlan PracticeItems::WordFilePlanFor(const PracticeSettings& runSettings) {
  // A file that cannot be read is replaced by the program's own copy, and the user told.
  const WordFileRead read = ReadWordsForPlay(WordFileFor(runSettings), BuiltInWordFile, words_);
  if (const std::string notice = session_.wordFileNotices().NoticeFor(read); !notice.empty()) {
    prompts_.ShowMessage(PromptTone::Warning, notice);
  }
  const WeakKeyRunWeights weak =
      WeakKeyWeightsForRun(runSettings, session_.history().store(), session_.Now(), words_, session_.romajiTexts());
  if (weak.tooLittleHistory && !toldTooLittleHistory_) {
    toldTooLittleHistory_ = true;
    const QString text = QCoreApplication::translate("PracticeItems",
                                                     "苦手キーを見つけるには、直近30日の記録がまだ足りません"
                                                     "（%1打鍵以上の記録が要ります）。\n"
                                                     "それまでは、ふつうの総合練習と同じように出題します。")
                             .arg(kMinHistoryPresses);
    prompts_.ShowMessage(PromptTone::Information, text.toStdString());
  }
  return WordFilePlan(runSettings, words_, weak.weights, weak.aimedKeys);
}

}  // namespace vroomtap
