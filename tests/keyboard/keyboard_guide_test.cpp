// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/keyboard_guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/romaji_matcher.h"
#include "core/romaji_table.h"
#include "keyboard/key_layout.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::Word;

std::set<int> Set(const KeyChanges& changes) { return {changes.begin(), changes.end()}; }
std::set<int> Keys(std::string_view bytes) {
  std::set<int> keys;
  for (char c : bytes) keys.insert(KeyIndexOf(c, KeyboardKind::Jis));
  return keys;
}

TEST(KeyboardGuide, LightsTheNextKeyOfTheSpellingBeingTyped) {
  // すし: the key line shows "sushi", and "susi" is taken too; after "sus" the guide
  // shows h, and once i is typed instead it follows that spelling to the end.
  const struct {
    const char* typed;
    const char* litAfterEach;  // '.' none
  } cases[] = {
      {"sushi", "ushi."},
      {"susi", "ush."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RomajiMatcher matcher;
    matcher.Start(Word("\xBD\xBC"), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
    KeyboardGuide guide;
    guide.Light(matcher.NextKey());
    EXPECT_EQ(guide.LitKey(), KeyIndexOf('s', KeyboardKind::Jis));
    for (size_t i = 0; c.typed[i]; ++i) {
      const int before = guide.LitKey();
      ASSERT_TRUE(matcher.Type(c.typed[i]));
      const KeyChanges changes = guide.Light(matcher.NextKey());
      const char want = c.litAfterEach[i];
      EXPECT_EQ(guide.LitKey(), want == '.' ? -1 : KeyIndexOf(want, KeyboardKind::Jis)) << "after key " << i;
      // Only the key left and the key lit need drawing again.
      std::set<int> expected{before, guide.LitKey()};
      expected.erase(-1);
      if (before == guide.LitKey()) expected.clear();
      EXPECT_EQ(Set(changes), expected) << "after key " << i;
    }
  }
}

TEST(KeyboardGuide, MissFlashesThePressedKeyForItsTime) {
  KeyboardGuide guide;
  guide.Light('k');
  EXPECT_EQ(Set(guide.Miss('j', 1000)), Keys("j"));
  EXPECT_EQ(guide.LookOf(KeyIndexOf('j', KeyboardKind::Jis)), KeyLook::Missed);
  EXPECT_EQ(guide.LookOf(KeyIndexOf('k', KeyboardKind::Jis)), KeyLook::Lit);
  EXPECT_TRUE(guide.Expire(1000 + KeyboardGuide::kMissFlashMs - 1).empty());
  // A second miss moves the flash and starts its time again.
  EXPECT_EQ(Set(guide.Miss('L', 1200)), Keys("jl"));
  EXPECT_TRUE(guide.Expire(1200 + KeyboardGuide::kMissFlashMs - 1).empty());
  EXPECT_EQ(Set(guide.Expire(1200 + KeyboardGuide::kMissFlashMs)), Keys("l"));
  EXPECT_EQ(guide.FlashedKey(), -1);
  EXPECT_TRUE(guide.Expire(5000).empty());
  EXPECT_EQ(guide.LitKey(), KeyIndexOf('k', KeyboardKind::Jis));

  // A flash on the lit key shows over the light, and the light is back after it.
  guide.Miss('K', 2000);
  EXPECT_EQ(guide.LookOf(KeyIndexOf('k', KeyboardKind::Jis)), KeyLook::Missed);
  guide.Expire(3000);
  EXPECT_EQ(guide.LookOf(KeyIndexOf('k', KeyboardKind::Jis)), KeyLook::Lit);

  // A byte no key types has nothing to flash on; any flash ends.
  guide.Miss('j', 4000);
  EXPECT_EQ(Set(guide.Miss('\t', 4100)), Keys("j"));
  EXPECT_EQ(guide.FlashedKey(), -1);
}

TEST(KeyboardGuide, UnchangedLookRepaintsNothingAndClearRepaintsBoth) {
  KeyboardGuide guide;
  EXPECT_EQ(Set(guide.Light('a')), Keys("a"));
  EXPECT_TRUE(guide.Light('A').empty());  // the same key
  EXPECT_EQ(Set(guide.Light('\0')), Keys("a"));
  EXPECT_TRUE(guide.Light('\x80').empty());  // no key, as before
  guide.Light('e');
  guide.Miss('r', 0);
  EXPECT_EQ(Set(guide.Clear()), Keys("er"));
  EXPECT_TRUE(guide.Clear().empty());
  EXPECT_EQ(guide.LookOf(-1), KeyLook::Plain);
}

// On US the guide lights US keys: the same byte is another key, and a change of keyboard
// leaves nothing lit or flashed, since the old indexes are keys of the other keyboard.
TEST(KeyboardGuide, LightsTheKeyOfItsOwnKeyboard) {
  KeyboardGuide guide;
  EXPECT_EQ(guide.Keyboard(), DefaultKeyboardLayout());
  guide.Light('@');
  guide.Miss(':', 0);
  EXPECT_EQ(guide.LitKey(), KeyIndexOf('@', KeyboardKind::Jis));
  guide.SetKeyboard(KeyboardKind::Us);
  EXPECT_EQ(guide.LitKey(), -1);
  EXPECT_EQ(guide.FlashedKey(), -1);
  EXPECT_EQ(Set(guide.Light('@')), std::set<int>{KeyIndexOf('2', KeyboardKind::Us)});
  EXPECT_EQ(Set(guide.Miss(':', 10)), std::set<int>{KeyIndexOf(';', KeyboardKind::Us)});
  EXPECT_NE(KeyIndexOf('2', KeyboardKind::Us), KeyIndexOf('@', KeyboardKind::Jis));
}

}  // namespace
}  // namespace vroomtap
