// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ime_spellings.h"

#include <array>
#include <cstdint>

namespace vroomtap {

namespace {

// Answers how a kana unit may be spelled from fixed tables that hold one row per romaji table
// entry, 0 to 119. A lookup first checks the entry's range, then returns a view straight into the
// constant data, so nothing is copied and the caller frees nothing. A combined row names its parts
// by number: the row of its first kana, and one of the values below, which index kSmallSpellings
// and must therefore keep the same order as that list.
enum Small : std::uint8_t { kNone, kYa, kYu, kYo, kA, kI, kE, kO };

// The defaults describe a plain kana, so only combined rows fill in the last two fields. Entry 71,
// {"kya"}, 6, kYa, can be typed whole or as row 6 (ki) followed by xya or lya.
struct Row {
  // Filled from the front; the first empty slot ends the list for Filled.
  std::array<std::string_view, 3> whole;
  // Row numbers up to 119 fit in a signed char, which must also hold -1.
  signed char base = -1;  // the entry of the first kana of a combined entry
  // kNone selects the empty list, so a plain kana needs no special case in SmallKanaSpellings.
  Small small = kNone;
};

// clang-format off
constexpr std::array<std::string_view, 4> kSmallSpellings[] = {
    {},                                // none
    {"xya", "lya"},                    // ゃ
    {"xyu", "lyu"},                    // ゅ
    {"xyo", "lyo"},                    // ょ
    {"xa", "la"},                      // ぁ
    {"xi", "li", "xyi", "lyi"},        // ぃ
    {"xe", "le", "xye", "lye"},        // ぇ
    {"xo", "lo"},                      // ぉ
};
// clang-format on

constexpr std::array<std::string_view, 4> kSmallTsuKeys = {"xtu", "ltu", "xtsu", "ltsu"};

// Entries 0..119 in the order of the romaji table.
// clang-format off
constexpr Row kRows[] = {
    {{"a"}}, {{"i"}}, {{"u", "wu", "whu"}}, {{"e"}}, {{"o"}},
    {{"ka", "ca"}}, {{"ki"}}, {{"ku", "cu", "qu"}}, {{"ke"}}, {{"ko", "co"}},
    {{"sa"}}, {{"shi", "si", "ci"}}, {{"su"}}, {{"se", "ce"}}, {{"so"}},
    {{"ta"}}, {{"chi", "ti"}}, {{"tsu", "tu"}}, {{"te"}}, {{"to"}},
    {{"na"}}, {{"ni"}}, {{"nu"}}, {{"ne"}}, {{"no"}},
    {{"ha"}}, {{"hi"}}, {{"fu", "hu"}}, {{"he"}}, {{"ho"}},
    {{"ma"}}, {{"mi"}}, {{"mu"}}, {{"me"}}, {{"mo"}},
    {{"ya"}}, {{"yu"}}, {{"yo"}},
    {{"ra"}}, {{"ri"}}, {{"ru"}}, {{"re"}}, {{"ro"}},
    {{"wa"}}, {{"wo"}}, {{"nn", "n'", "xn"}},
    {{"ga"}}, {{"gi"}}, {{"gu"}}, {{"ge"}}, {{"go"}},
    {{"za"}}, {{"ji", "zi"}}, {{"zu"}}, {{"ze"}}, {{"zo"}},
    {{"da"}}, {{"di"}}, {{"du"}}, {{"de"}}, {{"do"}},
    {{"ba"}}, {{"bi"}}, {{"bu"}}, {{"be"}}, {{"bo"}},
    {{"pa"}}, {{"pi"}}, {{"pu"}}, {{"pe"}}, {{"po"}},
    {{"kya"}, 6, kYa}, {{"kyu"}, 6, kYu}, {{"kyo"}, 6, kYo},
    {{"gya"}, 47, kYa}, {{"gyu"}, 47, kYu}, {{"gyo"}, 47, kYo},
    {{"sha", "sya"}, 11, kYa}, {{"shu", "syu"}, 11, kYu}, {{"sho", "syo"}, 11, kYo},
    {{"she", "sye"}, 11, kE},
    {{"ja", "zya", "jya"}, 52, kYa}, {{"ju", "zyu", "jyu"}, 52, kYu},
    {{"jo", "zyo", "jyo"}, 52, kYo}, {{"je", "zye", "jye"}, 52, kE},
    {{"cha", "tya", "cya"}, 16, kYa}, {{"chu", "tyu", "cyu"}, 16, kYu},
    {{"cho", "tyo", "cyo"}, 16, kYo}, {{"che", "tye", "cye"}, 16, kE},
    {{"dya"}, 57, kYa}, {{"dyu"}, 57, kYu}, {{"dyo"}, 57, kYo}, {{"dye"}, 57, kE},
    {{"nya"}, 21, kYa}, {{"nyu"}, 21, kYu}, {{"nyo"}, 21, kYo},
    {{"hya"}, 26, kYa}, {{"hyu"}, 26, kYu}, {{"hyo"}, 26, kYo},
    {{"bya"}, 62, kYa}, {{"byu"}, 62, kYu}, {{"byo"}, 62, kYo},
    {{"pya"}, 67, kYa}, {{"pyu"}, 67, kYu}, {{"pyo"}, 67, kYo},
    {{"fa", "hwa"}, 27, kA}, {{"fi", "hwi"}, 27, kI}, {{"fe", "hwe"}, 27, kE},
    {{"fo", "hwo"}, 27, kO},
    {{"mya"}, 31, kYa}, {{"myu"}, 31, kYu}, {{"myo"}, 31, kYo},
    {{"rya"}, 39, kYa}, {{"ryu"}, 39, kYu}, {{"ryo"}, 39, kYo},
    {{"va"}, 117, kA}, {{"vi", "vyi"}, 117, kI}, {{"vu"}}, {{"ve", "vye"}, 117, kE},
    {{"vo"}, 117, kO},
};
// clang-format on
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
// The base numbers above are positions in this array, so a row added or moved shifts what they
// point to. This check notices a changed count, but not two rows swapped.
static_assert(kRowCount == 120);

// The leading non-empty spellings of a fixed-size list.
template <size_t N>
std::span<const std::string_view> Filled(const std::array<std::string_view, N>& list) {
  // n is tested before list[n] because a full list, such as the four spellings of ぃ, has no empty
  // slot to stop at.
  size_t n = 0;
  while (n < N && !list[n].empty()) ++n;
  // The span points into list itself, so the array passed in must outlive it; the callers here
  // pass only static constants.
  return {list.data(), n};
}

// clang-format off
constexpr ExtraUnit kExtraUnits[] = {
    {"でぃ", {"dhi"}},       {"でゅ", {"dhu"}},       {"てぃ", {"thi"}},       {"てゅ", {"thu"}},
    {"とぅ", {"twu"}},       {"どぅ", {"dwu"}},       {"うぃ", {"wi", "whi"}}, {"うぇ", {"we", "whe"}},
    {"うぉ", {"who"}},       {"いぇ", {"ye"}},        {"つぁ", {"tsa"}},       {"つぃ", {"tsi"}},
    {"つぇ", {"tse"}},       {"つぉ", {"tso"}},       {"くぁ", {"qa", "kwa"}}, {"くぃ", {"qi", "kwi"}},
    {"くぇ", {"qe", "kwe"}}, {"くぉ", {"qo", "kwo"}}, {"ぐぁ", {"gwa"}},       {"すぃ", {"swi"}},
    {"ずぃ", {"zwi"}},       {"ふゅ", {"fyu"}},       {"ゔゅ", {"vyu"}},       {"ゐ", {"wyi"}},
    {"ゑ", {"wye"}},         {"ぁ", {"xa", "la"}},    {"ぃ", {"xi", "li"}},    {"ぅ", {"xu", "lu"}},
    {"ぇ", {"xe", "le"}},    {"ぉ", {"xo", "lo"}},    {"ゃ", {"xya", "lya"}},  {"ゅ", {"xyu", "lyu"}},
    {"ょ", {"xyo", "lyo"}},  {"ゎ", {"xwa", "lwa"}},
};
// clang-format on
static_assert(sizeof kExtraUnits / sizeof kExtraUnits[0] == kExtraUnitCount);

}  // namespace

// The spellings arrays keep their empty slots here: でぃ comes with dhi and two empty views.
std::span<const ExtraUnit> ExtraUnits() { return kExtraUnits; }

std::span<const std::string_view> ImeSpellings(int entry) {
  // The punctuation entries 120 to 122 end here too, with an empty span.
  if (entry < 0 || entry >= kRowCount) return {};
  return Filled(kRows[entry].whole);
}

// Entry 81 (ja) gives 52, the row of ji. The result can be passed to ImeSpellings as it is, since
// -1 gives an empty list there.
int BaseEntryOf(int entry) {
  if (entry < 0 || entry >= kRowCount) return -1;
  return kRows[entry].base;
}

std::span<const std::string_view> SmallKanaSpellings(int entry) {
  if (entry < 0 || entry >= kRowCount) return {};
  // Two steps: entry 81 holds kYa, and kYa selects xya and lya.
  return Filled(kSmallSpellings[kRows[entry].small]);
}

std::span<const std::string_view> SmallTsuSpellings() { return Filled(kSmallTsuKeys); }

}  // namespace vroomtap
