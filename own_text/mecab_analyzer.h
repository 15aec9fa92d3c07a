// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words and their readings from MeCab with the IPA dictionary (mecab-ipadic-utf8) and a
// small dictionary of our own for words the IPA dictionary splits.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

struct Morpheme {
  std::string surface;
  std::string reading;       // in katakana, as the dictionary gives it; empty when it gives none
  std::string baseForm;      // the dictionary form (走った → 走る); empty when it gives none
  std::string partOfSpeech;  // its first field: 名詞, 動詞, 助詞 …
  bool dependent = false;    // 非自立: a word that only leans on another (the いる of 〜ている)
  bool known = true;         // false for a word the dictionary does not hold
  bool number = false;       // 名詞,数
  bool counter = false;      // 名詞,接尾,助数詞
  bool symbol = false;       // 記号
  std::string pos;  // the part of speech and its first subclass: "名詞,一般", "名詞,接尾", "動詞,自立"
};

// The Debian package the dictionary comes in, for the message when it is missing.
inline constexpr const char* kDictionaryPackage = "mecab-ipadic-utf8";
// Where that package puts the dictionary.
inline constexpr const char* kIpaDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";

class MecabAnalyzer {
 public:
  // Opens MeCab with the dictionary in dictionaryDir and, when userDictionary is not
  // empty, our own word dictionary. Returns none with problem set (a sentence for the
  // user that names the package) when the dictionary cannot be used.
  // Whether dictionaryDir holds a dictionary, without loading it; problem set as Open
  // sets it when it does not.
  static bool DictionaryPresent(const std::string& dictionaryDir, std::string& problem);
  static std::unique_ptr<MecabAnalyzer> Open(const std::string& dictionaryDir, const std::string& userDictionary,
                                             std::string& problem);
  ~MecabAnalyzer();
  MecabAnalyzer(const MecabAnalyzer&) = delete;
  MecabAnalyzer& operator=(const MecabAnalyzer&) = delete;

  // The words of text (UTF-8), in order; their surfaces put together give text without
  // its white space.
  std::vector<Morpheme> Analyze(std::string_view text);

 private:
  struct Handles;
  explicit MecabAnalyzer(std::unique_ptr<Handles> handles);
  std::unique_ptr<Handles> handles_;
};

// Our own word dictionary's file name among the shipped data.
inline constexpr const char* kOwnWordDictionary = "own_words.dic";

// Our own word dictionary, found with the running program's shipped data (see
// core/installed_data.h), or "" when it is not there.
std::string FindOwnWordDictionary();

}  // namespace vroomtap
