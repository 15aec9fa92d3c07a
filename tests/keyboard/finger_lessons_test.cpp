// SPDX-License-Identifier: GPL-3.0-or-later
// The finger-group lessons on keyboards whose letters fall on other fingers: items from the
// shipped lists that use only the keys of the lesson's fingers there.
#include "keyboard/finger_lessons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ime_spellings.h"
#include "core/reading_expansion.h"

namespace vroomtap {
namespace {

std::string KeysOf(const WordEntry& word) {
  std::string keys = " ";
  ExpandReading(word, keys, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  return keys.substr(1);
}

std::vector<WordList> ShippedLists() {
  std::vector<WordList> lists;
  for (const char* name : {"easy.dat", "normal.dat", "lesson0.dat", "lesson1.dat", "lesson2.dat", "lesson3.dat",
                           "word0.dat", "word1.dat", "word2.dat"}) {
    WordList& list = lists.emplace_back();
    EXPECT_GT(ReadWordFile(std::string(VROOMTAP_DATA_DIR "/") + name, list), 0) << name;
  }
  return lists;
}

// The vowel lesson is the vowels on every keyboard: it keeps its file.
TEST(FingerLessons, OnlyKeyboardsWhoseLettersMoveFingersChooseTheirOwn) {
  for (int lesson = 1; lesson <= 4; ++lesson) {
    for (KeyboardKind kind : {KeyboardKind::Jis, KeyboardKind::Us, KeyboardKind::Uk}) {
      EXPECT_FALSE(LessonChoosesByFingers(lesson, kind)) << KeyboardSettingName(kind);
    }
    // Dvorak moves nearly every letter; QWERTZ moves y and z, AZERTY a, q, z, w and m.
    for (KeyboardKind kind : {KeyboardKind::Dvorak, KeyboardKind::De, KeyboardKind::Fr}) {
      EXPECT_EQ(LessonChoosesByFingers(lesson, kind), lesson > 1) << KeyboardSettingName(kind) << " " << lesson;
    }
  }
}

// The keys each lesson may use, from the touch-typing charts of each layout: the vowels,
// and the letters and symbols under the lesson's fingers.
TEST(FingerLessons, ALessonsItemsUseOnlyItsFingersKeysOnThatKeyboard) {
  // clang-format off
  const struct {
    KeyboardKind kind;
    std::string_view lessonKeys[4];
  } charts[] = {
      {KeyboardKind::Dvorak, {"aiueo", "aiueopyfgkxbmdh", "aiueo,.jqcrwvtn", "aiueo';lsz/=-\\"}},
      {KeyboardKind::De, {"aiueo", "aiueortfgvbzhjnm", "aiueowsxedcik,ol.", "aiueoqay<p+#-"}},
      {KeyboardKind::Fr, {"aiueo", "aiueortfgvbyhjn,-", "aiueozsxedcik;ol:", "aiueoaqw<pm!*$"}},
  };
  // clang-format on
  const std::vector<WordList> lists = ShippedLists();
  for (const auto& chart : charts) {
    for (int lesson = 1; lesson <= 4; ++lesson) {
      SCOPED_TRACE(std::string(KeyboardSettingName(chart.kind)) + " lesson " + std::to_string(lesson));
      const std::optional<WordList> items = LessonItemsByFingers(
          lesson, chart.kind, lists, KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel});
      ASSERT_TRUE(items.has_value());
      std::set<std::string> distinct;
      size_t lastLength = 0;
      for (int i = 0; i < kWordCount; ++i) {
        const std::string keys = KeysOf((*items)[i]);
        for (char key : keys) {
          EXPECT_NE(chart.lessonKeys[lesson - 1].find(key), std::string_view::npos) << "'" << key << "' in " << keys;
        }
        // Shortest first, until the items come round again.
        if (!distinct.insert(std::string((*items)[i].display) + '\t' + keys).second) break;
        EXPECT_GE(keys.size(), lastLength) << keys;
        lastLength = keys.size();
      }
      EXPECT_GE(distinct.size(), 55u) << "the lesson's first records alone come round again";
    }
  }
  // Nothing fits a lesson whose keys no item is spelt with alone.
  WordList onlyConsonants{};
  ASSERT_GT(ReadWordEntries("1 ｶ ｶ\n", onlyConsonants), 0);
  EXPECT_FALSE(LessonItemsByFingers(1, KeyboardKind::Dvorak, std::span(&onlyConsonants, 1),
                                    KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel}));
}

}  // namespace
}  // namespace vroomtap
