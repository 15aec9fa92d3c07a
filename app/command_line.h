#pragma once
// What the program does with its command line before any window exists: --version and
// --help answer on stdout and need no display.

#include <cstdio>

namespace vroomtap {

enum class CommandLineAction { RunProgram, Exit, ExitWithError };

// Prints the version or the usage when asked to; unknown options are an error (told on
// err). Anything else, Qt's own options among them (-platform, -style …), is left to Qt.
CommandLineAction HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace vroomtap
