// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/control_states.h"

namespace vroomtap {

ControlStates ControlStatesFor(const PracticeSettings& s, RunPhase phase) {
  ControlStates c;
  const bool lesson = IsLessonMode(s);

  c.modeChosen = lesson                         ? ModeItem::Lesson
                 : s.playMode == PlayMode::Game ? ModeItem::Game
                 : s.OwnText()                  ? ModeItem::None
                 : s.weakKeys                   ? ModeItem::WeakKeys
                                                : ModeItem::Comprehensive;
  c.comprehensiveButtonLit = c.modeChosen == ModeItem::WeakKeys;
  c.levelChosen = s.level;
  c.distanceChosen = s.distanceFactor;
  c.timeChosen = s.timeFactor;

  // The level menu is never touched by START, so during a run it keeps its idle state
  // (unreachable then, inside the disabled settings menu).
  c.levelMenuEnabled = !lesson && !s.OwnText();
  if (IsUnderWay(phase)) {
    c.startItemEnabled = c.startButtonEnabled = false;
    c.abortEnabled = c.pauseEnabled = true;
    c.paused = IsPausedPhase(phase);
    c.playModeMenuEnabled = c.settingsMenuEnabled = c.recordsMenuEnabled = false;
    c.clearPastResultsEnabled = c.clearRankingsEnabled = false;
    c.wordLevelButtonEnabled = c.shortSentenceLevelButtonEnabled = c.sentenceLevelButtonEnabled = false;
    c.gameButtonEnabled = c.comprehensiveButtonEnabled = c.lessonButtonEnabled = false;
    return c;
  }
  if (lesson || s.OwnText()) {
    // An own text is drawn from whatever the level: the level buttons choose nothing.
    c.wordLevelButtonEnabled = c.shortSentenceLevelButtonEnabled = c.sentenceLevelButtonEnabled = false;
    c.lessonButtonEnabled = s.OwnText();
  } else {
    // The current mode's and level's own buttons are the disabled ones; from weak-key
    // practice the comprehensive button goes back to the ordinary choice of items.
    c.comprehensiveButtonEnabled = s.weakKeys;
    c.wordLevelButtonEnabled = s.level != PracticeLevel::Word;
    c.shortSentenceLevelButtonEnabled = s.level != PracticeLevel::ShortSentence;
    c.sentenceLevelButtonEnabled = s.level != PracticeLevel::Sentence;
  }
  if (phase == RunPhase::Starting) {
    // START takes the buttons at once, so none can be pressed behind the lesson question;
    // the menus follow when the run begins.
    c.startButtonEnabled = false;
    c.wordLevelButtonEnabled = c.shortSentenceLevelButtonEnabled = c.sentenceLevelButtonEnabled = false;
    c.gameButtonEnabled = c.comprehensiveButtonEnabled = c.lessonButtonEnabled = false;
  }
  return c;
}

}  // namespace vroomtap
