// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the files the program ships with are found: share/vroomtap under the prefix the
// running program was installed into, so a package (/usr/bin → /usr/share/vroomtap), an
// install into ~/.local (~/.local/bin → ~/.local/share/vroomtap) and a build tree (its top
// holds the program and share/vroomtap; the tools and tests lie a folder or two below)
// all find their own copy, wherever the tree was put.

#include <filesystem>
#include <string_view>

namespace vroomtap {

// The directory that holds the running program (read from /proc/self/exe); empty when the
// system cannot tell.
std::filesystem::path RunningProgramDirectory();

// The shipped data directory for a program in programDir: the first share/vroomtap in
// programDir or one of its three parents that holds name. Empty when none does.
std::filesystem::path FindInstalledData(const std::filesystem::path& programDir, std::string_view name);

}  // namespace vroomtap
