// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English meanings of the words of the item on show: MeCab for the words and their
// dictionary forms, EDICT for the glosses. Both are loaded the first time a meaning is
// asked for, not at start, and let go when the meanings are turned off.

#include <memory>
#include <string>
#include <vector>

#include "own_text/word_meanings.h"

namespace vroomtap {

class EdictGlossary;
class MecabAnalyzer;

class ItemMeanings {
 public:
  // The dictionaries as installed; a test gives its own.
  explicit ItemMeanings(std::string edictPath = {}, std::string mecabDictionaryDir = {});
  ~ItemMeanings();

  // Whether the glossary is installed; problem then names the package to install. Reads
  // neither dictionary, and looks for the file once.
  bool Available(std::string& problem);

  // The meanings of the words of text (UTF-8); none when a dictionary cannot be used.
  // The last text's are kept: the view shows the same item many times over.
  const std::vector<WordMeaning>& Of(const std::string& text);

  // Lets both dictionaries go (the meanings were turned off).
  void Release();

 private:
  std::string edictPath_;
  std::string mecabDir_;
  std::unique_ptr<EdictGlossary> glossary_;
  std::unique_ptr<MecabAnalyzer> analyzer_;
  bool analyzerFailed_ = false;
  int present_ = -1;  // whether the glossary's file is there; -1 until looked for
  std::string lastText_;
  std::vector<WordMeaning> lastMeanings_;
};

// One line for the learner: "冷蔵庫 refrigerator; fridge · 走る to run".
std::string MeaningsLine(const std::vector<WordMeaning>& meanings);

}  // namespace vroomtap
