// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/romaji_kana.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ime_spellings.h"
#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr int kLastKanaEntry = 119;  // 120..122 are the marks
constexpr int kStopEntry = 120;      // 。
constexpr int kCommaEntry = 121;     // 、
constexpr int kLongMarkEntry = 122;

// The letters that may carry on a kana begun with n, as in na or nya.
bool IsVowelOrY(char c) { return std::string_view("aiueoy").find(c) != std::string_view::npos; }
// Bytes outside A to Z come back unchanged, so the parts of a UTF-8 character survive.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsRomajiChar(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z') || c == '\'' || c == '-'; }

// Every spelling and its kana, the table's first, so that a tie goes to the table.
std::vector<std::pair<std::string, std::string>> Spellings(const KanaKeyTable& table) {
  std::vector<std::pair<std::string, std::string>> spellings;
  for (int entry = 0; entry <= kLastKanaEntry; ++entry) {
    if (!table[entry].empty()) spellings.emplace_back(table[entry], KanaOfEntry(entry));
  }
  if (!table[kLongMarkEntry].empty()) spellings.emplace_back(table[kLongMarkEntry], "ー");
  for (int entry = 0; entry <= kLastKanaEntry; ++entry) {
    for (std::string_view s : ImeSpellings(entry)) spellings.emplace_back(s, KanaOfEntry(entry));
  }
  for (const ExtraUnit& unit : ExtraUnits()) {
    for (std::string_view s : unit.spellings) {
      if (!s.empty()) spellings.emplace_back(s, unit.kana);
    }
  }
  for (std::string_view s : SmallTsuSpellings()) spellings.emplace_back(s, "っ");
  spellings.emplace_back("-", "ー");
  return spellings;
}

}  // namespace

// Reads from left to right. The rules for n and for doubled letters come before the table look-up,
// which takes the longest spelling that fits. One place where nothing fits makes the whole result
// none, so no half-converted text comes back.
std::optional<std::string> KanaOfRomaji(std::string_view romaji, const KanaKeyTable& table) {
  const std::vector<std::pair<std::string, std::string>> spellings = Spellings(table);
  std::string lower(romaji);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  std::string kana;
  for (size_t at = 0; at < lower.size();) {
    const char c = lower[at];
    const char next = at + 1 < lower.size() ? lower[at + 1] : '\0';
    const char after = at + 2 < lower.size() ? lower[at + 2] : '\0';
    if (c == 'n' && next == '\'') {
      kana += "ん";
      at += 2;
      continue;
    }
    // An n at the end or before a consonant is ん by itself, as in kanpai. Before "-" it is left to
    // the spellings below.
    if (c == 'n' && (next == '\0' || (next != 'n' && !IsVowelOrY(next) && next != '-'))) {
      kana += "ん";
      ++at;
      continue;
    }
    if (c == 'n' && next == 'n') {
      kana += "ん";
      // Before a vowel or y the second n starts the next kana, so konna takes one n for ん and then
      // reads na: こんな. Otherwise both are used up, so a final nn gives a single ん.
      at += IsVowelOrY(after) ? 1 : 2;
      continue;
    }
    if (c == next && kDoubledLetters.find(c) != std::string_view::npos) {
      kana += "っ";
      // Only the first of the pair is used up; the second begins the next kana, as in kitte: ki,
      // っ, te.
      ++at;
      continue;
    }
    const std::pair<std::string, std::string>* best = nullptr;
    for (const auto& spelling : spellings) {
      // Strictly longer, so among equal lengths the earliest in the list wins and an empty
      // spelling is never chosen. That also means each match moves at forward.
      if (spelling.first.size() > (best ? best->first.size() : 0) &&
          lower.compare(at, spelling.first.size(), spelling.first) == 0) {
        best = &spelling;
      }
    }
    if (!best) return std::nullopt;
    kana += best->second;
    at += best->first.size();
  }
  return kana;
}

namespace {

// The text's ASCII, full-width characters narrowed and case dropped; '\0' for the rest.
std::string WrittenAscii(std::string_view text) {
  std::string written;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    char32_t c = DecodeUtf8Char(text, at, length);
    at += length;
    // Full-width Ａ (U+FF21) becomes 0x41, which Lower then turns into a.
    if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;
    // The '\0' keeps letters on either side of a Japanese character from joining into one word.
    written += c < 0x80 ? Lower(static_cast<char>(c)) : '\0';
  }
  return written;
}

// The text's runs of letters (two or more), which a typed run may hold beside romaji.
std::vector<std::string> WrittenWords(const std::string& written) {
  std::vector<std::string> words;
  for (size_t at = 0; at < written.size();) {
    size_t end = at;
    while (end < written.size() && IsRomajiChar(written[end])) ++end;
    // A single letter is left out, as it would turn up inside ordinary romaji and split it.
    if (end - at >= 2) words.push_back(written.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Holds references only, so it must not outlive the strings given to it. The recursive calls of
// Read share bad.
struct TypedRun {
  const std::string& written;
  const std::vector<std::string>& words;
  const KanaKeyTable& table;
  std::string& bad;

  // A run of letters as the reading has it: what the text writes so stays, the rest is
  // romaji.
  std::string Read(std::string_view run) const {
    if (run.empty()) return {};
    std::string lower(run);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    // The comparison ignores case, but the run is returned with the case it was typed in.
    if (written.find(lower) != std::string::npos) return std::string(run);
    const std::string* longest = nullptr;
    size_t where = 0;
    for (const std::string& word : words) {
      const size_t at = lower.find(word);
      // Among words of equal length the first in the text wins, and it is taken where it first
      // occurs in the run.
      if (at != std::string::npos && (!longest || word.size() > longest->size())) {
        longest = &word;
        where = at;
      }
    }
    if (longest) {
      // Lower-casing keeps the length, so the offset fits run as well. With PDF in the text,
      // PDFwohiraku keeps PDF and reads wohiraku as romaji. The recursion ends because both sides
      // are shorter than run.
      return Read(run.substr(0, where)) + std::string(run.substr(where, longest->size())) +
             Read(run.substr(where + longest->size()));
    }
    if (const std::optional<std::string> kana = KanaOfRomaji(run, table)) return *kana;
    // Keeps the first run that could not be read; later failures do not replace it.
    if (bad.empty()) bad = run;
    return std::string(run);
  }
};

}  // namespace

// Copies or converts typed piece by piece. The caller must pass bad empty: whatever it holds at
// the end makes the function give typed back unchanged.
std::string ReadingFromTyped(std::string_view typed, std::string_view text, const KanaKeyTable& table,
                             std::string& bad) {
  const std::string written = WrittenAscii(text);
  const std::vector<std::string> words = WrittenWords(written);
  const TypedRun reader{written, words, table, bad};
  std::string reading;
  for (size_t at = 0; at < typed.size();) {
    // The keys of 。 and 、 in the table are those marks, unless the text has the sign.
    const char sign = typed[at];
    // Matches only when the table's key for the mark is exactly this one byte; 。 is tried before
    // 、.
    const int mark = std::string_view(table[kStopEntry]) == std::string_view(&sign, 1)    ? kStopEntry
                     : std::string_view(table[kCommaEntry]) == std::string_view(&sign, 1) ? kCommaEntry
                                                                                          : -1;
    // One such sign in the text, full-width or not, keeps it as typed throughout: with "." as the
    // key of 。, a text holding 3.14 leaves each "." alone.
    if (mark >= 0 && written.find(sign) == std::string::npos) {
      reading += KanaOfEntry(mark);
      ++at;
      continue;
    }
    // A hyphen or apostrophe cannot start a run and is copied, but inside one it belongs to the
    // romaji. Other characters are copied byte by byte, which leaves UTF-8 whole.
    if (!IsRomajiChar(typed[at]) || typed[at] == '-' || typed[at] == '\'') {
      reading += typed[at++];
      continue;
    }
    size_t end = at;
    while (end < typed.size() && IsRomajiChar(typed[end])) ++end;
    reading += reader.Read(typed.substr(at, end - at));
    at = end;
  }
  // All or nothing: a single unreadable run discards the reading built so far.
  return bad.empty() ? reading : std::string(typed);
}

}  // namespace vroomtap
