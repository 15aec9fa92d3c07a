// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a practice run reads: what is typed, how far ahead the fleeing car
// starts, how long a run may last, how ん is typed and which spellings count. None but
// nSpelling and flexibleRomaji outlives the program; the window changes them through its
// menus.

#include <string>

#include "core/n_setting.h"
#include "core/text_lookup.h"

namespace vroomtap {

// The numbers are the mode choice's answers.
enum class PlayMode { Lesson = 1, Comprehensive = 2, Game = 3 };

// What comprehensive practice types; the number is the word list's (word0.dat …) and
// weighs misses and speed in the chase.
enum class PracticeLevel { Word = 0, ShortSentence = 1, Sentence = 2 };
constexpr int LevelIndex(PracticeLevel level) { return static_cast<int>(level); }

// Before any level change or run; looked up in the context "PracticeSettings".
inline constexpr const char* kUnknownFleeingCar = TR_NOOP("PracticeSettings", "不明");

struct PracticeSettings {
  PlayMode playMode = PlayMode::Comprehensive;
  PracticeLevel level = PracticeLevel::ShortSentence;
  int lessonNo = 0;             // 1..4, none until the first lesson run
  float distanceFactor = 1.0f;  // 0.5, 1, 2, 3
  float timeFactor = 1.0f;      // 0.5, 1, 2
  NSpelling nSpelling = NSpelling::Unset;
  // Every spelling an input method takes, or only roma.dat's. Off unless the window says
  // otherwise; the program's own default is kept with its settings file.
  bool flexibleRomaji = false;
  // Comprehensive practice that draws more often the items rich in the typist's weak
  // keys; the chase and the figures are comprehensive practice's.
  bool weakKeys = false;
  // Comprehensive practice drawing its items from the user's own set texts/<name>.tsv;
  // empty for the shipped lists. The level weighs the chase as ever but chooses no items.
  std::string ownTextSet;
  bool OwnText() const { return !ownTextSet.empty(); }

  bool operator==(const PracticeSettings&) const = default;
};

// A distance or time factor in whole percent, as settings.ini and the history keep it.
inline int PercentOf(float factor) { return static_cast<int>(factor * 100 + 0.5f); }

// Lesson numbers outside 1..4 count as the nearest lesson, so a run always has a file
// and item ranges.
int ClampedLesson(int lessonNo);

constexpr bool IsLessonMode(PlayMode playMode) { return playMode == PlayMode::Lesson; }
inline bool IsLessonMode(const PracticeSettings& s) { return IsLessonMode(s.playMode); }

// START in lesson mode: the chosen lesson, always typed at the word level.
void ChooseLesson(PracticeSettings& s, int lessonNo);

// The word-list file a run of these settings types: word0.dat..word2.dat by level in
// comprehensive practice, lesson0.dat..lesson3.dat for lessons 1..4.
std::string WordFileFor(const PracticeSettings& s);

// "強盗", "走り屋" or "元レーサー" for the three levels, in Japanese: the window looks it up
// in the context "PracticeSettings" when it shows it.
const char* FleeingCarKind(PracticeLevel level);

// "Vroomtap（レッスン）", "Vroomtap（総合練習）", or the window's own "Vroomtap".
const char* WindowCaption(PlayMode playMode);
inline constexpr const char* kWeakKeyCaption = TR_NOOP("PracticeSettings", "Vroomtap（苦手キー練習）");
// The caption of own-text practice, which says that the level buttons choose nothing.
std::string OwnTextCaption(const std::string& setName);
// The caption of the window for the settings: the play mode's, weak-key practice's or the
// own text's, in the program's language (after a change of language).
std::string PracticeCaption(const PracticeSettings& s);

}  // namespace vroomtap
