#include "practice/practice_settings.h"

#include <algorithm>

namespace vroomtap {

int ClampedLesson(int lessonNo) { return std::clamp(lessonNo, 1, 4); }

void ChooseLesson(PracticeSettings& s, int lessonNo) {
  s.lessonNo = lessonNo;
  s.level = PracticeLevel::Word;
}

std::string WordFileFor(const PracticeSettings& s) {
  if (IsLessonMode(s)) return "lesson" + std::to_string(ClampedLesson(s.lessonNo) - 1) + ".dat";
  return "word" + std::to_string(std::clamp(LevelIndex(s.level), 0, 2)) + ".dat";
}

std::string OwnTextCaption(const std::string& setName) {
  return "Vroomtap（自分の文章「" + setName + "」　レベル設定は使いません）";
}

const char* FleeingCarKind(PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Word: return "強盗";
    case PracticeLevel::ShortSentence: return "走り屋";
    default: return "元レーサー";
  }
}

const char* WindowCaption(PlayMode playMode) {
  switch (playMode) {
    case PlayMode::Lesson: return "Vroomtap（レッスン）";
    case PlayMode::Comprehensive: return "Vroomtap（総合練習）";
    default: return "Vroomtap";
  }
}

}  // namespace vroomtap
