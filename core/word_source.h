// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word lists for play: the play directory's file when it can be read, the copy built
// into the program when it cannot, and which such files the user has been told about.

#include <functional>
#include <set>
#include <string>

#include "core/word_list.h"

namespace vroomtap {

// The bytes of the word file of that name as the program carries it; "" for a name it
// does not carry.
using BuiltInWords = std::function<std::string(const std::string& name)>;

enum class WordFileProblem { None, Missing, NoGoodEntry };

struct WordFileRead {
  std::string name;
  WordFileProblem problem = WordFileProblem::None;
  bool builtInUsed = false;  // the built-in copy stands in for the file
  int goodEntries = 0;       // in what was read, file or built-in copy
};

// Reads the word file `name` (a bare name: the play directory) into list. A file that
// reads, with even one good record, is used as it is: it may be the user's own. One that
// is missing or holds no good record is replaced by the built-in copy of that name; were
// that missing too, the list would keep what it holds.
WordFileRead ReadWordsForPlay(const std::string& name, const BuiltInWords& builtIn, WordList& list);

// What the user is told about word files, once per file for as long as this lives (the
// program keeps one for its whole run), however often the file is read again.
class WordFileNotices {
 public:
  // The message for this read (UTF-8), or "" when the file was used or was already told.
  std::string NoticeFor(const WordFileRead& read);

 private:
  std::set<std::string> told_;
};

}  // namespace vroomtap
