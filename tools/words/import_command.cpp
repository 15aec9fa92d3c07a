// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/words/import_command.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/romaji_table.h"
#include "core/safe_file.h"
#include "own_text/mecab_analyzer.h"
#include "own_text/text_import.h"
#include "own_text/text_input.h"
#include "own_text/text_set.h"

namespace vroomtap::words {

// Runs one import from command line to finished set: it reads the text up to the size limit,
// decodes it, has the importer cut it into items with readings, reports the marked ones and writes
// the set. Each step that fails returns before the output is touched, so an existing set survives
// a failed import. Marked items go to out and messages to err, which keeps the list usable in a
// pipe.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string input, output, romaPath = kRomajiFile, dictionary = kIpaDictionaryDir;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    // An option given last, without its value, matches none of these branches and ends as a wrong
    // command line.
    if (args[i] == "-o" && hasValue) output = args[++i];
    else if (args[i] == "--roma" && hasValue) romaPath = args[++i];
    else if (args[i] == "--dictionary" && hasValue) dictionary = args[++i];
    else if (input.empty() && !args[i].starts_with("-")) input = args[i];
    else return 2;
  }
  if (input.empty() || output.empty()) return 2;

  std::ifstream in(input, std::ios::binary);
  if (!in) {
    err << "vroomtap-words: cannot read " << input << "\n";
    return 1;
  }
  // One byte past the limit is enough to tell that a file is too large.
  std::string bytes(kMaxTextBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  // Reading fewer bytes than asked for sets the fail and end-of-file bits, which is the normal
  // case here; bad() singles out a real read error.
  if (in.bad()) {
    err << "vroomtap-words: cannot read " << input << "\n";
    return 1;
  }
  std::error_code sizeError;
  // bytes may have been cut at the limit, so the size on disk is handed on separately, or 0 when
  // it cannot be had.
  const std::uintmax_t fileBytes = std::filesystem::file_size(input, sizeError);
  const DecodedText text = DecodeTextInput(bytes, sizeError ? 0 : fileBytes);
  if (!text.ok) {
    err << input << ": " << text.problem << "\n";
    return 1;
  }

  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, romaPath);  // the shipped table where there is no roma.dat
  const KanaKeyTable romaji = KanaKeyTableOf(table);
  std::string problem;
  const std::unique_ptr<MecabAnalyzer> analyzer = MecabAnalyzer::Open(dictionary, FindOwnWordDictionary(), problem);
  // Not fatal: the import goes on with a null analyzer.
  if (!analyzer) err << "vroomtap-words: " << problem << "\n";
  const TextImporter importer(analyzer.get(), romaji, NSpelling::TableEntryBeforeVowel);
  const std::vector<OwnTextItem> items = importer.ImportText(text.text);

  int kept = 0, marked = 0;
  for (const OwnTextItem& item : items) {
    kept += item.Kept();
    // Marked and kept are separate: a marked item can still go into the set.
    if (!item.Marked()) continue;
    ++marked;
    out << (item.Kept() ? "kept" : "left out") << "\t" << item.text << "\t" << item.reading << "\t" << item.note
        << "\n";
  }
  err << input << " (" << text.encoding << "): " << items.size() << " items, " << marked << " marked, "
      << items.size() - static_cast<size_t>(kept) << " left out\n";
  if (kept == 0) {
    err << "vroomtap-words: no item could be made; nothing written\n";
    return 1;
  }
  if (kept > kMaxSetItems) {
    err << "vroomtap-words: " << kept << " items; a set holds " << kMaxSetItems << ", the first of them are written\n";
  }
  if (!WriteFileReplacing(output, FormatTextSet(items))) {
    err << "vroomtap-words: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vroomtap::words
