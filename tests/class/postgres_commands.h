// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class tests' way to the server with_postgres.sh started: its settings from the
// environment, and commands run through the shell with their output as text.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vroomtap::testing {

inline std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command's output, its last line ends taken off.
inline std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// One value, as the administrator sees it.
inline std::string AdminQuery(const std::string& sql) {
  return RunCommand("psql -XAtq " + ShellQuoted(Env("VROOMTAP_PG_ADMIN")) + " -c " + ShellQuoted(sql) + " 2>&1");
}

}  // namespace vroomtap::testing
