// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking the editor's boxes before roma.dat is written: the file must come back
// exactly as the boxes showed it, so a text it cannot carry is refused, never saved.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/romaji_table.h"
#include "romaji_editor/editor_layout.h"

namespace vroomtap {

enum class BoxTextFault {
  kNone,
  kNotShiftJis,  // a character with no Shift-JIS form
  kEmpty,        // would be skipped when read back, moving every later entry
  kWhiteSpace,   // would be read back as two entries
  kTooLong,      // over 19 bytes: no room in the entry
};

// A box's text as Shift-JIS bytes, or nullopt when it has no Shift-JIS form.
using BoxBytes = std::optional<std::string>;
using EditorBoxBytes = std::array<BoxBytes, kEditorBoxCount>;  // by entry

BoxTextFault CheckBoxText(const BoxBytes& bytes);

struct CollectedTexts {
  KanaKeyTable texts;               // what to write when nothing is refused
  std::vector<int> refusedEntries;  // entries whose box cannot be stored, in entry order
};

// Entries 0..119 from the boxes; 120..122, which have no box, as they were loaded.
CollectedTexts CollectEditorTexts(const EditorBoxBytes& boxes, const KanaKeyTable& loaded);

}  // namespace vroomtap
