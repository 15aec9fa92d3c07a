// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vroomtap-words import: a text file made into an own-text set, as the program's window
// makes it, for scripts and texts too large to paste.

#include <ostream>
#include <string>
#include <vector>

namespace vroomtap::words {

// args: <text file> -o <set>.tsv [--roma FILE] [--dictionary DIR]. Writes the kept items,
// prints every marked item to out and a summary to err. Returns 0 when at least one item
// was written, 1 when none could be made or the files could not be read or written, 2
// for a wrong command line.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vroomtap::words
