// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word records and the word-list files ("%d %s %s" records, 100 to a file).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vroomtap {

inline constexpr int kWordCount = 100;
inline constexpr int kDisplayFieldSize = 60;  // at most 59 bytes of Shift-JIS text
inline constexpr int kReadingFieldSize = 40;  // at most 39 reading codes

struct WordEntry {
  char display[kDisplayFieldSize];
  char reading[kReadingFieldSize];
  std::int32_t readingLength;
  // 1 for an item of the user's own texts, whose reading may also hold literal keys and
  // kana units the table lacks (see CodeForLiteralKey); 0 for a word list's, whose codes
  // without an entry type nothing.
  std::int32_t ownCodes = 0;
};

using WordList = std::array<WordEntry, kWordCount>;

// Reads 100 records into list[0..99]. A record is taken only when its number parses and
// both texts fit their fields; readingLength is clamped to 0..strlen(reading). Records
// the file cannot supply (missing file, short file, broken or over-long record) are
// filled with the good records read before them, in turn, so every index holds a
// playable record; a file without a single good record leaves the list unchanged.
// Returns the number of good records read (0 when the file could not be opened).
int ReadWordFile(const std::string& path, WordList& list);

// The same from the bytes of a word file held in memory (the lists built into the
// program): ReadWordFile reads the file whole and hands its bytes here.
int ReadWordEntries(std::string_view bytes, WordList& list);

// The reading of the word in hiragana (UTF-8), from the codes its keys come from, to show
// above its written form; "" where that is kana already and would read the same.
std::string ReadingToShow(const WordEntry& word);

// The record that stands in when nothing else could be read: あいうえお.
WordEntry FallbackWord();

}  // namespace vroomtap
