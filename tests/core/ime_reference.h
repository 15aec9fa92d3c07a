// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reference input method made from the romaji table in tests/fixtures/romaji-ime.tsv
// (keys, kana, and the letter a doubled っ leaves over), and the kana of every romaji
// entry, to check what the matcher accepts against what an input method would make.

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading_expansion.h"
#include "core/word_list.h"

namespace vroomtap::testing {

// The kana of entries 0..122 (ヴ as the table writes it, ゔ).
inline const std::vector<std::string>& EntryKana() {
  static const std::vector<std::string> kana = [] {
    std::istringstream in(
        "あ い う え お か き く け こ さ し す せ そ た ち つ て と な に ぬ ね の "
        "は ひ ふ へ ほ ま み む め も や ゆ よ ら り る れ ろ わ を ん "
        "が ぎ ぐ げ ご ざ じ ず ぜ ぞ だ ぢ づ で ど ば び ぶ べ ぼ ぱ ぴ ぷ ぺ ぽ "
        "きゃ きゅ きょ ぎゃ ぎゅ ぎょ しゃ しゅ しょ しぇ じゃ じゅ じょ じぇ "
        "ちゃ ちゅ ちょ ちぇ ぢゃ ぢゅ ぢょ ぢぇ にゃ にゅ にょ ひゃ ひゅ ひょ "
        "びゃ びゅ びょ ぴゃ ぴゅ ぴょ ふぁ ふぃ ふぇ ふぉ みゃ みゅ みょ りゃ りゅ りょ "
        "ゔぁ ゔぃ ゔ ゔぇ ゔぉ 。 、 ー");
    std::vector<std::string> k;
    for (std::string s; in >> s;) k.push_back(s);
    return k;
  }();
  return kana;
}

// The kana a word's reading stands for.
inline std::string KanaOf(const WordEntry& word) {
  std::string kana;
  for (int i = 0; i < word.readingLength; ++i) {
    const auto code = static_cast<unsigned char>(word.reading[i]);
    if (code == '~') kana += "っ";
    if (const int entry = RomajiEntryForCode(code); entry >= 0) kana += EntryKana()[entry];
  }
  return kana;
}

class ImeReference {
 public:
  explicit ImeReference(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string keys, kana, leftover;
      std::getline(fields, keys, '\t');
      std::getline(fields, kana, '\t');
      std::getline(fields, leftover, '\t');
      if (keys.empty()) continue;
      rows_[keys] = {kana, leftover};
      for (size_t n = 1; n < keys.size(); ++n) prefixes_.insert(keys.substr(0, n));
    }
  }

  size_t RowCount() const { return rows_.size(); }

  // The kana an input method makes of keys. Keys it still holds at the end (a lone n)
  // and keys it cannot read stay as they are, so they never pass for kana.
  std::string Convert(std::string_view keys) const {
    std::string out, held;
    for (char key : keys) {
      held += key;
      Settle(held, out);
    }
    return out + held;
  }

  // Every spelling the table turns into exactly kana, on its own.
  std::vector<std::string> SpellingsOf(const std::string& kana) const {
    std::vector<std::string> spellings;
    for (const auto& [keys, row] : rows_) {
      if (row.kana == kana && row.leftover.empty()) spellings.push_back(keys);
    }
    return spellings;
  }

  // Whether the table doubles letter for っ (kk, or ww in wwa).
  bool Doubles(char letter) const {
    const std::string twice(2, letter);
    for (const auto& [keys, row] : rows_) {
      if (keys.compare(0, 2, twice) == 0 && row.kana.compare(0, 3, "っ") == 0) return true;
    }
    return false;
  }

 private:
  struct Row {
    std::string kana;
    std::string leftover;
  };

  void Settle(std::string& held, std::string& out) const {
    while (!held.empty() && !prefixes_.count(held)) {
      if (auto row = rows_.find(held); row != rows_.end()) {
        out += row->second.kana;
        held = row->second.leftover;
        continue;
      }
      // A dead end: commit the longest row it starts with (n of nk), else its first key.
      size_t n = held.size() - 1;
      while (n > 0 && !rows_.count(held.substr(0, n))) --n;
      if (n == 0) {
        out += held[0];
        held.erase(0, 1);
        continue;
      }
      const Row& row = rows_.at(held.substr(0, n));
      out += row.kana;
      held = row.leftover + held.substr(n);
    }
  }

  std::map<std::string, Row> rows_;
  std::set<std::string> prefixes_;
};

}  // namespace vroomtap::testing
