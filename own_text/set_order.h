// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a set's items are drawn, kept beside it as texts/<name>.order: at random (as when
// there is no such file), or in the order of the text, going on at the item the last run
// stopped at. A small file of its own, so the set file stays as any editor and any
// reader of sets knows it.

#include <string>
#include <string_view>

namespace vroomtap {

struct SetOrder {
  bool inOrder = false;
  int next = 0;  // the item (from 0) the next run in order starts at
  bool operator==(const SetOrder&) const = default;
};

std::string SetOrderPath(std::string_view name, const std::string& dir = "");

// "order text" or "order random", then "next <n>"; what does not read stays as in SetOrder{}.
std::string FormatSetOrder(const SetOrder& order);
SetOrder ParseSetOrder(std::string_view text);

SetOrder LoadSetOrder(std::string_view name, const std::string& dir = "");
bool SaveSetOrder(std::string_view name, const SetOrder& order, std::string& problem, const std::string& dir = "");

// The item a run in order starts at in a set of count items: next, or the first once the
// set has become shorter than that.
int FirstItemInOrder(const SetOrder& order, int count);

}  // namespace vroomtap
