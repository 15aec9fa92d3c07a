// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/numerals.h"

#include <array>

namespace vroomtap {

namespace {

constexpr std::array<std::string_view, 10> kDigitReadings = {"ぜろ", "いち", "に",   "さん", "よん",
                                                             "ご",   "ろく", "なな", "はち", "きゅう"};

struct NumeralChar {
  std::string_view kanji;
  int digit;           // 0..9, or -1 for a unit
  std::uint64_t unit;  // 10, 100, ... for a unit
};

// clang-format off
constexpr std::array<NumeralChar, 16> kNumerals = {{
    {"〇", 0, 0}, {"零", 0, 0}, {"一", 1, 0}, {"二", 2, 0}, {"三", 3, 0}, {"四", 4, 0},
    {"五", 5, 0}, {"六", 6, 0}, {"七", 7, 0}, {"八", 8, 0}, {"九", 9, 0},
    {"十", -1, 10}, {"百", -1, 100}, {"千", -1, 1000}, {"万", -1, 10000}, {"億", -1, 100000000},
}};
// clang-format on
constexpr std::string_view kCho = "兆";
constexpr std::uint64_t kChoValue = 1000000000000ULL;
constexpr std::uint64_t kLimit = 10000000000000000ULL;  // 10^16: beyond 兆

// The numeral at the start of text: its entry, or nullptr; length gets its bytes.
const NumeralChar* NumeralAt(std::string_view text, size_t& length) {
  static constexpr NumeralChar cho{kCho, -1, kChoValue};
  for (const NumeralChar& n : kNumerals) {
    if (text.substr(0, n.kanji.size()) == n.kanji) {
      length = n.kanji.size();
      return &n;
    }
  }
  if (text.substr(0, kCho.size()) == kCho) {
    length = kCho.size();
    return &cho;
  }
  return nullptr;
}

// The last word of a number as said, which a counter may change: いち, ろく, はち,
// じゅう and ひゃく shorten to いっ, ろっ, はっ, じゅっ and ひゃっ before some counters.
enum class Ending { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Hundred, Thousand, Big, Zero };

Ending EndingOf(std::uint64_t value) {
  if (value == 0) return Ending::Zero;
  if (value % 10 != 0) return static_cast<Ending>(value % 10 - 1);
  if (value % 100 != 0) return Ending::Ten;
  if (value % 1000 != 0) return Ending::Hundred;
  if (value % 10000 != 0) return Ending::Thousand;
  return Ending::Big;
}

// The reading of value without its last word's sound change, and that word's length.
std::string GroupReading(std::uint64_t group, bool beforeUnit) {
  std::string out;
  const int thousands = static_cast<int>(group / 1000 % 10);
  const int hundreds = static_cast<int>(group / 100 % 10);
  const int tens = static_cast<int>(group / 10 % 10);
  const int ones = static_cast<int>(group % 10);
  if (thousands == 1) out += beforeUnit && group == 1000 ? "いっせん" : "せん";
  else if (thousands == 3) out += "さんぜん";
  else if (thousands == 8) out += "はっせん";
  else if (thousands > 0) out.append(kDigitReadings[thousands]).append("せん");
  if (hundreds == 1) out += "ひゃく";
  else if (hundreds == 3) out += "さんびゃく";
  else if (hundreds == 6) out += "ろっぴゃく";
  else if (hundreds == 8) out += "はっぴゃく";
  else if (hundreds > 0) out.append(kDigitReadings[hundreds]).append("ひゃく");
  if (tens == 1) out += "じゅう";
  else if (tens > 0) out.append(kDigitReadings[tens]).append("じゅう");
  if (ones > 0) out += kDigitReadings[ones];
  return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The number's reading with its last word shortened (ろく → ろっ); unchanged when it
// has no short form.
std::string Geminated(std::string reading) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kShort = {
      {{"いち", "いっ"}, {"ろく", "ろっ"}, {"はち", "はっ"}, {"じゅう", "じゅっ"}, {"ひゃく", "ひゃっ"}}};
  for (const auto& [full, shortForm] : kShort) {
    if (EndsWith(reading, full)) {
      reading.resize(reading.size() - full.size());
      return reading.append(shortForm);
    }
  }
  return reading;
}

// Counters whose first sound changes after a number.
enum class SoundClass {
  HaRow,    // 本: いっぽん さんぼん ろっぽん はっぽん じゅっぽん
  Clipped,  // 回: いっかい ろっかい はっかい じゅっかい ひゃっかい
  Plain,    // no change
};

struct Counter {
  std::string_view kanji;
  std::string_view plain;  // 本 ほん
  SoundClass soundClass;
  std::string_view shortened;  // after いっ ろっ はっ じゅっ ひゃっ: ぽん
  std::string_view afterN;     // after さん, せん, まん, なん: ぼん
  std::string_view afterFour;  // after よん: ほん
};

// clang-format off
constexpr std::array<Counter, 26> kCounters = {{
    {"本", "ほん", SoundClass::HaRow, "ぽん", "ぼん", "ほん"},
    {"杯", "はい", SoundClass::HaRow, "ぱい", "ばい", "はい"},
    {"匹", "ひき", SoundClass::HaRow, "ぴき", "びき", "ひき"},
    {"分", "ふん", SoundClass::HaRow, "ぷん", "ぷん", "ぷん"},
    {"泊", "はく", SoundClass::HaRow, "ぱく", "ぱく", "はく"},
    {"発", "はつ", SoundClass::HaRow, "ぱつ", "ぱつ", "はつ"},
    {"歩", "ほ", SoundClass::HaRow, "ぽ", "ぽ", "ほ"},
    {"品", "ひん", SoundClass::HaRow, "ぴん", "ぴん", "ひん"},
    {"票", "ひょう", SoundClass::HaRow, "ぴょう", "びょう", "ひょう"},
    {"回", "かい", SoundClass::Clipped, "かい", "かい", "かい"},
    {"階", "かい", SoundClass::Clipped, "かい", "がい", "かい"},
    {"個", "こ", SoundClass::Clipped, "こ", "こ", "こ"},
    {"冊", "さつ", SoundClass::Clipped, "さつ", "さつ", "さつ"},
    {"歳", "さい", SoundClass::Clipped, "さい", "さい", "さい"},
    {"才", "さい", SoundClass::Clipped, "さい", "さい", "さい"},
    {"週", "しゅう", SoundClass::Clipped, "しゅう", "しゅう", "しゅう"},
    {"通", "つう", SoundClass::Clipped, "つう", "つう", "つう"},
    {"頭", "とう", SoundClass::Clipped, "とう", "とう", "とう"},
    {"着", "ちゃく", SoundClass::Clipped, "ちゃく", "ちゃく", "ちゃく"},
    {"点", "てん", SoundClass::Clipped, "てん", "てん", "てん"},
    {"件", "けん", SoundClass::Clipped, "けん", "けん", "けん"},
    {"軒", "けん", SoundClass::Clipped, "けん", "げん", "けん"},
    {"足", "そく", SoundClass::Clipped, "そく", "ぞく", "そく"},
    {"曲", "きょく", SoundClass::Clipped, "きょく", "きょく", "きょく"},
    {"つ", "つ", SoundClass::Plain, "", "", ""},
    {"人", "にん", SoundClass::Plain, "", "", ""},
}};
// clang-format on

const Counter* FindCounter(std::string_view kanji) {
  for (const Counter& c : kCounters) {
    if (c.kanji == kanji) return &c;
  }
  return nullptr;
}

// Small numbers said with the old native words: 一つ ひとつ, 二人 ふたり, 三日 みっか.
std::optional<std::string_view> NativeReading(std::uint64_t value, std::string_view counter) {
  static constexpr std::array<std::string_view, 11> kThings = {
      "", "ひとつ", "ふたつ", "みっつ", "よっつ", "いつつ", "むっつ", "ななつ", "やっつ", "ここのつ", "とお"};
  static constexpr std::array<std::string_view, 11> kDays = {
      "", "いちにち", "ふつか", "みっか", "よっか", "いつか", "むいか", "なのか", "ようか", "ここのか", "とおか"};
  if (counter == "つ" && value >= 1 && value <= 10) return kThings[value];
  // 十分 is far more often じゅうぶん (enough) than ten minutes, which is written 10分.
  if (counter == "分" && value == 10) return "じゅうぶん";
  if (counter == "人" && value == 1) return "ひとり";
  if (counter == "人" && value == 2) return "ふたり";
  if (counter == "日") {
    if (value >= 1 && value <= 10) return kDays[value];
    if (value == 14) return "じゅうよっか";
    if (value == 20) return "はつか";
    if (value == 24) return "にじゅうよっか";
  }
  if (counter == "月" && value == 4) return "しがつ";
  if (counter == "月" && value == 7) return "しちがつ";
  if (counter == "月" && value == 9) return "くがつ";
  if (counter == "時" && value == 4) return "よじ";
  if (counter == "時" && value == 7) return "しちじ";
  if (counter == "時" && value == 9) return "くじ";
  if ((counter == "歳" || counter == "才") && value == 20) return "はたち";
  return std::nullopt;
}

}  // namespace

bool IsKanjiNumeral(std::string_view text) {
  if (text.empty()) return false;
  while (!text.empty()) {
    size_t length = 0;
    if (!NumeralAt(text, length)) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::optional<std::uint64_t> KanjiNumberValue(std::string_view kanji) {
  if (!IsKanjiNumeral(kanji)) return std::nullopt;
  bool hasUnit = false;
  for (std::string_view rest = kanji; !rest.empty();) {
    size_t length = 0;
    if (NumeralAt(rest, length)->digit < 0) hasUnit = true;
    rest.remove_prefix(length);
  }
  std::uint64_t total = 0;    // complete groups of 万, 億, 兆
  std::uint64_t group = 0;    // below 万
  std::uint64_t pending = 0;  // digits not yet given a unit
  bool pendingSet = false;
  for (std::string_view rest = kanji; !rest.empty();) {
    size_t length = 0;
    const NumeralChar& n = *NumeralAt(rest, length);
    rest.remove_prefix(length);
    if (n.digit >= 0) {
      // Digit by digit (二〇二四) where there are no units; otherwise one digit a unit.
      pending = hasUnit ? static_cast<std::uint64_t>(n.digit) : pending * 10 + n.digit;
      pendingSet = true;
      if (pending >= kLimit) return std::nullopt;
    } else if (n.unit < 10000) {
      group += (pendingSet ? pending : 1) * n.unit;
      pending = 0;
      pendingSet = false;
    } else {
      const std::uint64_t part = group + pending;
      if (part == 0 || part >= 10000 || total % (n.unit * 10000) != 0) return std::nullopt;
      total += (part)*n.unit;
      group = pending = 0;
      pendingSet = false;
    }
  }
  const std::uint64_t value = total + group + pending;
  if (value >= kLimit) return std::nullopt;
  return value;
}

std::string NumberReading(std::uint64_t value) {
  if (value == 0) return "ぜろ";
  std::string out;
  const std::uint64_t cho = value / kChoValue;
  const std::uint64_t oku = value / 100000000 % 10000;
  const std::uint64_t man = value / 10000 % 10000;
  const std::uint64_t rest = value % 10000;
  if (cho > 0) {
    std::string group = GroupReading(cho, true);
    // 一兆 いっちょう, 八兆 はっちょう, 十兆 じゅっちょう
    if (cho % 10 == 1 || cho % 10 == 8 || cho % 100 == 10) group = Geminated(group);
    out += group + "ちょう";
  }
  if (oku > 0) out += GroupReading(oku, true) + "おく";
  if (man > 0) out += GroupReading(man, true) + "まん";
  out += GroupReading(rest, false);
  return out;
}

std::string CountedReading(std::uint64_t value, std::string_view counter, std::string_view counterReading) {
  if (const auto native = NativeReading(value, counter)) return std::string(*native);
  std::string number = NumberReading(value);
  const Ending ending = EndingOf(value);
  if (counter == "人" && ending == Ending::Four) return number.substr(0, number.size() - 6) + "よにん";
  if ((counter == "年" || counter == "円" || counter == "時間") && ending == Ending::Four) {
    return number.substr(0, number.size() - 6) + "よ" + std::string(counterReading);
  }
  const Counter* c = FindCounter(counter);
  if (!c || c->soundClass == SoundClass::Plain) return number + std::string(c ? c->plain : counterReading);
  const bool shortens = ending == Ending::One || ending == Ending::Six || ending == Ending::Eight ||
                        ending == Ending::Ten || ending == Ending::Hundred;
  if (shortens) return Geminated(number) + std::string(c->shortened);
  if (ending == Ending::Three || ending == Ending::Thousand || ending == Ending::Big) {
    return number + std::string(EndsWith(number, "ん") ? c->afterN : c->plain);
  }
  if (ending == Ending::Four) return number + std::string(c->afterFour);
  return number + std::string(c->plain);
}

}  // namespace vroomtap
