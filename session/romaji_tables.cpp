// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/romaji_tables.h"

#include "core/installed_data.h"
#include "core/save_status.h"
#include "core/text_lookup.h"

namespace vroomtap {

// Finds romaji tables by name, the shipped one and those kept in a folder, and holds the last one
// asked for in memory. Table reads a file again only when the name, the base romaji table or the
// file's stamp differs from the last call. Failures are held in the same way, as a problem text
// with no table. Import drops the held table when it has just replaced that one.
std::filesystem::path ShippedAzikTable() {
  const std::filesystem::path data = FindInstalledData(RunningProgramDirectory(), kAzikTableFile);
  // An empty path is passed on as it is; joined with the file name it would become a relative path
  // into the working directory.
  return data.empty() ? data : data / kAzikTableFile;
}

RomajiTables::RomajiTables(std::filesystem::path folder, std::filesystem::path shippedAzik)
    : folder_(std::move(folder)), shippedAzik_(std::move(shippedAzik)) {}

std::vector<std::string> RomajiTables::Names() const {
  std::vector<std::string> names{std::string(kAzikTableName)};
  for (std::string& name : KeptRomajiTableNames(folder_)) names.push_back(std::move(name));
  return names;
}

std::filesystem::path RomajiTables::PathOf(const std::string& name) const {
  if (name == kAzikTableName) return shippedAzik_;
  std::string problem;
  // A name that is not valid gives an empty path, which Table reports as a table that does not
  // exist.
  return IsValidRomajiTableName(name, problem) ? KeptRomajiTablePath(folder_, name) : std::filesystem::path();
}

namespace {

// When the file was last written, and its size: what tells a table changed since read.
std::pair<std::filesystem::file_time_type, std::uintmax_t> StampOf(const std::filesystem::path& path) {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(path, ec);
  const auto size = std::filesystem::file_size(path, ec);
  // A missing file gives the default time and size 0, so its stamp stays the same, and the held
  // problem stands, until the file appears.
  return {ec ? std::filesystem::file_time_type() : time, ec ? 0 : size};
}

}  // namespace

const ImportedKeyTable* RomajiTables::Table(const std::string& name, const KanaKeyTable& romaji) {
  const std::filesystem::path path = PathOf(name);
  const auto stamp = StampOf(path);
  if (name == name_ && romaji == romaji_ && stamp == stamp_ && (table_ != nullptr || !problem_.empty())) {
    // The pointer belongs to table_ and dies when another call rebuilds or drops the table, so
    // callers should ask again rather than keep it. It is null when the held outcome is a problem.
    return table_.get();
  }
  name_ = name;
  romaji_ = romaji;
  stamp_ = stamp;
  table_.reset();
  problem_.clear();
  if (path.empty()) {
    problem_ = Fill(Tr("RomajiTables", "ローマ字表「%1」はありません。"), {name});
    return nullptr;
  }
  RomajiTableImport read;
  read.file = ReadRomajiTableFile(path);
  if (!read.Ok()) {
    problem_ = RomajiTableImportProblem(read, path.string());
    return nullptr;
  }
  table_ = std::make_unique<ImportedKeyTable>(read.file.read.rules, romaji);
  return table_.get();
}

RomajiTableImport RomajiTables::Import(const std::filesystem::path& source, const KanaKeyTable& romaji) {
  RomajiTableImport import = ImportRomajiTable(source, folder_, romaji);
  if (import.Ok() && import.name == name_) {
    // With the name cleared the next Table call reads the file again, even if the new file happens
    // to have the old one's time and size.
    name_.clear();
    table_.reset();
  }
  return import;
}

}  // namespace vroomtap
