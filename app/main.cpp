// SPDX-License-Identifier: GPL-3.0-or-later
// Vroomtap: the session (what the whole program shares) and the practice window are
// made here; every other window is opened from the practice window when needed.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "app/command_line.h"
#include "core/profile_folders.h"
#include "platform/application.h"
#include "platform/bitmap_resources.h"
#include "platform/error_box.h"
#include "platform/help_viewer.h"
#include "platform/platform_plugin_check.h"
#include "platform/program_version.h"
#include "session/play_directory.h"
#include "session/play_directory_claim.h"
#include "session/session.h"
#include "platform/startup_probe.h"
#include "session/termination_signals.h"
#include "platform/tick_log.h"
#include "windows/practice_window.h"
#include "windows/profile_commands.h"

namespace {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : vroomtap::kWindowIconSizes) {
    icon.addPixmap(
        QPixmap::fromImage(vroomtap::LoadBitmapResource(QStringLiteral("icon/vroomtap%1.png").arg(size), 1)));
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  switch (vroomtap::HandleCommandLine(argc, argv, stdout, stderr)) {
    case vroomtap::CommandLineAction::Exit: return EXIT_SUCCESS;
    case vroomtap::CommandLineAction::ExitWithError: return EXIT_FAILURE;
    case vroomtap::CommandLineAction::RunProgram: break;
  }
  // Told plainly, with the package to install, instead of Qt's abort.
  if (const std::string package = vroomtap::MissingPlatformPackage(vroomtap::CurrentDisplayEnvironment());
      !package.empty() && !vroomtap::NamesQtPlatform(argc, argv)) {
    std::fputs(vroomtap::MissingPlatformPackageMessage(package).c_str(), stderr);
    return EXIT_FAILURE;
  }
  if (vroomtap::TickLogOn()) vroomtap::LogTick("start");
  vroomtap::VroomtapApplication app(argc, argv);
  vroomtap::InstallStartupProbe(app);
  // The application's title. Set as its name, not as a display name, which Qt would
  // append to every window caption.
  QCoreApplication::setApplicationName(QString::fromLatin1(vroomtap::kProgramName));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vroomtap.Vroomtap"));
  app.setProperty("helpFile", QString::fromLatin1(vroomtap::kHelpFile));
  app.setWindowIcon(ProgramIcon());
  // Started from a terminal or a menu elsewhere: the files are read and written in the
  // play directory, never in whatever directory that was.
  if (const std::string problem = vroomtap::EnterPlayDirectory(vroomtap::AsksForUserPlayDirectory(argc, argv));
      !problem.empty()) {
    vroomtap::ShowErrorBox(QString::fromStdString(problem));
    return EXIT_FAILURE;
  }

  // A copy already on this play directory comes to the front instead; this one reads nothing.
  // One lock for the whole directory, whichever profile each copy would open: profiles.ini
  // and the folders a copy makes, renames and removes are shared.
  const vroomtap::PlayDirectoryClaim claim;
  if (!claim.taken()) return EXIT_SUCCESS;

  try {
    // With more than one profile the user says whose files to open.
    vroomtap::ProfileFolders profiles;
    const std::optional<std::string> profile = vroomtap::AskProfileAtStart(profiles);
    if (!profile) return EXIT_SUCCESS;
    // A switch of profile closes the window, which leaves the event loop as any close does,
    // and the next profile's session and window start as the program did.
    const auto playProfile = [&app](vroomtap::Session& session, vroomtap::PracticeWindow& form) {
      // Nobody may be there to answer a question about a file that cannot be saved.
      const vroomtap::TerminationSignals endOnSignal([&] {
        session.EndWithoutAsking();
        form.close();
      });
      // Closed, or ended by a signal, while the mode choice was up: the window saves as it goes.
      if (!form.askPlayMode() || endOnSignal.received()) {
        session.EndWithoutAsking();
        return EXIT_SUCCESS;
      }
      if (form.shownAtStart()) form.show();
      const int code = app.exec();
      if (endOnSignal.received()) session.EndWithoutAsking();
      return code;
    };
    return vroomtap::PlayProfiles(profiles, *profile, {}, playProfile);
  } catch (const std::exception& error) {
    vroomtap::ShowErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    vroomtap::ShowErrorBox(QCoreApplication::translate("Application", "不明なエラーが発生しました。"));
  }
  return EXIT_FAILURE;
}
