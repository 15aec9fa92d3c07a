// SPDX-License-Identifier: GPL-3.0-or-later
// A word-list file of any content: every record a run may draw is a valid record that
// expands cleanly, a file with nothing usable leaves the list alone, and reading the
// same file twice gives the same list.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/reading_expansion.h"
#include "core/word_list.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

namespace {

// Fills every slot with one valid record, so that any slot a read writes differently shows up in
// SameList. Value initialisation zeroes the bytes after the texts, which that byte comparison also
// covers.
WordList SentinelList() {
  WordEntry sentinel{};
  std::strcpy(sentinel.display, "sentinel");
  std::strcpy(sentinel.reading, "\xC1");  // ﾁ
  sentinel.readingLength = 1;
  WordList list;
  list.fill(sentinel);
  return list;
}

// Compares whole records, including the bytes behind each NUL, so two lists with equal texts still
// differ if one keeps stale bytes there.
bool SameList(const WordList& a, const WordList& b) {
  return std::memcmp(a.data(), b.data(), sizeof(WordEntry) * kWordCount) == 0;
}

// strnlen gives the field's full size when no NUL is found, so "less than the field" proves
// termination. Both ん spellings are expanded, since either may be chosen for the same record.
void CheckRecord(const WordEntry& word) {
  const std::size_t display = strnlen(word.display, sizeof word.display);
  const std::size_t reading = strnlen(word.reading, sizeof word.reading);
  Check(display < sizeof word.display, "display is NUL-terminated in its field");
  Check(reading < sizeof word.reading, "reading is NUL-terminated in its field");
  Check(word.readingLength >= 0 && static_cast<std::size_t>(word.readingLength) <= reading,
        "readingLength lies within the reading");
  for (NSpelling nSpelling : {NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
    // The leading space counts in the returned length: two keys make a string of three characters
    // and a length of 3.
    std::string keys = " ";
    const int length = ExpandReading(word, keys, DefaultKanaKeyTable(), nSpelling);
    Check(length == static_cast<int>(keys.size()) && keys[0] == ' ', "expansion keeps its shape");
    Check(keys.find('@') == std::string::npos, "no placeholder left among the keys");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One directory serves the whole process; Write truncates the file, so no bytes of a longer
  // earlier input remain.
  static const fuzz::ScratchDir dir;
  const std::string path = dir.Write("word0.dat", data, size);

  const WordList before = SentinelList();
  WordList list = before;
  const int good = ReadWordFile(path, list);
  Check(good >= 0 && good <= kWordCount, "the count of good records is 0..100");
  WordList fromBytes = before;
  Check(ReadWordEntries(std::string_view(reinterpret_cast<const char*>(data), size), fromBytes) == good &&
            SameList(fromBytes, list),
        "the bytes read from memory give what the file gives");
  if (good == 0) {
    Check(SameList(list, before), "a file with no good record leaves the list unchanged");
    return 0;
  }
  for (const WordEntry& word : list) CheckRecord(word);

  // Starts from the sentinels, not from the list just read: a slot the second read missed would
  // otherwise match by itself.
  WordList again = before;
  Check(ReadWordFile(path, again) == good, "a second read finds the same records");
  Check(SameList(list, again), "reading the same file twice gives the same list");
  return 0;
}
