#include "core/romaji_table.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/safe_file.h"

namespace vroomtap {

namespace {

constexpr const char* kDefaults[kRomajiEntryCount] = {
    "a",   "i",   "u",   "e",   "o",                        // あ行
    "ka",  "ki",  "ku",  "ke",  "ko",                       // か行
    "sa",  "shi", "su",  "se",  "so",                       // さ行
    "ta",  "chi", "tsu", "te",  "to",                       // た行
    "na",  "ni",  "nu",  "ne",  "no",                       // な行
    "ha",  "hi",  "fu",  "he",  "ho",                       // は行
    "ma",  "mi",  "mu",  "me",  "mo",                       // ま行
    "ya",  "yu",  "yo",                                     // や行
    "ra",  "ri",  "ru",  "re",  "ro",                       // ら行
    "wa",  "wo",  "nn",                                     // わ を ん
    "ga",  "gi",  "gu",  "ge",  "go",                       // が行
    "za",  "ji",  "zu",  "ze",  "zo",                       // ざ行
    "da",  "di",  "du",  "de",  "do",                       // だ行
    "ba",  "bi",  "bu",  "be",  "bo",                       // ば行
    "pa",  "pi",  "pu",  "pe",  "po",                       // ぱ行
    "kya", "kyu", "kyo", "gya", "gyu", "gyo",               // きゃ ぎゃ
    "sha", "shu", "sho", "she", "ja",  "ju",  "jo",  "je",  // しゃ じゃ
    "cha", "chu", "cho", "che", "dya", "dyu", "dyo", "dye", // ちゃ ぢゃ
    "nya", "nyu", "nyo", "hya", "hyu", "hyo",               // にゃ ひゃ
    "bya", "byu", "byo", "pya", "pyu", "pyo",               // びゃ ぴゃ
    "fa",  "fi",  "fe",  "fo",                              // ふぁ行
    "mya", "myu", "myo", "rya", "ryu", "ryo",               // みゃ りゃ
    "va",  "vi",  "vu",  "ve",  "vo",                       // ヴ
    ".",   ",",   "-",                                      // 。 、 ー
};

void SetEntry(RomajiEntry& entry, const std::string& text) {
  std::memset(entry.romaji, 0, sizeof entry.romaji);
  std::memcpy(entry.romaji, text.data(), text.size());
}

}  // namespace

const RomajiTexts& DefaultRomajiTexts() {
  static const RomajiTexts texts = [] {
    RomajiTexts t;
    for (int i = 0; i < kRomajiEntryCount; ++i) t[i] = kDefaults[i];
    return t;
  }();
  return texts;
}

RomajiTable DefaultRomajiTable() {
  RomajiTable table{};
  for (int i = 0; i < kRomajiEntryCount; ++i) SetEntry(table[i], DefaultRomajiTexts()[i]);
  return table;
}

bool IsStorableRomaji(std::string_view text) {
  if (text.empty() || text.size() >= static_cast<size_t>(kRomajiFieldSize)) return false;
  for (unsigned char c : text) {
    // The reader splits tokens at the C locale's white space; NUL would end the field.
    if (c == 0 || c == ' ' || (c >= '\t' && c <= '\r')) return false;
  }
  return true;
}

bool LoadRomajiTable(RomajiTable& table, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string token;
  for (int i = 0; i < kRomajiEntryCount && (in >> token); ++i) {
    // An over-long token still takes its place, so the later entries keep their index.
    if (IsStorableRomaji(token)) SetEntry(table[i], token);
  }
  return true;
}

RomajiTexts RomajiTextsOf(const RomajiTable& table) {
  RomajiTexts texts;
  for (int i = 0; i < kRomajiEntryCount; ++i) {
    texts[i].assign(table[i].romaji, strnlen(table[i].romaji, sizeof table[i].romaji));
  }
  return texts;
}

bool SaveRomajiTable(const RomajiTexts& texts, const std::string& path) {
  std::string content;
  for (const std::string& text : texts) {
    if (!IsStorableRomaji(text)) return false;
    content += text;
    content += '\n';
  }
  return WriteFileReplacing(path, content);
}

}  // namespace vroomtap
