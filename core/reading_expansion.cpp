#include "core/reading_expansion.h"

#include <array>

#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr unsigned char kCodeN = 0xDD;       // ﾝ
constexpr char kSmallTsuPlaceholder = 0x40;  // stands for the small っ until the final pass

// Codes of entries 98..122 beyond the letter ranges, in entry order.
constexpr unsigned char kMarkCodes[] = {
    '1', '2', '3', '4', '5', '6', '7', '8',  // 98..105
    '%', '9', '=', '+', '?', '/', '*', '#', '$', '&', '@', '_', '^', '!',  // 106..119
    0xA1, 0xA4, '-',  // 120..122
};

constexpr std::array<signed char, 256> BuildCodeTable() {
  std::array<signed char, 256> table{};
  for (auto& e : table) e = -1;
  for (int c = 0xB1; c <= 0xDC; ++c) table[c] = static_cast<signed char>(c - 0xB1);
  table[0xA6] = 44;
  table[kCodeN] = kEntryN;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<signed char>(46 + c - 'a');
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<signed char>(72 + c - 'A');
  for (int i = 0; i < static_cast<int>(sizeof kMarkCodes); ++i) {
    table[kMarkCodes[i]] = static_cast<signed char>(98 + i);
  }
  return table;
}

constexpr std::array<signed char, 256> kCodeTable = BuildCodeTable();

constexpr std::array<unsigned char, kRomajiEntryCount> BuildEntryCodes() {
  std::array<unsigned char, kRomajiEntryCount> codes{};
  for (int c = 255; c >= 0; --c) {
    if (kCodeTable[c] >= 0) codes[kCodeTable[c]] = static_cast<unsigned char>(c);
  }
  return codes;
}

constexpr std::array<unsigned char, kRomajiEntryCount> kEntryCodes = BuildEntryCodes();

bool IsVowelCode(unsigned char c) { return c >= 0xB1 && c <= 0xB5; }

// The small っ doubles the first letter of what follows it. Walking from the end lets a
// run of っ (っっか) double through to the letter; a っ with nothing after it to double
// types nothing instead of leaving the placeholder among the keys.
void DoubleConsonants(std::string& out) {
  while (out.size() > 1 && out.back() == kSmallTsuPlaceholder) out.pop_back();
  for (size_t p = out.size() >= 2 ? out.size() - 2 : 0; p >= 1; --p) {
    if (out[p] == kSmallTsuPlaceholder) out[p] = out[p + 1];
  }
}

}  // namespace

int RomajiEntryForCode(unsigned char code) { return kCodeTable[code]; }

unsigned char ReadingCodeForEntry(int entry) {
  return entry >= 0 && entry < kRomajiEntryCount ? kEntryCodes[entry] : 0;
}

int ExpandReading(const WordRecord& word, std::string& out, const RomajiTexts& romaji, NSpelling nSpelling) {
  const auto* codes = reinterpret_cast<const unsigned char*>(word.reading);
  int length = word.readingLength;
  if (length < 0) length = 0;
  if (length > kReadingFieldSize - 1) length = kReadingFieldSize - 1;
  for (int i = 0; i < length; ++i) {
    const unsigned char c = codes[i];
    if (c == kCodeN) {
      // The code after the last counted one may still decide (the field's NUL at worst).
      const bool doubled = nSpelling == NSpelling::AlwaysTableEntry || IsVowelCode(codes[i + 1]);
      out += doubled ? romaji[kEntryN] : std::string("n");
    } else if (c == kSmallTsuCode) {
      out += kSmallTsuPlaceholder;
    } else if (int entry = kCodeTable[c]; entry >= 0) {
      out += romaji[entry];
    }
  }
  DoubleConsonants(out);
  return static_cast<int>(out.size());
}

}  // namespace vroomtap
