// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Japanese text made into items to practise: split where the practice window needs it,
// each item's reading found (ruby where the text has it, MeCab, our rules for numbers;
// letters, digits and signs as the keys they are) and its keys worked out with the
// reading expansion.

#include <string>
#include <string_view>
#include <vector>

#include "core/n_setting.h"
#include "core/romaji_table.h"

namespace vroomtap {

class MecabAnalyzer;

enum class ItemMark {
  None,
  MarksNotTyped,  // a mark no key types (『』…) is shown but not typed; kept
  UnknownWord,    // a word with kanji the dictionary does not know; no reading, left out
  CannotType,     // a character no key or kana unit types; left out
  CannotShow,     // a character Shift-JIS lacks, or too long for the item line; left out
  BadReading,     // a corrected reading that is not hiragana or does not fit; left out
};

struct OwnTextItem {
  std::string text;     // UTF-8, as shown
  std::string reading;  // hiragana (with ー 、 。) and literal keys; what the set file keeps
  std::string keys;     // the keys it is typed with, at the ん setting of the import
  ItemMark mark = ItemMark::None;
  std::string note;  // for a marked item: what is wrong, for the user

  bool Kept() const { return mark == ItemMark::None || mark == ItemMark::MarksNotTyped; }
  bool Marked() const { return mark != ItemMark::None; }
};

// The limits of an item, from the practice window's fields and key buffer.
inline constexpr int kMaxDisplayBytes = 59;  // Shift-JIS
inline constexpr int kMaxReadingCodes = 39;
inline constexpr int kMaxItemKeys = 51;

// The text cut into sentences: after 。！？ (and the closing brackets that follow them)
// and at line breaks; white space at either end of a sentence is dropped, empty ones too.
// A very long run without a sentence end is cut after a comma or a space; the line ends
// of a text wrapped at a fixed width are read over (see JoinWrappedLines).
std::vector<std::string> SplitSentences(std::string_view text);

class TextImporter {
 public:
  // analyzer may be null (no dictionary): kana still reads, words with kanji are marked.
  TextImporter(MecabAnalyzer* analyzer, const KanaKeyTable& romaji, NSpelling nSpelling);

  // One sentence as one item, or several where it does not fit: cut after 、 first,
  // then between words.
  std::vector<OwnTextItem> ImportSentence(std::string_view sentence) const;

  // Every sentence of text in turn.
  std::vector<OwnTextItem> ImportText(std::string_view text) const;

  // The item with a reading the user typed: kana, ー 、 。, literal keys, and romaji for
  // kana (see ReadingFromTyped); or, typed false, the reading a set file holds, as it is.
  OwnTextItem WithReading(std::string text, std::string reading, bool typed = true) const;

 private:
  struct Piece;
  std::vector<Piece> Pieces(std::string_view sentence) const;
  void ReadPieces(std::string_view text, std::vector<Piece>& pieces) const;
  void FinishPieces(std::vector<Piece>& pieces) const;
  void ReadPlainText(std::string_view text, std::vector<Piece>& pieces) const;
  Piece KeyedPiece(std::string_view surface) const;
  OwnTextItem ItemOf(const std::vector<Piece>& pieces, size_t first, size_t last) const;
  bool Fits(const std::vector<Piece>& pieces, size_t first, size_t last) const;

  MecabAnalyzer* analyzer_;
  const KanaKeyTable& romaji_;
  NSpelling nSpelling_;
};

// The keys of a reading (hiragana) at the ん setting; false with the note set when the
// reading has a character without a code or does not fit an item.
bool KeysOfReading(std::string_view reading, const KanaKeyTable& romaji, NSpelling nSpelling, std::string& keys,
                   std::string& note);

}  // namespace vroomtap
