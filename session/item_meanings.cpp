// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/item_meanings.h"

#include "core/text_lookup.h"
#include "own_text/edict_glossary.h"
#include "own_text/mecab_analyzer.h"

namespace vroomtap {

// An empty path falls back to the default constant. Neither path is opened or checked here.
ItemMeanings::ItemMeanings(std::string edictPath, std::string mecabDictionaryDir)
    : edictPath_(edictPath.empty() ? kEdictPath : std::move(edictPath)),
      mecabDir_(mecabDictionaryDir.empty() ? kIpaDictionaryDir : std::move(mecabDictionaryDir)) {}

// Defined here because deleting the glossary and the analyzer needs their complete types, which
// the header only declares.
ItemMeanings::~ItemMeanings() = default;

bool ItemMeanings::Available(std::string& problem) {
  // Both answers are kept, a missing file as well as a found one, and Release leaves them
  // standing.
  if (present_ < 0) present_ = EdictGlossary::Present(edictPath_) ? 1 : 0;
  if (present_ == 1) return true;
  problem = Fill(Tr("Meanings", "パッケージ %1 を入れてください"), {kEdictPackage});
  return false;
}

// The reference is to a member: a call with another text, or Release, changes what it shows.
const std::vector<WordMeaning>& ItemMeanings::Of(const std::string& text) {
  if (text == lastText_) return lastMeanings_;
  lastText_ = text;
  lastMeanings_.clear();
  // No item yet: nothing is loaded for it.
  if (text.find_first_not_of(' ') == std::string::npos) return lastMeanings_;
  // A failed open is remembered, so later texts do not try it again until Release clears the flag.
  // Without an analyzer the list stays empty.
  if (!analyzer_ && !analyzerFailed_) {
    std::string problem;
    analyzer_ = MecabAnalyzer::Open(mecabDir_, FindOwnWordDictionary(), problem);
    analyzerFailed_ = !analyzer_;
  }
  if (!glossary_) glossary_ = std::make_unique<EdictGlossary>(edictPath_);
  if (analyzer_) lastMeanings_ = WordMeanings(*analyzer_, *glossary_, text);
  return lastMeanings_;
}

void ItemMeanings::Release() {
  glossary_.reset();
  analyzer_.reset();
  analyzerFailed_ = false;
  lastText_.clear();
  lastMeanings_.clear();
}

std::string MeaningsLine(const std::vector<WordMeaning>& meanings) {
  std::string line;
  for (const WordMeaning& meaning : meanings) {
    // The separator goes before every entry but the first, so two meanings get one between them.
    if (!line.empty()) line += "  ·  ";
    line += meaning.word + " " + meaning.gloss;
  }
  return line;
}

}  // namespace vroomtap
