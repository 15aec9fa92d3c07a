// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does with its command line before any window exists: --version and
// --help answer on stdout and need no display.

#include <cstdio>

namespace vroomtap {

enum class CommandLineAction { RunProgram, Exit, ExitWithError };

// Prints the version or the usage when asked to; unknown options are an error (told on
// err). Anything else, Qt's own options among them (-platform, -style …), is left to Qt.
CommandLineAction HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

// The option that has the program play in the user's play directory wherever it was
// started (the launcher's way), and whether the command line holds it.
inline constexpr const char* kUserPlayDirectoryOption = "--play-directory";
bool AsksForUserPlayDirectory(int argc, char** argv);

// Whether Qt's -platform option chooses the platform plugin on the command line.
bool NamesQtPlatform(int argc, char** argv);

}  // namespace vroomtap
