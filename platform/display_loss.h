// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the X server goes (a logout, a crashed session), Qt's X11 plugin says so in a
// warning and calls exit(1) from inside the event loop. Nothing is saved then, and
// exit() tears the libraries down while the audio thread still plays through them: the
// program died of SIGSEGV or SIGABRT more often than not. Here the program hears of it
// first: on that warning, in the windows' thread, before Qt's exit, it ends as it ends on
// a logout signal, and then leaves at once, status 0, so no thread runs on into a library
// being torn down.

#include <functional>

namespace vroomtap {

// From now on, until StopEndingWhenTheDisplayGoes: ended is called (once, in the
// windows' thread) when the display connection has broken, and the process then exits.
// One at a time in a process.
void EndWhenTheDisplayGoes(std::function<void()> ended);
void StopEndingWhenTheDisplayGoes();

// Whether the program runs on X11 and its connection to the server has broken.
bool DisplayConnectionBroken();

}  // namespace vroomtap
