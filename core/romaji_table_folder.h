// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The romaji tables the user imported from an input method, kept in romaji_tables/ of
// the profile's directory as <name>.tsv, and the AZIK table the program ships. An import
// copies the file there only once it reads; settings.ini then chooses a table by name.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ime_romaji_table.h"
#include "core/romaji_table.h"
#include "core/save_status.h"
#include "core/safe_file.h"

namespace vroomtap {

inline constexpr const char* kRomajiTableFolder = "romaji_tables";
inline constexpr std::string_view kRomajiTableSuffix = ".tsv";
inline constexpr std::string_view kAzikTableName = "AZIK";
inline constexpr const char* kAzikTableFile = "azik.tsv";  // among the shipped data

// A name that stays one file inside the folder and one word in settings.ini: as a
// profile's name (IsValidProfileName), with no white space, and not one of the names
// the input methods already go by (romaji, kana, AZIK, in any case).
bool IsValidRomajiTableName(std::string_view name, std::string& problem);

// The name an imported file is kept by: its own name without the folder and the last
// extension, white space made _; one of the input methods' own names gets _2 after it.
std::string RomajiTableNameFor(const std::filesystem::path& file);

// The names of the tables kept in folder, in byte order; files with names no table may
// have are passed over.
std::vector<std::string> KeptRomajiTableNames(const std::filesystem::path& folder);
std::filesystem::path KeptRomajiTablePath(const std::filesystem::path& folder, std::string_view name);

// A romaji table file read: opened false when it could not be read at all (error: the
// open's errno).
struct RomajiTableFile {
  bool opened = false;
  int error = 0;
  std::string bytes;
  ImeTableRead read;
};
RomajiTableFile ReadRomajiTableFile(const std::filesystem::path& path);

struct RomajiTableImport {
  std::string name;  // the name it is kept by
  RomajiTableFile file;
  SaveStatus saved;
  std::vector<std::string> cannotType;  // the kana it cannot type, typed as romaji spells them
  bool Ok() const { return file.opened && file.read.Ok() && saved.ok(); }
};

// Reads source and, when it reads, copies it into folder (made when missing) under the
// name RomajiTableNameFor gives; a table kept by that name already is replaced.
// romaji: the table whose texts stand in for the kana it cannot type.
RomajiTableImport ImportRomajiTable(const std::filesystem::path& source, const std::filesystem::path& folder,
                                    const KanaKeyTable& romaji, const SaveCalls& calls = {});

// The user's words for an import that did not work: the line that does not read and
// why, the file that could not be read, or the copy that could not be saved.
std::string RomajiTableImportProblem(const RomajiTableImport& import, const std::string& shownPath);

// The user's words for kana a table cannot type; empty when it types them all.
std::string CannotTypeNotice(std::span<const std::string> kana);

}  // namespace vroomtap
