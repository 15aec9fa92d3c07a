#include "keyboard/key_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/reading_expansion.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {
namespace {

// The touch-typing chart of a JIS keyboard, finger by finger.
struct FingerKeys {
  Finger finger;
  std::string_view keys;
} const kChart[] = {
    {Finger::LeftLittle, "1qaz"},         {Finger::LeftRing, "2wsx"},
    {Finger::LeftMiddle, "3edc"},         {Finger::LeftIndex, "45rtfgvb"},
    {Finger::RightIndex, "67yuhjnm"},     {Finger::RightMiddle, "8ik,"},
    {Finger::RightRing, "9ol."},          {Finger::RightLittle, "0-^\\p@[;:]/"},
    {Finger::Thumb, " "},
};

Finger ChartFinger(char key) {
  for (const FingerKeys& f : kChart) {
    if (f.keys.find(key) != std::string_view::npos) return f.finger;
  }
  ADD_FAILURE() << "no finger in the chart for '" << key << "'";
  return Finger::Thumb;
}

std::string KeysOf(bool (*wanted)(Finger)) {
  std::string keys;
  for (const KeyCap& k : KeyboardLayout()) {
    if (wanted(k.finger) && k.key >= 'a' && k.key <= 'z') keys += k.key;
  }
  return keys;
}

TEST(KeyboardLayout, EveryKeyWhereAJisKeyboardHasItWithItsFinger) {
  // Each row from its first key, one key unit apart, staggered as Tab, Caps Lock and the
  // left Shift push them; the legends as printed on the keys.
  const struct Row {
    std::string_view keys;
    std::string_view legends;  // one a key, a space between
    double firstX;
  } rows[] = {
      {"1234567890-^\\", "1 2 3 4 5 6 7 8 9 0 - ^ ¥", 0},
      {"qwertyuiop@[", "Q W E R T Y U I O P @ [", 0.5},
      {"asdfghjkl;:]", "A S D F G H J K L ; : ]", 0.75},
      {"zxcvbnm,./\\", "Z X C V B N M , . / ＼", 1.25},
  };
  const auto layout = KeyboardLayout();
  ASSERT_EQ(layout.size(), static_cast<size_t>(kLayoutKeyCount));
  size_t i = 0;
  for (int row = 0; row < 4; ++row) {
    std::string_view legends = rows[row].legends;
    for (size_t column = 0; column < rows[row].keys.size(); ++column, ++i) {
      const KeyCap& k = layout[i];
      SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
      EXPECT_EQ(k.key, rows[row].keys[column]);
      const size_t end = std::min(legends.find(' '), legends.size());
      EXPECT_EQ(k.legend, legends.substr(0, end));
      legends.remove_prefix(std::min(end + 1, legends.size()));
      EXPECT_EQ(k.row, row);
      EXPECT_EQ(k.x, rows[row].firstX + static_cast<double>(column));
      EXPECT_EQ(k.width, 1);
      EXPECT_EQ(k.finger, ChartFinger(k.key));
      EXPECT_EQ(k.home, k.key == 'f' || k.key == 'j');
    }
  }
  ASSERT_EQ(i + 1, layout.size());
  const KeyCap& space = layout[i];
  EXPECT_EQ(space.key, ' ');
  EXPECT_EQ(space.finger, Finger::Thumb);
  EXPECT_EQ(space.row, 4);
  // Under C to M, centred on the gap between the hands (B's right edge).
  const KeyCap& b = layout[KeyIndexOf('b')];
  EXPECT_EQ(space.x + space.width / 2, b.x + b.width);
  EXPECT_LE(space.x, layout[KeyIndexOf('c')].x + 0.5);
  EXPECT_GE(space.x + space.width, layout[KeyIndexOf('m')].x + 0.5);
  for (const KeyCap& k : layout) {
    EXPECT_GE(k.x, 0);
    EXPECT_LE(k.x + k.width, kLayoutWidth);
    EXPECT_LT(k.row, kLayoutRows);
  }
}

TEST(KeyboardLayout, FingersAgreeWithTheLessonGroups) {
  // Lesson 2 is the index fingers, 3 the middle and ring fingers, 4 the little fingers:
  // exactly these letters, and no others, are theirs.
  EXPECT_EQ(KeysOf([](Finger f) { return f == Finger::LeftIndex || f == Finger::RightIndex; }), "rtyufghjvbnm");
  EXPECT_EQ(KeysOf([](Finger f) {
              return f == Finger::LeftMiddle || f == Finger::LeftRing || f == Finger::RightMiddle ||
                     f == Finger::RightRing;
            }),
            "weiosdklxc");
  EXPECT_EQ(KeysOf([](Finger f) { return f == Finger::LeftLittle || f == Finger::RightLittle; }), "qpaz");
  EXPECT_EQ(KeyboardLayout()[KeyIndexOf('-')].finger, Finger::RightLittle);
}

bool IsVowel(char key) { return std::string_view("aiueo").find(key) != std::string_view::npos; }

TEST(KeyboardLayout, EveryKeyOfTheShippedLessonsIsTypedByItsLessonsFingers) {
  const struct Lesson {
    const char* file;
    bool (*fingerAllowed)(Finger);
  } lessons[] = {
      {"lesson0.dat", [](Finger) { return false; }},  // vowels only
      {"lesson1.dat", [](Finger f) { return f == Finger::LeftIndex || f == Finger::RightIndex; }},
      {"lesson2.dat",
       [](Finger f) {
         return f == Finger::LeftMiddle || f == Finger::LeftRing || f == Finger::RightMiddle || f == Finger::RightRing;
       }},
      {"lesson3.dat", [](Finger f) { return f == Finger::LeftLittle || f == Finger::RightLittle; }},
  };
  for (const Lesson& lesson : lessons) {
    WordList words{};
    ASSERT_GT(ReadWordFile(std::string(VROOMTAP_DATA_DIR "/") + lesson.file, words), 0) << lesson.file;
    for (const WordRecord& word : words) {
      std::string keys = " ";
      ExpandReading(word, keys, DefaultRomajiTexts(), NSpelling::TableEntryBeforeVowel);
      for (char key : keys.substr(1)) {
        const int index = KeyIndexOf(key);
        ASSERT_GE(index, 0) << lesson.file << " " << keys;
        EXPECT_TRUE(IsVowel(key) || lesson.fingerAllowed(KeyboardLayout()[index].finger))
            << lesson.file << ": '" << key << "' in" << keys;
      }
    }
  }
}

TEST(KeyIndexOf, FindsTheKeyOfAByteWithOrWithoutShift) {
  const auto layout = KeyboardLayout();
  for (int i = 0; i < kLayoutKeyCount; ++i) {
    const KeyCap& k = layout[i];
    if (k.legend == "＼") {
      // The ろ key's backslash belongs to ¥; its own byte with Shift is the underscore.
      EXPECT_EQ(layout[KeyIndexOf('\\')].legend, "¥");
      EXPECT_EQ(KeyIndexOf('_'), i);
      continue;
    }
    EXPECT_EQ(KeyIndexOf(k.key), i) << k.legend;
    if (k.shifted) {
      EXPECT_EQ(KeyIndexOf(k.shifted), i) << k.legend;
    }
  }
  const struct {
    char byte;
    char sameKeyAs;
  } shifted[] = {{'A', 'a'}, {'Z', 'z'}, {'!', '1'}, {'=', '-'}, {'~', '^'}, {'|', '\\'},
                 {'`', '@'}, {'+', ';'}, {'*', ':'}, {'<', ','}, {'?', '/'}, {'}', ']'}};
  for (const auto& s : shifted) EXPECT_EQ(KeyIndexOf(s.byte), KeyIndexOf(s.sameKeyAs)) << s.byte;
  for (char none : {'\0', '\t', '\n', '\x7f', '\xb1'}) EXPECT_EQ(KeyIndexOf(none), -1) << int(none);
}

}  // namespace
}  // namespace vroomtap
