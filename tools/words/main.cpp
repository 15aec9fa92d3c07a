// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-words: builds the word-list files from their sources, checks them, and shows
// what a word list makes the user type.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/romaji_table.h"
#include "core/safe_file.h"
#include "core/word_list.h"
#include "tools/words/expanded_listing.h"
#include "tools/words/import_command.h"
#include "tools/words/word_source.h"

namespace {

using namespace vroomtap;

// Takes the first argument as the command and hands the rest to that command's runner, whose
// result becomes the exit status: 0 for success, 1 for a failure, 2 for a wrong command line.
// Build and check share one path: the source is built in memory first, and the result is then
// either written to the target or compared with the file already there. Messages go to stderr and
// the listing to stdout, so the listing can be redirected alone.
constexpr const char* kUsage =
    "usage: vroomtap-words build SRC.txt OUT.dat [--roma FILE]\n"
    "       vroomtap-words check SRC.txt DAT [--roma FILE]\n"
    "       vroomtap-words expand FILE [--n-mode 1|2]\n"
    "       vroomtap-words import TEXT -o SET.tsv [--roma FILE] [--dictionary DIR]\n"
    "build and check expand with FILE (default: roma.dat beside the word-list file);\n"
    "expand reads FILE and roma.dat from the working directory as the program does;\n"
    "import makes an own-text set of TEXT (UTF-8 or Shift-JIS) and prints the items it marked.\n";

// Returns the exit status too, so that a caller can leave with "return Usage()".
int Usage() {
  std::cerr << kUsage;
  return 2;
}

// Opened as binary because check compares the files byte for byte, and a translated line ending
// would count as a difference.
bool ReadFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The table a word list is built against: the one shipped beside it.
bool LoadBuildTable(const std::string& romaPath, KanaKeyTable& romaji) {
  RomajiFileEntries table = DefaultRomajiFileEntries();
  // A missing table is an error here, while expand falls back on the built-in one: a list built
  // against another table could pass or fail the key checks differently.
  if (!LoadRomajiTable(table, romaPath)) {
    std::cerr << "vroomtap-words: cannot read " << romaPath << "\n";
    return false;
  }
  romaji = KanaKeyTableOf(table);
  return true;
}

// Builds source against the table; prints every refusal. False when any.
bool Build(const std::string& sourcePath, const std::string& romaPath, std::string& content) {
  std::string source;
  if (!ReadFile(sourcePath, source)) {
    std::cerr << "vroomtap-words: cannot read " << sourcePath << "\n";
    return false;
  }
  KanaKeyTable romaji;
  if (!LoadBuildTable(romaPath, romaji)) return false;
  words::BuildResult result = words::BuildWordFile(source, sourcePath, romaji);
  for (const std::string& error : result.errors) std::cerr << error << "\n";
  // Already empty when there were errors, so no partial list reaches the caller.
  content = std::move(result.content);
  return result.errors.empty();
}

int FirstDifferentLine(const std::string& a, const std::string& b) {
  int line = 1;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    if (a[i] == '\n') ++line;
  }
  return line;
}

int RunBuildOrCheck(const std::string& command, const std::vector<std::string>& args) {
  std::string romaPath;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    // Only --roma with a value after it is taken as an option; everything else counts as a file
    // name, and there must be exactly two.
    if (args[i] == "--roma" && i + 1 < args.size()) {
      romaPath = args[++i];
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return Usage();
  const std::string& source = files[0];
  const std::string& target = files[1];
  if (romaPath.empty()) {
    // For a bare file name the parent path is empty, which leaves kRomajiFile by itself, looked up
    // from the working directory.
    romaPath = (std::filesystem::path(target).parent_path() / kRomajiFile).string();
  }
  std::string content;
  if (!Build(source, romaPath, content)) return 1;
  if (command == "build") {
    // Reached only after a build without errors, so a faulty source never replaces a good target.
    if (!WriteFileReplacing(target, content)) {
      std::cerr << "vroomtap-words: cannot write " << target << "\n";
      return 1;
    }
    return 0;
  }
  std::string existing;
  if (!ReadFile(target, existing)) {
    std::cerr << "vroomtap-words: cannot read " << target << "\n";
    return 1;
  }
  if (existing != content) {
    std::cerr << target << ": differs from what " << source << " builds, from line "
              << FirstDifferentLine(existing, content) << "\n";
    return 1;
  }
  return 0;
}

int RunExpand(const std::vector<std::string>& args) {
  std::string file;
  NSpelling nSpelling = NSpelling::TableEntryBeforeVowel;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--n-mode" && i + 1 < args.size()) {
      const std::string& mode = args[++i];
      if (mode != "1" && mode != "2") return Usage();
      // '1' - '0' is 1 and '2' - '0' is 2: the cast relies on the enumerators of NSpelling having
      // the numbers the option takes. The test above lets no other text through.
      nSpelling = static_cast<NSpelling>(mode[0] - '0');
    } else if (file.empty()) {
      file = args[i];
    } else {
      return Usage();
    }
  }
  if (file.empty()) return Usage();
  RomajiFileEntries table = DefaultRomajiFileEntries();
  if (!LoadRomajiTable(table, kRomajiFile)) {
    std::cerr << "vroomtap-words: no roma.dat here, using the built-in table\n";
  }
  WordList list{};
  const int good = ReadWordFile(file, list);
  if (good == 0) {
    std::cerr << "vroomtap-words: no record could be read from " << file << "\n";
    return 1;
  }
  // A partly readable file is still listed, with a warning; only one without a single good record
  // stops the command.
  if (good < kWordCount) {
    std::cerr << "vroomtap-words: " << file << " gave " << good << " good records; the others repeat them\n";
  }
  std::cout << words::ExpandedListing(list, KanaKeyTableOf(table), nSpelling);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // argc is at least 2 here, so the range is valid, and empty when the command stands alone.
  const std::vector<std::string> args(argv + 2, argv + argc);
  try {
    if (command == "build" || command == "check") return RunBuildOrCheck(command, args);
    if (command == "expand") return RunExpand(args);
    if (command == "import") {
      const int status = words::RunImport(args, std::cout, std::cerr);
      // RunImport returns 2 without printing anything, so the usage text is added here.
      return status == 2 ? Usage() : status;
    }
  } catch (const std::exception& e) {
    std::cerr << "vroomtap-words: " << e.what() << "\n";
    return 1;
  }
  // An unknown command ends up here.
  return Usage();
}
