// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_chart.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/ime_spellings.h"
#include "core/imported_key_table.h"
#include "core/kana_keys.h"
#include "core/kana_units.h"
#include "core/romaji_matcher.h"
#include "core/text_lookup.h"
#include "core/word_list.h"

namespace vroomtap {

namespace {

// Builds the kana chart and its explanatory lines for three ways of typing: romaji, kana input and
// an imported table. One fixed layout serves all three: ChartOf walks it and asks a callback for
// the spellings of each kana, and each public chart function supplies its own callback. The lines
// of rules put spellings from the same sources into translated sentences, so chart and text agree.
// A kana with nothing to show keeps its cell, with an empty list of spellings.
constexpr int kGap = -1;

// The grid of each section by table entry, in the order a Japanese primer teaches.
struct SectionPlan {
  // ChartOf hands this on as it stands, without calling Tr.
  const char* title;
  std::vector<std::vector<int>> rows;
};

// The list is built on the first call and then shared, so the returned reference stays valid. The
// marks must remain the last section, because ChartOf inserts the small kana just before the end.
const std::vector<SectionPlan>& Plans() {
  // clang-format off
  static const std::vector<SectionPlan> plans = {
      {TR_NOOP("KanaChart", "清音"),
       {{0, 1, 2, 3, 4},
        {5, 6, 7, 8, 9},
        {10, 11, 12, 13, 14},
        {15, 16, 17, 18, 19},
        {20, 21, 22, 23, 24},
        {25, 26, 27, 28, 29},
        {30, 31, 32, 33, 34},
        {35, kGap, 36, kGap, 37},
        {38, 39, 40, 41, 42},
        {43, kGap, kGap, kGap, 44},
        {45}}},
      {TR_NOOP("KanaChart", "濁音・半濁音"),
       {{46, 47, 48, 49, 50}, {51, 52, 53, 54, 55}, {56, 57, 58, 59, 60}, {61, 62, 63, 64, 65}, {66, 67, 68, 69, 70}}},
      {TR_NOOP("KanaChart", "拗音"),
       {{71, 72, 73},
        {77, 78, 79},
        {85, 86, 87},
        {93, 94, 95},
        {96, 97, 98},
        {109, 110, 111},
        {112, 113, 114},
        {74, 75, 76},
        {81, 82, 83},
        {89, 90, 91},
        {99, 100, 101},
        {102, 103, 104}}},
      {TR_NOOP("KanaChart", "外来語の音"), {{105, 106, kGap, 107, 108}, {115, 116, 117, 118, 119}, {80, 84, 88, 92}}},
      {TR_NOOP("KanaChart", "記号"), {{122, 121, 120}}},
  };
  // clang-format on
  return plans;
}

// Keeps the order of arrival and drops empty or repeated spellings, so whatever is added first
// stays first. With shi from the table, adding shi, si and ci leaves shi, si, ci.
void AddSpelling(std::vector<std::string>& spellings, std::string_view spelling) {
  if (spelling.empty()) return;
  if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) spellings.emplace_back(spelling);
}

// A kana of the chart: a table entry, or a small kana (entry -1) with the combined entry
// it ends (ゃ of きゃ, ぁ of ふぁ; -1 for っ).
struct ChartKana {
  // Only a view; CellOf copies the text into the cell.
  std::string_view hiragana;
  int entry;
  int endsEntry;
};
using SpellingsOf = std::function<std::vector<std::string>(const ChartKana&)>;

KanaChartCell CellOf(const ChartKana& kana, const SpellingsOf& spellingsOf) {
  return {std::string(kana.hiragana), HiraganaToKatakana(kana.hiragana), spellingsOf(kana)};
}

// The small kana and っ last: they are kana, typed on their own only now and then.
std::vector<KanaChartCell> SmallKana(const SpellingsOf& spellingsOf) {
  // The third number may be any combined entry that ends in the small kana: 71 is きゃ, whose ending
  // gives xya and lya for ゃ. Only the romaji chart reads the numbers; the other two go by the
  // hiragana.
  const ChartKana smalls[] = {{"ぁ", -1, 105}, {"ぃ", -1, 106}, {"ぇ", -1, 107}, {"ぉ", -1, 108},
                              {"ゃ", -1, 71},  {"ゅ", -1, 72},  {"ょ", -1, 73},  {"っ", -1, -1}};
  std::vector<KanaChartCell> cells;
  for (const ChartKana& small : smalls) cells.push_back(CellOf(small, spellingsOf));
  return cells;
}

std::vector<KanaChartSection> ChartOf(const SpellingsOf& spellingsOf) {
  std::vector<KanaChartSection> sections;
  for (const SectionPlan& plan : Plans()) {
    KanaChartSection section{plan.title, {}};
    for (const std::vector<int>& row : plan.rows) {
      std::vector<KanaChartCell> cells;
      for (const int entry : row) {
        // A gap becomes an empty cell so that later kana keep their column: in the row of や, ゆ
        // stays third and よ fifth.
        cells.push_back(entry == kGap ? KanaChartCell{} : CellOf({KanaOfEntry(entry), entry, -1}, spellingsOf));
      }
      section.rows.push_back(std::move(cells));
    }
    sections.push_back(std::move(section));
  }
  // The small kana go before the marks.
  sections.insert(sections.end() - 1, KanaChartSection{TR_NOOP("KanaChart", "小さいかな"), {SmallKana(spellingsOf)}});
  return sections;
}

// The full-width text of each half-width kana byte from 0xA1 on, as a key's legend shows it.
constexpr std::string_view kFullWidthKeys[] = {
    "。", "「", "」", "、", "・", "ヲ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ", "ョ", "ッ", "ー",
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ン", "゛", "゜"};
// 0xA1 to 0xDF are 63 bytes, one for each legend, so FullWidthKey can index by the distance from
// 0xA1.
static_assert(std::size(kFullWidthKeys) == 0xDF - 0xA1 + 1);

// The cast matters where char is signed, as these bytes would be negative there. Byte 0xB1 gives
// index 16, ア; a byte that is no kana gives an empty view.
std::string_view FullWidthKey(char byte) {
  return IsKanaByte(byte) ? kFullWidthKeys[static_cast<unsigned char>(byte) - 0xA1] : std::string_view();
}

// The keys of hiragana text in kana input, each by the legend of its key (the kana the
// key types without Shift) in brackets, so that カ then ゛ does not read as ガ, and Shift
// where it needs it, one after another.
std::string KanaKeysText(std::string_view hiragana, bool jisKeys) {
  std::string text;
  for (const char byte : KanaKeysOf(hiragana)) {
    const std::optional<KanaKeyPress> press = KanaKeyFor(byte, jisKeys);
    // A byte that no key of this layout types is left out, so the text can be empty.
    if (!press) continue;
    // Asks for the same key without Shift, since that kana names the key: ぁ is shown as Shift with
    // the key of ア. If the position has no such kana, the byte's own legend is used.
    const std::optional<char> legend = KanaByteAt(press->position, false, jisKeys);
    const std::string key = "［" + std::string(FullWidthKey(legend.value_or(byte))) + "］";
    if (!text.empty()) text += ' ';
    text += press->shift ? Fill(Tr("KanaChart", "Shift+%1"), {key}) : key;
  }
  return text;
}

// The key line an imported table shows for hiragana text: its shortest spelling, ties
// going the way of the romaji table's text. A lone っ, which the typing of an item drops
// at its end, is taken from the table itself.
std::string ShortestSpelling(std::string_view hiragana, const KeyRules& rules) {
  // This branch reads rules.imported directly, so the pointer must be set.
  if (hiragana == "っ") {
    ImportedKeyStates states;
    // The build can fail even for a finished table: if the rules type っか by doubling the k, the
    // table adds no rule of its own for っ. The first usual spelling, xtu, is then shown.
    if (BuildImportedKeyStates(*rules.imported, hiragana, states)) return states.ShortestFrom(0);
    return std::string(SmallTsuSpellings()[0]);
  }
  std::string codes, error;
  // A reading that cannot be encoded, or that would fill the whole field, yields an empty string,
  // which AddSpelling drops.
  if (!EncodeOwnReading(hiragana, codes, error) || codes.size() >= kReadingFieldSize) return {};
  WordEntry word{};
  // copy writes no terminating zero, so the length is stored separately on the next line.
  codes.copy(word.reading, codes.size());
  word.readingLength = static_cast<std::int32_t>(codes.size());
  word.ownCodes = 1;
  return ShownKeysOf(word, rules);
}

// The separator goes in once joined has text, which relies on the first spelling not being empty;
// AddSpelling sees to that. The result reads like xtu / ltu.
std::string Joined(const std::vector<std::string>& spellings) {
  std::string joined;
  for (const std::string& spelling : spellings) joined += (joined.empty() ? "" : " / ") + spelling;
  return joined;
}

}  // namespace

std::string HiraganaToKatakana(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    char32_t c = DecodeUtf8Char(text, at, length);
    // The two scripts lie in the same order 0x60 apart: か, U+304B, becomes カ, U+30AB. Characters
    // outside the range, such as ー, pass through unchanged.
    if (c >= U'ぁ' && c <= U'ゖ') c += U'ァ' - U'ぁ';
    AppendUtf8Char(out, c);
    at += length;
  }
  return out;
}

// The table's own text goes in first and so leads each cell; the input method's spellings follow
// only when flexibleRomaji is set. Small kana and っ have no table entry and show their spellings
// whatever the flag says. The marks show the table's text alone, as ImeSpellings has none for
// them.
std::vector<KanaChartSection> KanaChart(const KanaKeyTable& table, bool flexibleRomaji) {
  return ChartOf([&table, flexibleRomaji](const ChartKana& kana) {
    std::vector<std::string> spellings;
    if (kana.entry >= 0) {
      AddSpelling(spellings, table[kana.entry]);
      if (flexibleRomaji) {
        for (const std::string_view spelling : ImeSpellings(kana.entry)) AddSpelling(spellings, spelling);
      }
    } else if (kana.endsEntry >= 0) {
      for (const std::string_view spelling : SmallKanaSpellings(kana.endsEntry)) AddSpelling(spellings, spelling);
    } else {
      for (const std::string_view spelling : SmallTsuSpellings()) AddSpelling(spellings, spelling);
    }
    return spellings;
  });
}

std::vector<std::string> KanaChartRules(const KanaKeyTable& table, bool flexibleRomaji, NSpelling nSpelling) {
  std::vector<std::string> rules;
  std::vector<std::string> tsu;
  for (const std::string_view spelling : SmallTsuSpellings()) AddSpelling(tsu, spelling);
  rules.push_back(
      Fill(Tr("KanaChart", "っ：次のかなの子音を二回打ちます（きって → kitte、ざっし → zasshi）。っ だけなら %1。"),
           {Joined(tsu)}));
  // The examples below are built around this text rather than fixed, so they follow the table in
  // use.
  const std::string n = table[kEntryN];
  // With nn in the table, みんな becomes minnna: mi, nn, na.
  if (nSpelling == NSpelling::AlwaysTableEntry) {
    rules.push_back(Fill(Tr("KanaChart", "ん：いつでも %1 と打ちます（ほん → ho%1、みんな → mi%1na）。"), {n}));
  } else {
    // With nn, the example before a vowel becomes kinnen, while sanpo and hon need no filling in.
    rules.push_back(Fill(Tr("KanaChart",
                            "ん：母音（あいうえお）の前では %1、そのほか（子音の前と言葉の終わり）では n "
                            "一回です（きんえん → ki%1en、さんぽ → sanpo、ほん → hon）。"),
                         {n}));
  }
  if (flexibleRomaji) {
    std::vector<std::string> others;
    for (const std::string_view spelling : ImeSpellings(kEntryN)) {
      // The table's spelling was named in the line before. If it is nn, this leaves n' / xn; if
      // nothing is left, the line is omitted.
      if (spelling != n) AddSpelling(others, spelling);
    }
    if (!others.empty()) rules.push_back(Fill(Tr("KanaChart", "ん はほかに %1 でも打てます。"), {Joined(others)}));
  }
  rules.push_back(Fill(Tr("KanaChart", "ー：のばす音は %1 で打ちます（ケーキ → ke%1ki）。"), {table[122]}));
  return rules;
}

// Each cell holds at most one entry, the whole run of key presses for that kana.
std::vector<KanaChartSection> KanaInputChart(bool jisKeys) {
  return ChartOf([jisKeys](const ChartKana& kana) {
    std::vector<std::string> keys;
    AddSpelling(keys, KanaKeysText(kana.hiragana, jisKeys));
    return keys;
  });
}

std::vector<std::string> KanaInputChartRules(bool jisKeys) {
  // Takes hiragana only, which is why けーき is passed below where the sentence shows ケーキ.
  const auto keys = [jisKeys](std::string_view hiragana) { return KanaKeysText(hiragana, jisKeys); };
  std::vector<std::string> rules;
  rules.push_back(Fill(Tr("KanaChart",
                          "゛ と ゜：濁音と半濁音は、もとのかなのキーのあとに ゛ か ゜ のキーを打ちます（が → "
                          "%1、ぱ → %2）。"),
                       {keys("が"), keys("ぱ")}));
  rules.push_back(Fill(Tr("KanaChart",
                          "小さいかなと を は、Shift を押しながらキーを打ちます（ぁ → %1、ゃ → %2、っ → "
                          "%3、を → %4）。"),
                       {keys("ぁ"), keys("ゃ"), keys("っ"), keys("を")}));
  rules.push_back(Fill(Tr("KanaChart", "ん：いつでも %1 のキー一つです（ほん → %2）。"), {keys("ん"), keys("ほん")}));
  rules.push_back(
      Fill(Tr("KanaChart", "ー：のばす音は %1 のキーで打ちます（ケーキ → %2）。"), {keys("ー"), keys("けーき")}));
  if (!jisKeys) {
    rules.push_back(Tr(
        "KanaChart", "JIS 配列でないキーボードでは、ー と ろ は 1 の左のキーで打ちます（ろ は Shift を押しながら）。"));
  }
  return rules;
}

// The callback holds rules by reference, which is enough because ChartOf finishes with it before
// returning. rules.imported must be set, as the cell of っ reads it.
std::vector<KanaChartSection> ImportedTableChart(const KeyRules& rules) {
  return ChartOf([&rules](const ChartKana& kana) {
    std::vector<std::string> spellings;
    AddSpelling(spellings, ShortestSpelling(kana.hiragana, rules));
    return spellings;
  });
}

std::vector<std::string> ImportedTableChartRules(const KeyRules& rules) {
  // Words are spelled whole, not kana by kana, because the keys for っ and ん can depend on what
  // follows: a table may type きって by doubling the t, though っ alone needs other keys.
  const auto spell = [&rules](std::string_view hiragana) { return ShortestSpelling(hiragana, rules); };
  std::vector<std::string> lines;
  lines.push_back(Tr("KanaChart", "取り込んだローマ字表の、一番短い打ち方です。"));
  lines.push_back(
      Fill(Tr("KanaChart", "っ：%1（きって → %2、ざっし → %3）。"), {spell("っ"), spell("きって"), spell("ざっし")}));
  // Shows ん alone, at the end of a word and before a vowel, where its shortest spelling may
  // differ.
  lines.push_back(
      Fill(Tr("KanaChart", "ん：%1（かん → %2、きんえん → %3）。"), {spell("ん"), spell("かん"), spell("きんえん")}));
  lines.push_back(Fill(Tr("KanaChart", "ー：%1（ケーキ → %2）。"), {spell("ー"), spell("けーき")}));
  return lines;
}

}  // namespace vroomtap
