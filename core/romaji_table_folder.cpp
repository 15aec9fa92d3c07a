// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_table_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "core/imported_key_table.h"
#include "core/profile_folders.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace fs = std::filesystem;

namespace {

// Compares without regard to case, so "AZIK" and "Azik" are both taken, while "azik_2" is free.
bool IsTakenName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "romaji" || lower == "kana" || lower == "azik";
}

// Gives only the fragment that goes inside the brackets of RomajiTableImportProblem's sentences;
// None gives an empty one.
const char* ProblemReason(ImeTableProblem problem) {
  switch (problem) {
    case ImeTableProblem::NoOutput: return Tr("RomajiTables", "タブのあとにかながありません");
    case ImeTableProblem::EmptyInput: return Tr("RomajiTables", "タブの前にキーがありません");
    case ImeTableProblem::TooManyFields: return Tr("RomajiTables", "タブで分けた欄が多すぎます");
    case ImeTableProblem::NotText: return Tr("RomajiTables", "UTF-8 の文字でないものがあります");
    case ImeTableProblem::Empty: return Tr("RomajiTables", "規則がひとつもありません");
    case ImeTableProblem::None: break;
  }
  return "";
}

}  // namespace

bool IsValidRomajiTableName(std::string_view name, std::string& problem) {
  // The profile rule goes first and words its own refusal in problem; the two checks below add
  // what a table name needs besides.
  if (!IsValidProfileName(name, problem)) return false;
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); })) {
    problem = Tr("RomajiTables", "名前に空白は使えません。");
    return false;
  }
  if (IsTakenName(name)) {
    problem = Tr("RomajiTables", "その名前はほかの入力方式のものです。");
    return false;
  }
  return true;
}

// "my table.txt" gives "my_table" and "azik.tsv" gives "azik_2". The result can still break the
// profile name rule, so ImportRomajiTable checks it before use.
std::string RomajiTableNameFor(const fs::path& file) {
  std::string name = file.stem().string();
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }, '_');
  if (IsTakenName(name)) name += "_2";
  return name;
}

std::vector<std::string> KeptRomajiTableNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty range through ec, and so an empty
  // list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with(kRomajiTableSuffix)) continue;
    // The suffix test above keeps this subtraction from going below zero. A file called just
    // ".tsv" leaves an empty name for the validity check to judge.
    const std::string name = file.substr(0, file.size() - kRomajiTableSuffix.size());
    std::string problem;
    std::error_code typeError;
    if (IsValidRomajiTableName(name, problem) && entry.is_regular_file(typeError)) names.push_back(name);
  }
  // Directory iteration has no set order, so the list is sorted to come out the same each time.
  std::sort(names.begin(), names.end());
  return names;
}

fs::path KeptRomajiTablePath(const fs::path& folder, std::string_view name) {
  // The name is joined as given; a caller must have it checked first if it comes from outside.
  return folder / (std::string(name) + std::string(kRomajiTableSuffix));
}

RomajiTableFile ReadRomajiTableFile(const fs::path& path) {
  RomajiTableFile file;
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  // Opening a directory as a stream can succeed, so it is asked about separately and reported as
  // EISDIR. For a file that is not there OpenErrorOf gives 0, so test opened, not error, to learn
  // whether the read worked.
  if (!in || fs::is_directory(path, ec)) {
    file.error = in ? EISDIR : OpenErrorOf(path.string());
    return file;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  file.opened = true;
  file.bytes = bytes.str();
  // The parse result is separate from opened: a file can be read in full and still hold no valid
  // table.
  file.read = ReadImeRomajiTable(file.bytes);
  return file;
}

RomajiTableImport ImportRomajiTable(const fs::path& source, const fs::path& folder, const KanaKeyTable& romaji,
                                    const SaveCalls& calls) {
  RomajiTableImport import;
  import.name = RomajiTableNameFor(source);
  import.file = ReadRomajiTableFile(source);
  // On this return saved still has its default, the same value a successful write gives, so saved
  // alone does not show that an import worked; Ok() looks at all three stages.
  if (!import.file.opened || !import.file.read.Ok()) return import;
  std::string problem;
  // The name becomes part of a path, so it is checked before the folder is made or anything
  // written. The 0 beside the cause says no system call failed.
  if (!IsValidRomajiTableName(import.name, problem)) {
    import.saved = {SaveCause::Other, 0};
    return import;
  }
  std::error_code ec;
  // ec is not looked at: if the folder cannot be made, the write below fails and its status
  // carries the reason.
  fs::create_directories(folder, ec);
  import.saved = WriteFileReplacing(KeptRomajiTablePath(folder, import.name).string(), import.file.bytes, calls);
  if (!import.saved.ok()) return import;
  // Worked out only after the copy is saved, so cannotType stays empty for a failed import. The
  // kana are copied out because this table is local.
  const ImportedKeyTable table(import.file.read.rules, romaji);
  import.cannotType.assign(table.KanaItCannotType().begin(), table.KanaItCannotType().end());
  return import;
}

std::string RomajiTableImportProblem(const RomajiTableImport& import, const std::string& shownPath) {
  if (!import.file.opened) {
    return Fill(Tr("RomajiTables", "%1 が読めません（%2）。"), {shownPath, ReadReason(import.file.error)});
  }
  const ImeTableRead& read = import.file.read;
  // An empty table has no line to blame, so it gets a sentence without a line number, ahead of the
  // general case.
  if (read.problem == ImeTableProblem::Empty) {
    return Fill(Tr("RomajiTables", "%1 はローマ字表として読めません（%2）。"),
                {shownPath, ProblemReason(read.problem)});
  }
  if (!read.Ok()) {
    return Fill(Tr("RomajiTables", "%1 の %2 行目がローマ字表として読めません（%3）。"),
                {shownPath, std::to_string(read.line), ProblemReason(read.problem)});
  }
  if (!import.saved.ok()) {
    std::string problem;
    // A failed save has two sources, a refused name or a failed write. Running the check again
    // tells which, and fills problem with the words to show.
    if (!IsValidRomajiTableName(import.name, problem)) {
      return Fill(Tr("RomajiTables", "「%1」という名前では取り込めません（%2）"), {import.name, problem});
    }
    return Fill(Tr("RomajiTables", "ローマ字表を %1 に保存できませんでした（%2）。"),
                {std::string(kRomajiTableFolder), SaveReason(import.saved)});
  }
  return {};
}

std::string CannotTypeNotice(std::span<const std::string> kana) {
  if (kana.empty()) return {};
  std::string list;
  // The separator goes before each kana but the first, so two entries are joined by one mark with
  // none trailing.
  for (const std::string& k : kana) list += (list.empty() ? "" : Tr("RomajiTables", "、")) + k;
  return Fill(Tr("RomajiTables", "このローマ字表では %1 が打てません。それらは標準のつづりで打ちます。"), {list});
}

}  // namespace vroomtap
