#pragma once
// The romaji table: what is typed for each of the 123 kana units, kept in roma.dat.

#include <array>
#include <string>
#include <string_view>

namespace vroomtap {

inline constexpr int kRomajiEntryCount = 123;
inline constexpr int kRomajiFieldSize = 20;  // NUL-terminated, so at most 19 bytes
inline constexpr int kEntryN = 45;           // ん
inline constexpr const char* kRomajiFile = "roma.dat";

struct RomajiEntry {
  char romaji[kRomajiFieldSize];
};

using RomajiTable = std::array<RomajiEntry, kRomajiEntryCount>;
// The texts the reading expansion reads, copied from the entries after every load.
using RomajiTexts = std::array<std::string, kRomajiEntryCount>;

// The table as shipped: how a Japanese typist types each unit by default.
const RomajiTexts& DefaultRomajiTexts();
RomajiTable DefaultRomajiTable();

// A text roma.dat can carry and give back unchanged: 1 to 19 bytes, no white space.
bool IsStorableRomaji(std::string_view text);

// Reads up to 123 white-space separated tokens into entries 0..122 in order. An entry
// the file does not supply (missing or unreadable file, too few tokens) or supplies
// with a token too long for its field keeps its previous text, so a table that starts
// from DefaultRomajiTable() always holds 123 storable texts. Returns false when the
// file could not be opened.
bool LoadRomajiTable(RomajiTable& table, const std::string& path = kRomajiFile);

RomajiTexts RomajiTextsOf(const RomajiTable& table);

// Writes the 123 texts one per line through a temporary file renamed over path, so a
// failed save leaves the previous file whole. Refuses (writing nothing) when any text
// is not storable. Returns true only when the new file is in place.
bool SaveRomajiTable(const RomajiTexts& texts, const std::string& path = kRomajiFile);

}  // namespace vroomtap
