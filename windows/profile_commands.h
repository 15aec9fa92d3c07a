// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's profiles (core/profile_folders.h) for the windows: the choice at start,
// 設定 → ユーザー…, and playing one profile after another as the user switches, each
// with a session and a practice window of its own.

#include <functional>
#include <optional>
#include <string>

#include "core/profile_folders.h"
#include "session/session.h"

class QWidget;

namespace vroomtap {

class PracticeWindow;

// The profile to start with: the only one, or the one the user chooses (the last chosen
// offered first, the question in that profile's language); nullopt when the user closed
// the question. The choice is kept as the last chosen.
std::optional<std::string> AskProfileAtStart(ProfileFolders& profiles);

// 設定 → ユーザー… over window, in the working directory's profiles. A switch keeps the
// profile chosen as the session's next one and closes window, which saves as a close does.
void ManageProfiles(QWidget* window, Session& session);

// Plays profile, then each profile the user switches to, until a window closes without a
// switch: every time a session on the profile's directory (options as given otherwise)
// and a practice window on it, handed to play, which returns the program's exit code.
// Both go, the history written, before the next profile's are made.
using PlayProfile = std::function<int(Session&, PracticeWindow&)>;
int PlayProfiles(ProfileFolders& profiles, std::string profile, const Session::Options& options,
                 const PlayProfile& play);

}  // namespace vroomtap
