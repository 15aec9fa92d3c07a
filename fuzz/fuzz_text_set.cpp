// SPDX-License-Identifier: GPL-3.0-or-later
// An own-text set file of any content: every item loaded is a valid record with 1 to 51
// keys and no placeholder left, the file gives at most 10,000 items, a line is either an
// item or counted as skipped, and reading the same bytes twice gives the same set.

#include <cstring>
#include <string>
#include <string_view>

#include "core/reading_expansion.h"
#include "own_text/text_set.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LoadedTextSet set = ParseTextSet(bytes, DefaultKanaKeyTable());
  Check(set.items.size() <= static_cast<std::size_t>(kMaxSetItems), "at most 10,000 items");
  std::size_t lines = 1;
  for (char c : bytes) lines += c == '\n';
  Check(set.items.size() + static_cast<std::size_t>(set.skipped) + static_cast<std::size_t>(set.beyondLimit) <= lines,
        "a line is one item, one skip or one item beyond the limit");
  for (const WordEntry& word : set.items) {
    Check(strnlen(word.display, sizeof word.display) < sizeof word.display, "display is NUL-terminated");
    Check(strnlen(word.display, sizeof word.display) > 0, "display is not empty");
    const std::size_t reading = strnlen(word.reading, sizeof word.reading);
    Check(reading < sizeof word.reading, "reading is NUL-terminated");
    Check(static_cast<std::size_t>(word.readingLength) == reading, "readingLength is the reading's");
    for (NSpelling nSpelling : {NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
      std::string keys = " ";
      const int length = ExpandReading(word, keys, DefaultKanaKeyTable(), nSpelling);
      Check(length >= 2 && length <= 52, "1 to 51 keys");
      // An own text's っ waits as \x01 (@ may be a key of its own).
      Check(keys.find('\x01') == std::string::npos, "no placeholder left among the keys");
    }
  }
  const LoadedTextSet again = ParseTextSet(bytes, DefaultKanaKeyTable());
  Check(again.skipped == set.skipped && again.beyondLimit == set.beyondLimit &&
            again.items.size() == set.items.size() &&
            (set.items.empty() ||
             std::memcmp(again.items.data(), set.items.data(), set.items.size() * sizeof(WordEntry)) == 0),
        "two reads agree");
  return 0;
}
