// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/key_layout.h"

#include "core/kana_keys.h"
#include "core/text_lookup.h"

namespace vroomtap {
namespace {

namespace kp = key_positions;

// A row's fingers, one digit a key: '0' the left little finger … '7' the right little.
constexpr Finger FingerOf(char digit) { return static_cast<Finger>(digit - '0'); }

// A row of a keyboard's shape: the keys' positions left to right, their fingers, where
// the row starts and how wide its last key is. Touch typing gives a finger by where a key
// is, so every layout on one shape shares them.
struct RowShape {
  KeyPosition first;         // a run of keys whose positions count on from first …
  int count;                 // … for count keys;
  KeyPosition leading = 0;   // a key before the run, or 0 (the key left of 1, ISO's left of Z)
  KeyPosition trailing = 0;  // a key after it, or 0 (¥, ろ, the backslash key)
  std::string_view fingers;
  double offset;         // where the row's first key starts
  double lastWidth = 1;  // ANSI's backslash key is half as wide again
};

struct Shape {
  RowShape rows[4];
  double spaceX;  // the space bar runs under C to M, centred on the gap between the hands
  double width;
};

// JIS. The number row starts one key in (the 半角/全角 key is not drawn); Tab, Caps Lock
// and the left Shift push the letter rows half, three quarters and one and a quarter keys
// further right. A finger moves straight up and down its column, so every row gives the
// same finger to the same column counted from its first key.
// clang-format off
constexpr Shape kJisShape{{
                              {kp::kNumberRowOne, 12, 0, kp::kYen, "0123344567777", 0},
                              {kp::kTopRowFirst, 12, 0, 0, "012334456777", 0.5},
                              {kp::kHomeRowFirst, 11, 0, kp::kBackslash, "012334456777", 0.75},
                              {kp::kBottomRowFirst, 10, 0, kp::kRo, "01233445677", 1.25},
                          },
                          3.75,
                          13};
// clang-format on

// ANSI. The key left of 1 is drawn, so the box starts there; Tab (1.5), Caps Lock (1.75)
// and the left Shift (2.25) set where the letter rows start, and the backslash key above
// Enter is 1.5 keys wide. The left little finger takes the key beside its 1, the right
// little finger everything right of 0, P, ; and /.
// clang-format off
constexpr Shape kAnsiShape{{
                               {kp::kNumberRowOne, 12, kp::kTilde, 0, "0012334456777", 0},
                               {kp::kTopRowFirst, 12, 0, kp::kBackslash, "0123344567777", 1.5, 1.5},
                               {kp::kHomeRowFirst, 11, 0, 0, "01233445677", 1.75},
                               {kp::kBottomRowFirst, 10, 0, 0, "0123344567", 2.25},
                           },
                           4.75,
                           15};
// clang-format on

// ISO: as ANSI, but the key over Enter is beside it at the end of the home row, and the
// left Shift is short for one more key left of Z, the left little finger's.
// clang-format off
constexpr Shape kIsoShape{{
                              {kp::kNumberRowOne, 12, kp::kTilde, 0, "0012334456777", 0},
                              {kp::kTopRowFirst, 12, 0, 0, "012334456777", 1.5},
                              {kp::kHomeRowFirst, 11, 0, kp::kBackslash, "012334456777", 1.75},
                              {kp::kBottomRowFirst, 10, kp::kIsoExtra, 0, "00123344567", 1.25},
                          },
                          4.75,
                          15};
// clang-format on

// A row of a layout: the byte each key types without and with Shift (' ' for a character
// no byte stands for: ß, é, a dead accent), and the legends, space-separated, as printed
// on the keys.
struct RowText {
  std::string_view keys;
  std::string_view shifted;
  std::string_view legends;
};

struct LayoutText {
  const Shape& shape;
  RowText rows[4];
};

// JIS legends: the number row's backslash as ¥, and the ろ key's as the full-width reverse
// solidus, since Japanese faces draw the ASCII one as ¥ too.
constexpr LayoutText kJisText{kJisShape,
                              {
                                  {"1234567890-^\\", "!\"#$%&'() =~|", "1 2 3 4 5 6 7 8 9 0 - ^ ¥"},
                                  {"qwertyuiop@[", "QWERTYUIOP`{", "Q W E R T Y U I O P @ ["},
                                  {"asdfghjkl;:]", "ASDFGHJKL+*}", "A S D F G H J K L ; : ]"},
                                  {"zxcvbnm,./\\", "ZXCVBNM<>?_", "Z X C V B N M , . / ＼"},
                              }};

constexpr LayoutText kUsText{kAnsiShape,
                             {
                                 {"`1234567890-=", "~!@#$%^&*()_+", "` 1 2 3 4 5 6 7 8 9 0 - ="},
                                 {"qwertyuiop[]\\", "QWERTYUIOP{}|", "Q W E R T Y U I O P [ ] ＼"},
                                 {"asdfghjkl;'", "ASDFGHJKL:\"", "A S D F G H J K L ; '"},
                                 {"zxcvbnm,./", "ZXCVBNM<>?", "Z X C V B N M , . /"},
                             }};

constexpr LayoutText kUkText{kIsoShape,
                             {
                                 {"`1234567890-=", " !\" $%^&*()_+", "` 1 2 3 4 5 6 7 8 9 0 - ="},
                                 {"qwertyuiop[]", "QWERTYUIOP{}", "Q W E R T Y U I O P [ ]"},
                                 {"asdfghjkl;'#", "ASDFGHJKL:@~", "A S D F G H J K L ; ' #"},
                                 {"\\zxcvbnm,./", "|ZXCVBNM<>?", "＼ Z X C V B N M , . /"},
                             }};

// QWERTZ: ^ and ´ are dead keys, typing nothing by themselves.
constexpr LayoutText kDeText{kIsoShape,
                             {
                                 {" 1234567890  ", " !\" $%&/()=? ", "^ 1 2 3 4 5 6 7 8 9 0 ß ´"},
                                 {"qwertzuiop +", "QWERTZUIOP *", "Q W E R T Z U I O P Ü +"},
                                 {"asdfghjkl  #", "ASDFGHJKL  '", "A S D F G H J K L Ö Ä #"},
                                 {"<yxcvbnm,.-", ">YXCVBNM;:_", "< Y X C V B N M , . -"},
                             }};

// AZERTY: the digits are the number row's shifted characters; ^ is a dead key.
constexpr LayoutText kFrText{kIsoShape,
                             {
                                 {" & \"'(- _  )=", "~1234567890 +", "² & é \" ' ( - è _ ç à ) ="},
                                 {"azertyuiop $", "AZERTYUIOP  ", "A Z E R T Y U I O P ^ $"},
                                 {"qsdfghjklm *", "QSDFGHJKLM% ", "Q S D F G H J K L M ù *"},
                                 {"<wxcvbn,;:!", ">WXCVBN?./ ", "< W X C V B N , ; : !"},
                             }};

constexpr LayoutText kDvorakText{kAnsiShape,
                                 {
                                     {"`1234567890[]", "~!@#$%^&*(){}", "` 1 2 3 4 5 6 7 8 9 0 [ ]"},
                                     {"',.pyfgcrl/=\\", "\"<>PYFGCRL?+|", "' , . P Y F G C R L / = ＼"},
                                     {"aoeuidhtns-", "AOEUIDHTNS_", "A O E U I D H T N S -"},
                                     {";qjkxbmwvz", ":QJKXBMWVZ", "; Q J K X B M W V Z"},
                                 }};

// The next space-separated legend from text at from; from moves past it.
constexpr std::string_view NextLegend(std::string_view text, size_t& from) {
  const size_t end = std::min(text.find(' ', from), text.size());
  const std::string_view legend = text.substr(from, end - from);
  from = end + 1;
  return legend;
}

constexpr char ByteOf(char c) { return c == ' ' ? '\0' : c; }

template <size_t N>
constexpr std::array<KeyCap, N> BuildLayout(const LayoutText& text) {
  std::array<KeyCap, N> keys{};
  size_t i = 0;
  for (size_t row = 0; row < 4; ++row) {
    const RowShape& shape = text.shape.rows[row];
    const RowText& r = text.rows[row];
    const size_t count = static_cast<size_t>(shape.count) + (shape.leading ? 1 : 0) + (shape.trailing ? 1 : 0);
    if (r.keys.size() != count || r.shifted.size() != count || shape.fingers.size() != count) {
      throw "a row's texts do not match its shape";
    }
    size_t legendFrom = 0;
    for (size_t column = 0; column < count; ++column, ++i) {
      KeyCap& k = keys[i];
      const size_t inRun = column - (shape.leading ? 1 : 0);
      k.position = shape.leading && column == 0            ? shape.leading
                   : shape.trailing && column + 1 == count ? shape.trailing
                                                           : shape.first + static_cast<KeyPosition>(inRun);
      k.key = ByteOf(r.keys[column]);
      k.shifted = ByteOf(r.shifted[column]);
      k.legend = NextLegend(r.legends, legendFrom);
      if (k.legend.empty()) throw "a key without a legend";
      k.x = shape.offset + static_cast<double>(column);
      k.row = static_cast<double>(row);
      k.width = column + 1 == count ? shape.lastWidth : 1;
      k.finger = FingerOf(shape.fingers[column]);
      // The keys the index fingers find by touch, wherever the layout puts F and J.
      k.home = k.position == kp::kHomeRowFirst + 3 || k.position == kp::kHomeRowFirst + 6;
    }
    if (legendFrom <= r.legends.size()) throw "a row has more legends than keys";
  }
  keys[i++] =
      KeyCap{' ', ' ', TR_NOOP("KeyLayout", "スペース"), text.shape.spaceX, 4, 5, Finger::Thumb, false, kp::kSpace};
  if (i != N) throw "the layout's rows do not fill its key count";
  return keys;
}

constexpr auto kJis = BuildLayout<49>(kJisText);
constexpr auto kUs = BuildLayout<48>(kUsText);
constexpr auto kUk = BuildLayout<49>(kUkText);
constexpr auto kDe = BuildLayout<49>(kDeText);
constexpr auto kFr = BuildLayout<49>(kFrText);
constexpr auto kDvorak = BuildLayout<48>(kDvorakText);

// By byte: a key that types it without Shift first, then one that types it with Shift,
// each time the first such key row by row.
template <size_t N>
constexpr std::array<signed char, 256> BuildIndex(const std::array<KeyCap, N>& layout) {
  std::array<signed char, 256> index{};
  for (auto& e : index) e = -1;
  for (const bool shifted : {false, true}) {
    for (size_t i = 0; i < N; ++i) {
      const char c = shifted ? layout[i].shifted : layout[i].key;
      auto& slot = index[static_cast<unsigned char>(c)];
      if (c != '\0' && slot < 0) slot = static_cast<signed char>(i);
    }
  }
  return index;
}

struct Layout {
  std::span<const KeyCap> keys;
  std::array<signed char, 256> byByte;
  double width;
};

template <size_t N>
constexpr Layout MakeLayout(const std::array<KeyCap, N>& keys, const LayoutText& text) {
  static_assert(N <= kMostLayoutKeys);
  return Layout{keys, BuildIndex(keys), text.shape.width};
}

// clang-format off
constexpr Layout kLayouts[] = {
    MakeLayout(kJis, kJisText), MakeLayout(kUs, kUsText), MakeLayout(kUk, kUkText),
    MakeLayout(kDe, kDeText),   MakeLayout(kFr, kFrText), MakeLayout(kDvorak, kDvorakText),
};
// clang-format on
static_assert(std::size(kLayouts) == std::size(kKeyboardKinds));

const Layout& LayoutOf(KeyboardKind kind) {
  const auto i = static_cast<size_t>(kind);
  return kLayouts[i < std::size(kLayouts) ? i : 0];
}

}  // namespace

double LayoutWidth(KeyboardKind kind) { return LayoutOf(kind).width; }

std::span<const KeyCap> KeyboardLayout(KeyboardKind kind) { return LayoutOf(kind).keys; }

int KeyIndexOf(char c, KeyboardKind kind) { return LayoutOf(kind).byByte[static_cast<unsigned char>(c)]; }

int KeyIndexToType(char c, KeyboardKind kind) {
  if (!IsKanaByte(c)) return KeyIndexOf(c, kind);
  const std::optional<KanaKeyPress> key = KanaKeyFor(c, kind == KeyboardKind::Jis);
  return key ? KeyIndexAt(key->position, kind) : -1;
}

int KeyIndexAt(KeyPosition position, KeyboardKind kind) {
  if (position == kUnknownKeyPosition) return -1;
  const auto keys = KeyboardLayout(kind);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].position == position) return static_cast<int>(i);
  }
  return -1;
}

int KeyIndexOf(const TypedKey& pressed, KeyboardKind kind) {
  const int at = KeyIndexAt(pressed.position, kind);
  if (at >= 0) return at;
  return pressed.foreign ? -1 : KeyIndexOf(pressed.byte, kind);
}

int ScoreAgainstKeymap(KeyboardKind kind, const KeymapLookup& typedAt) {
  int score = 0;
  for (const KeyCap& k : KeyboardLayout(kind)) {
    const auto [plain, shifted] = typedAt(k.position);
    for (const auto [ours, theirs] : {std::pair{k.key, plain}, std::pair{k.shifted, shifted}}) {
      if (ours == '\0' && theirs == '\0') continue;
      score += ours == theirs ? 1 : -1;
    }
  }
  return score;
}

// Whether the keymap types every letter where the layout has it: romaji is letters, and a
// layout with one letter elsewhere (Colemak against US) would light wrong keys.
bool LettersAgree(KeyboardKind kind, const KeymapLookup& typedAt) {
  for (const KeyCap& k : KeyboardLayout(kind)) {
    if (k.key >= 'a' && k.key <= 'z' && typedAt(k.position).first != k.key) return false;
  }
  return true;
}

std::optional<KeyboardKind> KeyboardKindOfKeymap(const KeymapLookup& typedAt) {
  std::optional<KeyboardKind> best;
  int bestScore = 0;
  for (KeyboardKind kind : kKeyboardKinds) {
    if (!LettersAgree(kind, typedAt)) continue;
    const int score = ScoreAgainstKeymap(kind, typedAt);
    if (score > bestScore) {
      best = kind;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace vroomtap
