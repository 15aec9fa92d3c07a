// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/reading_rules.h"

#include <string_view>

#include "core/kana_units.h"

namespace vroomtap {

namespace {

struct Around {
  const Morpheme* before;
  const Morpheme& word;
  const Morpheme* after;
  const Morpheme* afterNext;
};

bool Is(const Morpheme* m, std::string_view surface) { return m && m->surface == surface; }
bool IsNoun(const Morpheme& m) { return m.pos.starts_with("名詞"); }
bool IsSuffix(const Morpheme& m) { return m.pos == "名詞,接尾"; }

// Whether the word before makes a compound with the one after it (設定値, デフォルト値):
// it ends in kanji or katakana.
bool EndsInKanjiOrKatakana(const Morpheme* m) {
  if (!m || m->symbol || m->surface.empty()) return false;
  size_t at = 0, length = 0;
  for (size_t next = 0; next < m->surface.size(); next += length) {
    at = next;
    DecodeUtf8Char(m->surface, next, length);
  }
  const char32_t c = DecodeUtf8Char(m->surface, at, length);
  return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々' || (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

bool IsKatakanaWord(const Morpheme& m) {
  size_t length = 0;
  const char32_t c = m.surface.empty() ? 0 : DecodeUtf8Char(m.surface, 0, length);
  return c >= U'ァ' && c <= U'ヺ';
}

// The mended reading of the word, or nullptr to keep the dictionary's.
const char* Mended(const Around& a) {
  const Morpheme& w = a.word;
  const std::string_view s = w.surface;
  // A line of text, and lines counted (1行, 空白行): ぎょう; 行く and 行う are other words.
  if (s == "行") return w.pos.starts_with("動詞") ? nullptr : "ギョウ";
  // A value, unless it ends a compound the dictionary reads (設定値 せっていち).
  if (s == "値") return EndsInKanjiOrKatakana(a.before) ? nullptr : "アタイ";
  if (s == "次") return Is(a.after, "の") || Is(a.after, "に") ? "ツギ" : nullptr;
  if (s == "間" && IsNoun(w) && !IsSuffix(w)) {
    const bool inTime = (Is(a.after, "に") && a.afterNext && a.afterNext->surface.starts_with("合")) ||
                        (Is(a.after, "も") && Is(a.afterNext, "なく"));
    return inTime ? nullptr : "アイダ";
  }
  if (s == "後" && IsNoun(w) && !IsSuffix(w) && w.reading == "ノチ") return "アト";
  // Others (他の方法), and a list's "and others" (圧縮、他), which the dictionary may take
  // for the prefix of whatever follows.
  if (s == "他" && w.reading == "タ" && !Is(a.before, "その") &&
      (IsNoun(w) || !a.after || a.after->symbol || !a.after->known)) {
    return "ホカ";
  }
  // Under a rule or a licence: 制限の下で.
  if (s == "下" && Is(a.before, "の") && Is(a.after, "で")) return "モト";
  // Empty (空にする, 空です, 空のファイル) rather than the sky (雨上がりの空に、青い空の下).
  if (s == "空" && IsNoun(w)) {
    const bool made = Is(a.after, "に") && a.afterNext &&
                      (a.afterNext->surface.starts_with("す") || a.afterNext->surface.starts_with("し") ||
                       a.afterNext->surface.starts_with("な"));
    const bool is = Is(a.after, "だ") || Is(a.after, "です");
    const bool ofThing = Is(a.after, "の") && a.afterNext && IsKatakanaWord(*a.afterNext);
    if (made || is || ofThing) return "カラ";
  }
  if (s == "節" && IsNoun(w)) return "セツ";
  if (s == "負" && IsNoun(w)) return "フ";
  if (s == "正しく") return "タダシク";
  return nullptr;
}

}  // namespace

void MendHomographReadings(std::vector<Morpheme>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const Around around{i > 0 ? &words[i - 1] : nullptr, words[i], i + 1 < words.size() ? &words[i + 1] : nullptr,
                        i + 2 < words.size() ? &words[i + 2] : nullptr};
    if (const char* reading = Mended(around)) words[i].reading = reading;
  }
}

}  // namespace vroomtap
