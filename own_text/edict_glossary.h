// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short English glosses of Japanese words from EDICT, the free Japanese-English
// dictionary (Debian's edict package: one entry a line, "見出し [よみ] /(n) gloss/gloss/",
// in EUC-JP). The file is indexed the first time a word is looked up: a sorted table of
// the hashes of every headword and reading with the line's offset, 8 bytes an entry; a
// line is read from the file again only when its hash is asked for.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

// The Debian package the dictionary comes in, for the message when it is missing.
inline constexpr const char* kEdictPackage = "edict";
// Where that package puts the dictionary.
inline constexpr const char* kEdictPath = "/usr/share/edict/edict";

class IconvConverter;

class EdictGlossary {
 public:
  explicit EdictGlossary(std::string path = kEdictPath);
  ~EdictGlossary();
  EdictGlossary(const EdictGlossary&) = delete;
  EdictGlossary& operator=(const EdictGlossary&) = delete;

  // Whether path names a readable file, without reading it.
  static bool Present(const std::string& path);

  // The first sense of word (UTF-8, as a headword is written or as its kana reading):
  // at most two of its glosses joined by "; ", without the part-of-speech marks; "" when
  // the dictionary lacks the word or cannot be read. An entry under the written form
  // comes before one under the reading, and a common word (P) before a rare one. A
  // reading hint (hiragana, of the word as it stood in the text: 止まっ read とまっ) puts the
  // entry whose reading begins most like it first (止まる read とまる, not とどまる).
  std::string Gloss(std::string_view word, std::string_view readingHint = {});

  // How many headwords and readings the index holds; 0 before the first look-up or when
  // the file could not be read.
  size_t IndexedEntries() const { return index_.size(); }

 private:
  void BuildIndex();
  std::string LineAt(uint32_t offset);

  std::string path_;
  bool indexed_ = false;
  std::vector<uint64_t> index_;  // hash << 32 | offset << 1 | (1 when the key is the reading)
  std::ifstream file_;
  std::unique_ptr<IconvConverter> toEucJp_;
  std::unique_ptr<IconvConverter> fromEucJp_;
};

// The glosses of one EDICT line's "/…/" part, as EdictGlossary::Gloss gives them.
std::string FirstSense(std::string_view glosses);

}  // namespace vroomtap
