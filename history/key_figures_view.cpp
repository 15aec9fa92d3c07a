#include "history/key_figures_view.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace vroomtap {

namespace {

// Fixed notation with the given decimals, never a locale's comma.
std::string Fixed(double value, int decimals) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(text, end) : std::string();
}

std::string KeyList(const char* heading, const std::vector<KeyTotal>& keys, std::string (*figure)(const KeyTotal&)) {
  std::string line = heading;
  if (keys.empty()) return line + "なし";
  for (size_t n = 0; n < keys.size(); ++n) {
    if (n > 0) line += "　";
    line += KeyName(keys[n].key) + " " + figure(keys[n]);
  }
  return line;
}

}  // namespace

const char* KeyColumnTitle(KeyColumn column) {
  switch (column) {
    case KeyColumn::Key: return "キー";
    case KeyColumn::Hits: return "正打";
    case KeyColumn::Misses: return "ミス";
    case KeyColumn::MissRate: return "ミス率（%）";
    case KeyColumn::MeanTime: break;
  }
  return "平均時間（ms）";
}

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

double KeyCellOrder(const KeyTotal& total, KeyColumn column) {
  switch (column) {
    case KeyColumn::Key: return static_cast<unsigned char>(total.key);
    case KeyColumn::Hits: return static_cast<double>(total.hits);
    case KeyColumn::Misses: return static_cast<double>(total.misses);
    case KeyColumn::MissRate: return total.missRate;
    case KeyColumn::MeanTime: break;
  }
  return total.meanMs.value_or(-1);
}

std::string SlowestKeysLine(std::span<const KeyTotal> totals) {
  return KeyList("遅いキー：", SlowestKeys(totals),
                 [](const KeyTotal& t) { return Fixed(*t.meanMs, 0) + " ms"; });
}

std::string MostMissedKeysLine(std::span<const KeyTotal> totals) {
  return KeyList("ミスの多いキー：", MostMissedKeys(totals), [](const KeyTotal& t) {
    return std::to_string(t.misses) + "回（" + Fixed(t.missRate, 1) + "%）";
  });
}

}  // namespace vroomtap
