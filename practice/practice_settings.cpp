// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_settings.h"

#include <algorithm>

namespace vroomtap {

// Turns the run's settings into the word file it reads and the captions the window shows.
// ChooseLesson stores the lesson number as given; WordFileFor clamps it only when it builds the
// name, so the stored number may lie outside 1..4.
int ClampedLesson(int lessonNo) { return std::clamp(lessonNo, 1, 4); }

void ChooseLesson(PracticeSettings& s, int lessonNo) {
  s.lessonNo = lessonNo;
  s.level = PracticeLevel::Word;
}

std::string WordFileFor(const PracticeSettings& s) {
  // File numbers start at 0: lesson 3 reads lesson2.dat, and lesson 0 (none chosen yet) clamps to
  // 1 and reads lesson0.dat.
  if (IsLessonMode(s)) return "lesson" + std::to_string(ClampedLesson(s.lessonNo) - 1) + ".dat";
  return "word" + std::to_string(std::clamp(LevelIndex(s.level), 0, 2)) + ".dat";
}

std::string OwnTextCaption(const std::string& setName) {
  return Fill(Tr("PracticeSettings", "Vroomtap（自分の文章「%1」　レベル設定は使いません）"), {setName});
}

const char* FleeingCarKind(PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Word: return TR_NOOP("PracticeSettings", "強盗");
    case PracticeLevel::ShortSentence: return TR_NOOP("PracticeSettings", "走り屋");
    default: return TR_NOOP("PracticeSettings", "元レーサー");
  }
}

const char* WindowCaption(PlayMode playMode) {
  switch (playMode) {
    case PlayMode::Lesson: return Tr("PracticeSettings", "Vroomtap（レッスン）");
    case PlayMode::Comprehensive: return Tr("PracticeSettings", "Vroomtap（総合練習）");
    default: return "Vroomtap";
  }
}

std::string PracticeCaption(const PracticeSettings& s) {
  // Own text is tested first, then weak keys; testing the play mode first would caption both as
  // plain comprehensive practice.
  if (!s.ownTextSet.empty()) return OwnTextCaption(s.ownTextSet);
  if (s.weakKeys) return Tr("PracticeSettings", kWeakKeyCaption);
  return WindowCaption(s.playMode);
}

}  // namespace vroomtap
