// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "romaji_editor/editor_layout.h"
#include "romaji_editor/editor_texts.h"

namespace vroomtap {
namespace {

TEST(EditorLayout, EveryEntryHasItsOwnBoxOnTheRightPage) {
  std::set<int> boxes;
  for (int entry = 0; entry < kEditorBoxCount; ++entry) {
    const EditorBox& b = EditorBoxes()[entry];
    // insert() reports false in second when the number is already in the set, which is how a box
    // shared by two entries shows.
    EXPECT_TRUE(boxes.insert(b.box).second) << "box " << b.box << " used twice";
    EXPECT_GE(b.box, 1);
    EXPECT_LE(b.box, kEditorBoxCount);
    // Page 1 holds the plain, voiced and half-voiced syllables; page 2 the rest.
    EXPECT_EQ(b.page, entry <= 70 ? 1 : 2) << entry;
    // The lookup by box number must be the exact inverse of the table.
    EXPECT_EQ(EditorEntryOfBox(b.box), entry);
  }
  // 120 different numbers, each from 1 to 120, mean that every box is used exactly once.
  EXPECT_EQ(boxes.size(), 120u);
  // Box numbers start at 1, so 0 and 121 are the nearest numbers outside the range, and both give
  // -1 rather than an entry.
  EXPECT_EQ(EditorEntryOfBox(0), -1);
  EXPECT_EQ(EditorEntryOfBox(121), -1);
}

TEST(EditorLayout, BoxesWhoseNumbersDoNotFollowTheTable) {
  // clang-format off
  const struct {
    // Entries count from 0 and boxes from 1, so a box that followed the table would be entry + 1.
    // Entry 2 would then be box 3, but it is box 5.
    int entry;
    int box;
    const char* kana;
  } cases[] = {
      {2, 5, "う"},       {4, 3, "お"},      {6, 9, "き"},       {68, 71, "ぷ"},
      {70, 75, "ぽ"},     {71, 69, "きゃ"},  {73, 76, "きょ"},   {84, 82, "じぇ"},
      {106, 117, "ふぃ"}, {109, 113, "みゃ"}, {115, 107, "ヴぁ"}, {117, 109, "ヴ"},
      {119, 120, "ヴぉ"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(EditorBoxes()[c.entry].box, c.box) << c.entry;
    EXPECT_STREQ(EditorBoxes()[c.entry].kana, c.kana) << c.entry;
  }
}

TEST(CheckBoxText, RefusesWhatTheFileCannotGiveBack) {
  // clang-format off
  const struct {
    // An empty optional stands for text that has no Shift-JIS form, which is a different fault
    // from an empty string. Lengths count bytes: 19 is the longest accepted and 20 is too long.
    // The case with a NUL passes its length of 3, because the string would otherwise end at the
    // NUL.
    BoxBytes bytes;
    BoxTextFault fault;
  } cases[] = {
      {std::string("kya"), BoxTextFault::kNone},
      {std::string(19, 'x'), BoxTextFault::kNone},
      {std::string("\x82\xA0"), BoxTextFault::kNone},  // あ in Shift-JIS: bytes, not blanks
      {std::string("\x81\x40"), BoxTextFault::kNone},  // the ideographic space reads back whole
      {std::nullopt, BoxTextFault::kNotShiftJis},
      {std::string(), BoxTextFault::kEmpty},
      {std::string(20, 'x'), BoxTextFault::kTooLong},
      {std::string("a b"), BoxTextFault::kWhiteSpace},
      {std::string("a\tb"), BoxTextFault::kWhiteSpace},
      {std::string(" "), BoxTextFault::kWhiteSpace},
      {std::string("a\0b", 3), BoxTextFault::kWhiteSpace},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The bytes are read for the message only when there are any, as dereferencing an empty
    // optional is undefined.
    EXPECT_EQ(CheckBoxText(c.bytes), c.fault) << (c.bytes ? *c.bytes : "(none)");
  }
}

TEST(CollectEditorTexts, BoxesFillTheirEntriesAndThePunctuationIsCarried) {
  KanaKeyTable loaded = DefaultKanaKeyTable();
  // Entries 120 to 122 come after the last box, so their texts can only come from the loaded
  // table. Values set here by hand show that they are carried over from it.
  loaded[120] = "@@";
  loaded[121] = "\x81\x41";
  loaded[122] = "~";
  EditorBoxBytes boxes;
  for (int e = 0; e < kEditorBoxCount; ++e) boxes[e] = "k" + std::to_string(e);

  const CollectedTexts all = CollectEditorTexts(boxes, loaded);
  EXPECT_TRUE(all.refusedEntries.empty());
  for (int e = 0; e < kEditorBoxCount; ++e) EXPECT_EQ(all.texts[e], "k" + std::to_string(e));
  EXPECT_EQ(all.texts[120], "@@");
  EXPECT_EQ(all.texts[121], "\x81\x41");
  EXPECT_EQ(all.texts[122], "~");

  // One box each for an empty text, one without Shift-JIS bytes and one with a blank. They are set
  // out of order, yet the refused entries come back ascending.
  boxes[119] = std::string();
  boxes[6] = std::nullopt;
  boxes[71] = "a b";
  EXPECT_EQ(CollectEditorTexts(boxes, loaded).refusedEntries, (std::vector<int>{6, 71, 119}));
}

}  // namespace
}  // namespace vroomtap
