// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The romaji table: what is typed for each of the 123 kana units, kept in roma.dat.

#include <array>
#include <string>
#include <string_view>

#include "core/safe_file.h"

namespace vroomtap {

inline constexpr int kRomajiEntryCount = 123;
inline constexpr int kRomajiFieldSize = 20;  // NUL-terminated, so at most 19 bytes
inline constexpr int kEntryN = 45;           // ん
inline constexpr const char* kRomajiFile = "roma.dat";

struct RomajiFileEntry {
  char romaji[kRomajiFieldSize];
};

using RomajiFileEntries = std::array<RomajiFileEntry, kRomajiEntryCount>;
// The texts the reading expansion reads, copied from the entries after every load.
using KanaKeyTable = std::array<std::string, kRomajiEntryCount>;

// The table as shipped: how a Japanese typist types each unit by default.
const KanaKeyTable& DefaultKanaKeyTable();
RomajiFileEntries DefaultRomajiFileEntries();

// A text roma.dat can carry and give back unchanged: 1 to 19 bytes, no white space.
bool IsStorableRomaji(std::string_view text);

// A text every byte of which a key can give: ASCII, or a half-width katakana (a kana
// keyboard's keys). A byte from 0x80 up outside those (a Shift-JIS kanji's or full-width
// kana's first byte, or no character at all) is no key, and an item that needs it could
// never be typed.
bool IsTypableRomaji(std::string_view text);

// What a load of roma.dat found. The file is whole when it holds exactly 123 tokens and
// each can be stored; otherwise every later entry may have shifted, and the user is told.
struct RomajiFileRead {
  bool opened = false;
  int tokens = 0;  // every token of the file, those past the 123rd too
  // The first token that cannot be stored, or else the first past the 123rd, with its
  // line (from 1); line 0 when there is none.
  std::string firstBadToken;
  int firstBadLine = 0;
  // The first entry taken that no key can type (see IsTypableRomaji), with its line; line
  // 0 when there is none. It stays in the table: the file is not shifted by it.
  std::string firstUntypableToken;
  int firstUntypableLine = 0;

  bool whole() const { return opened && tokens == kRomajiEntryCount && firstBadLine == 0; }
  explicit operator bool() const { return opened; }
};

// Reads up to 123 white-space separated tokens into entries 0..122 in order. An entry
// the file does not supply (missing or unreadable file, too few tokens) or supplies
// with a token too long for its field keeps its previous text, so a table that starts
// from DefaultRomajiFileEntries() always holds 123 storable texts.
RomajiFileRead LoadRomajiTable(RomajiFileEntries& table, const std::string& path = kRomajiFile);

// The user's words (UTF-8) for a file that is not whole, naming the first bad token by
// its line and badToken, the token as the user's screen shows it. Empty for a whole or
// missing file.
std::string RomajiFileFault(const RomajiFileRead& read, const std::string& badToken);

// The user's words (UTF-8) for a file whose entry cannot be typed, naming it by its line,
// shownToken (as the user's screen shows it) and its bytes in hex, since the screen may
// show only replacement marks. Empty when every entry can be typed.
std::string RomajiUntypableFault(const RomajiFileRead& read, const std::string& shownToken);

KanaKeyTable KanaKeyTableOf(const RomajiFileEntries& table);

// Writes the 123 texts one per line through a temporary file renamed over path, so a
// failed save leaves the previous file whole. Refuses (writing nothing, cause Other)
// when any text is not storable.
SaveStatus SaveRomajiTable(const KanaKeyTable& texts, const std::string& path = kRomajiFile,
                           const SaveCalls& calls = {});

}  // namespace vroomtap
