#pragma once
// The settings a practice run reads: what is typed, how far ahead the fleeing car
// starts, how long a run may last, and how ん is typed. None but nMode outlives the
// program; the window changes them through its menus.

#include <string>

namespace vroomtap {

inline constexpr int kLessonMode = 1;
inline constexpr int kComprehensiveMode = 2;
inline constexpr int kGameMode = 3;

inline constexpr const char* kUnknownFleeingCar = "不明";  // before any level change or run

struct PracticeSettings {
  int playMode = kComprehensiveMode;  // 1 lesson, 2 comprehensive practice, 3 game
  int level = 1;                      // 0 word, 1 short sentence, 2 sentence
  int lessonNo = 0;                   // 1..4, none until the first lesson run
  float distanceFactor = 1.0f;        // 0.5, 1, 2, 3
  float timeFactor = 1.0f;            // 0.5, 1, 2
  int nMode = 0;                      // how ん is typed; 0 until set

  bool operator==(const PracticeSettings&) const = default;
};

// Lesson numbers outside 1..4 count as the nearest lesson, so a run always has a file
// and item ranges.
int ClampedLesson(int lessonNo);

constexpr bool IsLessonMode(int playMode) { return playMode == kLessonMode; }
inline bool IsLessonMode(const PracticeSettings& s) { return IsLessonMode(s.playMode); }

// START in lesson mode: the chosen lesson, always typed at the word level.
void ChooseLesson(PracticeSettings& s, int lessonNo);

// The word-list file a run of these settings types: word0.dat..word2.dat by level in
// comprehensive practice, lesson0.dat..lesson3.dat for lessons 1..4.
std::string WordFileFor(const PracticeSettings& s);

// "強盗", "走り屋" or "元レーサー" for levels 0, 1, 2.
const char* FleeingCarKind(int level);

// "Vroomtap（レッスン）", "Vroomtap（総合練習）", or the window's own "Vroomtap".
const char* WindowCaption(int playMode);

}  // namespace vroomtap
