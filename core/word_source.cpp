#include "core/word_source.h"

#include <filesystem>
#include <system_error>

namespace vroomtap {

WordFileRead ReadWordsForPlay(const std::string& name, const BuiltInWords& builtIn, WordList& list) {
  WordFileRead read{name};
  read.goodRecords = ReadWordFile(name, list);
  if (read.goodRecords > 0) return read;
  // A file that is there but cannot be opened has no word to read either.
  std::error_code error;
  read.problem = std::filesystem::exists(name, error) ? WordFileProblem::NoGoodRecord : WordFileProblem::Missing;
  if (builtIn) {
    read.goodRecords = ReadWordRecords(builtIn(name), list);
    read.builtInUsed = read.goodRecords > 0;
  }
  return read;
}

std::string WordFileNotices::NoticeFor(const WordFileRead& read) {
  if (read.problem == WordFileProblem::None || !told_.insert(read.name).second) return {};
  std::string text = "単語ファイル " + read.name;
  text += read.problem == WordFileProblem::Missing ? " が見つかりません。\n" : " に読める単語がありません。\n";
  text += read.builtInUsed ? "プログラムに組み込みの単語で続けます。" : "いまの単語のままで続けます。";
  return text;
}

}  // namespace vroomtap
