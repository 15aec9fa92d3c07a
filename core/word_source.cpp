// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_source.h"

#include <filesystem>
#include <system_error>

#include "core/text_lookup.h"

namespace vroomtap {

// Loads a word list from its file or else from the built-in copy, and words the notice about a
// failure. The file's problem stays recorded even when the copy fills the list, since NoticeFor
// builds its text from it.
WordFileRead ReadWordsForPlay(const std::string& name, const BuiltInWords& builtIn, WordList& list) {
  WordFileRead read{name};
  read.goodEntries = ReadWordFile(name, list);
  if (read.goodEntries > 0) return read;
  // A file that is there but cannot be opened has no word to read either.
  std::error_code error;
  // With an error code, exists does not throw; a path it cannot check gives false and counts as
  // Missing.
  read.problem = std::filesystem::exists(name, error) ? WordFileProblem::NoGoodEntry : WordFileProblem::Missing;
  if (builtIn) {
    read.goodEntries = ReadWordEntries(builtIn(name), list);
    read.builtInUsed = read.goodEntries > 0;
  }
  return read;
}

std::string WordFileNotices::NoticeFor(const WordFileRead& read) {
  // The name is inserted only once a problem is seen, so a file that read well before is still
  // announced when it later fails.
  if (read.problem == WordFileProblem::None || !told_.insert(read.name).second) return {};
  const char* what = read.problem == WordFileProblem::Missing
                         ? Tr("WordFiles", "単語ファイル %1 が見つかりません。")
                         : Tr("WordFiles", "単語ファイル %1 に読める単語がありません。");
  const char* next = read.builtInUsed ? Tr("WordFiles", "プログラムに組み込みの単語で続けます。")
                                      : Tr("WordFiles", "いまの単語のままで続けます。");
  return Fill(what, {read.name}) + "\n" + next;
}

}  // namespace vroomtap
