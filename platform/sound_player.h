#pragma once
// Turns the rules' sound cues into sound with Qt Multimedia: every sound a QSoundEffect,
// loaded once, the siren and the engine as endless loops. QSoundEffect has no pitch
// control, so the engine is one loop per speed step, each at its own pitch, and a change
// of step cross-fades from one loop to the next; the siren's level is its loop's volume.
// Volume changes glide over a few milliseconds, so neither loop ever starts or stops on
// a step.
//
// With sound off nothing of the audio backend is made. No output device, no sound
// server or a sound that fails: one line on standard error, and the program plays on in
// silence.

#include <array>

#include <QObject>

#include "core/settings_file.h"
#include "core/sound_cues.h"

class QSoundEffect;
class QTimer;

namespace vroomtap {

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

  // Loads every sound, once; nothing with sound off (until it is turned on). Called once
  // the first window has been painted: start-up does not wait for it.
  void Load();
  void Configure(const SoundSettings& settings);
  const SoundSettings& Settings() const { return settings_; }

  // A key's or a tick's cues. Costs no allocation and no file access.
  void Play(const SoundCues& cues);
  // Every sound stops (a window closes).
  void Silence();

  bool Loaded() const { return loaded_; }
  // Every sound read and ready to start at once (they are read in the background).
  bool Ready() const;
  bool Failed() const { return failed_; }
  // What the loops are doing, for the tests: the engine loop heard (-1 none) and the
  // siren's level (0 off).
  int EngineStep() const { return engineStep_; }
  int SirenLevel() const { return sirenLevel_; }

 private:
  struct Loop {
    QSoundEffect* effect = nullptr;
    float volume = 0;  // as set on the effect
    float target = 0;
  };

  QSoundEffect* MakeEffect(const char* name, bool loop);
  void PlayClick();
  void Fail(const char* what);
  void SetTarget(Loop& loop, float target);
  void StepFades();
  float Gain(float share) const;

  SoundSettings settings_;
  bool loadWanted_ = false;
  bool loaded_ = false;
  bool failed_ = false;
  std::array<QSoundEffect*, kSoundEffectCount> effects_{};
  // The click comes with every key: it takes turns among a few effects of its own, so a
  // key never restarts a click still under way (Qt 6.4's QSoundEffect can fall silent
  // for good when restarted while its stream is still starting).
  static constexpr int kClickVoices = 4;
  std::array<QSoundEffect*, kClickVoices> clicks_{};
  int nextClick_ = 0;
  Loop siren_;
  std::array<Loop, kEngineSteps> engines_{};
  int engineStep_ = -1;
  int sirenLevel_ = 0;
  QTimer* fadeTimer_ = nullptr;
};

}  // namespace vroomtap
