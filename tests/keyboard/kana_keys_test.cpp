// SPDX-License-Identifier: GPL-3.0-or-later
// Kana input: the kana keyboard against the system's own keyboard data, keys taken by
// position and Shift, and the matcher typing items in kana keys.
#include "core/kana_keys.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/kana_units.h"
#include "core/reading_expansion.h"
#include "core/romaji_matcher.h"
#include "keyboard/finger_lessons.h"
#include "keyboard/key_layout.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

namespace kp = key_positions;

constexpr const char* kJpSymbols = "/usr/share/X11/xkb/symbols/jp";

// The kana keysyms are 0x400 and the JIS X 0201 byte, which Shift-JIS shares.
char KanaByteOfKeysym(xkb_keysym_t sym) { return sym > 0x4A0 && sym < 0x4E0 ? static_cast<char>(sym & 0xFF) : '\0'; }

TEST(KanaKeys, EveryKanaKeyTypesWhatTheSystemsKanaLayoutTypesThere) {
  if (!std::filesystem::exists(kJpSymbols)) GTEST_SKIP() << "no " << kJpSymbols << " (xkb-data) to check against";
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                               xkb_context_unref);
  const xkb_rule_names names{"evdev", "jp106", "jp", "kana", ""};
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap(
      context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr,
      xkb_keymap_unref);
  if (!keymap) GTEST_SKIP() << "xkbcommon compiles no keymap for jp(kana)";
  const auto kanaAt = [&](xkb_keycode_t key, xkb_level_index_t level) {
    if (level >= xkb_keymap_num_levels_for_key(keymap.get(), key, 0)) return '\0';
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap.get(), key, 0, level, &syms) != 1) return '\0';
    return KanaByteOfKeysym(syms[0]);
  };
  std::set<KeyPosition> ours;
  for (const KanaKeyCap& key : KanaKeyboard()) {
    ours.insert(key.position);
    EXPECT_EQ(key.kana, kanaAt(key.position, 0)) << KeyText(key.kana) << " at " << key.position;
    EXPECT_EQ(key.shifted, kanaAt(key.position, 1)) << KeyText(key.kana) << " at " << key.position;
  }
  EXPECT_EQ(ours.size(), KanaKeyboard().size()) << "two kana keys at one position";
  // And no kana key of the system's is missing here.
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap.get()); key <= xkb_keymap_max_keycode(keymap.get()); ++key) {
    if (kanaAt(key, 0) != '\0' || kanaAt(key, 1) != '\0') EXPECT_TRUE(ours.count(key)) << "the kana key at " << key;
  }
}

TEST(KanaKeys, AKeyIsTheKanaOfItsPositionAndShiftCountsOnlyWhereItHasAKana) {
  TypedKey shiftedS('S');
  shiftedS.shift = true;
  // clang-format off
  const struct {
    KeyPosition position;
    bool shift;
    const char* kana;  // "" for none
  } cases[] = {
      {kp::kNumberRowOne + 2, false, "ｱ"}, {kp::kNumberRowOne + 2, true, "ｧ"},   // あ ぁ
      {kp::kBottomRowFirst, false, "ﾂ"},   {kp::kBottomRowFirst, true, "ｯ"},     // つ っ
      {kp::kNumberRowOne + 6, true, "ｬ"},  {kp::kNumberRowZero, true, "ｦ"},      // ゃ を
      {kp::kTopRowFirst + 4, false, "ｶ"},  {kp::kTopRowFirst + 4, true, "ｶ"},    // か ignores Shift
      {kp::kTopRowFirst + 10, false, "ﾞ"}, {kp::kTopRowFirst + 11, false, "ﾟ"},  // ゛ ゜
      {kp::kTopRowFirst + 11, true, "｢"},  {kp::kBackslash, true, "｣"},
      {kp::kBottomRowFirst + 7, true, "､"}, {kp::kBottomRowFirst + 8, true, "｡"},
      {kp::kBottomRowFirst + 9, true, "･"}, {kp::kYen, false, "ｰ"}, {kp::kRo, true, "ﾛ"},
      {kp::kSpace, false, ""},             {kp::kTilde, false, ""},             {kUnknownKeyPosition, false, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::optional<char> byte = KanaByteAt(c.position, c.shift);
    EXPECT_EQ(byte ? KeyText(*byte) : "", c.kana) << c.position << (c.shift ? " with Shift" : "");
  }
  // A key keeps what it is beyond its kana: where it was, and that it was a key at all.
  const TypedKey a = AsKanaKey(TypedKey('a').At(kp::kHomeRowFirst));
  EXPECT_EQ(a.text, "ﾁ");
  EXPECT_EQ(a.position, kp::kHomeRowFirst);
  EXPECT_EQ(AsKanaKey(TypedKey::Silent(kp::kRo)).text, "ﾛ");
  EXPECT_FALSE(AsKanaKey(TypedKey::Silent(kp::kRo)).silent);
  EXPECT_EQ(AsKanaKey(TypedKey(' ').At(kp::kSpace)).byte, ' ');
  // Without JIS's ¥ and ろ keys, the key left of 1 types ー, and ろ with Shift; on JIS it
  // stays 半角/全角, no kana.
  TypedKey tilde = TypedKey('`').At(kp::kTilde);
  EXPECT_EQ(AsKanaKey(tilde, '\0', false).text, "ｰ");
  tilde.shift = true;
  EXPECT_EQ(AsKanaKey(tilde, '\0', false).text, "ﾛ");
  EXPECT_EQ(AsKanaKey(tilde, '\0', true).byte, '`');
  EXPECT_EQ(KanaKeyFor('\xDB', false)->position, kp::kTilde);
  EXPECT_TRUE(KanaKeyFor('\xDB', false)->shift);
  EXPECT_EQ(KanaKeyFor('\xDB', true)->position, kp::kRo);
  // An own text's literal letter is typed as the letter while it is the next key.
  EXPECT_EQ(AsKanaKey(shiftedS.At(kp::kHomeRowFirst + 1), 'S').byte, 'S');
  EXPECT_EQ(AsKanaKey(shiftedS.At(kp::kHomeRowFirst + 1), '\xC4').text, "ﾄ");
}

// The item's key line in kana input, as text; typing exactly that must take it whole.
std::string KanaLine(std::string_view hiragana, bool own = false) {
  std::string codes, error;
  EXPECT_TRUE(own ? EncodeOwnReading(hiragana, codes, error) : EncodeReading(hiragana, codes, error)) << error;
  WordEntry word = testing::Word(codes);
  word.ownCodes = own ? 1 : 0;
  RomajiMatcher m;
  m.Start(word, KanaInputRules());
  std::string shown;
  for (const char key : std::string(m.KeyLine())) {
    EXPECT_TRUE(m.Type(key)) << hiragana << ": " << KeyText(key);
    shown += KeyText(key);
  }
  EXPECT_TRUE(m.Complete()) << hiragana;
  return shown;
}

TEST(KanaKeys, ItemsAreTypedInTheirKanaKeys) {
  EXPECT_EQ(KanaLine("がっこう"), "ｶﾞｯｺｳ");  // が is two keys, っ a key of its own
  EXPECT_EQ(KanaLine("きゃんでぃー", true), "ｷｬﾝﾃﾞｨｰ");
  EXPECT_EQ(KanaLine("ほんや"), "ﾎﾝﾔ");  // ん is its key before a consonant too
  EXPECT_EQ(KanaLine("ぱん、ゔぁ。"), "ﾊﾟﾝ､ｳﾞｧ｡");
  EXPECT_EQ(KanaLine("ちょっと", true), "ﾁｮｯﾄ");
  // Each kana unit of the table has its keys, every one a kana key.
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    EXPECT_FALSE(KanaInputTable()[entry].empty()) << KanaOfEntry(entry);
    for (const char key : KanaInputTable()[entry]) EXPECT_TRUE(KanaKeyFor(key)) << KanaOfEntry(entry);
  }
}

// The unit being typed, for the reading's marks: っ is a key of its own here, so its unit
// is its key, and the unit after it starts after it.
TEST(KanaKeys, TheUnitBeingTypedIsFoundInKanaKeys) {
  std::string codes, error;
  ASSERT_TRUE(EncodeReading("がっこう", codes, error));
  RomajiMatcher m;
  m.Start(testing::Word(codes), KanaInputRules());
  // clang-format off
  const RomajiMatcher::Place places[] = {
      {0, 0, 2}, {0, 0, 2},  // ｶ ﾞ
      {1, 2, 1},             // ｯ
      {2, 3, 1}, {3, 4, 1},  // ｺ ｳ
  };
  // clang-format on
  for (size_t i = 0; i < std::size(places); ++i) {
    EXPECT_EQ(m.TypingPlace(), places[i]) << "before key " << i;
    ASSERT_TRUE(m.Type(m.NextKey()));
  }
  EXPECT_EQ(m.TypingPlace().code, 4);
}

TEST(KanaKeys, AMissedShiftIsAMissAndTheKeyAfterItStillFits) {
  std::string codes, error;
  ASSERT_TRUE(EncodeReading("きっぷ", codes, error));
  RomajiMatcher m;
  m.Start(testing::Word(codes), KanaInputRules());
  EXPECT_TRUE(m.Type(*KanaByteAt(kp::kHomeRowFirst + 4, false)));   // ｷ
  EXPECT_FALSE(m.Type(*KanaByteAt(kp::kBottomRowFirst, false)));    // ﾂ, not ｯ
  EXPECT_TRUE(m.Type(*KanaByteAt(kp::kBottomRowFirst, true)));      // ｯ
  EXPECT_TRUE(m.Type(*KanaByteAt(kp::kNumberRowOne + 1, false)));   // ﾌ
  EXPECT_FALSE(m.Type(*KanaByteAt(kp::kTopRowFirst + 10, false)));  // ﾞ, not ﾟ
  EXPECT_TRUE(m.Type(*KanaByteAt(kp::kTopRowFirst + 11, false)));   // ﾟ
  EXPECT_TRUE(m.Complete());
}

TEST(KanaKeys, TheGuideLightsTheKanaKeyOnEveryLayout) {
  for (const KeyboardKind kind : kKeyboardKinds) {
    const int ka = KeyIndexToType('\xB6', kind);  // ｶ
    ASSERT_GE(ka, 0) << KeyboardSettingName(kind);
    EXPECT_EQ(KeyboardLayout(kind)[ka].position, kp::kTopRowFirst + 4) << KeyboardSettingName(kind);
    EXPECT_EQ(KeyboardLayout(kind)[KeyIndexToType('\xAF', kind)].position, kp::kBottomRowFirst);  // ｯ on つ's key
  }
  // ー and ろ sit where only JIS has keys; every other layout types them on the key left
  // of 1, which JIS gives to 半角/全角.
  for (const KeyboardKind kind : kKeyboardKinds) {
    const KeyPosition longVowel = kind == KeyboardKind::Jis ? kp::kYen : kp::kTilde;
    const KeyPosition ro = kind == KeyboardKind::Jis ? kp::kRo : kp::kTilde;
    ASSERT_GE(KeyIndexToType('\xB0', kind), 0) << KeyboardSettingName(kind);
    ASSERT_GE(KeyIndexToType('\xDB', kind), 0) << KeyboardSettingName(kind);
    EXPECT_EQ(KeyboardLayout(kind)[KeyIndexToType('\xB0', kind)].position, longVowel) << KeyboardSettingName(kind);
    EXPECT_EQ(KeyboardLayout(kind)[KeyIndexToType('\xDB', kind)].position, ro) << KeyboardSettingName(kind);
  }
  // Romaji's own look-up still finds no key for kana.
  EXPECT_EQ(KeyIndexOf('\xB6', KeyboardKind::Jis), -1);
}

TEST(KanaKeys, KanaLessonsTakeTheKanaKeysOfTheirFingers) {
  EXPECT_TRUE(LessonChoosesByFingers(1, KeyboardKind::Jis, true));
  EXPECT_FALSE(LessonChoosesByFingers(1, KeyboardKind::Jis, false));
  // かき (index fingers), しそ (ring and middle), あい (vowels), がく (ﾞ is a little finger's).
  WordList words{};
  const char* const items[] = {"かき", "しそ", "あい", "がく"};
  for (size_t i = 0; i < std::size(items); ++i) {
    std::string codes, error;
    ASSERT_TRUE(EncodeReading(items[i], codes, error)) << error;
    words[i] = testing::Word(codes);
    std::snprintf(words[i].display, sizeof words[i].display, "%s", items[i]);
  }
  const auto itemsOf = [&](int lesson) {
    std::set<std::string> items;
    const std::optional<WordList> chosen =
        LessonItemsByFingers(lesson, KeyboardKind::Jis, std::span(&words, 1), KanaInputRules());
    if (chosen) {
      for (const WordEntry& item : *chosen) items.insert(item.display);
    }
    return items;
  };
  EXPECT_EQ(itemsOf(1), (std::set<std::string>{"あい"}));
  EXPECT_EQ(itemsOf(2), (std::set<std::string>{"かき", "あい"}));
  EXPECT_EQ(itemsOf(3), (std::set<std::string>{"しそ", "あい"}));
  EXPECT_EQ(itemsOf(4), (std::set<std::string>{"あい"}));
}

}  // namespace
}  // namespace vroomtap
