#include "keyboard/key_layout.h"

#include "core/text_lookup.h"

namespace vroomtap {
namespace {

// A row's fingers, one digit a key: '0' the left little finger … '7' the right little.
constexpr Finger FingerOf(char digit) { return static_cast<Finger>(digit - '0'); }

struct RowText {
  std::string_view keys;
  std::string_view shifted;  // ' ' for none
  std::string_view fingers;
  double offset;             // where the row's first key starts
  double lastWidth = 1;      // ANSI's backslash key is half as wide again
};

struct LayoutText {
  std::span<const RowText> rows;
  std::span<const std::string_view> legends;  // a key each, row by row
  double spaceX;
};

// JIS. The number row starts one key in (the 半角/全角 key is not drawn); Tab, Caps Lock
// and the left Shift push the letter rows half, three quarters and one and a quarter keys
// further right. A finger moves straight up and down its column, so every row gives the
// same finger to the same column counted from its first key.
constexpr RowText kJisRows[] = {
    {"1234567890-^\\", "!\"#$%&'() =~|", "0123344567777", 0},
    {"qwertyuiop@[", "QWERTYUIOP`{", "012334456777", 0.5},
    {"asdfghjkl;:]", "ASDFGHJKL+*}", "012334456777", 0.75},
    {"zxcvbnm,./\\", "ZXCVBNM<>?_", "01233445677", 1.25},
};

// Letters show as capitals, as printed on the keys; the number row's backslash as ¥, and
// the ろ key's as the full-width reverse solidus, since Japanese faces draw the ASCII one
// as ¥ too.
constexpr std::string_view kJisLegends[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "¥",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "@", "[",
    "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", ":", "]",
    "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "＼",
};

// US (ANSI). The backquote key is drawn, so the box starts there; Tab (1.5), Caps Lock
// (1.75) and the left Shift (2.25) set where the letter rows start, and the backslash key
// above Enter is 1.5 keys wide. The left little finger takes the backquote beside its 1,
// the right little finger everything right of 0, P, ; and /.
constexpr RowText kUsRows[] = {
    {"`1234567890-=", "~!@#$%^&*()_+", "0012334456777", 0},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|", "0123344567777", 1.5, 1.5},
    {"asdfghjkl;'", "ASDFGHJKL:\"", "01233445677", 1.75},
    {"zxcvbnm,./", "ZXCVBNM<>?", "0123344567", 2.25},
};

constexpr std::string_view kUsLegends[] = {
    "`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "＼",
    "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'",
    "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/",
};

constexpr LayoutText kJisText{kJisRows, kJisLegends, 3.75};
constexpr LayoutText kUsText{kUsRows, kUsLegends, 4.75};

template <size_t N>
constexpr std::array<KeyCap, N> BuildLayout(const LayoutText& text) {
  std::array<KeyCap, N> keys{};
  size_t i = 0;
  for (size_t row = 0; row < text.rows.size(); ++row) {
    const RowText& r = text.rows[row];
    for (size_t column = 0; column < r.keys.size(); ++column, ++i) {
      KeyCap& k = keys[i];
      k.key = r.keys[column];
      k.shifted = r.shifted[column] == ' ' ? '\0' : r.shifted[column];
      k.legend = text.legends[i];
      k.x = r.offset + static_cast<double>(column);
      k.row = static_cast<double>(row);
      k.width = column + 1 == r.keys.size() ? r.lastWidth : 1;
      k.finger = FingerOf(r.fingers[column]);
      k.home = k.key == 'f' || k.key == 'j';
    }
  }
  // The space bar runs under C to M, centred on the gap between the hands.
  keys[i++] = KeyCap{' ', ' ', TR_NOOP("KeyLayout", "スペース"), text.spaceX, 4, 5, Finger::Thumb, false};
  // A row whose texts differ in length, or a count that does not match, stops the build.
  if (i != N || text.legends.size() + 1 != N) throw "the layout's texts do not match its key count";
  return keys;
}

constexpr auto kJis = BuildLayout<49>(kJisText);
constexpr auto kUs = BuildLayout<48>(kUsText);
static_assert(kJis.size() <= kMostLayoutKeys && kUs.size() <= kMostLayoutKeys);

template <size_t N>
constexpr std::array<signed char, 256> BuildIndex(const std::array<KeyCap, N>& layout) {
  std::array<signed char, 256> index{};
  for (auto& e : index) e = -1;
  for (size_t i = 0; i < N; ++i) {
    for (char c : {layout[i].key, layout[i].shifted}) {
      auto& slot = index[static_cast<unsigned char>(c)];
      if (c != '\0' && slot < 0) slot = static_cast<signed char>(i);
    }
  }
  return index;
}

constexpr auto kJisIndex = BuildIndex(kJis);
constexpr auto kUsIndex = BuildIndex(kUs);

}  // namespace

double LayoutWidth(KeyboardKind kind) { return kind == KeyboardKind::Us ? 15 : 13; }

std::span<const KeyCap> KeyboardLayout(KeyboardKind kind) {
  if (kind == KeyboardKind::Us) return kUs;
  return kJis;
}

int KeyIndexOf(char c, KeyboardKind kind) {
  return (kind == KeyboardKind::Us ? kUsIndex : kJisIndex)[static_cast<unsigned char>(c)];
}

}  // namespace vroomtap
