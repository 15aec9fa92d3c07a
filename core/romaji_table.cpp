// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "core/safe_file.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// clang-format off
constexpr const char* kDefaults[kRomajiEntryCount] = {
    "a",   "i",   "u",   "e",   "o",                        // あ行
    "ka",  "ki",  "ku",  "ke",  "ko",                       // か行
    "sa",  "shi", "su",  "se",  "so",                       // さ行
    "ta",  "chi", "tsu", "te",  "to",                       // た行
    "na",  "ni",  "nu",  "ne",  "no",                       // な行
    "ha",  "hi",  "fu",  "he",  "ho",                       // は行
    "ma",  "mi",  "mu",  "me",  "mo",                       // ま行
    "ya",  "yu",  "yo",                                     // や行
    "ra",  "ri",  "ru",  "re",  "ro",                       // ら行
    "wa",  "wo",  "nn",                                     // わ を ん
    "ga",  "gi",  "gu",  "ge",  "go",                       // が行
    "za",  "ji",  "zu",  "ze",  "zo",                       // ざ行
    "da",  "di",  "du",  "de",  "do",                       // だ行
    "ba",  "bi",  "bu",  "be",  "bo",                       // ば行
    "pa",  "pi",  "pu",  "pe",  "po",                       // ぱ行
    "kya", "kyu", "kyo", "gya", "gyu", "gyo",               // きゃ ぎゃ
    "sha", "shu", "sho", "she", "ja",  "ju",  "jo",  "je",  // しゃ じゃ
    "cha", "chu", "cho", "che", "dya", "dyu", "dyo", "dye", // ちゃ ぢゃ
    "nya", "nyu", "nyo", "hya", "hyu", "hyo",               // にゃ ひゃ
    "bya", "byu", "byo", "pya", "pyu", "pyo",               // びゃ ぴゃ
    "fa",  "fi",  "fe",  "fo",                              // ふぁ行
    "mya", "myu", "myo", "rya", "ryu", "ryo",               // みゃ りゃ
    "va",  "vi",  "vu",  "ve",  "vo",                       // ヴ
    ".",   ",",   "-",                                      // 。 、 ー
};
// clang-format on

void SetEntry(RomajiFileEntry& entry, const std::string& text) {
  // Clearing the whole field first keeps the tail of a longer earlier text from showing through:
  // "a" copied over "shi" would otherwise read "ahi". It also supplies the terminating NUL,
  // provided the caller has held text to 19 bytes, since nothing here checks the length.
  std::memset(entry.romaji, 0, sizeof entry.romaji);
  std::memcpy(entry.romaji, text.data(), text.size());
}

}  // namespace

const KanaKeyTable& DefaultKanaKeyTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays good
  // and later calls copy nothing.
  static const KanaKeyTable texts = [] {
    KanaKeyTable t;
    for (int i = 0; i < kRomajiEntryCount; ++i) t[i] = kDefaults[i];
    return t;
  }();
  return texts;
}

RomajiFileEntries DefaultRomajiFileEntries() {
  RomajiFileEntries table{};
  for (int i = 0; i < kRomajiEntryCount; ++i) SetEntry(table[i], DefaultKanaKeyTable()[i]);
  return table;
}

bool IsStorableRomaji(std::string_view text) {
  // The >= leaves room for the NUL: 19 bytes pass, 20 do not. An empty text is refused because on
  // its own line it would give no token, and every later entry would move up by one.
  if (text.empty() || text.size() >= static_cast<size_t>(kRomajiFieldSize)) return false;
  for (unsigned char c : text) {
    // The reader splits tokens at the C locale's white space; NUL would end the field.
    if (c == 0 || c == ' ' || (c >= '\t' && c <= '\r')) return false;
  }
  return true;
}

bool IsTypableRomaji(std::string_view text) {
  for (unsigned char c : text) {
    // The loop takes bytes as unsigned, or those from 0x80 up could compare as negative and slip
    // through. 0xB1 passes; 0x82 is refused.
    if (c >= 0x80 && !(c >= 0xA1 && c <= 0xDF)) return false;
  }
  return true;
}

RomajiFileRead LoadRomajiTable(RomajiFileEntries& table, const std::string& path) {
  RomajiFileRead read;
  // A directory or the like in its place is no table, and no damaged one either.
  std::error_code ec;
  // With the error_code overload a missing file or a failed query gives false instead of throwing,
  // and the table and the result stay as they were.
  if (!std::filesystem::is_regular_file(path, ec)) return read;
  std::ifstream in(path, std::ios::binary);
  if (!in) return read;
  std::ostringstream bytes;
  // An empty file sets the fail bit on bytes, not on in, so it still counts as opened, with 0
  // tokens.
  bytes << in.rdbuf();
  if (in.bad()) return read;
  read.opened = true;
  const std::string content = std::move(bytes).str();
  // Tokens split at the C locale's white space, as a stream reads them; lines counted for
  // the user, who mends the file in an editor.
  const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  int line = 1;
  for (size_t at = 0; at < content.size();) {
    if (isBlank(content[at])) {
      // Only \n moves the line on, so a \r\n ending counts once.
      if (content[at++] == '\n') ++line;
      continue;
    }
    size_t end = at;
    while (end < content.size() && !isBlank(content[end])) ++end;
    const std::string token = content.substr(at, end - at);
    // The index is the count before this token, so the 124th gets 123, the first value outside the
    // table.
    const int index = read.tokens++;
    const bool storable = IsStorableRomaji(token);
    // An over-long token still takes its place, so the later entries keep their index.
    if (index < kRomajiEntryCount && storable) {
      // The field is safe to fill only because storable has just been tested; an entry that fails
      // the test keeps its earlier text.
      SetEntry(table[index], token);
      if (!IsTypableRomaji(token) && read.firstUntypableLine == 0) {
        read.firstUntypableToken = token;
        read.firstUntypableLine = line;
      }
    }
    // Lines start at 1, so 0 can mean "none yet" and later faults never replace the first. Excess
    // tokens are counted to the end of the file but recorded only once.
    if ((!storable || index >= kRomajiEntryCount) && read.firstBadLine == 0) {
      read.firstBadToken = token;
      read.firstBadLine = line;
    }
    at = end;
  }
  return read;
}

std::string RomajiFileFault(const RomajiFileRead& read, const std::string& badToken) {
  if (!read.opened || read.whole()) return {};
  const std::string expected = std::to_string(kRomajiEntryCount), found = std::to_string(read.tokens);
  // No bad token in a file that is not whole means too few tokens, say 120: a 124th would have set
  // firstBadLine.
  if (read.firstBadLine == 0) {
    return Fill(Tr("RomajiTable", "%1 に %2 個あるはずの項目が %3 個あります。"), {kRomajiFile, expected, found});
  }
  // A storable token can have been recorded as bad only for standing past the last entry, so
  // asking again tells the two cases apart.
  const char* pattern =
      IsStorableRomaji(read.firstBadToken)
          ? Tr("RomajiTable", "%1 に %2 個あるはずの項目が %3 個あり、%4 行目の「%5」が余分です。")
          : Tr("RomajiTable", "%1 に %2 個あるはずの項目が %3 個あり、%4 行目の「%5」は長すぎて使えません。");
  return Fill(pattern, {kRomajiFile, expected, found, std::to_string(read.firstBadLine), badToken});
}

std::string RomajiUntypableFault(const RomajiFileRead& read, const std::string& shownToken) {
  if (read.firstUntypableLine == 0) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string bytes;
  // Unsigned bytes keep c >> 4 within 0 to 15, the range of kHex: 0x82 becomes "82", and two bytes
  // are parted by a space. They come from the token as read, not from shownToken.
  for (unsigned char c : read.firstUntypableToken) {
    if (!bytes.empty()) bytes += ' ';
    bytes += kHex[c >> 4];
    bytes += kHex[c & 0xF];
  }
  return Fill(
      Tr("RomajiTable", "%1 の %2 行目の「%3」（%4）には、キーで打てない文字があります。この項目は打てません。"),
      {kRomajiFile, std::to_string(read.firstUntypableLine), shownToken, bytes});
}

KanaKeyTable KanaKeyTableOf(const RomajiFileEntries& table) {
  KanaKeyTable texts;
  for (int i = 0; i < kRomajiEntryCount; ++i) {
    // The length search stops at the field's end, so even a field without a NUL is not read past.
    texts[i].assign(table[i].romaji, strnlen(table[i].romaji, sizeof table[i].romaji));
  }
  return texts;
}

SaveStatus SaveRomajiTable(const KanaKeyTable& texts, const std::string& path, const SaveCalls& calls) {
  std::string content;
  for (const std::string& text : texts) {
    // Every text is checked before the file is touched, so one bad entry, even the last, leaves
    // the saved table alone.
    if (!IsStorableRomaji(text)) return SaveFailure(EINVAL);
    content += text;
    // Text i lands on line i + 1, and the loader gives it index i again.
    content += '\n';
  }
  return WriteFileReplacing(path, content, calls);
}

}  // namespace vroomtap
