// The expansion of an arbitrary record (any reading bytes, any readingLength, any nMode)
// with a romaji table loaded from arbitrary bytes, and with the shipped table.
//
// Input: byte 0 nMode (signed), bytes 1..4 readingLength (as stored), bytes 5..44 the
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
Alphabet AlphabetOf(const RomajiTexts& texts) {
  Alphabet a;
  for (const std::string& text : texts) {
    for (unsigned char c : text) a.has[c] = true;
  }
  a.placeholderInTexts = a.has['@'];
  a.has['n'] = true;
  return a;
}

std::string Expand(const WordRecord& word, const RomajiTexts& texts, int nMode) {
  std::string out = " ";
  const int length = ExpandReading(word, out, texts, nMode);
  Check(length == static_cast<int>(out.size()), "the length is the text's size");
  Check(out[0] == ' ', "the text starts with one space");
  return out;
}

void CheckExpansions(const WordRecord& word, const RomajiTexts& texts, int fuzzedNMode) {
  const Alphabet alphabet = AlphabetOf(texts);
  const int counted = std::clamp(word.readingLength, 0, kReadingFieldSize - 1);
  for (int nMode : {fuzzedNMode, 0, 1, 2}) {
    const std::string out = Expand(word, texts, nMode);
    Check(out == Expand(word, texts, nMode), "the same call gives the same keys");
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
  Check(Expand(word, texts, 0) == Expand(word, texts, 2), "nMode 0 types ん like 2");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  std::uint8_t header[kHeader] = {};
  std::memcpy(header, data, std::min(size, kHeader));

  const int nMode = static_cast<signed char>(header[0]);
  WordRecord word{};
  std::memcpy(&word.readingLength, header + 1, sizeof word.readingLength);
  std::memcpy(word.reading, header + 5, sizeof word.reading);

  // The table as the program would hold it after loading these bytes at its first start:
  // entries the file does not supply stay empty.
  const std::uint8_t* rest = size > kHeader ? data + kHeader : data;
  const std::string path = dir.Write("roma.dat", rest, size > kHeader ? size - kHeader : 0);
  RomajiTable table{};
  LoadRomajiTable(table, path);

  CheckExpansions(word, RomajiTextsOf(table), nMode);
  CheckExpansions(word, DefaultRomajiTexts(), nMode);
  return 0;
}
