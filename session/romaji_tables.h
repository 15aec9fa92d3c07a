// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The romaji tables a profile can type with: AZIK as the program ships it, and those the
// user imported, kept in the profile's romaji_tables/. The table in use is made ready
// once and again only when it or the romaji table that stands in for its missing kana
// changes, so starting an item costs no reading.

#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/imported_key_table.h"
#include "core/romaji_table.h"
#include "core/romaji_table_folder.h"

namespace vroomtap {

// The AZIK table among the program's shipped data; empty when it cannot be found.
std::filesystem::path ShippedAzikTable();

class RomajiTables {
 public:
  // folder: the profile's romaji_tables/; shippedAzik: the program's AZIK table.
  RomajiTables(std::filesystem::path folder, std::filesystem::path shippedAzik);

  // AZIK, then each table kept in the folder.
  std::vector<std::string> Names() const;

  // The table of that name over romaji; nullptr when there is none by that name or it no
  // longer reads, with problem() saying why. Read again when its file changed (a look at
  // the file's time and size).
  const ImportedKeyTable* Table(const std::string& name, const KanaKeyTable& romaji);
  const std::string& problem() const { return problem_; }

  // ImportRomajiTable into the folder; the table of that name is read again when next asked for.
  RomajiTableImport Import(const std::filesystem::path& source, const KanaKeyTable& romaji);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path PathOf(const std::string& name) const;

  std::filesystem::path folder_;
  std::filesystem::path shippedAzik_;
  std::string name_;  // of the table made ready
  KanaKeyTable romaji_;
  std::pair<std::filesystem::file_time_type, std::uintmax_t> stamp_;
  std::unique_ptr<ImportedKeyTable> table_;
  std::string problem_;
};

}  // namespace vroomtap
