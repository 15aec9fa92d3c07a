// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading of an item set over each of its words: the written form split into runs of
// kana, which read as themselves, and runs of kanji, each given the part of the reading
// between the kana around it (雨の町 あめのまち: 雨 あめ, の, 町 まち).

#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

struct FuriganaPiece {
  std::string text;     // UTF-8, as written
  std::string reading;  // hiragana over it; empty where the text reads as itself
  bool operator==(const FuriganaPiece&) const = default;
};

// The pieces of text (UTF-8) with reading (hiragana, ー 、 。 as the item has them). Katakana
// in the text match their hiragana in the reading. A text the reading cannot be laid over
// (a reading of another text) gives one piece: the whole text under the whole reading.
std::vector<FuriganaPiece> LayFurigana(std::string_view text, std::string_view reading);

}  // namespace vroomtap
