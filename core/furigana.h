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

// The reading as a learner reads it beside the text: each run of kanji as the hiragana it
// stands for, kana as the text writes them (katakana stay katakana); "" where that is the
// text itself.
std::string ReadingAsWritten(std::string_view text, std::string_view reading);

// How far the typing has come through a piece, in characters of what shows its kana: its
// reading where it has one, else the piece itself. The first `typed` are typed, the next
// `current` are the kana being typed.
struct PieceMark {
  int typed = 0;
  int current = 0;
  bool operator==(const PieceMark&) const = default;
};

// The marks of pieces laid over reading (LayFurigana's; an all-kana text is one piece over
// its own kana) when its first typedKana characters are typed and the next currentKana are
// being typed. A piece that reads as nothing (a ！ the reading lacks) is never marked.
std::vector<PieceMark> MarkTypedKana(const std::vector<FuriganaPiece>& pieces, std::string_view reading, int typedKana,
                                     int currentKana);

}  // namespace vroomtap
