// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/furigana.h"

#include <gtest/gtest.h>

#include "core/kana_units.h"

namespace vroomtap {
namespace {

using Pieces = std::vector<FuriganaPiece>;

TEST(Furigana, TheReadingGoesOverEachKanjiRunAndKanaStayAsTheyAre) {
  // clang-format off
  const struct {
    const char* text;
    const char* reading;
    Pieces pieces;
  } cases[] = {
      {"雨の町", "あめのまち", {{"雨", "あめ"}, {"の", ""}, {"町", "まち"}}},
      {"止まる", "とまる", {{"止", "と"}, {"まる", ""}}},
      {"冷蔵庫", "れいぞうこ", {{"冷蔵庫", "れいぞうこ"}}},
      // Katakana match their hiragana and get nothing over them.
      {"バイクで走った", "ばいくではしった", {{"バイクで", ""}, {"走", "はし"}, {"った", ""}}},
      {"ケーキ", "けーき", {{"ケーキ", ""}}},
      // A mark the reading holds reads as itself; one it lacks as nothing.
      {"明日、雨！", "あした、あめ", {{"明日", "あした"}, {"、", ""}, {"雨", "あめ"}, {"！", ""}}},
      // Two kanji runs the same kana apart: the first takes the shortest reading that fits.
      {"上の上", "うえのうえ", {{"上", "うえ"}, {"の", ""}, {"上", "うえ"}}},
      // A reading that cannot be laid over the text: all of it over all of it.
      {"雨の町", "あめがまち", {{"雨の町", "あめがまち"}}},
      {"", "", {}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(LayFurigana(c.text, c.reading), c.pieces) << c.text;
}

// The reading beside a word on its own: kanji as their hiragana, katakana kept.
TEST(Furigana, TheReadingAsWrittenKeepsTheKanaOfTheText) {
  // clang-format off
  const struct {
    const char* text;
    const char* reading;
    const char* written;
  } cases[] = {
      {"雨", "あめ", "あめ"},
      {"止まる", "とまる", "とまる"},
      {"ガス代", "がすだい", "ガスだい"},
      {"バイク", "ばいく", ""},  // reads as it is written
      {"あさ", "あさ", ""},
      {"雨の町", "あめがまち", "あめがまち"},  // cannot be laid over: the reading as given
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ReadingAsWritten(c.text, c.reading), c.written) << c.text;
}

// Typed and current kana are found in the piece that shows them: a kanji's reading, the
// kana of the text, never a mark the reading lacks.
TEST(Furigana, TheTypedKanaAreMarkedInThePieceThatShowsThem) {
  using Marks = std::vector<PieceMark>;
  // clang-format off
  const struct {
    const char* text;
    const char* reading;
    int typed, current;
    Marks marks;
  } cases[] = {
      {"雨の町", "あめのまち", 0, 1, {{0, 1}, {0, 0}, {0, 0}}},
      {"雨の町", "あめのまち", 2, 1, {{2, 0}, {0, 1}, {0, 0}}},
      {"雨の町", "あめのまち", 4, 1, {{2, 0}, {1, 0}, {1, 1}}},
      {"雨の町", "あめのまち", 5, 0, {{2, 0}, {1, 0}, {2, 0}}},
      {"紅茶", "こうちゃ", 2, 2, {{2, 2}}},                          // ちゃ: two kana, one unit
      {"キッチン", "きっちん", 1, 1, {{1, 1}}},                      // all kana: one piece
      {"明日、雨！", "あした、あめ", 3, 1, {{3, 0}, {0, 1}, {0, 0}, {0, 0}}},
      {"明日、雨！", "あした、あめ", 6, 0, {{3, 0}, {1, 0}, {2, 0}, {0, 0}}},
      {"ね！雨", "ねあめ", 1, 1, {{1, 0}, {0, 0}, {0, 1}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Pieces pieces = IsKanaOnly(c.text) ? Pieces{{c.text, ""}} : LayFurigana(c.text, c.reading);
    EXPECT_EQ(MarkTypedKana(pieces, c.reading, c.typed, c.current), c.marks) << c.text << " " << c.typed;
  }
}

}  // namespace
}  // namespace vroomtap
