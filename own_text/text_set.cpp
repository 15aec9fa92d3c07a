// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_set.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/kana_units.h"
#include "core/reading_expansion.h"
#include "core/safe_file.h"
#include "core/shift_jis_text.h"
#include "core/text_lookup.h"
#include "own_text/set_order.h"
#include "own_text/text_input.h"

namespace vroomtap {

namespace {

// Turns the user's items into lines of text, tab and reading, turns such lines back into WordEntry
// records, and saves, loads, renames, deletes and lists the files that hold them. Functions that
// open, write, rename or delete a set first pass its name through IsValidSetName, since
// TextSetPath does no checking. SaveTextSet writes what FormatTextSet returns; LoadTextSet hands
// the bytes to ParseTextSet, which checks every line afresh, as the file may have been edited by
// hand. Nothing is remembered between calls. The file at SetOrderPath follows its set on rename
// and delete.
constexpr std::string_view kExtension = ".tsv";
constexpr size_t kMaxNameBytes = 60;

std::filesystem::path SetDirectory(const std::string& dir) {
  return dir.empty() ? std::filesystem::path(kTextSetDir) : std::filesystem::path(dir) / kTextSetDir;
}

int KeysOf(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling) {
  std::string out = " ";
  return ExpandReading(word, out, romaji, nSpelling) - 1;
}

// A control character (a NUL among them) would cut the text short or show as nothing.
bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

// A hand-edited file may give a reading in katakana (U+30A1..U+30F6: E3 82 A1 .. E3 83 B6).
bool HasKatakana(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]),
               c = static_cast<unsigned char>(text[i + 2]);
    // In UTF-8, E3 is only ever a lead byte, so a match can't start in the middle of a character.
    // ア (E3 82 A2) matches; あ (E3 81 82) and the long mark ー (E3 83 BC) don't, so ー in a hiragana
    // reading doesn't count as katakana.
    if (a == 0xE3 && ((b == 0x82 && c >= 0xA1) || (b == 0x83 && c <= 0xB6))) return true;
  }
  return false;
}

}  // namespace

bool IsValidSetName(std::string_view name, std::string& problem) {
  if (name.empty()) {
    problem = Tr("OwnText", "名前を入れてください。");
    return false;
  }
  // Bytes, not characters: 60 bytes hold 20 kana at three bytes each.
  if (name.size() > kMaxNameBytes) {
    problem = Tr("OwnText", "名前が長すぎます。");
    return false;
  }
  if (!IsValidUtf8(name)) {
    problem = Tr("OwnText", "名前に使えない文字があります。");
    return false;
  }
  // Going byte by byte is enough once the name is known to be valid UTF-8: every byte of a
  // multi-byte character is 0x80 or above, so none can be mistaken for a slash or a control
  // character.
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') {
      problem = Tr("OwnText", "名前に「/」「\\」や制御文字は使えません。");
      return false;
    }
  }
  if (name.front() == '.') {
    problem = Tr("OwnText", "名前は「.」で始められません。");
    return false;
  }
  if (name.front() == ' ' || name.back() == ' ') {
    problem = Tr("OwnText", "名前の前後に空白は使えません。");
    return false;
  }
  return true;
}

// The name must have passed IsValidSetName: joining a path that starts with '/' would drop the
// directory. The extension is appended, not replaced, so "a.b" becomes "a.b.tsv".
std::string TextSetPath(std::string_view name, const std::string& dir) {
  return (SetDirectory(dir) / (std::string(name) + std::string(kExtension))).string();
}

std::string FormatTextSet(const std::vector<OwnTextItem>& items) {
  std::string content;
  int count = 0;
  for (const OwnTextItem& item : items) {
    if (!item.Kept() || count == kMaxSetItems) continue;
    content.append(item.text).append(1, '\t').append(item.reading).append(1, '\n');
    ++count;
  }
  return content;
}

bool SaveTextSet(std::string_view name, const std::vector<OwnTextItem>& items, std::string& problem,
                 const std::string& dir) {
  if (!IsValidSetName(name, problem)) return false;
  // Counted before anything touches the disk, so a refused save leaves an earlier file of that
  // name as it was. It also means the cap in FormatTextSet cuts nothing here.
  const auto kept = std::count_if(items.begin(), items.end(), [](const OwnTextItem& i) { return i.Kept(); });
  if (kept == 0) {
    problem = Tr("OwnText", "練習できる項目がありません。");
    return false;
  }
  if (kept > kMaxSetItems) {
    problem = Fill(Tr("OwnText", "項目が多すぎます（%1項目、%2項目まで）。"),
                   {std::to_string(kept), std::to_string(kMaxSetItems)});
    return false;
  }
  std::error_code ec;
  // The error is not looked at: if the directory can't be made, the write below fails and reports
  // it.
  std::filesystem::create_directories(SetDirectory(dir), ec);
  const std::string path = TextSetPath(name, dir);
  if (!WriteFileReplacing(path, FormatTextSet(items))) {
    problem = Fill(Tr("OwnText", "%1 に書き込めません。"), {path});
    return false;
  }
  return true;
}

LoadedTextSet ParseTextSet(std::string_view bytes, const KanaKeyTable& romaji) {
  LoadedTextSet set;
  set.opened = true;
  // Left in place, the byte order mark would become part of the first line's text, or hide its
  // '#'.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  IconvConverter toShiftJis("CP932", "UTF-8");
  std::string display, codes, bad, error;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without a line end is still read: find gives npos, so the line is all that
    // remains and bytes becomes empty.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    const std::string_view text = line.substr(0, tab);
    const std::string_view reading = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    WordEntry word{};
    // The order matters: each test runs only if those before it held, and the conversions fill
    // display and codes on the way. The strict size limits keep the copies below inside their
    // arrays, with at least one byte left over.
    const bool good =
        tab != std::string_view::npos && reading.find('\t') == std::string_view::npos && !text.empty() &&
        !HasControl(text) && Utf8ToShiftJis(toShiftJis, text, display, bad) && display.size() < sizeof word.display &&
        EncodeOwnReading(HasKatakana(reading) ? KatakanaToHiragana(reading) : std::string(reading), codes, error) &&
        codes.size() < sizeof word.reading;
    if (!good) {
      ++set.skipped;
      continue;
    }
    std::memcpy(word.display, display.data(), display.size());
    std::memcpy(word.reading, codes.data(), codes.size());
    word.readingLength = static_cast<std::int32_t>(codes.size());
    word.ownCodes = 1;
    // ん always as its entry types the most keys: the entry is never shorter than "n".
    const int keys = KeysOf(word, romaji, NSpelling::AlwaysTableEntry);
    if (keys == 0 || keys > kMaxItemKeys) {
      ++set.skipped;
      continue;
    }
    // Tested last, so only good items count as beyond the limit: with 10,005 good lines and 3 bad
    // ones, beyondLimit is 5 and skipped is 3, wherever the bad ones stand.
    if (set.items.size() == static_cast<size_t>(kMaxSetItems)) {
      ++set.beyondLimit;
      continue;
    }
    set.items.push_back(word);
  }
  return set;
}

LoadedTextSet LoadTextSet(std::string_view name, const KanaKeyTable& romaji, const std::string& dir) {
  std::string problem;
  // The empty result has opened false, which tells a set that could not be opened from one that
  // opened but holds no items.
  if (!IsValidSetName(name, problem)) return {};
  std::ifstream in(TextSetPath(name, dir), std::ios::binary | std::ios::ate);
  if (!in) return {};
  // Read whole in one go: a full set is about a megabyte.
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  // The file was opened at its end so that tellg gave its size; without going back, read would get
  // nothing.
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Drops the zero bytes left at the end if fewer bytes came than the size promised.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return ParseTextSet(bytes, romaji);
}

namespace {

// Calls take(line) for every line of a set file that is not blank or a '#' comment, its
// line end dropped; stops when take returns false.
template <typename Take>
void ForEachSetLine(std::string_view text, Take take) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!take(line)) return;
  }
}

}  // namespace

bool LooksLikeTextSet(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  bool any = false, all = true;
  ForEachSetLine(text, [&](std::string_view line) {
    any = true;
    // The first line without exactly one tab settles the answer and ends the walk.
    all = std::count(line.begin(), line.end(), '\t') == 1;
    return all;
  });
  // A text with only blank lines and comments has nothing to judge by, and is not taken for a set.
  return any && all;
}

std::vector<std::pair<std::string, std::string>> TextSetLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::pair<std::string, std::string>> lines;
  ForEachSetLine(text, [&](std::string_view line) {
    const size_t tab = line.find('\t');
    // Looser than ParseTextSet: a line without a tab gives an empty reading, and a second tab
    // stays in the reading.
    lines.emplace_back(line.substr(0, tab), tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    return true;
  });
  return lines;
}

bool RenameTextSet(std::string_view from, std::string_view to, std::string& problem, const std::string& dir) {
  if (!IsValidSetName(from, problem) || !IsValidSetName(to, problem)) return false;
  const std::filesystem::path source = TextSetPath(from, dir), target = TextSetPath(to, dir);
  std::error_code ec;
  // Asked first because rename may replace an existing file without an error. Renaming a set to
  // its own name is refused here too.
  if (std::filesystem::exists(target, ec)) {
    problem = Fill(Tr("OwnText", "「%1」という項目セットがもうあります。"), {to});
    return false;
  }
  std::filesystem::rename(source, target, ec);
  if (ec) {
    problem = Fill(Tr("OwnText", "%1 の名前を変えられません（%2）。"), {source.string(), ec.message()});
    return false;
  }
  // How the set is drawn goes with it (there may be no such file).
  std::filesystem::rename(SetOrderPath(from, dir), SetOrderPath(to, dir), ec);
  return true;
}

bool DeleteTextSet(std::string_view name, std::string& problem, const std::string& dir) {
  if (!IsValidSetName(name, problem)) return false;
  const std::filesystem::path path = TextSetPath(name, dir);
  std::error_code ec;
  // remove also returns false when there was no such file, with ec clear; the message then says it
  // does not exist.
  if (!std::filesystem::remove(path, ec)) {
    problem = Fill(Tr("OwnText", "%1 を削除できません（%2）。"),
                   {path.string(), ec ? ec.message() : std::string(Tr("OwnText", "ありません"))});
    return false;
  }
  std::filesystem::remove(SetOrderPath(name, dir), ec);
  return true;
}

std::vector<std::string> ListTextSets(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec given, a directory that can't be opened, or isn't there yet, yields an empty list
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(SetDirectory(dir), ec)) {
    const std::string file = entry.path().filename().string();
    if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) continue;
    const std::string name = file.substr(0, file.size() - kExtension.size());
    std::string problem;
    // A file put there by hand under a name the other functions would refuse is not listed.
    if (entry.is_regular_file(ec) && IsValidSetName(name, problem)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vroomtap
