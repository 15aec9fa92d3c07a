// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/edict_glossary.h"

#include <algorithm>
#include <filesystem>

#include "core/shift_jis_text.h"

namespace vroomtap {

namespace {

// FNV-1a: the index keeps hashes, not the words, and checks the line it finds.
uint32_t Hash(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return hash;
}

// The fields are views into the line given to SplitEntry, so that string must outlive them
// unchanged.
struct EntryKeys {
  std::string_view headword;
  std::string_view reading;  // empty for a word written in kana only
  std::string_view glosses;  // from the first '/'
};

// "見出し [よみ] /…/" or "かな /…/"; nothing for a line that is neither.
bool SplitEntry(std::string_view line, EntryKeys& keys) {
  // Lines are split while still in EUC-JP, where every byte of a multi-byte character has its top
  // bit set, so the ASCII separators searched for here cannot match inside one.
  const size_t space = line.find(' ');
  const size_t slash = line.find(" /");
  if (space == std::string_view::npos || slash == std::string_view::npos) return false;
  keys.headword = line.substr(0, space);
  keys.reading = {};
  // In a kana entry the first blank is the one before the slash, so space equals slash and the
  // reading stays empty. A bracket inside the glosses is not taken for a reading either, since it
  // must close before slash.
  if (space < slash && line.substr(space + 1, 1) == "[") {
    const size_t close = line.find(']', space);
    if (close != std::string_view::npos && close < slash) keys.reading = line.substr(space + 2, close - space - 2);
  }
  keys.glosses = line.substr(slash + 1);
  return true;
}

// A headword or reading field may list several spellings: "A;B(P)".
template <typename Each>
void ForEachSpelling(std::string_view field, Each each) {
  while (!field.empty()) {
    const size_t semicolon = field.find(';');
    std::string_view spelling = field.substr(0, semicolon);
    // Cutting at the first parenthesis drops the tags of a spelling: "A;B(P)" gives A and B.
    if (const size_t mark = spelling.find('('); mark != std::string_view::npos) spelling = spelling.substr(0, mark);
    if (!spelling.empty()) each(spelling);
    if (semicolon == std::string_view::npos) break;
    field.remove_prefix(semicolon + 1);
  }
}

bool HasSpelling(std::string_view field, std::string_view word) {
  bool found = false;
  ForEachSpelling(field, [&](std::string_view spelling) { found = found || spelling == word; });
  return found;
}

// Leading marks of a gloss: "(n)", "(v5r,vi)", "(1)", "{comp}", and the blanks after them.
// laterSense is set when a mark numbers the sense 2 or more.
std::string_view WithoutMarks(std::string_view gloss, bool& laterSense) {
  laterSense = false;
  while (!gloss.empty()) {
    const char open = gloss.front();
    const char close = open == '(' ? ')' : open == '{' ? '}' : '\0';
    if (close != '\0') {
      const size_t end = gloss.find(close);
      if (end == std::string_view::npos) break;
      const std::string_view mark = gloss.substr(1, end - 1);
      // Only a mark made of digits numbers a sense: "(2)" sets laterSense, while "(1)" and
      // "(v5r,vi)" are just removed.
      if (!mark.empty() && std::all_of(mark.begin(), mark.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
          mark != "1") {
        laterSense = true;
      }
      gloss.remove_prefix(end + 1);
    } else if (open == ' ') {
      gloss.remove_prefix(1);
    } else {
      break;
    }
  }
  return gloss;
}

}  // namespace

// Joins up to two glosses and stops where a later sense begins: "/(n) (1) cat/(2) whip/(P)/" gives
// "cat". The empty part before the first slash is skipped.
std::string FirstSense(std::string_view glosses) {
  constexpr int kMostGlosses = 2;
  std::string sense;
  int count = 0;
  while (!glosses.empty() && count < kMostGlosses) {
    const size_t slash = glosses.find('/');
    const std::string_view part = glosses.substr(0, slash);
    glosses.remove_prefix(slash == std::string_view::npos ? glosses.size() : slash + 1);
    if (part.empty()) continue;
    bool laterSense = false;
    const std::string_view gloss = WithoutMarks(part, laterSense);
    if (laterSense) break;
    // A part made of marks alone, such as "(P)", is empty by now; neither kind skipped here uses
    // up one of the two places.
    if (gloss.empty() || gloss.starts_with("EntL")) continue;
    if (count > 0) sense += "; ";
    sense += gloss;
    ++count;
  }
  return sense;
}

EdictGlossary::EdictGlossary(std::string path) : path_(std::move(path)) {}
EdictGlossary::~EdictGlossary() = default;

bool EdictGlossary::Present(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, and opening the
  // file shows whether it can be read.
  return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

void EdictGlossary::BuildIndex() {
  // Set before any step that can fail, so a missing file or converter is not tried again at each
  // lookup; the index just stays empty.
  indexed_ = true;
  // Binary mode keeps the offsets counted below equal to the byte positions seekg uses.
  file_.open(path_, std::ios::binary);
  if (!file_) return;
  try {
    toEucJp_ = std::make_unique<IconvConverter>("EUC-JP", "UTF-8");
    fromEucJp_ = std::make_unique<IconvConverter>("UTF-8", "EUC-JP");
  } catch (const std::exception&) {
    file_.close();
    return;
  }
  std::string line;
  uint32_t offset = 0;
  while (std::getline(file_, line)) {
    EntryKeys keys;
    if (SplitEntry(line, keys)) {
      const auto add = [&](std::string_view spelling, uint64_t isReading) {
        // The hash fills the upper 32 bits, the line's offset the next 31 and the reading flag bit
        // 0, so a reading at offset 100 has 201 in its lower half. Offsets must stay below 2^31,
        // or they would run into the hash.
        index_.push_back(uint64_t{Hash(spelling)} << 32 | uint64_t{offset} << 1 | isReading);
      };
      ForEachSpelling(keys.headword, [&](std::string_view s) { add(s, 0); });
      ForEachSpelling(keys.reading, [&](std::string_view s) { add(s, 1); });
    }
    // getline drops the newline, which still takes a byte in the file.
    offset += static_cast<uint32_t>(line.size() + 1);
  }
  file_.clear();
  std::sort(index_.begin(), index_.end());
  index_.shrink_to_fit();
}

std::string EdictGlossary::LineAt(uint32_t offset) {
  std::string line;
  // A read that ran into the end of the file may have left the stream failed, and seekg would then
  // not move it.
  file_.clear();
  file_.seekg(offset);
  std::getline(file_, line);
  return line;
}

std::string EdictGlossary::Gloss(std::string_view word, std::string_view readingHint) {
  // The first lookup pays for reading the whole file; later ones read only the lines whose hash
  // matches.
  if (!indexed_) BuildIndex();
  if (index_.empty() || word.empty()) return {};
  std::string key;
  // A word that does not convert to its last byte has no gloss, rather than being looked up by a
  // part of itself.
  if (toEucJp_->Convert(word, key) != word.size()) return {};
  const uint64_t hash = Hash(key);
  // With its lower half zero this is the smallest value an entry of this hash can have, so the
  // search lands on the first of them.
  auto it = std::lower_bound(index_.begin(), index_.end(), hash << 32);
  // Best first: written form over reading, common over rare.
  int bestScore = -1;
  std::string best;
  for (; it != index_.end() && (*it >> 32) == hash; ++it) {
    const bool byReading = (*it & 1) != 0;
    const std::string line = LineAt(static_cast<uint32_t>((*it & 0xFFFFFFFFu) >> 1));
    EntryKeys keys;
    // Different words can share a hash, so the line itself must hold the spelling in the field the
    // entry was indexed from.
    if (!SplitEntry(line, keys) || !HasSpelling(byReading ? keys.reading : keys.headword, key)) continue;
    const bool common = keys.glosses.find("/(P)/") != std::string_view::npos;
    int alike = 0;
    if (!readingHint.empty()) {
      std::string reading;
      fromEucJp_->Convert(keys.reading.empty() ? keys.headword : keys.reading, reading);
      const auto differ = std::mismatch(reading.begin(), reading.end(), readingHint.begin(), readingHint.end());
      // Counts the leading bytes shared with the hint, not characters; a matching kana adds three
      // in UTF-8.
      alike = static_cast<int>(differ.first - reading.begin());
    }
    // One more shared byte adds 4 and outweighs the other two together, which add at most 3.
    // Without a hint, a common written form scores 3, a rare one 2, a common reading 1 and a rare
    // one 0.
    const int score = alike * 4 + (byReading ? 0 : 2) + (common ? 1 : 0);
    // On a tie the earlier line of the file stays, as entries of one hash are sorted by offset.
    if (score <= bestScore) continue;
    std::string glosses;
    fromEucJp_->Convert(keys.glosses, glosses);
    std::string sense = FirstSense(glosses);
    // Leaving bestScore alone here lets a lower-scoring entry that does have a gloss still be
    // chosen.
    if (sense.empty()) continue;
    bestScore = score;
    best = std::move(sense);
  }
  return best;
}

}  // namespace vroomtap
