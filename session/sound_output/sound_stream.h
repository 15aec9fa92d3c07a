// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound player's audio thread: the one audio stream (a QAudioSink of 16 kHz mono
// 16-bit, pushed to) and the mixing that feeds it, on a thread of their own, so a key
// never waits on the sound server.
//
// While something sounds, a 4 ms timer of this thread mixes as much as the server has
// room for (about 20 ms held). Once nothing has sounded for longer than the server holds,
// the stream is suspended and the timer stopped: the thread sleeps. A cue posted to the
// mixer's ring then wakes it through an eventfd, written only while the thread sleeps.
//
// Qt 6.4's PulseAudio sink is pushed to rather than pulled from: pulled, it asks for one
// whole 20 ms period on a 20 ms timer, and for nothing while the server has less than a
// period free, so a small buffer is never filled and a large one delays every click.

#include <atomic>

#include <QAudioDevice>

#include "session/sound_output.h"

class QAudioSink;
class QIODevice;
class QSocketNotifier;
class QTimer;

namespace vroomtap {

class SoundMixer;

class SoundStream final : public SoundOutput {
 public:
  // Made on the player's thread and moved to the audio thread; mixer and failed outlive it.
  SoundStream(SoundMixer& mixer, const QAudioDevice& device, std::atomic<bool>& failed);
  ~SoundStream() override;

  void Wake() override;
  void Start() override;
  void Stop() override;
  void Close() override;

 private:
  void TopUp();
  void Park();
  void Unpark();
  void Rouse();
  void Fail(const char* what);

  SoundMixer& mixer_;
  const QAudioDevice device_;
  std::atomic<bool>& failed_;
  const int wakeFd_;
  // The thread sleeps and must be woken for what is posted.
  std::atomic<bool> asleep_{false};

  // The audio thread's own.
  QAudioSink* sink_ = nullptr;
  QIODevice* out_ = nullptr;  // the sink's, written to
  QTimer* topUp_ = nullptr;
  QSocketNotifier* wakeNotifier_ = nullptr;
  bool parked_ = false;  // the stream suspended, the timer stopped
  int quietTopUps_ = 0;  // top-ups since the mixer last had anything to play
};

}  // namespace vroomtap
