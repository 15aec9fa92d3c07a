// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading_expansion.h"

#include <array>

#include "core/ime_spellings.h"
#include "core/imported_key_table.h"
#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr unsigned char kCodeN = 0xDD;       // ﾝ
constexpr char kSmallTsuPlaceholder = 0x40;  // stands for the small っ until the final pass
// An own text's reading may type @ itself: its っ waits as a byte no key is.
constexpr char kOwnSmallTsuPlaceholder = 0x01;

// Codes of entries 98..122 beyond the letter ranges, in entry order.
// clang-format off
constexpr unsigned char kMarkCodes[] = {
    '1', '2', '3', '4', '5', '6', '7', '8',  // 98..105
    '%', '9', '=', '+', '?', '/', '*', '#', '$', '&', '@', '_', '^', '!',  // 106..119
    0xA1, 0xA4, '-',  // 120..122
};
// clang-format on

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

// Own texts' codes: a printable ASCII key the word lists give no meaning to is its own
// code; the other keys, then the extra units, take the free bytes from 0x01 up.
struct OwnCodes {
  std::array<unsigned char, 128> ofKey{};
  std::array<char, 256> keyOf{};
  std::array<unsigned char, kExtraUnitCount> ofUnit{};
  std::array<signed char, 256> unitOf{};
};

constexpr bool IsWordListCode(int c) { return kCodeTable[c] >= 0 || c == kSmallTsuCode; }

constexpr OwnCodes BuildOwnCodes() {
  OwnCodes codes{};
  for (auto& u : codes.unitOf) u = -1;
  int next = 1;
  auto take = [&] {
    while (next < 256 && (IsWordListCode(next) || (next >= ' ' && next <= '~'))) ++next;
    return next < 256 ? next++ : 0;
  };
  for (int key = ' '; key <= '~'; ++key) {
    const int code = IsWordListCode(key) ? take() : key;
    codes.ofKey[key] = static_cast<unsigned char>(code);
    codes.keyOf[code] = static_cast<char>(key);
  }
  for (int unit = 0; unit < kExtraUnitCount; ++unit) {
    const int code = take();
    codes.ofUnit[unit] = static_cast<unsigned char>(code);
    codes.unitOf[code] = static_cast<signed char>(unit);
  }
  return codes;
}

constexpr OwnCodes kOwnCodes = BuildOwnCodes();
static_assert(kOwnCodes.ofUnit[kExtraUnitCount - 1] != 0, "the free bytes hold every own code");

// Whether an input method takes a lone n for ん before the code that follows it.
bool LoneNFitsBefore(unsigned char next) {
  if (kOwnCodes.keyOf[next] != '\0') return false;
  if (const int unit = kOwnCodes.unitOf[next]; unit >= 0) {
    const char first = ExtraUnits()[static_cast<size_t>(unit)].spellings[0][0];
    return std::string_view("aiueoyn").find(first) == std::string_view::npos;
  }
  return !IsVowelCode(next);
}

// The small っ doubles the first letter of what follows it. Walking from the end lets a
// run of っ (っっか) double through to the letter; a っ with nothing after it to double
// types nothing instead of leaving the placeholder among the keys.
void DoubleConsonants(std::string& out, char placeholder) {
  while (out.size() > 1 && out.back() == placeholder) out.pop_back();
  for (size_t p = out.size() >= 2 ? out.size() - 2 : 0; p >= 1; --p) {
    if (out[p] == placeholder) out[p] = out[p + 1];
  }
}

}  // namespace

int RomajiEntryForCode(unsigned char code) { return kCodeTable[code]; }

unsigned char CodeForLiteralKey(char key) { return key >= ' ' && key <= '~' ? kOwnCodes.ofKey[key] : 0; }

char LiteralKeyOfCode(unsigned char code) { return kOwnCodes.keyOf[code]; }

unsigned char CodeForExtraUnit(int unit) { return unit >= 0 && unit < kExtraUnitCount ? kOwnCodes.ofUnit[unit] : 0; }

int ExtraUnitOfCode(unsigned char code) { return kOwnCodes.unitOf[code]; }

unsigned char ReadingCodeForEntry(int entry) {
  return entry >= 0 && entry < kRomajiEntryCount ? kEntryCodes[entry] : 0;
}

KeySet KeysOfRules(const KeyRules& rules) {
  KeySet keys;
  const auto add = [&keys](std::string_view text) {
    for (const char key : text) keys.Add(key);
  };
  for (const std::string& text : rules.romaji) add(text);
  if (rules.otherUnits) {
    add(rules.otherUnits->smallTsu);
    for (const std::string& text : rules.otherUnits->extraUnits) add(text);
  } else {
    add(kDoubledLetters);
    for (const ExtraUnit& unit : ExtraUnits()) {
      for (std::string_view spelling : unit.spellings) add(spelling);
    }
  }
  if (rules.flexibleRomaji) {
    for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
      for (std::string_view spelling : ImeSpellings(entry)) add(spelling);
      for (std::string_view spelling : SmallKanaSpellings(entry)) add(spelling);
    }
    for (std::string_view spelling : SmallTsuSpellings()) add(spelling);
  }
  // The table's own keys (AZIK's ; for っ, q for ん); the romaji above still types an
  // item the table cannot.
  if (rules.imported) add(rules.imported->Keys());
  return keys;
}

int ExpandReading(const WordEntry& word, std::string& out, const KanaKeyTable& romaji, NSpelling nSpelling,
                  const OtherUnitKeys* otherUnits) {
  const bool smallTsuKeyed = otherUnits && !otherUnits->smallTsu.empty();
  const auto* codes = reinterpret_cast<const unsigned char*>(word.reading);
  int length = word.readingLength;
  const bool own = word.ownCodes != 0;
  if (length < 0) length = 0;
  if (length > kReadingFieldSize - 1) length = kReadingFieldSize - 1;
  for (int i = 0; i < length; ++i) {
    const unsigned char c = codes[i];
    if (c == kCodeN) {
      // The code after the last counted one may still decide (the field's NUL at worst).
      const bool doubled = nSpelling == NSpelling::AlwaysTableEntry ||
                           (own ? !LoneNFitsBefore(codes[i + 1]) : IsVowelCode(codes[i + 1]));
      out += doubled ? romaji[kEntryN] : std::string("n");
    } else if (c == kSmallTsuCode) {
      if (smallTsuKeyed) out += otherUnits->smallTsu;
      else out += own ? kOwnSmallTsuPlaceholder : kSmallTsuPlaceholder;
    } else if (int entry = kCodeTable[c]; entry >= 0) {
      out += romaji[entry];
    } else if (const char key = kOwnCodes.keyOf[c]; own && key != '\0') {
      out += key;
    } else if (const int unit = kOwnCodes.unitOf[c]; own && unit >= 0) {
      const std::string* keyed = otherUnits ? &otherUnits->extraUnits[static_cast<size_t>(unit)] : nullptr;
      if (keyed && !keyed->empty()) out += *keyed;
      else out += ExtraUnits()[static_cast<size_t>(unit)].spellings[0];
    }
  }
  DoubleConsonants(out, own ? kOwnSmallTsuPlaceholder : kSmallTsuPlaceholder);
  return static_cast<int>(out.size());
}

}  // namespace vroomtap
