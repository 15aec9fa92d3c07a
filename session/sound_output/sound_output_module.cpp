// SPDX-License-Identifier: GPL-3.0-or-later
// The audio backend module's entry (session/sound_output.h): the default output device,
// and our stream on it.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

#include "session/sound_output.h"
#include "session/sound_output/sound_stream.h"

namespace {

// Qt's audio backend says why it found no server in a line of its own; the player says
// it in one line, so the backend's are held back while it looks for a device.
QtMessageHandler previousHandler = nullptr;

void QuietAudioBackend(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg) return;
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

QAudioDevice DefaultOutput() {
  previousHandler = qInstallMessageHandler(QuietAudioBackend);
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previousHandler);
  return device;
}

}  // namespace

extern "C" Q_DECL_EXPORT vroomtap::SoundOutput* vroomtap_make_sound_output(vroomtap::SoundMixer& mixer,
                                                                           std::atomic<bool>& failed) {
  // Checked against the declaration the player looks it up by.
  static_assert(std::is_same_v<decltype(&vroomtap_make_sound_output), vroomtap::MakeSoundOutputFunction>);
  const QAudioDevice device = DefaultOutput();
  if (device.isNull()) return nullptr;
  return new vroomtap::SoundStream(mixer, device, failed);
}
