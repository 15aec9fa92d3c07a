// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/words/word_source.h"

#include <cstring>
#include <set>

#include "core/reading_expansion.h"
#include "core/word_list.h"
#include "core/kana_units.h"
#include "core/shift_jis_text.h"

namespace vroomtap::words {

namespace {

// Compiles a UTF-8 word source into the text of a word-list file. The source is cut into numbered
// record lines; each is split at its tab, converted to Shift-JIS and reading codes, checked
// against the field sizes and the key limit, and written as one line of length, display and codes.
// A fault ends its record but not the run, so one pass reports every bad record. The lines are
// views into the caller's source, which must stay alive during the build.
struct SourceLine {
  int number;
  std::string_view text;
};

// Skipped lines are counted too, so that an error names the line an editor shows: a comment, a
// blank line and a record give one entry, with number 3.
std::vector<SourceLine> RecordLines(std::string_view source) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!source.empty()) {
    ++number;
    const size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // A last line without a line break gives npos; everything left is then removed, which ends the
    // loop.
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    lines.push_back({number, line});
  }
  return lines;
}

bool HasAsciiSpace(std::string_view text) { return text.find_first_of(" \t\n\v\f\r") != std::string_view::npos; }

// codes must already be known to fit the reading field, since memcpy does not check. The 1 taken
// off the result is for the space that out starts with.
int KeyCount(const std::string& codes, const KanaKeyTable& romaji, NSpelling nSpelling) {
  WordEntry word{};
  std::memcpy(word.reading, codes.data(), codes.size());
  word.readingLength = static_cast<int>(codes.size());
  std::string out = " ";
  return ExpandReading(word, out, romaji, nSpelling) - 1;
}

// っ doubles the first letter of the unit after it; a typist's input method turns a
// doubled consonant into っ, but not a doubled vowel, n or mark.
constexpr std::string_view kDoublingLetters = "bcdfghjklmpqrstvwxyz";

// Returns an empty string when every っ, whose code is '~', can be typed by doubling. With か
// spelled "ka", っか passes on its k; with あ spelled "a", っあ is refused.
std::string CheckSmallTsu(const std::string& codes, const KanaKeyTable& romaji) {
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != '~') continue;
    if (i + 1 == codes.size()) return "small っ at the end has nothing to double";
    const int entry = RomajiEntryForCode(static_cast<unsigned char>(codes[i + 1]));
    const std::string next = DecodeReading(codes.substr(i + 1, 1));
    // The order matters: a negative entry must not index the table, nor an empty spelling be asked
    // for its first letter. ん is refused by its entry, because a table could spell it with a
    // doubling letter first, as in "xn".
    if (entry < 0 || entry == kEntryN || romaji[entry].empty() ||
        kDoublingLetters.find(romaji[entry][0]) == std::string_view::npos) {
      return "small っ before '" + next + "' has no consonant to double";
    }
  }
  return {};
}

// The record's line of the word-list file, or an empty string with error set.
std::string BuildRecord(std::string_view line, const KanaKeyTable& romaji, std::string& display, std::string& error) {
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
    error = "expected display, one tab, reading";
    return {};
  }
  const std::string_view displayText = line.substr(0, tab);
  const std::string_view readingText = line.substr(tab + 1);
  if (displayText.empty() || readingText.empty()) {
    error = "display and reading must not be empty";
    return {};
  }
  // Spaces separate the fields of the finished record, so one inside the display would split it.
  if (HasAsciiSpace(displayText)) {
    error = "display holds white space";
    return {};
  }
  std::string bad;
  if (!Utf8ToShiftJis(displayText, display, bad)) {
    error = "display has a character Shift-JIS lacks: '" + bad + "'";
    return {};
  }
  if (display.size() > kDisplayFieldSize - 1) {
    error = "display is " + std::to_string(display.size()) + " bytes in Shift-JIS, at most " +
            std::to_string(kDisplayFieldSize - 1);
    return {};
  }
  std::string codes;
  if (!EncodeReading(readingText, codes, error)) return {};
  // Must come before KeyCount, which copies the codes into a field of this size.
  if (codes.size() > kReadingFieldSize - 1) {
    error = "reading is " + std::to_string(codes.size()) + " codes, at most " + std::to_string(kReadingFieldSize - 1);
    return {};
  }
  error = CheckSmallTsu(codes, romaji);
  if (!error.empty()) return {};
  // The number of keys can differ between the ん settings, so the record has to fit under both.
  for (NSpelling nSpelling : {NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
    const int keys = KeyCount(codes, romaji, nSpelling);
    if (keys > kMaxKeys) {
      error = std::to_string(keys) + " keys to type, at most " + std::to_string(kMaxKeys);
      return {};
    }
  }
  return std::to_string(codes.size()) + " " + display + " " + codes + "\n";
}

}  // namespace

BuildResult BuildWordFile(std::string_view source, const std::string& name, const KanaKeyTable& romaji) {
  BuildResult result;
  std::set<std::string> displays;
  int records = 0;
  for (const SourceLine& line : RecordLines(source)) {
    ++records;
    std::string display, error;
    const std::string record = BuildRecord(line.text, romaji, display, error);
    if (record.empty()) {
      result.errors.push_back(name + ":" + std::to_string(line.number) + ": " + error);
      continue;
    }
    // Compared as the Shift-JIS bytes the file holds. The first record with a display stays; later
    // ones are reported.
    if (!displays.insert(display).second) {
      result.errors.push_back(name + ":" + std::to_string(line.number) + ": duplicate record '" +
                              std::string(line.text.substr(0, line.text.find('\t'))) + "'");
      continue;
    }
    result.content += record;
  }
  // Refused records are counted as well, so a bad line does not also cause a complaint about the
  // total.
  if (records != kWordCount) {
    result.errors.push_back(name + ": " + std::to_string(records) + " records, a word list holds " +
                            std::to_string(kWordCount));
  }
  if (!result.errors.empty()) result.content.clear();
  return result;
}

}  // namespace vroomtap::words
