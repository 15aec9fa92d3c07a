// Vroomtap: the practice window is the only window made here; every other window is
// opened from it when needed.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "app/command_line.h"
#include "core/romaji_table.h"
#include "core/safe_file.h"
#include "core/settings_file.h"
#include "platform/application.h"
#include "platform/bitmap_resources.h"
#include "platform/error_box.h"
#include "platform/startup_probe.h"
#include "platform/termination_signals.h"
#include "platform/tick_log.h"
#include "records/record_table.h"
#include "windows/practice_window.h"

namespace {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : vroomtap::kWindowIconSizes) {
    icon.addPixmap(QPixmap::fromImage(
        vroomtap::LoadBitmapResource(QStringLiteral("icon/vroomtap%1.png").arg(size), 1)));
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
  if (vroomtap::TickLogOn()) vroomtap::LogTick("start");
  vroomtap::VroomtapApplication app(argc, argv);
  vroomtap::InstallStartupProbe(app);
  // The application's title. Set as its name, not as a display name, which Qt would
  // append to every window caption.
  QCoreApplication::setApplicationName(QStringLiteral("Pedalkana"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vroomtap.Vroomtap"));
  app.setProperty("helpFile", QString::fromLatin1(vroomtap::kHelpFile));
  app.setWindowIcon(ProgramIcon());

  try {
    // A save killed mid-write leaves its temporary file beside the play directory's file.
    vroomtap::RemoveLeftoverTemporaryFiles(
        ".", {vroomtap::kRecordFile, vroomtap::kRomajiFile, vroomtap::kSettingsFile});
    vroomtap::PracticeWindow form;
    const vroomtap::TerminationSignals endOnSignal([&form] { form.close(); });
    form.askPlayMode();
    if (endOnSignal.received()) return EXIT_SUCCESS;  // ended while the mode choice was up
    if (form.ShownAtStart()) form.show();
    return app.exec();
  } catch (const std::exception& error) {
    vroomtap::ShowErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    vroomtap::ShowErrorBox(QStringLiteral("不明なエラーが発生しました。"));
  }
  return EXIT_FAILURE;
}
