// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/furigana.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vroomtap
