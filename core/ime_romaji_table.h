// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An input method's romaji table as its settings export it: one rule a line,
// input<TAB>output[<TAB>input left pending], in UTF-8 (tt<TAB>っ<TAB>t types っ and
// leaves t to begin the next kana).

#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

struct ImeRule {
  std::string input;
  std::string output;
  std::string pending;
  bool operator==(const ImeRule&) const = default;
};

enum class ImeTableProblem {
  None,
  NoOutput,       // no tab: a line of input alone
  EmptyInput,     // nothing before the first tab
  TooManyFields,  // more than three fields
  NotText,        // bytes that are no UTF-8 text, or control characters
  Empty,          // not one rule
};

struct ImeTableRead {
  std::vector<ImeRule> rules;
  ImeTableProblem problem = ImeTableProblem::None;
  int line = 0;  // the line (from 1) the problem is on; 0 for the whole table
  bool Ok() const { return problem == ImeTableProblem::None; }
};

// Blank lines are passed over, and so are comments (a line that starts with # and holds
// no tab; #<TAB>＃ is a rule); a line ending may be \n or \r\n.
ImeTableRead ReadImeRomajiTable(std::string_view text);

}  // namespace vroomtap
