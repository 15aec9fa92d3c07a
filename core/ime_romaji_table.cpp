// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ime_romaji_table.h"
namespace vroomtap {

namespace {

// Well-formed UTF-8 with no control character (a tab is a separator, not text).
bool IsText(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return false;
    const int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0 || (more == 1 && c < 0xC2)) return false;
    for (int k = 1; k <= more; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

ImeTableProblem ReadRule(std::string_view line, ImeRule& rule) {
  const std::vector<std::string_view> f = Fields(line);
  if (f.size() < 2) return ImeTableProblem::NoOutput;
  if (f.size() > 3) return ImeTableProblem::TooManyFields;
  if (f[0].empty()) return ImeTableProblem::EmptyInput;
  for (std::string_view s : f) {
    if (!IsText(s)) return ImeTableProblem::NotText;
  }
  rule = {std::string(f[0]), std::string(f[1]), f.size() == 3 ? std::string(f[2]) : std::string()};
  return ImeTableProblem::None;
}

// A rule always holds a tab, so a line of # and no tab can only be a note.
bool IsComment(std::string_view line) { return line.starts_with('#') && line.find('\t') == std::string_view::npos; }

}  // namespace

ImeTableRead ReadImeRomajiTable(std::string_view text) {
  ImeTableRead read;
  // A byte-order mark some editors put before UTF-8 text belongs to no rule.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || IsComment(line)) continue;
    ImeRule rule;
    if (const ImeTableProblem p = ReadRule(line, rule); p != ImeTableProblem::None) {
      return {{}, p, number};
    }
    read.rules.push_back(std::move(rule));
  }
  if (read.rules.empty()) read.problem = ImeTableProblem::Empty;
  return read;
}

}  // namespace vroomtap
