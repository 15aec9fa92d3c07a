// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/set_order.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/safe_file.h"
#include "core/text_lookup.h"
#include "own_text/text_set.h"

namespace vroomtap {

namespace {

// Turns a set's drawing order into two lines of text and back, and keeps them in a file whose path
// comes from the set's own. Saving and loading share these spellings, so changing one makes files
// already written read as the defaults.
constexpr std::string_view kInOrder = "order text", kAtRandom = "order random", kNext = "next ";

}  // namespace

std::string SetOrderPath(std::string_view name, const std::string& dir) {
  std::string path = TextSetPath(name, dir);
  path.replace(path.size() - 4, 4, ".order");  // TextSetPath ends in ".tsv"
  return path;
}

std::string FormatSetOrder(const SetOrder& order) {
  return std::string(order.inOrder ? kInOrder : kAtRandom) + "\n" + std::string(kNext) + std::to_string(order.next) +
         "\n";
}

SetOrder ParseSetOrder(std::string_view text) {
  SetOrder order;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end takes all that is left, so the loop still ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // "order random" needs no case of its own, since inOrder starts false.
    if (line == kInOrder) order.inOrder = true;
    if (line.starts_with(kNext)) {
      int next = 0;
      line.remove_prefix(kNext.size());
      const auto [end_, error] = std::from_chars(line.data(), line.data() + line.size(), next);
      // The whole rest of the line must be a number: "next 12x" stops at x and is ignored, as are
      // -1 and a value too large for int.
      if (error == std::errc() && end_ == line.data() + line.size() && next >= 0) order.next = next;
    }
  }
  return order;
}

SetOrder LoadSetOrder(std::string_view name, const std::string& dir) {
  std::ifstream in(SetOrderPath(name, dir), std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSetOrder(text.str());
}

bool SaveSetOrder(std::string_view name, const SetOrder& order, std::string& problem, const std::string& dir) {
  // Checked before the path is built, so a refused name writes nothing.
  if (!IsValidSetName(name, problem)) return false;
  const std::string path = SetOrderPath(name, dir);
  if (!WriteFileReplacing(path, FormatSetOrder(order))) {
    problem = Fill(Tr("OwnText", "%1 に書き込めません。"), {path});
    return false;
  }
  return true;
}

// Items count from 0, so next 5 of 5 items gives 0.
int FirstItemInOrder(const SetOrder& order, int count) { return order.next < count ? order.next : 0; }

}  // namespace vroomtap
