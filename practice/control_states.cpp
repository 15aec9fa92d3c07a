#include "practice/control_states.h"

namespace vroomtap {

ControlStates ControlStatesFor(const PracticeSettings& s, RunPhase phase) {
  ControlStates c;
  const bool lesson = IsLessonMode(s);

  c.lessonChecked = lesson;
  c.comprehensiveChecked = s.playMode == PlayMode::Comprehensive && !s.weakKeys && !s.OwnText();
  c.weakKeysChecked = s.playMode == PlayMode::Comprehensive && s.weakKeys;
  c.comprehensiveButtonLit = c.weakKeysChecked;
  c.gameChecked = s.playMode == PlayMode::Game;
  c.wordLevelChecked = s.level == PracticeLevel::Word;
  c.shortSentenceLevelChecked = s.level == PracticeLevel::ShortSentence;
  c.sentenceLevelChecked = s.level == PracticeLevel::Sentence;
  c.distanceHalfChecked = s.distanceFactor == 0.5f;
  c.distanceNormalChecked = s.distanceFactor == 1.0f;
  c.distanceDoubleChecked = s.distanceFactor == 2.0f;
  c.distanceTripleChecked = s.distanceFactor == 3.0f;
  c.timeShortChecked = s.timeFactor == 0.5f;
  c.timeNormalChecked = s.timeFactor == 1.0f;
  c.timeLongChecked = s.timeFactor == 2.0f;

  // The level menu is never touched by START, so during a run it keeps its idle state
  // (unreachable then, inside the disabled settings menu).
  c.levelMenuEnabled = !lesson && !s.OwnText();
  if (IsUnderWay(phase)) {
    c.startItemEnabled = c.startButtonEnabled = false;
    c.abortEnabled = true;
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
