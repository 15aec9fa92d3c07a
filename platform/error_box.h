// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard error box, and the stand-in a test puts in its place.

#include <functional>

#include <QString>

#include "platform/stand_in_guard.h"

namespace vroomtap {

// Shows message in the standard error box: a critical message box titled with the
// application's display name, through RunModal. A reporter put in place by a test
// receives the message instead.
void ShowErrorBox(const QString& message);

using ErrorReporter = std::function<void(const QString&)>;

using ErrorReporterGuard = StandInGuard<ErrorReporter>;

ErrorReporterGuard SetErrorReporter(ErrorReporter reporter);

}  // namespace vroomtap
