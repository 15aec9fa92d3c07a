// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/finger_lessons.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading_expansion.h"
#include "keyboard/key_layout.h"

namespace vroomtap {
namespace {

// Picks a lesson's items out of word lists by the finger each key falls to on a given keyboard.
// LessonItemsByFingers spells each record into keys, keeps it when LessonTakesKey accepts them
// all, then sorts the survivors and repeats them to fill the list. LessonChoosesByFingers answers
// separately whether a lesson needs this, by comparing the layout's letters with the US one.
bool IsVowel(char key) { return std::string_view("aiueo\xB1\xB2\xB3\xB4\xB5").find(key) != std::string_view::npos; }

bool LessonHasFinger(int lesson, Finger finger) {
  switch (lesson) {
    case 2: return finger == Finger::LeftIndex || finger == Finger::RightIndex;
    case 3:
      return finger == Finger::LeftMiddle || finger == Finger::RightMiddle || finger == Finger::LeftRing ||
             finger == Finger::RightRing;
    case 4: return finger == Finger::LeftLittle || finger == Finger::RightLittle;
    default: return false;
  }
}

bool SameRecord(const WordEntry& a, const WordEntry& b) {
  return std::strcmp(a.display, b.display) == 0 && std::strcmp(a.reading, b.reading) == 0 &&
         a.readingLength == b.readingLength;
}

// Whether some letter sits under another finger on kind than on QWERTY (the US keyboard).
bool LettersMoveFingers(KeyboardKind kind) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const int here = KeyIndexOf(letter, kind);
    const int qwerty = KeyIndexOf(letter, KeyboardKind::Us);
    // A letter no key types counts as moved, and testing that first keeps -1 from being used as an
    // index. On the German layout z falls to the right index finger, on the US one to the left
    // little finger.
    if (here < 0 || KeyboardLayout(kind)[here].finger != KeyboardLayout(KeyboardKind::Us)[qwerty].finger) return true;
  }
  return false;
}

struct Candidate {
  // Points into the caller's lists, which must stay in place until the items are copied out.
  const WordEntry* record;
  size_t keys;
};

}  // namespace

bool LessonChoosesByFingers(int lesson, KeyboardKind kind, bool kanaInput) {
  return kanaInput ? lesson >= 1 && lesson <= 4 : lesson > 1 && LettersMoveFingers(kind);
}

bool LessonTakesKey(int lesson, char key, KeyboardKind kind) {
  if (IsVowel(key)) return lesson >= 1 && lesson <= 4;
  const int index = KeyIndexToType(key, kind);
  // On Dvorak s falls to the right little finger, so lesson 4 takes it; on US it is the left ring
  // finger's, in lesson 3.
  return index >= 0 && LessonHasFinger(lesson, KeyboardLayout(kind)[index].finger);
}

std::optional<WordList> LessonItemsByFingers(int lesson, KeyboardKind kind, std::span<const WordList> lists,
                                             const KeyRules& rules) {
  std::vector<Candidate> chosen;
  std::string keys;
  for (const WordList& list : lists) {
    for (const WordEntry& record : list) {
      if (std::any_of(chosen.begin(), chosen.end(),
                      [&](const Candidate& c) { return SameRecord(*c.record, record); })) {
        continue;
      }
      keys.assign(1, ' ');
      ExpandReading(record, keys, rules);
      // The first character is the space put in above, not a typed key. A size below 2 means the
      // reading gave no keys, which all_of would accept as an empty range.
      if (keys.size() < 2 ||
          !std::all_of(keys.begin() + 1, keys.end(), [&](char k) { return LessonTakesKey(lesson, k, kind); })) {
        continue;
      }
      chosen.push_back({&record, keys.size()});
    }
  }
  if (chosen.empty()) return std::nullopt;
  // Being stable, the sort keeps list order among spellings of equal length.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const Candidate& a, const Candidate& b) { return a.keys < b.keys; });
  WordList items{};
  // Three survivors give 0, 1, 2, 0, 1 and so on; beyond kWordCount the longest drop out.
  for (int i = 0; i < kWordCount; ++i) items[i] = *chosen[static_cast<size_t>(i) % chosen.size()].record;
  return items;
}

}  // namespace vroomtap
