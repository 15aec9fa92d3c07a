// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play directory: where the program reads and writes its files (the word lists,
// roma.dat, rank.dat, the history and the help), by bare name in the working directory.

#include <filesystem>
#include <string>

namespace vroomtap {

// Whether dir holds the program's files: roma.dat or one of the word lists.
bool IsPlayDirectory(const std::filesystem::path& dir);

// The user's play directory: $XDG_DATA_HOME/vroomtap, else ~/.local/share/vroomtap; empty
// when neither variable is set.
std::filesystem::path UserPlayDirectory();

// Fills playDir (made if missing) from the shipped data in dataDir: the help afresh every
// time; each .dat file only while it is missing, since a list the user edited is theirs.
// False, with problem set to the reason, when the directory cannot be made.
bool PreparePlayDirectory(const std::filesystem::path& dataDir, const std::filesystem::path& playDir,
                          std::string& problem);

// Where the program plays: the working directory when it is a play directory (or always
// the user's play directory when the user's is asked for), else the user's play directory,
// prepared from the data shipped with the running program and made the working directory.
// Returns a sentence for the user when that cannot be done, else "".
std::string EnterPlayDirectory(bool userPlayDirectoryAsked);

}  // namespace vroomtap
