// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/key_figures_view.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// Fixed notation with the given decimals, never a locale's comma.
std::string Fixed(double value, int decimals) {
  // to_chars writes no terminator, so the string is built from the end it returns. A value too
  // long for the buffer gives empty text.
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(text, end) : std::string();
}

// heading: a pattern whose %1 takes the list of keys.
std::string KeyList(const char* heading, const std::vector<KeyTotal>& keys, std::string (*figure)(const KeyTotal&)) {
  // With no keys the heading still appears, with a word for "none" in place of the list.
  if (keys.empty()) return Fill(heading, {Tr("KeyFiguresView", "なし")});
  std::string list;
  for (size_t n = 0; n < keys.size(); ++n) {
    if (n > 0) list += "　";
    list += KeyName(keys[n].key) + " " + figure(keys[n]);
  }
  return Fill(heading, {list});
}

}  // namespace

const char* KeyColumnTitle(KeyColumn column) {
  switch (column) {
    case KeyColumn::Key: return Tr("KeyFiguresView", "キー");
    case KeyColumn::Hits: return Tr("KeyFiguresView", "正打");
    case KeyColumn::Misses: return Tr("KeyFiguresView", "ミス");
    case KeyColumn::MissRate: return Tr("KeyFiguresView", "ミス率（%）");
    case KeyColumn::MeanTime: break;
  }
  return Tr("KeyFiguresView", "平均時間（ms）");
}

// The rate is printed as it stands, already a percentage: 3.42 becomes "3.4". A key without a mean
// time gets an empty cell, not a zero.
std::string KeyCellText(const KeyTotal& total, KeyColumn column) {
  switch (column) {
    case KeyColumn::Key: return KeyName(total.key);
    case KeyColumn::Hits: return std::to_string(total.hits);
    case KeyColumn::Misses: return std::to_string(total.misses);
    case KeyColumn::MissRate: return Fixed(total.missRate, 1);
    case KeyColumn::MeanTime: break;
  }
  return total.meanMs ? Fixed(*total.meanMs, 0) : std::string();
}

// Sorting uses the unrounded numbers, so two rows showing the same text can still have a definite
// order.
double KeyCellOrder(const KeyTotal& total, KeyColumn column) {
  switch (column) {
    // Through unsigned char, byte 0xE3 orders as 227; where char is signed it would be -29 and
    // come before ASCII.
    case KeyColumn::Key: return static_cast<unsigned char>(total.key);
    case KeyColumn::Hits: return static_cast<double>(total.hits);
    case KeyColumn::Misses: return static_cast<double>(total.misses);
    case KeyColumn::MissRate: return total.missRate;
    case KeyColumn::MeanTime: break;
  }
  // Keys without a mean time sort below those with one, as -1 is less than any real duration.
  return total.meanMs.value_or(-1);
}

std::string SlowestKeysLine(std::span<const KeyTotal> totals) {
  // The lambda reads meanMs unchecked, so it relies on SlowestKeys returning only keys that have a
  // mean time.
  return KeyList(Tr("KeyFiguresView", "遅いキー：%1"), SlowestKeys(totals),
                 [](const KeyTotal& t) { return Fixed(*t.meanMs, 0) + " ms"; });
}

std::string MostMissedKeysLine(std::span<const KeyTotal> totals) {
  return KeyList(Tr("KeyFiguresView", "ミスの多いキー：%1"), MostMissedKeys(totals), [](const KeyTotal& t) {
    // Filled once per key before KeyList puts the joined list into the heading: 12 misses at 3.42
    // give "12回（3.4%）".
    return Fill(Tr("KeyFiguresView", "%1回（%2%）"), {std::to_string(t.misses), Fixed(t.missRate, 1)});
  });
}

}  // namespace vroomtap
