// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the rules' sound cues into sound: our own mixer (core/sound_mixer.h) feeding one
// audio stream, both on an audio thread of their own (platform/sound_stream.h). A cue
// only goes into the mixer's fixed ring, so a key costs no stream of its own, no
// allocation, no lock and no waiting on the sound server; the audio thread mixes it in
// within a few milliseconds.
//
// The audio backend (Qt Multimedia and the sound server's libraries, a module of their
// own: session/sound_output.h) is loaded and the stream opened when the first sound is
// played, not at start; with sound off nothing of it is made. No output device, no sound
// server or a stream that fails: one line on standard error, and the program plays on in
// silence.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>

#include "core/settings_file.h"
#include "core/sound_cues.h"

class QThread;

namespace vroomtap {

class SoundMixer;
class SoundOutput;

struct SoundSettings {
  bool on = true;
  bool keyClick = true;
  int volume = 70;  // 0..100
  bool operator==(const SoundSettings&) const = default;
};

inline SoundSettings SoundSettingsOf(const ProgramSettings& s) { return {s.sound, s.keyClick, s.soundVolume}; }

class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Lets sounds be played from then on. Called once the first window has been painted:
  // start-up does not wait.
  void Load();
  // Reads every sound (once), loads the audio backend and starts the audio thread, which
  // opens the stream; nothing with sound off. Done by the first sound played after Load,
  // or now.
  void OpenOutput();
  void Configure(const SoundSettings& settings);
  const SoundSettings& Settings() const { return settings_; }

  // A key's or a tick's cues. Costs no allocation, no lock and no file access.
  void Play(const SoundCues& cues);
  // Every sound stops (a window closes).
  void Silence();

  // The audio backend is made (a sound has been played, or OpenOutput).
  bool Loaded() const { return loaded_; }
  // The stream is open and plays what is mixed (suspended while nothing sounds).
  bool Ready() const;
  bool Failed() const { return failed_.load(); }
  // Where the loops were last sent, for the tests: the engine step (-1 none) and the
  // siren's level (0 off).
  int EngineStep() const { return engineStep_; }
  int SirenLevel() const { return sirenLevel_; }

 private:
  bool ReadSounds();
  void Fail(const char* what);

  SoundSettings settings_;
  bool loadWanted_ = false;
  bool loaded_ = false;
  std::atomic<bool> failed_{false};  // set by either thread
  std::unique_ptr<SoundMixer> mixer_;
  // Sounds the resource cannot lend as samples in place (compressed, or misaligned).
  std::vector<std::vector<std::int16_t>> copies_;
  std::unique_ptr<QThread> thread_;
  std::unique_ptr<SoundOutput> stream_;  // lives on thread_
  int engineStep_ = -1;
  int sirenLevel_ = 0;
};

}  // namespace vroomtap
