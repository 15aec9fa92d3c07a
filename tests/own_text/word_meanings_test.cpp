// SPDX-License-Identifier: GPL-3.0-or-later
// Glosses from a small EDICT file of the test's own, written in EUC-JP as the real one is.

#include <gtest/gtest.h>

#include <fstream>

#include "../core/temp_dir.h"
#include "core/shift_jis_text.h"
#include "own_text/edict_glossary.h"
#include "own_text/word_meanings.h"
#include "own_text_support.h"

namespace vroomtap {
namespace {

// The header line, a word with two senses, a word under a kanji and under kana alone, a
// rare spelling before a common one, several spellings on one line, and a character
// only JIS X 0212 has (EUC-JP's three-byte form).
constexpr const char* kDictionary =
    "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/\n"
    "冷蔵庫 [れいぞうこ] /(n) refrigerator/fridge/(P)/\n"
    "走る [はしる] /(v5r,vi) (1) to run/(v5r,vi) (2) to run (of a vehicle)/to drive/(P)/\n"
    "雨 [あめ] /(n) rain/(P)/\n"
    "飴 [あめ] /(n) (hard) candy/toffee/(P)/\n"
    "あめ /(n) {food} starch syrup/\n"
    "町 [まち] /(n) (1) town/block/neighbourhood/(2) street/road/\n"
    "町 [ちょう] /(n) unit of land area/\n"
    "止まる [とどまる] /(v5r,vi) to remain/(P)/\n"
    "止まる [とまる] /(v5r,vi) (1) to stop/to halt/(P)/\n"
    "巴士 [バス] /(n) bus (rare spelling)/\n"
    "バス /(n) (1) bus/(n) (2) bath/(P)/\n"
    "付け合わせ;付合せ [つけあわせ] /(n) garnish/relish/\n"
    "居る [いる] /(v1,vi) to be (of animate objects)/(P)/\n"
    "丂 [こう] /(unc) a test character from JIS X 0212/\n";

class GlossaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bytes;
    IconvConverter toEucJp("EUC-JP", "UTF-8");
    const std::string_view text = kDictionary;
    ASSERT_EQ(toEucJp.Convert(text, bytes), text.size());
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  testing::TempDir dir_;
  std::string path_ = dir_.File("edict");
  EdictGlossary glossary_{path_};
};

TEST_F(GlossaryTest, GivesTheFirstSenseOfTheBestEntry) {
  EXPECT_EQ(glossary_.IndexedEntries(), 0u) << "indexed before the first look-up";
  // clang-format off
  const struct {
    const char* word;
    const char* gloss;
  } cases[] = {
      {"冷蔵庫", "refrigerator; fridge"},  // two glosses, (P) left out
      {"走る", "to run"},                  // the second sense not mixed in
      {"はしる", "to run"},                // found by its reading
      {"雨", "rain"},
      {"あめ", "starch syrup"},  // written in kana: its own entry before the kanji read so
      {"町", "town; block"},     // the first of two entries under one headword
      {"バス", "bus"},           // the common entry under the written form, not the rare reading
      {"付合せ", "garnish; relish"},
      {"付け合わせ", "garnish; relish"},
      {"丂", "a test character from JIS X 0212"},
      {"冷蔵", ""},  // a prefix of a headword is not the headword
      {"車", ""},
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(glossary_.Gloss(c.word), c.gloss) << c.word;
  EXPECT_EQ(glossary_.Gloss("止まる"), "to remain");
  EXPECT_EQ(glossary_.Gloss("止まる", "とまっ"), "to stop; to halt") << "the reading as it stood in the text";
  EXPECT_EQ(glossary_.Gloss("町", "ちょう"), "unit of land area");
  EXPECT_EQ(glossary_.IndexedEntries(), 28u);  // every spelling of every line, the header too
}

TEST(GlossaryFile, MissingDictionaryGivesNoGloss) {
  EXPECT_FALSE(EdictGlossary::Present("/nonexistent/edict"));
  EdictGlossary glossary("/nonexistent/edict");
  EXPECT_EQ(glossary.Gloss("雨"), "");
  EXPECT_EQ(glossary.IndexedEntries(), 0u);
}

TEST(FirstSenseOf, MarksAndLaterSensesLeftOut) {
  EXPECT_EQ(FirstSense("/(adj-i) {comp} (1) fast/quick/(2) early/"), "fast; quick");
  EXPECT_EQ(FirstSense("/(n) one/(P)/"), "one");
  EXPECT_EQ(FirstSense("/(n) (12) odd/"), "");
  EXPECT_EQ(FirstSense("/(n) Heisei (era)/"), "Heisei (era)");
  EXPECT_EQ(FirstSense(""), "");
}

TEST_F(GlossaryTest, WordsOfASentenceByTheirDictionaryForm) {
  // 走った is found as 走る; the particles, the auxiliary verb and the いる of 〜ている have no
  // gloss of their own.
  const std::vector<WordMeaning> meanings =
      WordMeanings(testing::SharedAnalyzer(), glossary_, "雨の町を走った。雨で止まっている");
  const std::vector<WordMeaning> expected = {
      {"雨", "rain"}, {"町", "town; block"}, {"走る", "to run"}, {"止まる", "to stop; to halt"}};
  EXPECT_EQ(meanings, expected);
}

}  // namespace
}  // namespace vroomtap
