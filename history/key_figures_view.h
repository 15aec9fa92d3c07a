// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the key window shows of the key totals of a period: the cells of its table, the
// order each column sorts by, and the two lines naming the slowest and the most missed
// keys.

#include <span>
#include <string>

#include "history/history_figures.h"

namespace vroomtap {

enum class KeyColumn { Key, Hits, Misses, MissRate, MeanTime };
inline constexpr int kKeyColumnCount = 5;

// "キー", "正打", "ミス", "ミス率（%）", "平均時間（ms）".
const char* KeyColumnTitle(KeyColumn column);

// What the cell shows: the key's name, whole counts, the miss rate to a tenth and the mean
// time to the millisecond; an untimed key's mean time is empty. The same whatever locale
// the program runs in.
std::string KeyCellText(const KeyTotal& total, KeyColumn column);

// What the column sorts by: the key's byte, or the number shown. An untimed key sorts
// below every timed one.
double KeyCellOrder(const KeyTotal& total, KeyColumn column);

// "遅いキー：k 412 ms　j 380 ms　…", the five slowest by mean time, or "遅いキー：なし".
std::string SlowestKeysLine(std::span<const KeyTotal> totals);
// "ミスの多いキー：k 12回（8.5%）　…", the five most missed, or "ミスの多いキー：なし".
std::string MostMissedKeysLine(std::span<const KeyTotal> totals);

}  // namespace vroomtap
