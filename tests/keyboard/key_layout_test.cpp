// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/key_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "core/ime_spellings.h"
#include "core/reading_expansion.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {
namespace {

// The touch-typing charts, finger by finger.
struct FingerKeys {
  Finger finger;
  std::string_view keys;
};
// clang-format off
const FingerKeys kJisChart[] = {
    {Finger::LeftLittle, "1qaz"},         {Finger::LeftRing, "2wsx"},
    {Finger::LeftMiddle, "3edc"},         {Finger::LeftIndex, "45rtfgvb"},
    {Finger::RightIndex, "67yuhjnm"},     {Finger::RightMiddle, "8ik,"},
    {Finger::RightRing, "9ol."},          {Finger::RightLittle, "0-^\\p@[;:]/"},
    {Finger::Thumb, " "},
};
// clang-format on
// clang-format off
const FingerKeys kUsChart[] = {
    {Finger::LeftLittle, "`1qaz"},        {Finger::LeftRing, "2wsx"},
    {Finger::LeftMiddle, "3edc"},         {Finger::LeftIndex, "45rtfgvb"},
    {Finger::RightIndex, "67yuhjnm"},     {Finger::RightMiddle, "8ik,"},
    {Finger::RightRing, "9ol."},          {Finger::RightLittle, "0-=p[]\\;'/"},
    {Finger::Thumb, " "},
};
// clang-format on

Finger ChartFinger(std::span<const FingerKeys> chart, char key) {
  for (const FingerKeys& f : chart) {
    if (f.keys.find(key) != std::string_view::npos) return f.finger;
  }
  // ADD_FAILURE marks the test as failed but lets it run on, so the remaining keys are still
  // checked; the Thumb returned after it is only a filler.
  ADD_FAILURE() << "no finger in the chart for '" << key << "'";
  return Finger::Thumb;
}

constexpr KeyboardKind kKeyboards[] = {KeyboardKind::Jis, KeyboardKind::Us};
const char* Name(KeyboardKind kind) { return kind == KeyboardKind::Us ? "US" : "JIS"; }

// Collects the letters in layout order, row by row from the top, and the expected strings below
// depend on that order. Digits and symbols are dropped, so the 4 and 5 of the left index finger do
// not show up.
std::string KeysOf(KeyboardKind kind, bool (*wanted)(Finger)) {
  std::string keys;
  for (const KeyCap& k : KeyboardLayout(kind)) {
    if (wanted(k.finger) && k.key >= 'a' && k.key <= 'z') keys += k.key;
  }
  return keys;
}

struct Row {
  std::string_view keys;
  // One byte for each byte of keys, in the same order. A space means that the key has no shifted
  // byte, as with 0 on JIS.
  std::string_view shifted;
  std::string_view legends;  // one a key, a space between
  double firstX;
  // Every other key in the row is 1 wide; only the last may differ, as the US backslash key does
  // with 1.5.
  double lastWidth;
};

struct Expected {
  KeyboardKind kind;
  std::span<const Row> rows;
  std::span<const FingerKeys> chart;
  double width;
};

// Each row from its first key, one key unit apart, staggered as Tab, Caps Lock and the
// left Shift push them; the legends as printed on the keys.
// clang-format off
const Row kJisRows[] = {
    {"1234567890-^\\", "!\"#$%&'() =~|", "1 2 3 4 5 6 7 8 9 0 - ^ ¥", 0, 1},
    {"qwertyuiop@[", "QWERTYUIOP`{", "Q W E R T Y U I O P @ [", 0.5, 1},
    {"asdfghjkl;:]", "ASDFGHJKL+*}", "A S D F G H J K L ; : ]", 0.75, 1},
    {"zxcvbnm,./\\", "ZXCVBNM<>?_", "Z X C V B N M , . / ＼", 1.25, 1},
};
// clang-format on
// ANSI: the backquote left of 1, Tab 1.5, Caps Lock 1.75, left Shift 2.25 keys wide, the
// backslash key over Enter 1.5; no ¥ or ろ key, and ' and " where JIS has : and *.
// clang-format off
const Row kUsRows[] = {
    {"`1234567890-=", "~!@#$%^&*()_+", "` 1 2 3 4 5 6 7 8 9 0 - =", 0, 1},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|", "Q W E R T Y U I O P [ ] ＼", 1.5, 1.5},
    {"asdfghjkl;'", "ASDFGHJKL:\"", "A S D F G H J K L ; '", 1.75, 1},
    {"zxcvbnm,./", "ZXCVBNM<>?", "Z X C V B N M , . /", 2.25, 1},
};
// clang-format on

// clang-format off
const Expected kExpected[] = {
    {KeyboardKind::Jis, kJisRows, kJisChart, 13},
    {KeyboardKind::Us, kUsRows, kUsChart, 15},
};
// clang-format on

TEST(KeyboardLayout, EveryKeyWhereTheKeyboardHasItWithItsFinger) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(Name(e.kind));
    const auto layout = KeyboardLayout(e.kind);
    ASSERT_LE(layout.size(), static_cast<size_t>(kMostLayoutKeys));
    EXPECT_EQ(LayoutWidth(e.kind), e.width);
    // Runs on across the rows without a reset, so the layout must list its keys from left to
    // right, top row first, with the space bar last.
    size_t i = 0;
    for (int row = 0; row < 4; ++row) {
      std::string_view legends = e.rows[row].legends;
      const Row& r = e.rows[row];
      for (size_t column = 0; column < r.keys.size(); ++column, ++i) {
        // Has to stop the test here, since the next line would read past the end of a layout that
        // is too short.
        ASSERT_LT(i, layout.size());
        const KeyCap& k = layout[i];
        SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
        EXPECT_EQ(k.key, r.keys[column]);
        EXPECT_EQ(k.shifted, r.shifted[column] == ' ' ? '\0' : r.shifted[column]);
        // Legends are cut at the spaces because some, such as ¥, take more than one byte in UTF-8.
        // The last one has no space after it: find gives npos, and min brings that down to the
        // length left.
        const size_t end = std::min(legends.find(' '), legends.size());
        EXPECT_EQ(k.legend, legends.substr(0, end));
        // Drops the legend and its space. After the last legend end + 1 is one more than what is
        // left, and remove_prefix must not be given more than the size, hence the min.
        legends.remove_prefix(std::min(end + 1, legends.size()));
        EXPECT_EQ(k.row, row);
        // Exact comparison works for these doubles because every offset is a multiple of a
        // quarter, which binary holds without rounding.
        EXPECT_EQ(k.x, r.firstX + static_cast<double>(column));
        EXPECT_EQ(k.width, column + 1 == r.keys.size() ? r.lastWidth : 1);
        EXPECT_EQ(k.finger, ChartFinger(e.chart, k.key));
        EXPECT_EQ(k.home, k.key == 'f' || k.key == 'j');
      }
    }
    // Exactly one key may be left after the four rows, and it is the space bar.
    ASSERT_EQ(i + 1, layout.size());
    const KeyCap& space = layout[i];
    EXPECT_EQ(space.key, ' ');
    EXPECT_EQ(space.finger, Finger::Thumb);
    EXPECT_EQ(space.row, 4);
    // Under C to M, centred on the gap between the hands (B's right edge).
    const KeyCap& b = layout[KeyIndexOf('b', e.kind)];
    // On JIS, B starts at 1.25 + 4 = 5.25, so the middle of the space bar must be at 6.25; on US
    // it must be at 7.25.
    EXPECT_EQ(space.x + space.width / 2, b.x + b.width);
    // Half a unit in is the middle of a letter key, so the bar must reach at least from the middle
    // of C to the middle of M.
    EXPECT_LE(space.x, layout[KeyIndexOf('c', e.kind)].x + 0.5);
    EXPECT_GE(space.x + space.width, layout[KeyIndexOf('m', e.kind)].x + 0.5);
    // The loop shows that no key sticks out of the box; the largest right edge, compared after it,
    // shows that the box has no spare room either.
    double right = 0;
    for (const KeyCap& k : layout) {
      EXPECT_GE(k.x, 0);
      EXPECT_LE(k.x + k.width, LayoutWidth(e.kind));
      EXPECT_LT(k.row, kLayoutRows);
      right = std::max(right, k.x + k.width);
    }
    EXPECT_EQ(right, LayoutWidth(e.kind)) << "the box is as wide as the keys";
  }
}

TEST(KeyboardLayout, FingersAgreeWithTheLessonGroups) {
  // Lesson 2 is the index fingers, 3 the middle and ring fingers, 4 the little fingers:
  // exactly these letters, and no others, are theirs, on either keyboard.
  for (KeyboardKind kind : kKeyboards) {
    SCOPED_TRACE(Name(kind));
    EXPECT_EQ(KeysOf(kind, [](Finger f) { return f == Finger::LeftIndex || f == Finger::RightIndex; }), "rtyufghjvbnm");
    EXPECT_EQ(KeysOf(kind,
                     [](Finger f) {
                       return f == Finger::LeftMiddle || f == Finger::LeftRing || f == Finger::RightMiddle ||
                              f == Finger::RightRing;
                     }),
              "weiosdklxc");
    EXPECT_EQ(KeysOf(kind, [](Finger f) { return f == Finger::LeftLittle || f == Finger::RightLittle; }), "qpaz");
    EXPECT_EQ(KeyboardLayout(kind)[KeyIndexOf('-', kind)].finger, Finger::RightLittle);
  }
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
  for (KeyboardKind kind : kKeyboards) {
    for (const Lesson& lesson : lessons) {
      SCOPED_TRACE(Name(kind));
      WordList words{};
      ASSERT_GT(ReadWordFile(std::string(VROOMTAP_DATA_DIR "/") + lesson.file, words), 0) << lesson.file;
      for (const WordEntry& word : words) {
        std::string keys = " ";
        ExpandReading(word, keys, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
        for (char key : keys.substr(1)) {
          const int index = KeyIndexOf(key, kind);
          ASSERT_GE(index, 0) << lesson.file << " " << keys;
          EXPECT_TRUE(IsVowel(key) || lesson.fingerAllowed(KeyboardLayout(kind)[index].finger))
              << lesson.file << ": '" << key << "' in" << keys;
        }
      }
    }
  }
}

TEST(KeyIndexOf, FindsTheKeyOfAByteWithOrWithoutShift) {
  for (KeyboardKind kind : kKeyboards) {
    SCOPED_TRACE(Name(kind));
    const auto layout = KeyboardLayout(kind);
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
      const KeyCap& k = layout[i];
      // Two JIS keys have the backslash as their unshifted byte, but a lookup can return only one
      // index, so the round trip cannot hold for this key.
      if (kind == KeyboardKind::Jis && k.legend == "＼") {
        // The ろ key's backslash belongs to ¥; its own byte with Shift is the underscore.
        EXPECT_EQ(layout[KeyIndexOf('\\', kind)].legend, "¥");
        EXPECT_EQ(KeyIndexOf('_', kind), i);
        continue;
      }
      EXPECT_EQ(KeyIndexOf(k.key, kind), i) << k.legend;
      // Without this check the JIS 0 key would ask for '\0', which must give -1.
      if (k.shifted) {
        EXPECT_EQ(KeyIndexOf(k.shifted, kind), i) << k.legend;
      }
    }
    // '\0' is also what a key without a shifted byte stores, so the lookup must not take that for
    // a match.
    for (char none : {'\0', '\t', '\n', '\x7f', '\xb1'}) EXPECT_EQ(KeyIndexOf(none, kind), -1) << int(none);
  }
}

// The same byte is often another key: the key each keyboard lights for it, named by the
// unshifted byte of that key.
TEST(KeyIndexOf, ASymbolIsTheKeyOfTheKeyboardOnShow) {
  // clang-format off
  const struct {
    char byte;
    // The double quote, for example, is Shift with 2 on JIS and Shift with the apostrophe key on
    // US.
    char jisKey, usKey;
  } cases[] = {
      {'a', 'a', 'a'},   {'A', 'a', 'a'},   {'-', '-', '-'},   {'@', '@', '2'},  {'`', '@', '`'},
      {'"', '2', '\''},  {'\'', '7', '\''}, {'(', '8', '9'},   {')', '9', '0'},  {'=', '-', '='},
      {'+', ';', '='},   {'*', ':', '8'},   {':', ':', ';'},   {'^', '^', '6'},  {'~', '^', '`'},
      {'_', '\\', '-'},  {'[', '[', '['},   {'{', '[', '['},   {']', ']', ']'},  {'|', '\\', '\\'},
      {'&', '6', '7'},   {'?', '/', '/'},   {',', ',', ','},   {'.', '.', '.'},  {' ', ' ', ' '},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The ろ key's underscore: it has no unshifted byte of its own to name it by.
    const int jis = c.byte == '_' ? static_cast<int>(KeyboardLayout(KeyboardKind::Jis).size()) - 2
                                  : KeyIndexOf(c.jisKey, KeyboardKind::Jis);
    EXPECT_EQ(KeyIndexOf(c.byte, KeyboardKind::Jis), jis) << c.byte;
    EXPECT_EQ(KeyIndexOf(c.byte, KeyboardKind::Us), KeyIndexOf(c.usKey, KeyboardKind::Us)) << c.byte;
  }
  EXPECT_EQ(KeyboardLayout(KeyboardKind::Jis)[KeyIndexOf('_', KeyboardKind::Jis)].legend, "＼");
}

// Whatever the romaji table or the input method's spellings ask for can be lit on either
// keyboard, and so can every letter.
TEST(KeyIndexOf, EveryByteTheRomajiAsksForHasAKeyOnBothKeyboards) {
  std::string bytes = "abcdefghijklmnopqrstuvwxyz";
  const auto add = [&](std::span<const std::string_view> spellings) {
    for (std::string_view s : spellings) bytes += s;
  };
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    bytes += DefaultKanaKeyTable()[entry];
    add(ImeSpellings(entry));
    add(SmallKanaSpellings(entry));
  }
  add(SmallTsuSpellings());
  ASSERT_NE(bytes.find('-'), std::string::npos) << "the long vowel's key is among them";
  for (KeyboardKind kind : kKeyboards) {
    for (char c : bytes) EXPECT_GE(KeyIndexOf(c, kind), 0) << Name(kind) << " '" << c << "'";
  }
}

}  // namespace
}  // namespace vroomtap
