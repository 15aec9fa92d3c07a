// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_choice.h"

namespace vroomtap {
namespace {

// Also ends weak-key practice and drops the chosen own text, so a caller that wants either must
// set it after this call.
void SetPlayMode(ChoiceResult& r, PlayMode playMode) {
  r.settings.playMode = playMode;
  r.settings.weakKeys = false;
  r.settings.ownTextSet.clear();
  r.caption = WindowCaption(playMode);
}

// Level and label change together; a choice that does not come through here leaves fleeingCar
// null.
void SetLevel(ChoiceResult& r, PracticeLevel level) {
  r.settings.level = level;
  r.fleeingCar = FleeingCarKind(level);
}

}  // namespace

ChoiceResult Choose(const PracticeSettings& settings, PracticeChoice choice) {
  ChoiceResult r;
  r.settings = settings;
  PracticeSettings& s = r.settings;
  switch (choice) {
    case PracticeChoice::Lessons: SetPlayMode(r, PlayMode::Lesson); break;
    case PracticeChoice::ComprehensivePractice:
      SetPlayMode(r, PlayMode::Comprehensive);
      SetLevel(r, PracticeLevel::ShortSentence);
      break;
    // Unlike the menu's comprehensive practice, this keeps the level in the settings and gives no
    // new car label.
    case PracticeChoice::ComprehensiveKeepingLevel: SetPlayMode(r, PlayMode::Comprehensive); break;
    case PracticeChoice::WeakKeyPractice:
      SetPlayMode(r, PlayMode::Comprehensive);
      // This has to follow SetPlayMode, which clears the flag and sets the ordinary comprehensive
      // caption.
      s.weakKeys = true;
      r.caption = Tr("PracticeSettings", kWeakKeyCaption);
      break;
    case PracticeChoice::Game:
      // The practice window hides; its caption is set again when it comes back.
      s.playMode = PlayMode::Game;
      // SetPlayMode is not used here, so the weak-key flag and the own-text set stay in the
      // settings while the game is the play mode. Code that reads them must check the play mode
      // too, as RunModeOf does.
      r.openGame = true;
      break;
    case PracticeChoice::WordLevel: SetLevel(r, PracticeLevel::Word); break;
    case PracticeChoice::ShortSentenceLevel: SetLevel(r, PracticeLevel::ShortSentence); break;
    case PracticeChoice::SentenceLevel: SetLevel(r, PracticeLevel::Sentence); break;
    // The factor choices return from here with controls of their own and do not reach the lines
    // after the switch.
    case PracticeChoice::DistanceHalf: return ChooseDistance(settings, 0.5f);
    case PracticeChoice::DistanceNormal: return ChooseDistance(settings, 1.0f);
    case PracticeChoice::DistanceDouble: return ChooseDistance(settings, 2.0f);
    case PracticeChoice::DistanceTriple: return ChooseDistance(settings, 3.0f);
    case PracticeChoice::TimeShort: return ChooseTime(settings, 0.5f);
    case PracticeChoice::TimeNormal: return ChooseTime(settings, 1.0f);
    case PracticeChoice::TimeLong: return ChooseTime(settings, 2.0f);
  }
  // Worked out after the switch, so that the controls match the settings as the choice leaves
  // them. The phase is Idle because choices are made between runs.
  r.controls = ControlStatesFor(s, RunPhase::Idle);
  return r;
}

ChoiceResult ChooseLevel(const PracticeSettings& settings, PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Word: return Choose(settings, PracticeChoice::WordLevel);
    case PracticeLevel::ShortSentence: return Choose(settings, PracticeChoice::ShortSentenceLevel);
    case PracticeLevel::Sentence: break;
  }
  // Sentence is handled after the switch, so a value that matches no case also ends up as the
  // sentence level.
  return Choose(settings, PracticeChoice::SentenceLevel);
}

ChoiceResult ChooseDistance(const PracticeSettings& settings, float factor) {
  // Only the settings are filled in; the caption and the car label stay null, so a new factor
  // changes neither. The factor is stored as given, without a range check.
  ChoiceResult r{settings};
  r.settings.distanceFactor = factor;
  r.controls = ControlStatesFor(r.settings, RunPhase::Idle);
  return r;
}

ChoiceResult ChooseTime(const PracticeSettings& settings, float factor) {
  ChoiceResult r{settings};
  r.settings.timeFactor = factor;
  r.controls = ControlStatesFor(r.settings, RunPhase::Idle);
  return r;
}

ChoiceResult ChooseOwnText(const PracticeSettings& settings, const std::string& setName) {
  // Going through Choose first clears weak-key practice and any earlier set while keeping the
  // level. The set's name must therefore be stored afterwards.
  ChoiceResult r = Choose(settings, PracticeChoice::ComprehensiveKeepingLevel);
  r.settings.ownTextSet = setName;
  r.caption = nullptr;
  r.ownTextCaption = OwnTextCaption(setName);
  // The controls Choose returned were worked out before the set was named. They are made again so
  // that the level menu and level buttons follow the own text.
  r.controls = ControlStatesFor(r.settings, RunPhase::Idle);
  return r;
}

std::optional<PracticeChoice> StartUpChoice(int answer) {
  switch (static_cast<PlayMode>(answer)) {
    case PlayMode::Lesson: return PracticeChoice::Lessons;
    // Start-up keeps the level already in the settings, where the menu's command would go back to
    // short sentences.
    case PlayMode::Comprehensive: return PracticeChoice::ComprehensiveKeepingLevel;
    case PlayMode::Game: return PracticeChoice::Game;
    default: return std::nullopt;
  }
}

}  // namespace vroomtap
