// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/kana_units.h"
#include "core/reading_expansion.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "tests/core/allocation_counter.h"
#include "tests/core/ime_reference.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::Word;

const char* const kWordFiles[] = {"word0",   "word1",   "word2", "lesson0", "lesson1",
                                  "lesson2", "lesson3", "easy",  "normal"};

// An EXPECT rather than an ASSERT, because an ASSERT can only stand in a function returning void;
// after a short read the test goes on with the list as it is.
WordList Shipped(const std::string& name) {
  WordList list{};
  EXPECT_EQ(ReadWordFile(VROOMTAP_DATA_DIR "/" + name + ".dat", list), kWordCount) << name;
  return list;
}

KanaKeyTable ShippedRomaji() {
  RomajiFileEntries table = DefaultRomajiFileEntries();
  EXPECT_TRUE(LoadRomajiTable(table, VROOMTAP_DATA_DIR "/roma.dat"));
  return KanaKeyTableOf(table);
}

// Whether the keys, typed in turn, are all hits and finish the item (a key that turns
// out to have been a slip is a miss).
bool Accepts(const std::string& codes, int nSpelling, const std::string& keys,
             const KanaKeyTable& romaji = DefaultKanaKeyTable()) {
  RomajiMatcher m;
  m.Start(Word(codes), romaji, static_cast<NSpelling>(nSpelling), true);
  for (char k : keys) {
    if (!m.Type(k) || m.SlipUndone()) return false;
  }
  return m.Complete();
}

// Wherever the typing is, the unit it is in holds the next key, inside the key line, and
// belongs to one of the word's codes.
void ExpectPlaceHoldsTheNextKey(const RomajiMatcher& m, const WordEntry& word) {
  const RomajiMatcher::Place place = m.TypingPlace();
  EXPECT_LE(place.keysAt, m.TypedCount()) << m.KeyLine();
  EXPECT_LT(m.TypedCount(), place.keysAt + place.keysLength) << m.KeyLine() << " after " << m.TypedCount();
  EXPECT_LE(place.keysAt + place.keysLength, static_cast<int>(m.KeyLine().size())) << m.KeyLine();
  EXPECT_GE(place.code, 0);
  EXPECT_LT(place.code, word.readingLength) << m.KeyLine();
}

struct SpellingCase {
  // Only names the row in failure messages; the matcher gets codes, so the two must be kept in
  // step by hand.
  const char* item;
  std::string codes;
  std::vector<std::string> accepted;
  std::vector<std::string> refused;
};

TEST(RomajiMatcher, TakesEverySpellingOfTheKanaAndNoOther) {
  // clang-format off
  const SpellingCase cases[] = {
      {"しんぶん", "\xBC\xDD" "r\xDD",
       {"shinbunn", "sinbunn", "shinnbunn", "sin'bunn", "cixnbun'"},
       {"shinbun", "sinbun", "shimbunn", "shinbbunn"}},  // never a lone n at the end
      {"きって", "\xB7~\xC3", {"kitte", "kixtute", "kiltsute", "kixtsute"}, {"kite", "kixtte", "kiltte"}},
      {"ちゃんと", "N\xDD\xC4",
       {"chanto", "tyanto", "cyanto", "channto", "tyan'to", "chixyanto", "tilyaxnto"},
       {"chato", "canto", "chanot"}},
      {"こんや", "\xBA\xDD\xD4", {"konnya", "kon'ya", "koxnya"}, {"konya"}},
      {"きんえん", "\xB7\xDD\xB4\xDD", {"kinnenn", "kin'enn", "kixnexn"}, {"kinen", "kinenn", "kinnen"}},
      {"ほんを", "\xCE\xDD\xA6", {"honwo", "honnwo", "hon'wo"}, {"hono", "honnno"}},
      {"こんな", "\xBA\xDD\xC5", {"konnna", "kon'na"}, {"konna"}},
      {"しんう", "\xBC\xDD\xB3", {"shinnu", "sinwu", "shin'whu"}, {"shinu"}},
      {"じっしゅう", "g~G\xB3", {"jisshuu", "zissyuu", "jixtusixyuu", "ziltucilyuu"},
       {"jishuu", "jisshu", "jitshuu"}},
      {"しちつふじ", "\xBC\xC1\xC2\xCC" "g", {"shichitsufuji", "sitituhuzi", "cichitufuzi"},
       {"shitifuji", "sichitsufujii"}},
      {"じゃふぁ", "J8", {"jafa", "zyahwa", "jyafuxa", "jixyahula", "zilyafula"}, {"jyaa", "jahha"}},
      {"まっちゃ", "\xCF~N", {"maccha", "mattya", "mattixya", "maxtucha"}, {"matcha", "macha"}},
      {"あんっか", "\xB1\xDD~\xB6", {"ankka", "anxtuka", "annkka", "ancca"}, {"anka", "annka"}},
      {"こーひー。", "\xBA-\xCB-\xA1", {"ko-hi-."}, {"kohi.", "ko-hi-"}},
  };
  // clang-format on
  for (int nSpelling : {0, 1, 2}) {
    for (const SpellingCase& c : cases) {
      for (const std::string& keys : c.accepted) {
        EXPECT_TRUE(Accepts(c.codes, nSpelling, keys)) << c.item << " " << keys << " nSpelling " << nSpelling;
      }
      for (const std::string& keys : c.refused) {
        EXPECT_FALSE(Accepts(c.codes, nSpelling, keys)) << c.item << " " << keys << " nSpelling " << nSpelling;
      }
    }
  }
}

TEST(RomajiMatcher, TheTablesOwnTextIsAlwaysTakenAndShown) {
  KanaKeyTable romaji = DefaultKanaKeyTable();
  romaji[11] = "sx";  // し, as a user might have set it
  romaji[5] = "kA";   // か
  RomajiMatcher m;
  m.Start(Word("\xBC~\xB6"), romaji, NSpelling::TableEntryBeforeVowel, true);  // しっか
  EXPECT_EQ(m.KeyLine(), "sxkkA");
  for (const char* keys : {"sxkkA", "shikka", "sixtukA"}) {
    EXPECT_TRUE(Accepts("\xBC~\xB6", 2, keys, romaji)) << keys;
  }
}

struct LineCase {
  const char* item;
  std::string codes;
  int nSpelling;
  std::string keys;
  std::vector<std::string> lines;  // before any key, then after each key
};

TEST(RomajiMatcher, KeyLineFollowsTheSpellingBeingTyped) {
  // clang-format off
  const LineCase cases[] = {
      // ん is shown as nSpelling says, but a lone n only where it can be typed.
      {"ほんや", "\xCE\xDD\xD4", 2, "", {"honnya"}},
      {"ほんを", "\xCE\xDD\xA6", 2, "", {"honwo"}},
      {"ほんを", "\xCE\xDD\xA6", 1, "", {"honnwo"}},
      {"きんえん", "\xB7\xDD\xB4\xDD", 0, "", {"kinnenn"}},
      {"ちゃんと", "N\xDD\xC4", 1, "tyanto",
       {"channto", "tyannto", "tyannto", "tyannto", "tyannto", "tyanto", "tyanto"}},
      {"ちゃんと", "N\xDD\xC4", 2, "channto",
       {"chanto", "chanto", "chanto", "chanto", "chanto", "channto", "channto", "channto"}},
      {"しんぶん", "\xBC\xDD" "r\xDD", 2, "sinbun'",
       {"shinbunn", "shinbunn", "sinbunn", "sinbunn", "sinbunn", "sinbunn", "sinbunn", "sinbun'"}},
      {"きって", "\xB7~\xC3", 2, "kiltsute",
       {"kitte", "kitte", "kitte", "kiltute", "kiltute", "kiltsute", "kiltsute", "kiltsute", "kiltsute"}},
      // The doubled っ already typed decides how the unit after it starts.
      {"まっちゃ", "\xCF~N", 2, "mattya",
       {"maccha", "maccha", "maccha", "mattya", "mattya", "mattya", "mattya"}},
      {"ちゃ", "N", 2, "chixya", {"cha", "cha", "cha", "chixya", "chixya", "chixya", "chixya"}},
  };
  // clang-format on
  for (const LineCase& c : cases) {
    RomajiMatcher m;
    m.Start(Word(c.codes), DefaultKanaKeyTable(), static_cast<NSpelling>(c.nSpelling), true);
    ASSERT_EQ(c.lines.size(), c.keys.size() + 1) << c.item;
    EXPECT_EQ(m.KeyLine(), c.lines[0]) << c.item << " nSpelling " << c.nSpelling;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      ASSERT_TRUE(m.Type(c.keys[i])) << c.item << " key " << i;
      EXPECT_EQ(m.KeyLine(), c.lines[i + 1]) << c.item << " after " << c.keys.substr(0, i + 1);
      EXPECT_EQ(m.TypedCount(), static_cast<int>(i + 1));
    }
  }
}

TEST(RomajiMatcher, AMissChangesNothing) {
  RomajiMatcher m;
  m.Start(Word("\xCE\xDD\xD4"), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);  // ほんや
  for (char k : std::string("hon")) ASSERT_TRUE(m.Type(k));
  EXPECT_FALSE(m.Type('y'));  // honya would be ほにゃ
  EXPECT_EQ(m.KeyLine(), "honnya");
  EXPECT_EQ(m.TypedCount(), 3);
  EXPECT_EQ(m.NextKey(), 'n');
  for (char k : std::string("nya")) ASSERT_TRUE(m.Type(k));
  EXPECT_TRUE(m.Complete());
  EXPECT_EQ(m.NextKey(), '\0');
  EXPECT_FALSE(m.Type('a'));
}

// A stray key that begins another spelling, then the shown spelling's keys: one miss,
// and the item is typed along the shown spelling. Keys that go on along the other
// spelling are that spelling, with no miss.
TEST(RomajiMatcher, ASlipIntoAnotherSpellingIsOneMiss) {
  // clang-format off
  const struct {
    const char* item;
    std::string codes;
    std::string keys;
    int misses;
    std::string line;  // the key line once typed
  } cases[] = {
      {"かっく", "\xB6~\xB8", "kaqkku", 1, "kakku"},       // q of qqu
      {"きって", "\xB7~\xC3", "kixtte", 1, "kitte"},       // x of xtu, then t of it too
      {"しか", "\xBC\xB6", "cshika", 1, "shika"},          // c of ci
      {"ほんや", "\xCE\xDD\xD4", "hoxnnya", 1, "honnya"},  // x of xn, then n of it too
      {"かっく", "\xB6~\xB8", "kaqzkku", 2, "kakku"},      // a miss while the q is on trial
      {"かっく", "\xB6~\xB8", "kaqqu", 0, "kaqqu"},        // the other spelling, meant
      {"きって", "\xB7~\xC3", "kixtute", 0, "kixtute"},
  };
  // clang-format on
  for (const auto& c : cases) {
    RomajiMatcher m;
    m.Start(Word(c.codes), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
    int misses = 0;
    for (char k : c.keys) misses += !m.Type(k) || m.SlipUndone();
    EXPECT_EQ(misses, c.misses) << c.item << " " << c.keys;
    EXPECT_TRUE(m.Complete()) << c.item << " " << c.keys;
    EXPECT_EQ(m.KeyLine(), c.line) << c.item << " " << c.keys;
  }
}

// Where the typing is after each key: the reading code being typed and its keys in the
// key line, through a doubled っ, a lone n, another spelling, a slip and a code that types
// nothing, with and without the other spellings.
TEST(RomajiMatcher, TypingPlaceFollowsTheKanaBeingTyped) {
  using P = RomajiMatcher::Place;
  // clang-format off
  const struct {
    const char* item;
    std::string codes;
    bool flexible;
    std::string keys;
    std::vector<P> places;  // before any key, then after each
  } cases[] = {
      {"かんじ", "\xB6\xDDg", true, "kanji", {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {2, 3, 2}, {2, 3, 2}, {3, 5, 0}}},
      {"きって", "\xB7~\xC3", true, "kitte", {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {2, 3, 2}, {2, 3, 2}, {3, 5, 0}}},
      {"きって", "\xB7~\xC3", true, "kixtute",
       {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {1, 2, 3}, {1, 2, 3}, {2, 5, 2}, {2, 5, 2}, {3, 7, 0}}},
      // x of xtu was a slip: taken out, the typing is at て again.
      {"きって", "\xB7~\xC3", true, "kixtte",
       {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {1, 2, 3}, {1, 2, 3}, {2, 3, 2}, {3, 5, 0}}},
      {"ほんを", "\xCE\xDD\xA6", true, "honwo", {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {2, 3, 2}, {2, 3, 2}, {3, 5, 0}}},
      {"ほんや", "\xCE\xDD\xD4", true, "honnya",
       {{0, 0, 2}, {0, 0, 2}, {1, 2, 2}, {1, 2, 2}, {2, 4, 2}, {2, 4, 2}, {3, 6, 0}}},
      {"あ?い", "\xB1" "0" "\xB2", true, "ai", {{0, 0, 1}, {2, 1, 1}, {3, 2, 0}}},
      {"きって", "\xB7~\xC3", false, "kitte", {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {2, 3, 2}, {2, 3, 2}, {3, 5, 0}}},
      {"ほんや", "\xCE\xDD\xD4", false, "honya", {{0, 0, 2}, {0, 0, 2}, {1, 2, 1}, {2, 3, 2}, {2, 3, 2}, {3, 5, 0}}},
      {"あ?い", "\xB1" "0" "\xB2", false, "ai", {{0, 0, 1}, {2, 1, 1}, {3, 2, 0}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    RomajiMatcher m;
    m.Start(Word(c.codes), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, c.flexible);
    ASSERT_EQ(c.places.size(), c.keys.size() + 1) << c.item;
    const auto expect = [&](const P& want, size_t typed) {
      const P got = m.TypingPlace();
      EXPECT_EQ(got, want) << c.item << (c.flexible ? "" : " exact") << " after \"" << c.keys.substr(0, typed)
                           << "\": code " << got.code << " keys " << got.keysAt << "+" << got.keysLength << " of "
                           << m.KeyLine();
    };
    expect(c.places[0], 0);
    for (size_t i = 0; i < c.keys.size(); ++i) {
      m.Type(c.keys[i]);
      expect(c.places[i + 1], i + 1);
    }
  }
}

TEST(RomajiMatcher, AnItemWithNoKeysIsCompleteAtOnce) {
  for (bool flexible : {false, true}) {
    RomajiMatcher m;
    m.Start(Word("0\xB0~"), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel,
            flexible);  // codes without keys, a lone っ
    EXPECT_TRUE(m.Complete());
    EXPECT_EQ(m.KeyLine(), "");
    // A code without an entry is nothing, not a っ that doubles what follows.
    m.Start(Word("0\xB6"), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, flexible);  // か
    EXPECT_EQ(m.KeyLine(), "ka");
  }
}

// An own text's reading, with literal keys and kana units beyond the table.
WordEntry OwnWord(std::string_view reading) {
  std::string codes, error;
  EXPECT_TRUE(EncodeOwnReading(reading, codes, error)) << error;
  WordEntry word = Word(codes);
  word.ownCodes = 1;
  return word;
}

TEST(RomajiMatcher, OwnTextsTypeLiteralKeysAndKanaBeyondTheTable) {
  // clang-format off
  const struct {
    const char* reading;
    std::string shown;  // off: the only keys taken
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
  } cases[] = {
      {"でぃすく", "dhisuku", {"dexisuku", "delisuku"}, {"disuku"}},
      {"うぃんどう", "windou", {"whinndou", "uxindou", "wulindou"}, {"uindou"}},
      {"さぁ", "saxa", {"sala"}, {"sa"}},
      {"Wi-Fiのpc",
       "Wi-Fino"
       "pc",
       {},
       {"wi-finopc", "Wi-FinoPC", "uxi-Fi"}},
      // ん before a literal key needs its whole spelling: a lone n would stay a letter.
      {"ほんPC", "honnPC", {"hon'PC", "hoxnPC"}, {"honPC"}},
      {"3にんで", "3ninde", {"3ninnde"}, {"ninde"}},
      {"[はい] ok", "[hai] ok", {}, {"[hai]ok", "hai ok"}},
      {"きって@ex", "kitte@ex", {"kixtute@ex"}, {"kitteex"}},  // @ is a key, not the っ waiting
  };
  // clang-format on
  for (const auto& c : cases) {
    const WordEntry word = OwnWord(c.reading);
    std::string expanded = " ";
    ExpandReading(word, expanded, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
    EXPECT_EQ(expanded.substr(1), c.shown) << c.reading;
    RomajiMatcher m;
    m.Start(word, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
    EXPECT_EQ(m.KeyLine(), c.shown) << c.reading;
    std::vector<std::string> accepted = c.accepted;
    accepted.push_back(c.shown);
    for (const std::string& keys : accepted) {
      RomajiMatcher typed;
      typed.Start(word, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
      bool all = true;
      for (char k : keys) all = all && typed.Type(k);
      EXPECT_TRUE(all && typed.Complete()) << c.reading << ": " << keys;
    }
    for (const std::string& keys : c.refused) {
      RomajiMatcher typed;
      typed.Start(word, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
      bool all = true;
      for (char k : keys) all = all && typed.Type(k);
      EXPECT_FALSE(all && typed.Complete()) << c.reading << ": " << keys;
    }
  }
  // A word list's record with the same codes types none of them.
  WordEntry wordList = OwnWord("PC");
  wordList.ownCodes = 0;
  RomajiMatcher m;
  m.Start(wordList, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true);
  EXPECT_TRUE(m.Complete());
}

// Off, an item takes exactly the keys of ExpandReading: at every position that key and
// no other byte.
TEST(RomajiMatcher, OffTakesOnlyTheExpandedKeys) {
  const KanaKeyTable romaji = ShippedRomaji();
  for (const char* name : kWordFiles) {
    for (const WordEntry& word : Shipped(name)) {
      for (int nSpelling : {1, 2}) {
        std::string expanded = " ";
        ExpandReading(word, expanded, romaji, static_cast<NSpelling>(nSpelling));
        expanded.erase(0, 1);
        RomajiMatcher m;
        m.Start(word, romaji, static_cast<NSpelling>(nSpelling), false);
        ASSERT_EQ(m.KeyLine(), expanded) << name;
        int wrongHits = 0;
        for (char want : expanded) {
          ExpectPlaceHoldsTheNextKey(m, word);
          for (int k = 1; k < 256; ++k) {
            if (static_cast<char>(k) != want && m.Type(static_cast<char>(k))) ++wrongHits;
          }
          ASSERT_TRUE(m.Type(want)) << name << " " << expanded;
        }
        EXPECT_EQ(wrongHits, 0) << name << " " << expanded;
        EXPECT_TRUE(m.Complete()) << name << " " << expanded;
      }
    }
  }
}

// Random typists over every shipped item: from every state some key is a hit, the key
// line always goes on from the keys typed with a completion that is itself taken, and
// what was typed is what the input method makes the item's kana from.
TEST(RomajiMatcher, EveryWayThroughAShippedItemSpellsItsKana) {
  const testing::ImeReference reference(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv");
  const KanaKeyTable romaji = ShippedRomaji();
  std::mt19937 rng(13);
  for (const char* name : kWordFiles) {
    for (const WordEntry& word : Shipped(name)) {
      for (int nSpelling : {1, 2}) {
        RomajiMatcher m;
        m.Start(word, romaji, static_cast<NSpelling>(nSpelling), true);
        std::string typed;
        while (!m.Complete()) {
          ASSERT_EQ(m.KeyLine().substr(0, typed.size()), typed);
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
          ExpectPlaceHoldsTheNextKey(m, word);
          typed += hits[rng() % hits.size()];
          ASSERT_TRUE(m.Type(typed.back()));
          // A key that took a slip out: the slip is no longer among the keys typed.
          if (m.SlipUndone()) typed = std::string(m.KeyLine().substr(0, m.TypedCount()));
        }
        EXPECT_EQ(reference.Convert(typed), testing::KanaOf(word)) << name << " typed " << typed;
      }
    }
  }
}

TEST(RomajiMatcher, TypingAllocatesNothing) {
  const KanaKeyTable romaji = ShippedRomaji();
  RomajiMatcher m;
  for (const WordEntry& word : Shipped("word2")) {
    for (int nSpelling : {1, 2}) {
      m.Start(word, romaji, static_cast<NSpelling>(nSpelling), true);
      int keys = 0;
      const long allocations = testing::AllocationsTypingThrough(m, "xltcwn'", keys);
      EXPECT_TRUE(m.Complete());
      EXPECT_EQ(allocations, 0) << "over " << keys << " keys";
    }
  }
}

}  // namespace
}  // namespace vroomtap
