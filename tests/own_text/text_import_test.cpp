// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shift_jis_text.h"
#include "own_text/text_input.h"
#include "own_text/mecab_analyzer.h"
#include "tests/own_text/own_text_support.h"

namespace vroomtap {
namespace {

using ::testing::HasSubstr;
using testing::SharedAnalyzer;

// Takes text through the import and checks what comes out: sentences cut apart, then items with
// the text shown, its reading, the keys to type and a mark for what went wrong. Most tests use the
// one shared analyzer, while each builds its own importer on the default kana table. Two helpers
// serve the tests that cut long text: Joined shows that no character was lost or added between the
// pieces, and ExpectFits that each piece can be used as an item.
std::string Joined(const std::vector<OwnTextItem>& items) {
  std::string text;
  for (const OwnTextItem& item : items) text += item.text;
  return text;
}

// Every kept item fits the item line, the reading field and the key buffer.
void ExpectFits(const std::vector<OwnTextItem>& items) {
  for (const OwnTextItem& item : items) {
    std::string shiftJis, bad;
    // ASSERT_TRUE returns from this helper alone, which is why the helper must return void; the
    // calling test goes on after it.
    ASSERT_TRUE(Utf8ToShiftJis(item.text, shiftJis, bad)) << item.text;
    // The limit counts Shift-JIS bytes, not characters or UTF-8 bytes: 29 full-width characters
    // take 58 bytes and fit, a 30th makes 60 and does not.
    EXPECT_LE(shiftJis.size(), 59u) << item.text;
    EXPECT_TRUE(item.Kept()) << item.text << ": " << item.note;
    EXPECT_LE(item.keys.size(), 51u) << item.text;
    EXPECT_FALSE(item.keys.empty()) << item.text;
  }
}

TEST(SplitSentences, CutsAfterSentenceEndsAndAtLineBreaks) {
  // A closing bracket stays with the sentence it ends, and a run such as ？！ ends one sentence, not
  // two. Spaces around a line go, the full-width one included, and blank lines give no empty
  // sentence.
  EXPECT_THAT(SplitSentences("「はい。」と言った。次は？！\r\n  最後の行　\n\n\nおわり"),
              ::testing::ElementsAre("「はい。」", "と言った。", "次は？！", "最後の行", "おわり"));
  EXPECT_TRUE(SplitSentences(" \n　\r\n").empty());
}

TEST(SplitSentences, ReadsOverTheLineEndsOfAWrappedText) {
  // Wrapped at 36 columns, as a manual page is (a line ends a column or two short where a
  // full-width character would not fit): 必要 and PostgreSQL cut at a line end; a list and
  // short lines that are not wrapped.
  const std::string wrapped =
      "    この文章は三十六桁で折り返されて\n"
      "    いるので、単語の途中で行が変わる\n"
      "    ことがあります。設定を変える必\n"
      "    要があります。データベースには\n"
      "    PostgreSQL を使いますが、Postgre\n"
      "    SQL のほかも使えます。長い行の\n"
      "    * 一つ目の項目は、ここで終わり\n"
      "    * 二つ目の項目\n"
      "\n"
      "    短い行\n"
      "    次の行\n";
  // A joined line end vanishes between Japanese characters, so 必 and 要 make 必要, but becomes a
  // space between Latin letters, hence "Postgre SQL". A line starting with * begins a new sentence
  // even after a full-width line, and short lines stay apart.
  EXPECT_THAT(
      SplitSentences(wrapped),
      ::testing::ElementsAre("この文章は三十六桁で折り返されているので、単語の途中で行が変わることがあります。",
                             "設定を変える必要があります。",
                             "データベースにはPostgreSQL を使いますが、Postgre SQL のほかも使えます。", "長い行の",
                             "* 一つ目の項目は、ここで終わり", "* 二つ目の項目", "短い行", "次の行"));
  // A text that is not wrapped keeps every line end.
  EXPECT_THAT(SplitSentences("短い行の\n次の行"), ::testing::ElementsAre("短い行の", "次の行"));
}

TEST(TextImport, ReadsAParagraphWithNumbersAndOurOwnWords) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const std::vector<OwnTextItem> items =
      importer.ImportText("今日は三百円の牛丼を食べた。\n庭に百合の花が六本咲いている！洗濯物を干す");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "今日は三百円の牛丼を食べた。");
  // 三百 and 百合 are words whose MeCab readings the list in reading_agreement_test.cpp calls wrong
  // (さんひゃく, ひゃくごう). This reading and the next item's therefore depend on the number readings and
  // our own words, not on the IPA dictionary alone.
  EXPECT_EQ(items[0].reading, "きょうはさんびゃくえんのぎゅうどんをたべた。");
  // Keys follow the kana as written, not as spoken: the particle は is "ha" and を is "wo". A ん
  // before の is a single n, so えんの gives "enno".
  EXPECT_EQ(items[0].keys, "kyouhasanbyakuennogyuudonwotabeta.");
  EXPECT_EQ(items[0].mark, ItemMark::None);
  // The ！ is typed as an input method takes it.
  EXPECT_EQ(items[1].reading, "にわにゆりのはながろっぽんさいている!");
  EXPECT_EQ(items[1].mark, ItemMark::None);
  EXPECT_EQ(items[2].reading, "せんたくものをほす");
  ExpectFits(items);
}

TEST(TextImport, CutsALongSentenceAtCommasThenBetweenWords) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // These are 52 full-width characters, 104 bytes in Shift-JIS, so one item of 59 bytes cannot
  // hold them.
  const std::string withCommas =
      "昨日の朝、駅前の大きな本屋で新しい料理の本を買い、午後は友達と公園を散歩して、夜は家族と映画を見ました。";
  const std::vector<OwnTextItem> items = importer.ImportSentence(withCommas);
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(Joined(items), withCommas);
  // The last piece is left out because it ends with 。 instead of a comma. Writing the bound as i +
  // 1 < size() also keeps it from wrapping round when there are no items.
  for (size_t i = 0; i + 1 < items.size(); ++i) EXPECT_THAT(items[i].text, ::testing::EndsWith("、"));
  ExpectFits(items);

  // With 43 characters, 86 bytes, and no comma to cut at, this has to be divided between words.
  const std::string noCommas = "東京駅の近くにある古い喫茶店で毎朝同じ席に座って新聞を読むのが祖父の長年の習慣でした。";
  const std::vector<OwnTextItem> words = importer.ImportSentence(noCommas);
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(Joined(words), noCommas);
  ExpectFits(words);

  // A kana word longer than an item is cut between its characters, never before a small kana.
  std::string kana;
  for (int i = 0; i < 20; ++i) kana += "しゃ";
  // This is 40 times しゃ. One しゃ takes 4 bytes, so an item holds at most 14 of them (56 bytes) and
  // the text needs at least three items. If a cut fell inside a pair, the next item would start
  // with ゃ and fail the check below.
  const std::vector<OwnTextItem> cut = importer.ImportSentence(kana + kana);
  EXPECT_EQ(Joined(cut), kana + kana);
  for (const OwnTextItem& item : cut) EXPECT_THAT(item.text, ::testing::StartsWith("し"));
  ExpectFits(cut);
}

TEST(TextImport, LettersDigitsAndSignsAreTypedAsTheyAre) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // clang-format off
  const struct {
    const char* text;
    // The text shown can differ from the text given: the space before を is dropped, and signs
    // Shift-JIS lacks are replaced. A full-width ３ stays full-width on screen and only its key is
    // the plain 3.
    const char* shown;
    const char* keys;
  } cases[] = {
      {"30度", "30度", "30do"},
      {"3人で1000円", "3人で1000円", "3ninde1000en"},
      {"NHKのWi-Fi", "NHKのWi-Fi", "NHKnoWi-Fi"},
      {"箱が３個ある", "箱が３個ある", "hakoga3koaru"},
      {"apt-get install perl を実行", "apt-get install perlを実行", "apt-get install perlwojikkou"},
      {"「はい」と言った・ＰＣ（1台）", "「はい」と言った・ＰＣ（1台）", "[hai]toitta/PC(1dai)"},
      {"本当？", "本当？", "hontou?"},
      {"1–7行目、©2010", "1-7行目、(C)2010", "1-7gyoume,(C)2010"},  // signs Shift-JIS lacks
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each text is short enough for one item, so the first item is the whole sentence.
    const OwnTextItem item = importer.ImportSentence(c.text)[0];
    EXPECT_EQ(item.mark, ItemMark::None) << c.text << ": " << item.note;
    EXPECT_EQ(item.text, c.shown);
    EXPECT_EQ(item.keys, c.keys) << c.text;
  }
  // A mark no key types is shown and not typed.
  const OwnTextItem quoted = importer.ImportSentence("『猫』")[0];
  EXPECT_EQ(quoted.mark, ItemMark::MarksNotTyped);
  EXPECT_EQ(quoted.keys, "neko");
}

TEST(TextImport, KanaTheTableLacksAreTypedAsAnInputMethodSpellsThem) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // clang-format off
  const struct {
    const char* text;
    // A small vowel joins the kana before it where the two make one sound, as ディ does with "dhi"
    // and トゥ with "twu". Standing by itself, as in さぁ, it is typed with an x: "xa".
    const char* keys;
  } cases[] = {
      {"ディレクトリ", "dhirekutori"}, {"ウィンドウ", "windou"}, {"ソフトウェア", "sofutowea"},
      {"パーティー", "pa-thi-"},       {"さぁ", "saxa"},         {"ツァラトゥストラ", "tsaratwusutora"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const OwnTextItem item = importer.ImportSentence(c.text)[0];
    EXPECT_TRUE(item.Kept()) << c.text << ": " << item.note;
    EXPECT_EQ(item.keys, c.keys) << c.text;
  }
}

TEST(TextImport, UnknownKanjiWordsAreMarkedAndLeftOut) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const OwnTextItem item = importer.ImportSentence("哀")[0];
  // An unknown word still yields an item, with its mark; Kept() is what tells that it is left out.
  EXPECT_EQ(item.mark, ItemMark::UnknownWord);
  EXPECT_FALSE(item.Kept());
  // A kana no unit types (a small ヵ) cannot be typed either.
  const OwnTextItem small = importer.ImportSentence("一《いっゕ》")[0];
  // The ruby supplies the reading, so the dictionary plays no part and the failure comes from
  // finding keys. The note names the kana at fault.
  EXPECT_EQ(small.mark, ItemMark::CannotType);
  EXPECT_THAT(small.note, HasSubstr("ゕ"));
}

TEST(TextImport, WithoutTheDictionaryKanaStillWorks) {
  std::string problem;
  // Open reports failure twice over: a null pointer for the code and, in problem, a message naming
  // the package that holds the dictionary.
  EXPECT_EQ(MecabAnalyzer::Open("/nonexistent/ipadic", "", problem), nullptr);
  EXPECT_THAT(problem, HasSubstr("mecab-ipadic-utf8"));

  // A null analyzer is allowed. Kana are their own reading, with katakana turned into hiragana, so
  // only the sentence with kanji is marked, and its note speaks of the dictionary (辞書).
  TextImporter importer(nullptr, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const std::vector<OwnTextItem> items = importer.ImportText("ひらがなとカタカナ。漢字もある。");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].reading, "ひらがなとかたかな。");
  EXPECT_TRUE(items[0].Kept());
  EXPECT_EQ(items[1].mark, ItemMark::UnknownWord);
  EXPECT_THAT(items[1].note, HasSubstr("辞書"));
}

TEST(TextImport, ACorrectedReadingGivesItsKeysOrItsFault) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const OwnTextItem good = importer.WithReading("今日", "こんにち");
  // The typed reading is taken in place of the dictionary's きょう.
  EXPECT_EQ(good.keys, "konnichi");
  EXPECT_TRUE(good.Kept());
  const OwnTextItem katakana = importer.WithReading("今日", "キョウ");
  EXPECT_EQ(katakana.reading, "きょう");
  // Three different faults share one mark: no reading at all, a sign without a key, and letters
  // that spell no kana.
  for (const char* bad : {"", "きょう♪", "qqq"}) {
    const OwnTextItem item = importer.WithReading("今日", bad);
    EXPECT_EQ(item.mark, ItemMark::BadReading) << bad;
    EXPECT_FALSE(item.note.empty());
  }
  std::string tooLong;
  // Forty あ need only 40 keys, within the 51 that ExpectFits allows, so it is the length of the
  // reading itself that is refused.
  for (int i = 0; i < 40; ++i) tooLong += "あ";
  EXPECT_EQ(importer.WithReading("長い", tooLong).mark, ItemMark::BadReading);
}

TEST(TextImport, RomajiTypedAsAReadingBecomesKana) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // clang-format off
  const struct {
    const char* text;
    // Capitals are accepted, a doubled consonant gives っ, and an n before a consonant gives ん.
    // Before a vowel the apostrophe is needed: "gen'in" is げんいん, where "genin" would read げにん.
    // Whether a letter or sign is converted depends on the text: the dot in 版2.0 stays, while the
    // one typed for 雨。 becomes 。.
    const char* typed;
    const char* reading;
  } cases[] = {
      {"私", "watashi", "わたし"},
      {"今日は", "Konnichiha", "こんにちは"},
      {"新聞", "shinbun", "しんぶん"},
      {"原因", "gen'in", "げんいん"},
      {"学校", "gakkou", "がっこう"},
      {"ラーメン", "ra-men", "らーめん"},
      {"ディスク", "dhisuku", "でぃすく"},
      {"30度", "30do", "30ど"},
      {"psqlを実行", "psqlwojikkou", "psqlをじっこう"},  // the text's own letters stay letters
      {"Ｗｉ－Ｆｉ", "Wi-Fi", "Wi-Fi"},
      {"晴れ、雨。", "hare,ame.", "はれ、あめ。"},  // the table's keys of 、 and 。
      {"版2.0", "ban2.0", "ばん2.0"},               // but the text's own signs stay signs
  };
  // clang-format on
  for (const auto& c : cases) {
    const OwnTextItem item = importer.WithReading(c.text, c.typed);
    EXPECT_TRUE(item.Kept()) << c.typed << ": " << item.note;
    EXPECT_EQ(item.reading, c.reading) << c.typed;
  }
  // The text has no Latin letters of its own, so NHK cannot stay as it is, and it spells no kana
  // either. The note quotes what could not be read.
  const OwnTextItem bad = importer.WithReading("日本放送協会", "NHK");
  EXPECT_EQ(bad.mark, ItemMark::BadReading);
  EXPECT_THAT(bad.note, HasSubstr("NHK"));
}

TEST(TextImport, HomographsAreReadAsTheWordsAroundThemSay) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const struct {
    // Many cases set one kanji in contexts that need different readings, so a rule applied too
    // widely fails here: 下 is もと after 規則の but した after 机の, 後 is あと alone but ご in 起動後, and 空 is
    // から for a file but そら when it is blue.
    const char* text;
    const char* reading;
  } cases[] = {
      {"次の行を消す", "つぎのぎょうをけす"},
      {"3行目と空白行", "3ぎょうめとくうはくぎょう"},
      {"この値を使う", "このあたいをつかう"},
      {"設定値を変える", "せっていちをかえる"},  // a compound keeps the dictionary's ち
      {"二つの文字の間に", "ふたつのもじのあいだに"},
      {"間に合う", "まにあう"},
      {"食事の後に", "しょくじのあとに"},
      {"起動後", "きどうご"},
      {"他の人", "ほかのひと"},
      {"その他", "そのた"},
      {"規則の下で", "きそくのもとで"},
      {"机の下に", "つくえのしたに"},
      {"箱を空にする", "はこをからにする"},
      {"空のファイル", "からのふぁいる"},
      {"青い空の下", "あおいそらのした"},
      {"第2節", "だい2せつ"},
      {"負の値", "ふのあたい"},
      {"正しく動く", "ただしくうごく"},
      {"大文字と小文字", "おおもじとこもじ"},
      {"演算子を長押しする", "えんざんしをながおしする"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(importer.ImportSentence(c.text)[0].reading, c.reading) << c.text;
  }
}

TEST(TextImport, AnAozoraFileIsItsStoryWithItsRubyAsReadings) {
  // Only the story may remain. Title, author, the notes between the two dashed lines and the lines
  // from 底本 on are dropped, and the ［＃…］ notes go while the heading 一 between them stays.
  const std::string file =
      "吾輩は猫である\r\n夏目漱石\r\n\r\n"
      "-------------------------------------------------------\r\n"
      "【テキスト中に現れる記号について】\r\n\r\n《》：ルビ\r\n（例）吾輩《わがはい》\r\n"
      "-------------------------------------------------------\r\n\r\n"
      "［＃８字下げ］一［＃「一」は中見出し］\r\n\r\n"
      "　吾輩《わがはい》は猫である。名前はまだ無い。\r\n"
      "　どこで生れたかとんと｜見当《けんとう》がつかぬ。\r\n\r\n"
      "底本：「夏目漱石全集１」ちくま文庫、筑摩書房\r\n　　　1987（昭和62）年9月29日第1刷発行\r\n";
  std::string shiftJis, bad;
  ASSERT_TRUE(Utf8ToShiftJis(file, shiftJis, bad));
  // DecodeTextInput is given bare bytes with no word of their encoding, so it has to tell by
  // itself that these are Shift-JIS; the long-paragraph test below hands it UTF-8.
  const DecodedText decoded = DecodeTextInput(shiftJis);
  ASSERT_TRUE(decoded.ok) << decoded.problem;

  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  const std::vector<OwnTextItem> items = importer.ImportText(decoded.text);
  std::vector<std::string> texts, readings;
  for (const OwnTextItem& item : items) {
    texts.push_back(item.text);
    readings.push_back(item.reading);
  }
  // Neither the ruby nor the ｜ that marks where its base begins is left in the text shown; they
  // live on only in the readings.
  EXPECT_THAT(texts, ::testing::ElementsAre("一", "吾輩は猫である。", "名前はまだ無い。",
                                            "どこで生れたかとんと見当がつかぬ。"));
  EXPECT_EQ(readings[1], "わがはいはねこである。");
  EXPECT_EQ(readings[3], "どこでうまれたかとんとけんとうがつかぬ。");
}

TEST(TextImport, RubyNeedsABaseAndKana) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // clang-format off
  const struct {
    const char* text;
    const char* shown;
    // Ruby wins over the dictionary, which reads 今日は as きょうは in the paragraph test. It covers its
    // base alone, so the お of お土産 keeps its own reading before みやげ. Ruby that is not kana is
    // dropped, and the dictionary reads the word.
    const char* reading;
  } cases[] = {
      {"今日《こんにち》は", "今日は", "こんにちは"},    // the kanji run before 《
      {"お土産《みやげ》を", "お土産を", "おみやげを"},  // hiragana ends the base
      {"新しい｜東京駅《とうきょうえき》へ", "新しい東京駅へ", "あたらしいとうきょうえきへ"},
      {"東京《トウキョウ》", "東京", "とうきょう"},  // katakana ruby read as hiragana
      {"東京《Tokyo》", "東京", "とうきょう"},       // a gloss is no reading
  };
  // clang-format on
  for (const auto& c : cases) {
    const OwnTextItem item = importer.ImportSentence(c.text)[0];
    EXPECT_EQ(item.text, c.shown);
    EXPECT_EQ(item.reading, c.reading) << c.text;
  }
}

TEST(TextImport, HalfWidthKatakanaReadAsTheKatakanaTheyAre) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // A half-width voicing mark is a character of its own and has to be merged with the kana before
  // it: ﾋ and ﾟ make ピ, ｳ and ﾞ make ヴ. ァ has no voiced form, so its mark stays behind as ゛.
  const OwnTextItem item = importer.ImportSentence("ｺﾝﾋﾟｭｰﾀｰを起動します｡ｳﾞｧﾞ")[0];
  EXPECT_EQ(item.text, "コンピューターを起動します。ヴァ゛");
  // ImportSentence does not cut at the 。, so the item also holds ヴァ゛. The comparison stops before
  // the 。 and leaves the reading of that tail open.
  EXPECT_EQ(item.reading.substr(0, item.reading.find("。")), "こんぴゅーたーをきどうします");
}

TEST(TextImport, ALongParagraphIsCutIntoItemsThatAllFit) {
  TextImporter importer(&SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // The sizes below are UTF-8 bytes, three to a character, so each text grows to at least 5000
  // characters: 250 sentences of 20, or 295 clauses of 17.
  std::string sentences, clauses;
  while (sentences.size() < 5000 * 3) sentences += "駅前の本屋で新しい料理の本を買いました。";
  while (clauses.size() < 5000 * 3) clauses += "駅前の本屋で新しい料理の本を買い、";
  for (const std::string& paragraph : {sentences, clauses}) {
    const DecodedText decoded = DecodeTextInput(paragraph);
    ASSERT_TRUE(decoded.ok) << decoded.problem;
    // The second text has no sentence end and no line break, yet must come apart as well, so an
    // overlong sentence is already cut at this stage.
    EXPECT_GT(SplitSentences(paragraph).size(), 1u);
    const std::vector<OwnTextItem> items = importer.ImportText(decoded.text);
    // Joining the items gives back the paragraph exactly, so no cut may drop or repeat a
    // character.
    EXPECT_EQ(Joined(items), paragraph);
    ExpectFits(items);
  }
}

}  // namespace
}  // namespace vroomtap
