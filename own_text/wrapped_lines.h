// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files wrapped at a fixed width (manual pages, documentation rendered to text) cut
// words and sentences at their line ends; a reader reads on over them.

#include <string>
#include <string_view>

namespace vroomtap {

// text with the line ends of a wrapped paragraph taken out: where most long lines end at
// one width, a line of that width that does not end a sentence runs on into the next line,
// unless the next is blank or starts an item of a list (*, +, -, ・, •, 1.). Latin words
// either side keep a space between them. Text that is not wrapped comes back as it is.
std::string JoinWrappedLines(std::string_view text);

}  // namespace vroomtap
