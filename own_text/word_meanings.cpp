// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/word_meanings.h"

#include <algorithm>

#include "core/kana_units.h"
#include "own_text/edict_glossary.h"
#include "own_text/mecab_analyzer.h"

namespace vroomtap {

namespace {

// Words that carry grammar rather than a meaning of their own (the いる of 走っている).
bool GrammarWord(const Morpheme& m) {
  return m.symbol || m.dependent || m.partOfSpeech == "助詞" || m.partOfSpeech == "助動詞" || m.partOfSpeech == "記号";
}

}  // namespace

std::vector<WordMeaning> WordMeanings(MecabAnalyzer& analyzer, EdictGlossary& glossary, std::string_view text) {
  std::vector<WordMeaning> meanings;
  for (const Morpheme& m : analyzer.Analyze(text)) {
    if (GrammarWord(m)) continue;
    // An analyzer result without a base form is looked up as written.
    WordMeaning meaning{m.baseForm.empty() ? m.surface : m.baseForm, {}};
    const std::string hint = KatakanaToHiragana(m.reading);
    meaning.gloss = glossary.Gloss(meaning.word, hint);
    // When the dictionary form has no gloss, the word as written gets a second try, and the entry
    // then carries that form.
    if (meaning.gloss.empty() && meaning.word != m.surface) {
      meaning = {m.surface, glossary.Gloss(m.surface, hint)};
    }
    if (meaning.gloss.empty()) continue;
    // Compared after the lookup, by the form that was found: 走った and 走る, both found as 走る, give
    // one entry, at the place of the first.
    const bool seen =
        std::any_of(meanings.begin(), meanings.end(), [&](const WordMeaning& w) { return w.word == meaning.word; });
    if (!seen) meanings.push_back(std::move(meaning));
  }
  return meanings;
}

}  // namespace vroomtap
