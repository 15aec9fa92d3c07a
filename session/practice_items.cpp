// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/practice_items.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/word_source.h"
#include "keyboard/finger_lessons.h"
#include "own_text/set_order.h"
#include "own_text/text_set.h"
#include "practice/pace_opponent.h"
#include "practice/practice_history.h"
#include "practice/weak_key_run.h"
#include "session/history_keeper.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "session/word_files.h"

namespace vroomtap {

// Turns the settings of a run into its plan, from the user's own text set or from a word file, and
// then gives the plan its opponent. The own-text path can end with no plan; the word-file path
// always returns one. That path works in place on words_: the file is read into it, a lesson may
// replace it, and the weights are computed from what it then holds, so these steps must keep their
// order. ChooseOpponent works on a finished plan, because it takes mode, level and length from the
// plan's settings. The told... members last as long as this object and keep a notice from being
// repeated at each start.
std::optional<RunPlan> PracticeItems::PlanFor(const PracticeSettings& runSettings) {
  if (runSettings.OwnText()) return OwnTextPlanFor(runSettings);
  return WordFilePlanFor(runSettings);
}

std::optional<RunPlan> PracticeItems::OwnTextPlanFor(const PracticeSettings& runSettings) {
  const std::string& name = runSettings.ownTextSet;
  LoadedTextSet set = LoadTextSet(name, session_.romajiTexts(), session_.profileDirectory().string());
  const QString shownName = QString::fromStdString(name);
  // A set that opened but holds no usable item and a set that could not be opened both end here;
  // only the wording differs.
  if (set.items.empty()) {
    const QString text =
        (set.opened
             ? QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」には練習できる項目がありません（%2）。")
             : QCoreApplication::translate("OwnTextCommands", "自分の文章「%1」を読めません（%2）。"))
            .arg(shownName, QString::fromStdString(TextSetPath(name, session_.profileDirectory().string())));
    prompts_.ShowMessage(PromptTone::Warning, text.toStdString());
    return std::nullopt;
  }
  // insert gives true only the first time a name goes in, so the notice comes once a set. The
  // counts are tested first: a set with nothing left out is not marked as told, and is still
  // reported if a later edit spoils a line.
  if ((set.skipped > 0 || set.beyondLimit > 0) && toldSkipped_.insert(name).second) {
    QStringList text;
    if (set.skipped > 0) {
      text << QCoreApplication::translate("OwnTextCommands",
                                          "自分の文章「%1」の %2 行は項目として読めないため使いません。")
                  .arg(shownName)
                  .arg(set.skipped);
    }
    if (set.beyondLimit > 0) {
      text << QCoreApplication::translate(
                  "OwnTextCommands",
                  "自分の文章「%1」の項目は %2 個までしか使えないため、その先の %3 項目は使いません。")
                  .arg(shownName)
                  .arg(kMaxSetItems)
                  .arg(set.beyondLimit);
    }
    text << QCoreApplication::translate("OwnTextCommands", "%1 項目で練習します。").arg(set.items.size());
    prompts_.ShowMessage(PromptTone::Information, text.join(QLatin1Char('\n')).toStdString());
  }
  const SetOrder order = LoadSetOrder(name, session_.profileDirectory().string());
  // The size has to be read before the return below moves the items away.
  const int first = FirstItemInOrder(order, static_cast<int>(set.items.size()));
  return OwnTextPlan(runSettings, std::move(set.items), order.inOrder, first);
}

RunPlan PracticeItems::WordFilePlanFor(const PracticeSettings& runSettings) {
  // A file that cannot be read is replaced by the program's own copy, and the user told.
  const WordFileRead read = ReadWordsForPlay(WordFileFor(runSettings), BuiltInWordFile, words_);
  if (const std::string notice = session_.wordFileNotices().NoticeFor(read); !notice.empty()) {
    prompts_.ShowMessage(PromptTone::Warning, notice);
  }
  if (IsLessonMode(runSettings) &&
      LessonChoosesByFingers(ClampedLesson(runSettings.lessonNo), session_.keyboardLayout(),
                             session_.inputMethod() == InputMethod::Kana)) {
    // Has to come after the file is read: it replaces words_ only when it finds fitting items, and
    // otherwise the file's list is what gets played.
    ChooseLessonItems(runSettings);
  }
  // The weights belong to the items now in words_, so nothing may change the list between here and
  // the plan.
  const WeakKeyRunWeights weak = WeakKeyWeightsForRun(
      runSettings, session_.history().store(), session_.Now(), words_,
      session_.KeyRulesFor(session_.inputMethod(), runSettings.nSpelling, runSettings.flexibleRomaji));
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

void PracticeItems::ChooseOpponent(RunPlan& plan, Opponent opponent) {
  plan.opponent = opponent;
  const RunMode mode = RunModeOf(plan.settings);
  const int level = HistoryLevelOf(plan.settings);
  // The level's car alone reads nothing: the history is not opened for it.
  if (opponent == Opponent::YourPace) {
    // The pace of the last runs of this mode and level; the first pace without any.
    std::vector<HistoryRun> runs;
    // A failed load may have left some runs behind; clearing them makes it count as no history.
    if (!session_.history().store().LoadRuns(TimeRange::Everything(), mode, runs).ok) runs.clear();
    // Kana and romaji speeds count other keys: the pace is the input method's own.
    const InputMethod method = session_.inputMethod();
    // The query narrowed the runs by mode only, so level and input method are sorted out here.
    std::erase_if(runs,
                  [level, method](const HistoryRun& run) { return run.level != level || run.inputMethod != method; });
    plan.opponentPace = PaceOf(runs);
  } else if (opponent == Opponent::Ghost) {
    // Whole percents rather than the float factors: they serve both as the search terms and as
    // part of the key in toldNoGhost_.
    const int distance = PercentOf(plan.settings.distanceFactor), time = PercentOf(plan.settings.timeFactor);
    std::optional<HistoryRun> best;
    const InputMethod method = session_.inputMethod();
    if (session_.history().store().LoadFastestChase(mode, level, distance, time, method, best).ok && best &&
        best->chase) {
      plan.ghost = std::move(best->chase->steps);
    }
    // The key is stored only when there is no ghost, as && stops before emplace otherwise. The
    // first such run at distance 100 sets the flag, a second with the same five values does not,
    // and one at distance 200 sets it again.
    plan.tellNoGhost =
        plan.ghost.empty() &&
        toldNoGhost_.emplace(static_cast<int>(mode), level, distance, time, static_cast<int>(method)).second;
  }
}

// The lesson's items by the fingers of the keyboard drawn, from the lists the program
// carries; the lesson file's stay should none fit.
void PracticeItems::ChooseLessonItems(const PracticeSettings& runSettings) {
  std::vector<WordList> lists;
  for (const std::string& name : BuiltInWordFileNames()) {
    WordList& list = lists.emplace_back();
    // The list is read in place at the back of the vector and taken off again when it yields no
    // entries. The reference is dead after pop_back, so nothing may use it past this line.
    if (ReadWordEntries(BuiltInWordFile(name), list) == 0) lists.pop_back();
  }
  if (std::optional<WordList> items = LessonItemsByFingers(
          ClampedLesson(runSettings.lessonNo), session_.keyboardLayout(), lists,
          session_.KeyRulesFor(session_.inputMethod(), session_.nSpelling(), session_.settings().flexibleRomaji))) {
    // Reached only when items were found; until then words_ still holds the lesson file's list.
    words_ = *items;
  }
}

}  // namespace vroomtap
