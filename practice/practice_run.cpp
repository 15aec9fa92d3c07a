// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_run.h"

#include <cctype>

#include <cstring>

#include "core/number_format.h"
#include "core/text_lookup.h"
#include "practice/pace_opponent.h"
#include "practice/practice_history.h"
#include "practice/practice_sound.h"
#include "practice/run_result.h"
#include "practice/word_choice.h"

namespace vroomtap {

namespace {

// An item without keys could never be finished and would lock the run: draw at most this
// many times for one with keys before searching the range in order.
constexpr int kItemAttempts = 100;

// Indexed by the digit itself, so a countdownDigit from the chase must lie within 0 to 3.
const char* const kCountdownDigits[] = {"０", "１", "２", "３"};

// Through a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) when a short literal is
// assigned to a std::string in place.
void SetCaption(std::string& caption, const char* text) { caption = std::string(text); }

}  // namespace

const char* EndMessage(RunOutcome outcome, PlayMode playMode) {
  switch (outcome) {
    case RunOutcome::Arrest:
      return IsLessonMode(playMode) ? Tr("PracticeRun", "Ｇｒｅａｔ!!") : Tr("PracticeRun", "犯人を逮捕した!!");
    case RunOutcome::LessonTimeOver: return Tr("PracticeRun", "レッスン終了!!");
    case RunOutcome::Escape: return Tr("PracticeRun", "犯人に逃げられた!!");
    case RunOutcome::None: break;
  }
  return "";
}

bool PracticeRun::TakeItem(int index, const KeyRules& keys) {
  typing.wordIndex = index;
  typing.word = ownItems_.empty() ? wordList[index] : ownItems_[static_cast<size_t>(index)];
  typing.matcher.Start(typing.word, keys);
  return !typing.matcher.Complete();
}

ItemRange PracticeRun::CurrentRange(bool useHitCount) const {
  if (!ownItems_.empty()) return {0, static_cast<int>(ownItems_.size())};
  return RangeFor(useHitCount, typing.hitCount, settings);
}

// Every item of the range comes once before any comes again (weak-key runs too: the
// weights then choose among the items not met yet).
int PracticeRun::PickItem(int previous, bool useHitCount, RandomSource& rng) {
  if (inOrder_) return (previous + 1) % static_cast<int>(ownItems_.size());
  const ItemRange range = CurrentRange(useHitCount);
  if (!weights_) return PickFreshFromRange(previous, range, drawn_, rng);
  const auto fresh = [&](int i) {
    return i >= 0 && i < kWordCount && i != previous && !drawn_.Drawn(i) && (*weights_)[static_cast<size_t>(i)] > 0;
  };
  bool anyFresh = false;
  for (int i = range.first; i < range.first + range.count && !anyFresh; ++i) anyFresh = fresh(i);
  if (!anyFresh) drawn_.ForgetRange(range);
  ItemWeights weights = *weights_;
  for (int i = 0; i < kWordCount; ++i) {
    if (drawn_.Drawn(i)) weights[static_cast<size_t>(i)] = 0;
  }
  const int index = PickWeightedWord(previous, range.first, range.count, weights, rng);
  drawn_.Mark(index);
  return index;
}

void PracticeRun::NextItem(bool useHitCount, const KeyRules& keys, RandomSource& rng) {
  const int previous = typing.wordIndex;
  for (int attempt = 0, from = previous; attempt < kItemAttempts; ++attempt) {
    const int index = PickItem(from, useHitCount, rng);
    if (TakeItem(index, keys)) return;
    if (inOrder_) from = index;  // in order, an item without keys is passed over
  }
  // A range of mostly empty items: the first other one with keys, in order.
  const ItemRange range = CurrentRange(useHitCount);
  for (int index = range.first; index < range.first + range.count; ++index) {
    if (index != previous && TakeItem(index, keys)) return;
  }
  // Nothing in the range can be typed (a missing word file): あいうえお stands in.
  typing.word = FallbackWord();
  typing.matcher.Start(typing.word, keys);
  if (typing.matcher.Complete()) typing.matcher.Start(typing.word, keys.WithTable(DefaultKanaKeyTable()));
}

// The key line changes with the spelling the typist takes, so both key labels follow it.
void PracticeRun::ShowKeyLine() {
  const std::string_view line = typing.matcher.KeyLine();
  const auto typed = static_cast<size_t>(typing.KeyPos());
  view.itemKeys.caption.assign(1, ' ').append(line);
  // The keys still to type, in their places: the typed ones are spaces.
  view.keysLeft.caption.assign(1 + typed, ' ').append(line.substr(typed));
  view.typingMark = MarkTyping(typing.word, typing.matcher.TypingPlace());
}

// In order, the message line says how far through the text the run is while no other
// message is on show.
void PracticeRun::ShowPlaceInText() {
  if (!inOrder_) {
    view.message.visible = false;
    return;
  }
  view.message = {
      Fill(Tr("PracticeRun", "%1 / %2 項目"), {std::to_string(typing.wordIndex + 1), std::to_string(ownItems_.size())}),
      true};
}

void PracticeRun::ShowItem() {
  // The display field has a fixed size; strnlen stops at its end if no zero byte comes earlier.
  view.itemText.caption.assign(typing.word.display, strnlen(typing.word.display, kDisplayFieldSize));
  view.itemReading.caption = ReadingToShow(typing.word);
  ShowKeyLine();
}

void PracticeRun::ShowIdle() {
  SetCaption(view.itemText.caption, " ");
  view.itemReading.caption.clear();
  SetCaption(view.itemKeys.caption, " ");
  SetCaption(view.keysLeft.caption, " ");
  view.typingMark = {};
  view.message = {kStartPrompt, true};
  view.keyPreview = false;
  chase.acceptKeys = false;
}

ChaseInputs PracticeRun::Inputs() const {
  ChaseInputs in{settings.playMode,   settings.level,  settings.distanceFactor,
                 settings.timeFactor, typing.hitCount, typing.missCount};
  if (opponent_ == Opponent::YourPace) {
    const int runTicks = IsLessonMode(settings.playMode) ? 1120 : 2000;
    in.fleeingMilliPixels = PaceMilliPixels(opponentPace_, settings.level);
    in.startingDistance =
        static_cast<int>(PaceStartingDistance(opponentPace_, settings.level, runTicks) * settings.distanceFactor);
  }
  if (opponent_ == Opponent::Ghost) in.ghostSteps = ghost_;
  return in;
}

void PracticeRun::PressStart() {
  starting_ = true;
  view.message.visible = false;
}

void PracticeRun::CancelStart() {
  starting_ = false;
  view.message.visible = true;
}

RunPhase PracticeRun::Phase() const {
  if (InRun()) {
    switch (pause_.state()) {
      case RunPause::State::Paused: return RunPhase::Paused;
      case RunPause::State::Resuming: return RunPhase::Resuming;
      case RunPause::State::Going: break;
    }
    return RunPhase::Running;
  }
  return starting_ ? RunPhase::Starting : RunPhase::Idle;
}

void PracticeRun::Start(const RunPlan& plan, const KeyRules& keys, RandomSource& rng) {
  if (const auto* file = std::get_if<WordFileItems>(&plan.items)) {
    ownItems_.clear();
    inOrder_ = false;
    wordList = file->words;
    weights_ = file->weights;
  } else {
    const auto& own = std::get<OwnTextItems>(plan.items);
    ownItems_ = own.items;
    inOrder_ = own.inOrder;
    if (inOrder_) typing.wordIndex = own.firstItem - 1;  // the first item taken is firstItem
    weights_.reset();
  }
  const PracticeSettings& s = plan.settings;
  opponent_ = plan.opponent;
  opponentPace_ = plan.opponentPace > 0 ? plan.opponentPace : kFirstPaceKpm;
  ghost_ = plan.opponent == Opponent::Ghost ? plan.ghost : std::vector<std::uint8_t>{};
  starting_ = false;
  toldDirectInput_ = false;
  toldCapsLock_ = false;
  drawn_.Clear();
  pause_ = RunPause{};
  settings = s;
  view.keyPreview = true;
  view.bigCountdown = {kCountdownDigits[3], true};
  view.smallCountdown = {kCountdownDigits[3], true};

  typing.hitCount = 0;
  typing.missCount = 0;
  NextItem(false, keys, rng);
  ShowItem();
  SetCaption(view.accuracy.caption, "100");
  SetCaption(view.misses.caption, "0");

  ResetChase(chase, Inputs());
  SetCaption(view.points.caption, "0");
  SetCaption(view.speed.caption, "0");

  view.message.visible = false;
  // A weak-key run names the keys it aims at until the first key is typed.
  if (const auto* file = std::get_if<WordFileItems>(&plan.items); file && file->weights && !file->aimedKeys.empty()) {
    std::string named;
    for (const char key : file->aimedKeys) named += (named.empty() ? "" : " ") + KeyName(key);
    view.message = {Fill(Tr("PracticeRun", "苦手キー：%1"), {named}), true};
  }
  // The line holds one message: the keys a weak-key run aims at come first, and its
  // road shows well enough that no ghost drives on it.
  if (plan.opponent == Opponent::Ghost && ghost_.empty() && plan.tellNoGhost && !view.message.visible) {
    view.message = {Tr("PracticeRun", "ゴーストはまだいません"), true};
  }
  ShowFleeingCarKind(view, settings.level);
  // An own text's items may be as long as any sentence.
  SetItemLayout(view, settings.OwnText() ? PracticeLevel::Sentence : settings.level);
}

KeyResult PracticeRun::HandleKey(const TypedKey& key, std::int64_t nowMs, const KeyRules& keys, RandomSource& rng) {
  KeyResult result;
  sound.Clear();
  if (!AcceptsKeys()) return result;
  if (key.composed) {
    // An input method is composing: nothing counts, and the typist is told why once.
    if (toldDirectInput_) return result;
    toldDirectInput_ = true;
    view.message = {kDirectInputNotice, true};
    result.outcome = KeyOutcome::Told;
    return result;
  }
  if (!key.foreign && typing.matcher.Type(key.byte)) {
    result.outcome = KeyOutcome::Hit;
    sound.Play(SoundEffect::KeyClick);
    keyTimes.OnHit(key.byte, pause_.RunTime(nowMs));
    ShowKeyLine();
    ++typing.hitCount;
    if (typing.matcher.SlipUndone()) {  // a key taken before was a slip: a miss after all
      --typing.hitCount;
      ++typing.missCount;
      view.misses.caption = std::to_string(typing.missCount);
    }
    view.accuracy.caption = AccuracyLabel(typing.hitCount, typing.missCount);
    if (typing.matcher.Complete()) {
      NextItem(true, keys, rng);
      ShowItem();
      result.itemCompleted = true;
    }
    ShowPlaceInText();
  } else {
    result.outcome = KeyOutcome::Miss;
    sound.Play(SoundEffect::Miss);
    keyTimes.OnMiss(typing.matcher.NextKey());
    view.message = {"MISS!   " + ShownKeyName(key) + " ", true};
    // A capital where the item has none is most often Caps Lock: said once a run.
    if (key.capsLock && !toldCapsLock_ && std::isupper(static_cast<unsigned char>(key.byte))) {
      toldCapsLock_ = true;
      view.message = {Fill(Tr("PracticeRun", "MISS!  %1  Caps Lock がオンです"), {ShownKeyName(key)}), true};
    }
    flash.Restart();
    ++typing.missCount;
    view.misses.caption = std::to_string(typing.missCount);
    view.accuracy.caption = AccuracyLabel(typing.hitCount, typing.missCount);
  }
  return result;
}

TickResult PracticeRun::Tick(std::int64_t nowMs, RandomSource& rng, RecordTable& records) {
  TickResult result;
  sound.Clear();
  if (!chase.timerEnabled) return result;
  if (pause_.Stopped()) {
    TickResumeCountdown(nowMs);
    result.ran = pause_.state() == RunPause::State::Resuming || !pause_.Stopped();
    return result;
  }
  result.ran = result.framed = true;
  nowMs = pause_.RunTime(nowMs);
  const ChaseTickEvents ev = ChaseTick(chase, Inputs(), nowMs, rng, frame);
  AddChaseTickCues(ev, chase, Inputs(), sound);
  if (ev.startSignal) keyTimes.StartRun(nowMs);
  if (ev.showItemLabels) {
    view.itemText.visible = view.itemReading.visible = view.itemKeys.visible = view.keysLeft.visible = true;
  }
  if (ev.speedEvaluated) {
    view.carSpeed.caption = std::to_string(chase.speedStep * 10);
    view.speed.caption = FormatFigure(ev.typingSpeed);
  }
  if (ev.distanceChanged) view.gap.caption = std::to_string(chase.distance);
  if (ev.ended) {
    if (chase.runOutcome == RunOutcome::Arrest) SetCaption(view.gap.caption, "0");
    result.end = EndPracticeRun(records);
  }
  if (ev.countdownDigit >= 0) {
    view.bigCountdown.caption = view.smallCountdown.caption = kCountdownDigits[ev.countdownDigit];
  }
  if (ev.hideCountdown) view.bigCountdown.visible = view.smallCountdown.visible = false;
  return result;
}

RunEnd PracticeRun::EndPracticeRun(RecordTable& records) {
  const RunFigures figures = ComputeRunFigures(typing.hitCount, typing.missCount, chase.lastTickTime - chase.startTime);
  view.points.caption = PointsLabel(figures);
  view.speed.caption = FormatFigure(figures.speed);

  ShowIdle();
  SetCaption(view.carSpeed.caption, "0");

  RunEnd end;
  end.outcome = chase.runOutcome;
  end.result = ToRunResult(figures);
  const RankingOutcome recorded = EnterRunResult(records, end.result);
  end.ranked = recorded.ranked;
  end.rankInLine = recorded.rankInLine;
  end.message = EndMessage(chase.runOutcome, settings.playMode);
  end.history = PracticeHistoryRun(
      settings, {chase.runOutcome, end.result, typing.hitCount, typing.missCount, chase.lastTickTime - chase.startTime},
      keyTimes.Figures());
  // Only a chase after the level's car can be raced again after that car.
  if (opponent_ != Opponent::YourPace) {
    end.history.chase = ChaseTrace{PercentOf(settings.distanceFactor), PercentOf(settings.timeFactor), chase.steps};
  }
  if (!ghost_.empty()) end.ghostRace = RaceAgainstGhost(chase.steps, ghost_, ChaseCourseOf(Inputs()));
  return end;
}

bool PracticeRun::Pause(std::int64_t nowMs) {
  if (!InRun() || pause_.state() == RunPause::State::Paused) return false;
  pause_.Pause(nowMs);
  sound.Clear();
  sound.SetSiren(0);
  view.message = {kPausedNotice, true};
  view.bigCountdown.visible = view.smallCountdown.visible = false;
  return true;
}

bool PracticeRun::Resume() {
  if (!pause_.Resume()) return false;
  if (chase.countingDown) {
    // Nothing has been timed yet: the opening countdown itself starts again.
    chase.tickCount = 0;
    pause_ = RunPause{};
    view.message.visible = false;
  }
  view.bigCountdown = {kCountdownDigits[3], true};
  view.smallCountdown = {kCountdownDigits[3], true};
  view.message.visible = false;  // the countdown takes its place, as at START
  return true;
}

// The countdown after a pause, on the labels only: the road stands until it ends.
void PracticeRun::TickResumeCountdown(std::int64_t nowMs) {
  const int digit = pause_.TickResume(nowMs);
  if (digit < 0) return;
  if (digit > 0) {
    if (pause_.ResumeDigitChanged()) sound.Play(SoundEffect::CountdownBeep);
    view.bigCountdown.caption = view.smallCountdown.caption = kCountdownDigits[digit];
    return;
  }
  view.bigCountdown.visible = view.smallCountdown.visible = false;
  view.message.visible = false;
  sound.Play(SoundEffect::StartBeep);
}

void PracticeRun::Abort() {
  starting_ = false;  // also a START that found nothing to type
  pause_ = RunPause{};
  sound.Clear();
  sound.SetSiren(0);
  chase.timerEnabled = false;
  view.bigCountdown.visible = false;
  view.smallCountdown.visible = false;
  ShowIdle();
  SetCaption(view.points.caption, "0");
  SetCaption(view.carSpeed.caption, "0");
}

}  // namespace vroomtap
