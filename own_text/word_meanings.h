// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content words of a text with their English glosses, for a learner who reads the
// kana but not the words: each word looked up by its dictionary form (走った → 走る).

#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

class EdictGlossary;
class MecabAnalyzer;

struct WordMeaning {
  std::string word;   // as looked up: the dictionary form, else the word as written
  std::string gloss;  // English
  bool operator==(const WordMeaning&) const = default;
};

// The words of text (UTF-8) in order, each once, that the glossary knows; particles,
// auxiliary verbs and symbols left out.
std::vector<WordMeaning> WordMeanings(MecabAnalyzer& analyzer, EdictGlossary& glossary, std::string_view text);

}  // namespace vroomtap
