// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/mecab_analyzer.h"

#include <mecab.h>

#include <filesystem>

#include "core/installed_data.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// The fields of an IPA dictionary feature: part of speech (4), conjugation (2), base form,
// reading, pronunciation. Unknown words carry the first seven only.
std::vector<std::string_view> SplitFeature(std::string_view feature) {
  std::vector<std::string_view> fields;
  // The field is pushed before the comma test, so an empty feature gives one empty field and the
  // list is never empty. The views point into the caller's feature text and are good only as long
  // as that text is.
  while (true) {
    const size_t comma = feature.find(',');
    fields.push_back(feature.substr(0, comma));
    if (comma == std::string_view::npos) break;
    feature.remove_prefix(comma + 1);
  }
  return fields;
}

std::string DictionaryProblem(const std::string& dir) {
  return Fill(Tr("OwnText", "MeCabの辞書（%1）が使えません。漢字の読みを調べるには、パッケージ %2 を入れてください。"),
              {dir, kDictionaryPackage});
}

}  // namespace

// Frees the model last, since the tagger and the lattice are made from it. The null checks let
// Open drop a half-filled set on an early return.
struct MecabAnalyzer::Handles {
  mecab_model_t* model = nullptr;
  mecab_t* tagger = nullptr;
  mecab_lattice_t* lattice = nullptr;
  ~Handles() {
    if (lattice) mecab_lattice_destroy(lattice);
    if (tagger) mecab_destroy(tagger);
    if (model) mecab_model_destroy(model);
  }
};

MecabAnalyzer::MecabAnalyzer(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
// Defined here, where Handles is a complete type, because unique_ptr needs that to delete it.
MecabAnalyzer::~MecabAnalyzer() = default;

bool MecabAnalyzer::DictionaryPresent(const std::string& dictionaryDir, std::string& problem) {
  std::error_code ec;
  // With the error code, exists does not throw; a directory that cannot be examined counts as
  // having no dictionary.
  if (std::filesystem::exists(std::filesystem::path(dictionaryDir) / "sys.dic", ec)) return true;
  problem = DictionaryProblem(dictionaryDir);
  return false;
}

std::unique_ptr<MecabAnalyzer> MecabAnalyzer::Open(const std::string& dictionaryDir, const std::string& userDictionary,
                                                   std::string& problem) {
  if (!DictionaryPresent(dictionaryDir, problem)) return nullptr;
  // -r /dev/null: no mecabrc is read, so a user's own settings cannot change the readings.
  std::string args = "mecab -r /dev/null -d " + dictionaryDir;
  if (!userDictionary.empty()) args += " -u " + userDictionary;
  auto handles = std::make_unique<Handles>();
  handles->model = mecab_model_new2(args.c_str());
  // Only a call that named a user dictionary is worth a second try, as the same arguments would
  // fail the same way again.
  if (!handles->model && !userDictionary.empty()) {
    // Without our own words the readings are a little worse, not wrong.
    args = "mecab -r /dev/null -d " + dictionaryDir;
    handles->model = mecab_model_new2(args.c_str());
  }
  if (!handles->model) {
    problem = DictionaryProblem(dictionaryDir);
    return nullptr;
  }
  handles->tagger = mecab_model_new_tagger(handles->model);
  handles->lattice = mecab_model_new_lattice(handles->model);
  // A tagger that could not be made leaves info null and charset empty, so the test below turns
  // that case down too.
  const mecab_dictionary_info_t* info = handles->tagger ? mecab_dictionary_info(handles->tagger) : nullptr;
  const std::string charset = info && info->charset ? info->charset : "";
  if (!handles->lattice || (charset != "utf8" && charset != "UTF-8" && charset != "utf-8")) {
    problem = DictionaryProblem(dictionaryDir);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<MecabAnalyzer>(new MecabAnalyzer(std::move(handles)));
}

std::vector<Morpheme> MecabAnalyzer::Analyze(std::string_view text) {
  std::vector<Morpheme> words;
  if (text.empty()) return words;
  // The length is passed because a string_view need not end in a NUL. The one lattice serves each
  // call in turn, so calls on the same object must not overlap.
  mecab_lattice_set_sentence2(handles_->lattice, text.data(), text.size());
  if (!mecab_parse_lattice(handles_->tagger, handles_->lattice)) return words;
  for (const mecab_node_t* node = mecab_lattice_get_bos_node(handles_->lattice); node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    Morpheme m;
    // A node's surface is not NUL-terminated; length counts its bytes without the white space
    // before it. Copying lets the words outlive the lattice's next sentence.
    m.surface.assign(node->surface, node->length);
    const std::vector<std::string_view> f = SplitFeature(node->feature ? node->feature : "");
    m.known = node->stat != MECAB_UNK_NODE;
    // The size tests come first because an unknown word has no field 7, and "*" stands for no
    // value. For 走っ, field 6 is 走る and field 7 is ハシッ.
    if (f.size() > 7 && f[7] != "*") m.reading = std::string(f[7]);
    if (f.size() > 6 && f[6] != "*") m.baseForm = std::string(f[6]);
    if (!f.empty()) m.partOfSpeech = std::string(f[0]);
    m.dependent = f.size() > 1 && f[1] == "非自立";
    m.number = f.size() > 1 && f[0] == "名詞" && f[1] == "数";
    // Needs the third field, which pos leaves out: a counter's pos is just "名詞,接尾", like that of
    // other suffixes.
    m.counter = f.size() > 2 && f[0] == "名詞" && f[1] == "接尾" && f[2] == "助数詞";
    m.symbol = !f.empty() && f[0] == "記号";
    if (f.size() > 1) m.pos.append(f[0]).append(",").append(f[1]);
    words.push_back(std::move(m));
  }
  return words;
}

std::string FindOwnWordDictionary() {
  const std::filesystem::path data = FindInstalledData(RunningProgramDirectory(), kOwnWordDictionary);
  // An empty result makes Open leave out the -u argument.
  return data.empty() ? std::string() : (data / kOwnWordDictionary).string();
}

}  // namespace vroomtap
