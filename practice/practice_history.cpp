// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_history.h"

#include <utility>

namespace vroomtap {

RunMode RunModeOf(PlayMode playMode) {
  switch (playMode) {
    case PlayMode::Lesson: return RunMode::Lesson;
    case PlayMode::Game: return RunMode::Game;
    case PlayMode::Comprehensive: break;
  }
  // Comprehensive practice leaves the switch and is kept as Practice; its weak-key and own-text
  // forms are told apart only by the overload that takes the settings.
  return RunMode::Practice;
}

int HistoryLevelOf(const PracticeSettings& settings) {
  // LevelIndex counts from 0 and the history from 1, so index 0 is kept as level 1. A lesson
  // number is clamped instead.
  return IsLessonMode(settings) ? ClampedLesson(settings.lessonNo) : LevelIndex(settings.level) + 1;
}

RunMode RunModeOf(const PracticeSettings& settings) {
  // Own text is tested first, so it wins if both are set. The play mode is part of both tests
  // because choosing the game leaves these fields as they were, and a game run must still be kept
  // as Game.
  if (settings.playMode == PlayMode::Comprehensive && settings.OwnText()) return RunMode::OwnText;
  if (settings.playMode == PlayMode::Comprehensive && settings.weakKeys) return RunMode::WeakKeys;
  return RunModeOf(settings.playMode);
}

const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Arrest: return "arrested";
    case RunOutcome::Escape: return "escaped";
    case RunOutcome::LessonTimeOver: return "lesson-over";
    case RunOutcome::None: break;
  }
  return "";
}

HistoryRun PracticeHistoryRun(const PracticeSettings& settings, const PracticeRunSummary& summary,
                              std::vector<KeyFigure> keys) {
  HistoryRun run;
  run.mode = RunModeOf(settings);
  run.level = HistoryLevelOf(settings);
  run.points = summary.recorded.points;
  run.speed = summary.recorded.speed;
  run.accuracy = summary.recorded.accuracy;
  run.hits = summary.hits;
  run.misses = summary.misses;
  run.durationMs = summary.durationMs;
  run.outcome = OutcomeName(summary.outcome);
  // Depends on the mode set above. A set name left in the settings is not stored with a run of
  // another mode.
  if (run.mode == RunMode::OwnText) run.setName = settings.ownTextSet;
  run.keys = std::move(keys);
  return run;
}

}  // namespace vroomtap
