// SPDX-License-Identifier: GPL-3.0-or-later
#include "romaji_editor/editor_texts.h"

namespace vroomtap {

BoxTextFault CheckBoxText(const BoxBytes& bytes) {
  if (!bytes) return BoxTextFault::kNotShiftJis;
  if (bytes->empty()) return BoxTextFault::kEmpty;
  if (bytes->size() >= static_cast<size_t>(kRomajiFieldSize)) return BoxTextFault::kTooLong;
  // What is left that the reader would not give back: white space, or a NUL cutting
  // the entry short.
  if (!IsStorableRomaji(*bytes)) return BoxTextFault::kWhiteSpace;
  return BoxTextFault::kNone;
}

CollectedTexts CollectEditorTexts(const EditorBoxBytes& boxes, const KanaKeyTable& loaded) {
  CollectedTexts out{loaded, {}};
  for (int entry = 0; entry < kEditorBoxCount; ++entry) {
    if (CheckBoxText(boxes[entry]) == BoxTextFault::kNone) {
      out.texts[entry] = *boxes[entry];
    } else {
      out.refusedEntries.push_back(entry);
    }
  }
  return out;
}

}  // namespace vroomtap
