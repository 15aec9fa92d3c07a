// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the editor's 120 boxes shows which romaji table entry, and on which page.
// Entries 120..122 (。、ー) have no box.

#include <array>

namespace vroomtap {

inline constexpr int kEditorBoxCount = 120;
inline constexpr int kEditorPageCount = 2;

struct EditorBox {
  int box;           // n of the text box romajiBox_n; its kana is kanaLabel_n
  int page;          // 1 is shown when the editor opens
  const char* kana;  // UTF-8
};

// Indexed by entry 0..119.
const std::array<EditorBox, kEditorBoxCount>& EditorBoxes();

// The entry whose text box n (1..120) shows, or -1 for any other n.
int EditorEntryOfBox(int box);

}  // namespace vroomtap
