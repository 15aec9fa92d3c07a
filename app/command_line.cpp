// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstring>

#include "platform/program_version.h"

namespace vroomtap {

namespace {

// Scans the raw arguments before the Qt application exists, so it uses plain C strings and stdio.
// One scan answers or rejects options and returns an action for main to act on; two further scans
// each look for a single option. They share no state and leave argv unchanged, so main can call
// them in any order.
constexpr const char* kUsage =
    "Usage: vroomtap [--play-directory | --version | --help]\n"
    "\n"
    "Vroomtap: practise Japanese touch typing in romaji. A patrol car chases a fleeing\n"
    "car down a scrolling road, faster the better you type.\n"
    "\n"
    "The program reads and writes its files (word lists, roma.dat, rank.dat,\n"
    "history.db) in the working directory when it holds them; otherwise, and always\n"
    "with --play-directory (as the vroomtap-play launcher starts it), in\n"
    "${XDG_DATA_HOME:-~/.local/share}/vroomtap, given the shipped data there first.\n"
    "Every user after the first (Options -> Users) keeps those files but the word\n"
    "lists in profiles/<name>/ there.\n"
    "\n"
    "  --play-directory  play in that directory wherever started\n"
    "  --version         print the version and exit\n"
    "  --help            print this help and exit\n";

}  // namespace

// The first argument that decides ends the scan: "--version --foo" prints the version and
// succeeds, while "--foo --version" fails.
CommandLineAction HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--version") == 0) {
      std::fprintf(out, "vroomtap %s\n", kProgramVersion);
      return CommandLineAction::Exit;
    }
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(kUsage, out);
      return CommandLineAction::Exit;
    }
    // Must come before the "--" test, which would otherwise reject this option as unknown.
    if (std::strcmp(arg, kUserPlayDirectoryOption) == 0) continue;
    // Only two dashes count, so "-platform" and its value pass, but "--platform" is an error.
    if (std::strncmp(arg, "--", 2) == 0) {
      std::fprintf(err, "vroomtap: unknown option %s\n(vroomtap --help tells the options)\n", arg);
      return CommandLineAction::ExitWithError;
    }
  }
  return CommandLineAction::RunProgram;
}

bool NamesQtPlatform(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Matches even when no value follows.
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  return false;
}

bool AsksForUserPlayDirectory(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], kUserPlayDirectoryOption) == 0) return true;
  }
  return false;
}

}  // namespace vroomtap
