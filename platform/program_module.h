// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own modules: parts it loads the first time they are used rather than at
// start, so that a library only they need (Qt Multimedia, Qt Charts) costs no start-up
// time and no memory until then. A module is looked for where the program is installed
// (libexec/vroomtap beside its bin/), then in the build tree it was built in.

#include <QFunctionPointer>
#include <QString>

namespace vroomtap {

// The function entry of the module (a bare name: "vroomtap-sound" for
// libvroomtap-sound.so), loaded once and kept for the rest of the run; null with problem
// set (the loader's reason) when the module or its entry cannot be found.
QFunctionPointer ResolveProgramModule(const char* module, const char* entry, QString& problem);

}  // namespace vroomtap
