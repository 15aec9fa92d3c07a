// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of the user's own items, kept as texts/<name>.tsv in the play directory: UTF-8,
// one item a line, its text and its reading (hiragana) separated by a tab, so it can be
// edited in any text editor.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/romaji_table.h"
#include "core/word_list.h"
#include "own_text/text_import.h"

namespace vroomtap {

inline constexpr const char* kTextSetDir = "texts";
inline constexpr int kMaxSetItems = 10000;

// A name that stays a file inside texts/: 1 to 60 bytes of UTF-8, no '/', '\', NUL or
// other control character, not starting with '.'. problem says what is wrong.
bool IsValidSetName(std::string_view name, std::string& problem);

// "texts/<name>.tsv" under dir (the play directory: "" for the working directory).
std::string TextSetPath(std::string_view name, const std::string& dir = "");

// The kept items as the file holds them; marked items that cannot be typed are left out.
std::string FormatTextSet(const std::vector<OwnTextItem>& items);

// Writes the kept items (1 to 10,000 of them) to texts/<name>.tsv, making texts/ if
// need be, through a temporary file renamed over it. problem says why it did not.
bool SaveTextSet(std::string_view name, const std::vector<OwnTextItem>& items, std::string& problem,
                 const std::string& dir = "");

struct LoadedTextSet {
  bool opened = false;
  std::vector<WordEntry> items;  // at most kMaxSetItems
  int skipped = 0;               // lines that do not read as an item
  int beyondLimit = 0;           // good items after the first kMaxSetItems, left out
};

// Reads a set file's bytes: a line that does not make an item (no single tab, a text
// Shift-JIS cannot show or that is too long, a reading that is not hiragana or does not
// fit, nothing to type) is skipped and counted, and so, apart, are good items past the
// limit. Blank lines and '#' lines are not items.
LoadedTextSet ParseTextSet(std::string_view bytes, const KanaKeyTable& romaji);
LoadedTextSet LoadTextSet(std::string_view name, const KanaKeyTable& romaji, const std::string& dir = "");

// Whether a text the user opens is a set file (every line that is not blank or '#' holds
// one tab) rather than prose; its lines are then the items, each a text and its reading.
bool LooksLikeTextSet(std::string_view text);
std::vector<std::pair<std::string, std::string>> TextSetLines(std::string_view text);

// Renames texts/<from>.tsv to texts/<to>.tsv, never over another set; deletes
// texts/<name>.tsv. problem says why it did not.
bool RenameTextSet(std::string_view from, std::string_view to, std::string& problem, const std::string& dir = "");
bool DeleteTextSet(std::string_view name, std::string& problem, const std::string& dir = "");

// The names of the sets in texts/, sorted.
std::vector<std::string> ListTextSets(const std::string& dir = "");

}  // namespace vroomtap
