// SPDX-License-Identifier: GPL-3.0-or-later
// Typing items with an input method's own romaji table.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/imported_key_table.h"
#include "core/kana_units.h"
#include "core/romaji_matcher.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "tests/core/allocation_counter.h"
#include "tests/core/ime_reference.h"
#include "tests/support/romaji_tables.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::FileText;
using testing::TableOf;

WordEntry Item(const std::string& hiragana) {
  std::string codes, error;
  EXPECT_TRUE(EncodeReading(hiragana, codes, error)) << error;
  return testing::Word(codes);
}

KeyRules RulesWith(const ImportedKeyTable& table) {
  return KeyRules{.romaji = DefaultKanaKeyTable(), .nSpelling = NSpelling::TableEntryBeforeVowel, .imported = &table};
}

// Every key a hit, no slip taken out, and the item complete after the last.
bool Accepts(const ImportedKeyTable& table, const std::string& hiragana, const std::string& keys) {
  RomajiMatcher m;
  m.Start(Item(hiragana), RulesWith(table));
  for (char k : keys) {
    if (!m.Type(k) || m.SlipUndone()) return false;
  }
  return m.Complete();
}

WordList Shipped(const std::string& name) {
  WordList list{};
  EXPECT_EQ(ReadWordFile(VROOMTAP_DATA_DIR "/" + name + ".dat", list), kWordCount) << name;
  return list;
}

// A little table in the shape of an extended one: kz for かん, tt for っ leaving t, and a
// lone n for ん that waits to see whether na or nn follows.
constexpr const char* kSmallTable =
    "a\tあ\nka\tか\nki\tき\nna\tな\nta\tた\nte\tて\nsa\tさ\nn\tん\nnn\tん\nkz\tかん\n"
    "tt\tっ\tt\nkk\tっ\tk\nkak\tかき\n";

TEST(ImportedTableTyping, RulesSpanKanaLeaveKeysPendingAndWaitForLongerOnes) {
  const ImportedKeyTable table = TableOf(kSmallTable);
  // clang-format off
  const struct {
    const char* item;
    const char* shown;
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
  } cases[] = {
      {"かん", "kz", {"kz", "kann"}, {"kan", "kzn"}},  // a lone n at the end waits for a key that never comes
      {"かんさ", "kzsa", {"kzsa", "kansa", "kannsa"}, {"kanna"}},
      {"かんな", "kzna", {"kzna", "kannna"}, {"kanna", "kznna"}},  // kanna is かんあ: nn took the n of na
      {"った", "tta", {"tta"}, {"ta"}},
      {"かった", "katta", {"katta"}, {"kata", "kzta"}},
      {"かき", "kak", {"kak"}, {"kaki"}},  // ka waits for kak, which then takes the k of ki
      {"かっか", "kakka", {"kakka"}, {"kaka"}},
      {"あかん", "akz", {"akz", "akann"}, {"aka"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    RomajiMatcher m;
    m.Start(Item(c.item), RulesWith(table));
    EXPECT_EQ(m.KeyLine(), c.shown) << c.item;
    for (const std::string& keys : c.accepted) EXPECT_TRUE(Accepts(table, c.item, keys)) << c.item << " " << keys;
    for (const std::string& keys : c.refused) EXPECT_FALSE(Accepts(table, c.item, keys)) << c.item << " " << keys;
  }
}

TEST(ImportedTableTyping, TheKeyLineFollowsTheSpellingBeingTyped) {
  const ImportedKeyTable table = TableOf(kSmallTable);
  RomajiMatcher m;
  m.Start(Item("かんさ"), RulesWith(table));
  std::vector<std::string> lines{std::string(m.KeyLine())};
  for (char k : std::string("kannsa")) {
    ASSERT_TRUE(m.Type(k));
    lines.emplace_back(m.KeyLine());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"kzsa", "kzsa", "kansa", "kansa", "kannsa", "kannsa", "kannsa"}));
  EXPECT_TRUE(m.Complete());
}

TEST(ImportedTableTyping, KanaTheTableCannotTypeAreTypedAsTheRomajiTableSpellsThem) {
  const ImportedKeyTable table = TableOf("ka\tか\nkz\tかん\n");
  const std::span<const std::string> missing = table.KanaItCannotType();
  for (const char* kana : {"し", "ん", "っ", "ゔぁ", "ー"}) {
    EXPECT_NE(std::find(missing.begin(), missing.end(), kana), missing.end()) << kana;
  }
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "か"), missing.end());
  RomajiMatcher m;
  m.Start(Item("かしかん"), RulesWith(table));
  EXPECT_EQ(m.KeyLine(), "kashikz");
  EXPECT_TRUE(Accepts(table, "かしかん", "kashikann"));
  EXPECT_FALSE(Accepts(table, "かしかん", "kasikz"));  // only roma.dat's own text stands in
  EXPECT_TRUE(Accepts(table, "かっか", "kaxtuka"));
}

// Where spellings of the same length tie, the key line goes as roma.dat spells the unit
// (ku, not qu; nn, not xn), and then by the table's earlier rule.
TEST(ImportedTableTyping, WhereSpellingsTieTheKeyLineFollowsTheRomajiTable) {
  const ImportedKeyTable table = TableOf(FileText(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv"));
  // clang-format off
  const struct {
    const char* item;
    const char* shown;
  } cases[] = {
      {"たくさん", "takusann"}, {"ちゃくせき", "chakuseki"}, {"しゅうまつ", "shuumatu"},
  };
  // clang-format on
  for (const auto& c : cases) {
    RomajiMatcher m;
    m.Start(Item(c.item), RulesWith(table));
    EXPECT_EQ(m.KeyLine(), c.shown) << c.item;
  }
}

// An own text's literal keys are typed as themselves, even where a rule begins with them.
TEST(ImportedTableTyping, AnOwnTextsLiteralKeysAreTypedAsThemselves) {
  const ImportedKeyTable table = TableOf(FileText(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv"));
  std::string codes, error;
  ASSERT_TRUE(EncodeOwnReading("psqlをじっこう", codes, error)) << error;
  WordEntry word = testing::Word(codes);
  word.ownCodes = 1;
  RomajiMatcher m;
  m.Start(word, RulesWith(table));
  EXPECT_EQ(m.KeyLine(), "psqlwojikkou");
  for (char k : std::string("psqlwozikkou")) ASSERT_TRUE(m.Type(k) && !m.SlipUndone()) << k;
  EXPECT_TRUE(m.Complete());
  m.Start(word, RulesWith(table));
  EXPECT_FALSE(m.Type('a'));
}

TEST(ImportedTableTyping, ASlipIntoAnotherSpellingIsOneMiss) {
  const ImportedKeyTable table = TableOf(FileText(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv"));
  RomajiMatcher m;
  m.Start(Item("きって"), RulesWith(table));
  EXPECT_EQ(m.KeyLine(), "kitte");
  std::string undone;
  for (char k : std::string("kixtte")) {
    ASSERT_TRUE(m.Type(k)) << k;
    undone += m.SlipUndone() ? '1' : '0';
  }
  EXPECT_EQ(undone, "000010");
  EXPECT_TRUE(m.Complete());
  EXPECT_EQ(m.KeyLine(), "kitte");
}

// Random typists over every shipped item with the reference input method's own table:
// from every state some key is a hit, the key line goes on from the keys typed with a
// completion that is itself taken, and what was typed is what that input method makes
// the item's kana from.
TEST(ImportedTableTyping, EveryWayThroughAShippedItemSpellsItsKana) {
  const std::string path = VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv";
  const testing::ImeReference reference(path);
  const ImportedKeyTable table = TableOf(FileText(path));
  EXPECT_TRUE(table.KanaItCannotType().empty());
  std::mt19937 rng(29);
  for (const char* name : {"word0", "word1", "word2", "lesson3", "normal"}) {
    for (const WordEntry& word : Shipped(name)) {
      RomajiMatcher m;
      m.Start(word, RulesWith(table));
      std::string typed;
      while (!m.Complete()) {
        ASSERT_EQ(m.KeyLine().substr(0, typed.size()), typed);
        // The next key lies in the keys of the unit the typing is in.
        const RomajiMatcher::Place place = m.TypingPlace();
        ASSERT_LE(place.keysAt, m.TypedCount()) << typed;
        ASSERT_LT(m.TypedCount(), place.keysAt + place.keysLength) << typed;
        ASSERT_LT(place.code, word.readingLength) << typed;
        RomajiMatcher rest = m;
        for (char k : m.KeyLine().substr(typed.size())) ASSERT_TRUE(rest.Type(k)) << m.KeyLine();
        ASSERT_TRUE(rest.Complete()) << m.KeyLine();
        const RomajiMatcher before = m;
        std::string hits;
        for (int k = 0x21; k < 0x7F; ++k) {
          if (m.Type(static_cast<char>(k))) {
            hits += static_cast<char>(k);
            m = before;
          }
        }
        ASSERT_FALSE(hits.empty()) << name << " stuck after " << typed;
        typed += hits[rng() % hits.size()];
        ASSERT_TRUE(m.Type(typed.back()));
        if (m.SlipUndone()) typed = std::string(m.KeyLine().substr(0, m.TypedCount()));
      }
      EXPECT_EQ(reference.Convert(typed), testing::KanaOf(word)) << name << " typed " << typed;
    }
  }
}

// The shipped AZIK table types every level 3 sentence by its key line at 100 %, in what
// an input method with that table makes of the keys, and the longest in fewer keys than
// standard romaji.
TEST(ImportedTableTyping, AzikTypesLevelThreeInFewerKeysThanStandardRomaji) {
  const std::string path = VROOMTAP_DATA_DIR "/azik.tsv";
  const testing::ImeReference reference(path);
  const ImportedKeyTable azik = TableOf(FileText(path));
  EXPECT_TRUE(azik.KanaItCannotType().empty())
      << azik.KanaItCannotType().front() << " and " << azik.KanaItCannotType().size() - 1 << " more";
  size_t longest = 0, azikKeys = 0, standardKeys = 0;
  for (const WordEntry& word : Shipped("word2")) {
    RomajiMatcher m;
    m.Start(word, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
    const std::string standard(m.KeyLine());
    m.Start(word, RulesWith(azik));
    const std::string keys(m.KeyLine());
    for (char k : keys) {
      ASSERT_TRUE(m.Type(k) && !m.SlipUndone()) << keys;
    }
    ASSERT_TRUE(m.Complete()) << keys;
    EXPECT_EQ(reference.Convert(keys), testing::KanaOf(word)) << keys;
    EXPECT_LE(keys.size(), standard.size()) << keys << " " << standard;
    if (standard.size() > longest) {
      longest = standard.size();
      azikKeys = keys.size();
      standardKeys = standard.size();
    }
  }
  EXPECT_LT(azikKeys, standardKeys);
  std::printf("longest level 3 sentence: %zu keys in AZIK, %zu in standard romaji\n", azikKeys, standardKeys);
}

TEST(ImportedTableTyping, TypingAllocatesNothing) {
  const ImportedKeyTable azik = testing::ShippedAzik();
  RomajiMatcher m;
  for (const WordEntry& word : Shipped("word2")) {
    m.Start(word, RulesWith(azik));
    int keys = 0;
    const long allocations = testing::AllocationsTypingThrough(m, "xlnq;", keys);
    EXPECT_TRUE(m.Complete());
    EXPECT_EQ(allocations, 0) << "over " << keys << " keys";
  }
}

}  // namespace
}  // namespace vroomtap
