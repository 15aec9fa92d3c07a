// SPDX-License-Identifier: GPL-3.0-or-later
// The spellings accepted beside the romaji table's texts, checked against the input
// method's table in tests/fixtures/romaji-ime.tsv.

#include "core/ime_spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/reading_expansion.h"
#include "core/romaji_matcher.h"
#include "tests/core/ime_reference.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::Word;

using testing::EntryKana;
using testing::ImeReference;

const ImeReference& Reference() {
  static const ImeReference reference(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv");
  return reference;
}

// Every key sequence that completes the item: a walk over the keys the matcher takes
// (a key that takes a slip out says the keys before it were no spelling).
void Enumerate(RomajiMatcher& m, std::string& typed, std::set<std::string>& out) {
  if (m.Complete()) {
    out.insert(typed);
    return;
  }
  const RomajiMatcher before = m;
  for (int k = 0x21; k < 0x7F; ++k) {
    if (!m.Type(static_cast<char>(k))) continue;
    if (m.SlipUndone()) {
      m = before;
      continue;
    }
    typed += static_cast<char>(k);
    Enumerate(m, typed, out);
    typed.pop_back();
    m = before;
  }
}

std::set<std::string> AcceptedSpellings(const std::string& codes) {
  RomajiMatcher m;
  m.Start(Word(codes), DefaultKanaKeyTable(), NSpelling::AlwaysTableEntry, true);
  std::set<std::string> spellings;
  std::string typed;
  Enumerate(m, typed, spellings);
  return spellings;
}

TEST(ImeSpellings, EachUnitTakesWhatTheInputMethodMakesItsKanaFrom) {
  ASSERT_GT(Reference().RowCount(), 300u) << "fixture not found";
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    const std::string& kana = EntryKana()[entry];
    const std::set<std::string> accepted =
        AcceptedSpellings(std::string(1, static_cast<char>(ReadingCodeForEntry(entry))));
    for (const std::string& keys : accepted) {
      EXPECT_EQ(Reference().Convert(keys), kana) << "entry " << entry << " takes " << keys;
    }
    for (const std::string& keys : Reference().SpellingsOf(kana)) {
      // A lone n is ん only with a consonant after it, never at the end of an item.
      if (entry == kEntryN && keys == "n") continue;
      EXPECT_TRUE(accepted.count(keys)) << "entry " << entry << " refuses " << keys;
    }
  }
}

TEST(ImeSpellings, SmallTsuIsTypedOnItsOwnOrAsTheLetterAfterItDoubled) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    EXPECT_EQ(kDoubledLetters.find(letter) != std::string_view::npos, Reference().Doubles(letter)) << letter;
  }
  const std::set<std::string> accepted = AcceptedSpellings("~\xB6");  // っか
  for (const std::string& keys : accepted) EXPECT_EQ(Reference().Convert(keys), "っか") << keys;
  for (const std::string& tsu : Reference().SpellingsOf("っ")) {
    EXPECT_TRUE(accepted.count(tsu + "ka")) << tsu;
  }
  for (const char* keys : {"kka", "cca", "xtuca"}) EXPECT_TRUE(accepted.count(keys)) << keys;
}

}  // namespace
}  // namespace vroomtap
