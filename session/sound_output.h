// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound player's way to the audio backend. Qt Multimedia and the sound server's
// libraries (about thirty of them, 2.5 MiB resident) are not linked into the program:
// they live in a module of their own (session/sound_output/), which the player loads
// the first time a sound is to be heard. With sound off they are never loaded.

#include <atomic>
#include <cstdio>

#include <QObject>

namespace vroomtap {

class SoundMixer;

// The one line on standard error that says why the program is silent, once for all.
inline void ReportSoundFailure(std::atomic<bool>& failed, const char* what) {
  if (failed.exchange(true)) return;
  std::fprintf(stderr, "vroomtap: %s; the program plays on without sound\n", what);
  std::fflush(stderr);
}

// The one audio stream, on the audio thread (session/sound_output/sound_stream.h).
class SoundOutput : public QObject {
 public:
  // From the player's thread, after posting to the mixer: no lock, no allocation, and a
  // system call only when the audio thread sleeps.
  virtual void Wake() = 0;
  // The stream is open (sound on, and the server took it).
  bool Open() const { return open_.load(std::memory_order_acquire); }

  // On the audio thread (queued): opens the stream, or takes new settings if it is open;
  // closes it (sound off); closes it and lets go of everything made there (before the
  // thread ends).
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;

 protected:
  std::atomic<bool> open_{false};
};

// The module's one entry, looked up by this name: the stream on the default output
// device, fed from mixer; none when there is no output device. failed outlives it.
using MakeSoundOutputFunction = SoundOutput* (*)(SoundMixer& mixer, std::atomic<bool>& failed);
inline constexpr const char* kMakeSoundOutputName = "vroomtap_make_sound_output";

// Loads the module (from the build tree, or where the program is installed); none
// with problem set when it cannot be loaded.
MakeSoundOutputFunction LoadSoundOutputModule(const char*& problem);

}  // namespace vroomtap
