#include "keyboard/key_layout.h"

namespace vroomtap {
namespace {

// Every row uses the same finger for the same column counted from its first key: the
// rows are staggered, but a finger moves straight up and down its column.
constexpr Finger kColumnFinger[] = {
    Finger::LeftLittle,  Finger::LeftRing,    Finger::LeftMiddle,  Finger::LeftIndex,  Finger::LeftIndex,
    Finger::RightIndex,  Finger::RightIndex,  Finger::RightMiddle, Finger::RightRing,  Finger::RightLittle,
    Finger::RightLittle, Finger::RightLittle, Finger::RightLittle,
};

struct RowText {
  std::string_view keys;
  std::string_view shifted;  // ' ' for none
  double offset;             // how far the row starts right of the number row
};

// The number row starts one key in (the 半角/全角 key is not drawn); Tab, Caps Lock and
// the left Shift of a JIS keyboard push the letter rows half, three quarters and one and
// a quarter keys further right.
constexpr RowText kRows[] = {
    {"1234567890-^\\", "!\"#$%&'() =~|", 0},
    {"qwertyuiop@[", "QWERTYUIOP`{", 0.5},
    {"asdfghjkl;:]", "ASDFGHJKL+*}", 0.75},
    {"zxcvbnm,./\\", "ZXCVBNM<>?_", 1.25},
};

// Letters show as capitals, as printed on the keys; the number row's backslash as ¥, and
// the ろ key's as the full-width reverse solidus, since Japanese faces draw the ASCII one
// as ¥ too.
constexpr std::string_view kLegends[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "¥",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "@", "[",
    "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", ":", "]",
    "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "＼",
};

constexpr std::array<KeyCap, kLayoutKeyCount> BuildLayout() {
  std::array<KeyCap, kLayoutKeyCount> keys{};
  int i = 0;
  for (int row = 0; row < 4; ++row) {
    const RowText& text = kRows[row];
    for (int column = 0; column < static_cast<int>(text.keys.size()); ++column, ++i) {
      KeyCap& k = keys[i];
      k.key = text.keys[column];
      k.shifted = text.shifted[column] == ' ' ? '\0' : text.shifted[column];
      k.legend = kLegends[i];
      k.x = text.offset + column;
      k.row = row;
      k.finger = kColumnFinger[column];
      k.home = k.key == 'f' || k.key == 'j';
    }
  }
  // The space bar runs under C to M, centred on the gap between the hands.
  keys[i] = KeyCap{' ', ' ', "スペース", 3.75, 4, 5, Finger::Thumb, false};
  return keys;
}

constexpr std::array<KeyCap, kLayoutKeyCount> kLayout = BuildLayout();

constexpr std::array<signed char, 256> BuildIndex() {
  std::array<signed char, 256> index{};
  for (auto& e : index) e = -1;
  for (int i = 0; i < kLayoutKeyCount; ++i) {
    for (char c : {kLayout[i].key, kLayout[i].shifted}) {
      auto& slot = index[static_cast<unsigned char>(c)];
      if (c != '\0' && slot < 0) slot = static_cast<signed char>(i);
    }
  }
  return index;
}

constexpr std::array<signed char, 256> kIndex = BuildIndex();

}  // namespace

std::span<const KeyCap> KeyboardLayout() { return kLayout; }

int KeyIndexOf(char c) { return kIndex[static_cast<unsigned char>(c)]; }

}  // namespace vroomtap
