// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/profile_commands.h"

#include <QLocale>
#include <QWidget>

#include "core/display_language.h"
#include "core/settings_file.h"
#include "platform/modal_runner.h"
#include "session/translations.h"
#include "windows/practice_window.h"
#include "windows/profile_dialog.h"

namespace vroomtap {

namespace {

DisplayLanguage LanguageOfProfile(const ProfileFolders& profiles, const std::string& name) {
  SettingsFile settings((profiles.DirectoryOf(name) / kSettingsFile).string());
  (void)settings.Load();  // no settings: the system's language, as the session would
  return ResolveLanguage(settings.settings.language, QLocale().name().toStdString());
}

std::string ProfileOfSession(const ProfileFolders& profiles, const Session& session) {
  for (const std::string& name : profiles.names()) {
    if (profiles.DirectoryOf(name) == session.profileDirectory()) return name;
  }
  return profiles.firstName();
}

}  // namespace

std::optional<std::string> AskProfileAtStart(ProfileFolders& profiles) {
  if (!profiles.HasChoice()) return profiles.firstName();
  // No session speaks yet: the question is asked in the language of the one offered.
  ProgramTranslations translations;
  translations.Apply(LanguageOfProfile(profiles, profiles.lastChosen()));
  profiles.Reload();  // the first profile's name, when profiles.ini does not give it, as translated
  ProfileDialog question(profiles, ProfileDialog::Purpose::ChooseAtStart, profiles.lastChosen());
  if (RunModal(question) != QDialog::Accepted || question.selected().empty()) return std::nullopt;
  const std::string chosen = question.selected();
  (void)profiles.Choose(chosen);  // unkept, the same one is offered first next time
  return chosen;
}

void ManageProfiles(QWidget* window, Session& session) {
  ProfileFolders profiles;
  ProfileDialog dialog(profiles, ProfileDialog::Purpose::Manage, ProfileOfSession(profiles, session), window);
  if (RunModal(dialog) != QDialog::Accepted) return;
  const std::string chosen = dialog.selected();
  if (chosen.empty() || profiles.DirectoryOf(chosen) == session.profileDirectory()) return;
  (void)profiles.Choose(chosen);
  session.SetNextProfile(chosen);
  window->close();
}

int PlayProfiles(ProfileFolders& profiles, std::string profile, const Session::Options& options,
                 const PlayProfile& play) {
  for (;;) {
    std::optional<std::string> next;
    int code = 0;
    {
      Session::Options profileOptions = options;
      profileOptions.profileDirectory = profiles.DirectoryOf(profile);
      Session session(profileOptions);
      PracticeWindow form(session);
      code = play(session, form);
      next = session.nextProfile();
    }  // the window saves as it closes; the session's history is written as it goes
    profiles.Reload();
    if (!next || !profiles.Contains(*next)) return code;
    profile = *next;
  }
}

}  // namespace vroomtap
