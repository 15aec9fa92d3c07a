// SPDX-License-Identifier: GPL-3.0-or-later
// An input method's romaji table of any content: a table that reads is made ready, and
// with it every item's key line is typed as shown, each key a hit, to the item's end.

#include <string>
#include <string_view>

#include "core/ime_romaji_table.h"
#include "core/imported_key_table.h"
#include "core/kana_units.h"
#include "core/romaji_matcher.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

namespace {

WordEntry Item(std::string_view hiragana) {
  std::string codes, error;
  EncodeReading(hiragana, codes, error);
  WordEntry word{};
  codes.copy(word.reading, sizeof word.reading - 1);
  word.readingLength = static_cast<std::int32_t>(codes.size());
  return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ImeTableRead read = ReadImeRomajiTable(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(read.Ok() == (read.problem == ImeTableProblem::None), "a table reads or names its problem");
  Check(read.Ok() ? read.line == 0 && !read.rules.empty() : read.rules.empty(),
        "a table that does not read has no rules");
  if (!read.Ok()) return 0;
  const ImportedKeyTable table(read.rules, DefaultKanaKeyTable());
  const KeyRules rules{
      .romaji = DefaultKanaKeyTable(), .nSpelling = NSpelling::TableEntryBeforeVowel, .imported = &table};
  RomajiMatcher m;
  for (std::string_view item : {"かんじ", "きって", "しゅうまつ", "こんにちは。", "ゔぁいおりん", "っ", "ん"}) {
    m.Start(Item(item), rules);
    const std::string keys(m.KeyLine());
    for (char key : keys) {
      Check(m.Type(key), "every key of the key line is a hit");
      Check(!m.SlipUndone(), "the key line holds no slip");
    }
    Check(m.Complete() || keys.empty(), "the key line types the whole item");
  }
  return 0;
}
