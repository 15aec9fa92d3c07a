#include "practice/practice_settings.h"

#include <algorithm>

namespace vroomtap {

int ClampedLesson(int lessonNo) { return std::clamp(lessonNo, 1, 4); }

void ChooseLesson(PracticeSettings& s, int lessonNo) {
  s.lessonNo = lessonNo;
  s.level = 0;
}

std::string WordFileFor(const PracticeSettings& s) {
  if (IsLessonMode(s)) return "lesson" + std::to_string(ClampedLesson(s.lessonNo) - 1) + ".dat";
  return "word" + std::to_string(std::clamp(s.level, 0, 2)) + ".dat";
}

const char* FleeingCarKind(int level) {
  switch (level) {
    case 0: return "強盗";
    case 1: return "走り屋";
    default: return "元レーサー";
  }
}

const char* WindowCaption(int playMode) {
  switch (playMode) {
    case kLessonMode: return "Vroomtap（レッスン）";
    case kComprehensiveMode: return "Vroomtap（総合練習）";
    default: return "Vroomtap";
  }
}

}  // namespace vroomtap
