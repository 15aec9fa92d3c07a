// SPDX-License-Identifier: GPL-3.0-or-later
// The expansion of an arbitrary record (any reading bytes, any readingLength, any nSpelling)
// with a romaji table loaded from arbitrary bytes, and with the shipped table.
//
// Input: byte 0 nSpelling (signed), bytes 1..4 readingLength (as stored), bytes 5..44 the
// reading field (not necessarily NUL-terminated), the rest roma.dat.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/reading_expansion.h"
#include "core/romaji_table.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

namespace {

constexpr std::size_t kHeader = 1 + 4 + kReadingFieldSize;

struct Alphabet {
  std::array<bool, 256> has{};
  bool placeholderInTexts = false;
};

// Every key comes from a table text, or is the "n" the ん rule writes itself.
Alphabet AlphabetOf(const KanaKeyTable& texts) {
  Alphabet a;
  for (const std::string& text : texts) {
    for (unsigned char c : text) a.has[c] = true;
  }
  a.placeholderInTexts = a.has['@'];
  a.has['n'] = true;
  return a;
}

std::string Expand(const WordEntry& word, const KanaKeyTable& texts, NSpelling nSpelling) {
  std::string out = " ";
  const int length = ExpandReading(word, out, texts, nSpelling);
  Check(length == static_cast<int>(out.size()), "the length is the text's size");
  Check(out[0] == ' ', "the text starts with one space");
  return out;
}

void CheckExpansions(const WordEntry& word, const KanaKeyTable& texts, NSpelling fuzzed) {
  const Alphabet alphabet = AlphabetOf(texts);
  const int counted = std::clamp(word.readingLength, 0, kReadingFieldSize - 1);
  for (NSpelling nSpelling :
       {fuzzed, NSpelling::Unset, NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
    const std::string out = Expand(word, texts, nSpelling);
    Check(out == Expand(word, texts, nSpelling), "the same call gives the same keys");
    if (counted == 0) Check(out == " ", "no counted code, no keys");
    Check(out.size() <= 1 + static_cast<std::size_t>(counted) * (kRomajiFieldSize - 1),
          "no code adds more than one table text");
    for (std::size_t i = 1; i < out.size(); ++i) {
      Check(alphabet.has[static_cast<unsigned char>(out[i])], "every key comes from the table or the ん rule");
    }
    if (!alphabet.placeholderInTexts) {
      Check(out.find('@') == std::string::npos, "no placeholder left from a small tsu");
    }
  }
  Check(Expand(word, texts, NSpelling::Unset) == Expand(word, texts, NSpelling::TableEntryBeforeVowel),
        "an unset ん setting types ん like TableEntryBeforeVowel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  std::uint8_t header[kHeader] = {};
  std::memcpy(header, data, std::min(size, kHeader));

  // Any byte, as a setting cell read from a hand-edited file could not give but a cast could.
  const auto nSpelling = static_cast<NSpelling>(static_cast<signed char>(header[0]));
  WordEntry word{};
  std::memcpy(&word.readingLength, header + 1, sizeof word.readingLength);
  std::memcpy(word.reading, header + 5, sizeof word.reading);

  // The table as the program would hold it after loading these bytes at its first start:
  // entries the file does not supply stay empty.
  const std::uint8_t* rest = size > kHeader ? data + kHeader : data;
  const std::string path = dir.Write("roma.dat", rest, size > kHeader ? size - kHeader : 0);
  RomajiFileEntries table{};
  LoadRomajiTable(table, path);

  CheckExpansions(word, KanaKeyTableOf(table), nSpelling);
  CheckExpansions(word, DefaultKanaKeyTable(), nSpelling);
  return 0;
}
