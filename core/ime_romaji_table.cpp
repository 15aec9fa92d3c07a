// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ime_romaji_table.h"

#include <algorithm>
#include <limits>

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

bool BeginsLongerInput(std::span<const ImeRule> rules, const std::string& input) {
  return std::any_of(rules.begin(), rules.end(), [&input](const ImeRule& r) {
    return r.input.size() > input.size() && r.input.starts_with(input);
  });
}

}  // namespace

ImeTableRead ReadImeRomajiTable(std::string_view text) {
  ImeTableRead read;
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

// A state is how much of the kana is typed and the input left pending; the cheapest
// way to each is relaxed until nothing changes (the states are few: one kana unit's
// bytes times the pending texts of the table).
std::string ShortestImeSpelling(std::span<const ImeRule> rules, std::string_view kana) {
  struct State {
    size_t typed;
    std::string pending;
    std::string keys;
  };
  std::vector<State> states{{0, "", ""}};
  std::vector<bool> usable;
  for (const ImeRule& r : rules) usable.push_back(!BeginsLongerInput(rules, r.input));
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t s = 0; s < states.size(); ++s) {
      for (size_t i = 0; i < rules.size(); ++i) {
        const ImeRule& r = rules[i];
        const State from = states[s];
        if (!usable[i] || r.input.size() <= from.pending.size() || !r.input.starts_with(from.pending) ||
            !kana.substr(from.typed).starts_with(r.output)) {
          continue;
        }
        State to{from.typed + r.output.size(), r.pending, from.keys + r.input.substr(from.pending.size())};
        auto same = std::find_if(states.begin(), states.end(),
                                 [&to](const State& x) { return x.typed == to.typed && x.pending == to.pending; });
        if (same == states.end()) {
          states.push_back(std::move(to));
          changed = true;
        } else if (to.keys.size() < same->keys.size()) {
          same->keys = std::move(to.keys);
          changed = true;
        }
      }
    }
  }
  for (const State& s : states) {
    if (s.typed == kana.size() && s.pending.empty() && !s.keys.empty()) return s.keys;
  }
  return {};
}

std::vector<std::string_view> KanaTheTableCannotType(std::span<const ImeRule> rules,
                                                     std::span<const std::string_view> kana) {
  std::vector<std::string_view> missing;
  for (std::string_view k : kana) {
    if (ShortestImeSpelling(rules, k).empty()) missing.push_back(k);
  }
  return missing;
}

}  // namespace vroomtap
