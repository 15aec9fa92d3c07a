// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mixes the program's sounds into one stream of 16 kHz mono 16-bit samples, the format the
// generator writes, so the player keeps one audio stream open and feeds it from here.
// Short sounds play in a fixed set of voices; the siren and each engine step are loops
// whose gain glides (an eighth of full gain every 10 ms), so a loop never starts, stops
// or changes step with a click, and a change of engine step cross-fades.
//
// Cues and settings may be posted from one thread (the windows') while another (the
// audio stream's) mixes: they pass through a fixed ring, so posting never allocates,
// never waits and never touches what the mixing thread holds.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "core/sound_cues.h"

namespace vroomtap {

inline constexpr int kMixerRate = 16000;

// Every sound the mixer holds: the short effects in SoundEffect order, then the siren,
// then the engine steps.
inline constexpr int kSirenSound = kSoundEffectCount;
inline constexpr int kFirstEngineSound = kSirenSound + 1;
inline constexpr int kMixerSoundCount = kFirstEngineSound + kEngineSteps;

// The gain a volume of 0..100 gives: the slider moves in steps the ear hears as even.
float MasterGainFor(int volumePercent);
// A sound's share of the master gain (a loop's at its fullest).
float SoundShare(int sound);

class SoundMixer {
 public:
  static constexpr int kVoices = 12;         // short sounds at once; the oldest gives way
  static constexpr int kQueueCapacity = 64;  // posts between two mixes; more are dropped
  static constexpr float kFadePerSample = 1.0f / 8 / (kMixerRate / 100);

  // The samples stay where they are (decoded once, or the resource itself) and must
  // outlive the mixer. Set before mixing starts.
  void SetSound(int sound, std::span<const std::int16_t> samples) { sounds_[sound] = samples; }

  // From the posting thread.
  void Post(const SoundCues& cues) { Push({Command::Cues, cues, 0}); }
  void PostVolume(int percent) { Push({Command::Volume, {}, percent}); }
  void PostKeyClick(bool on) { Push({Command::KeyClick, {}, on ? 1 : 0}); }
  // Every sound stops at once.
  void PostSilence() { Push({Command::Silence, {}, 0}); }

  // From the mixing thread: takes what was posted, then fills out (which may be empty,
  // to take the posts alone).
  void Mix(std::span<std::int16_t> out);

  // What is sounding, as of the last Mix (mixing thread only).
  int ActiveVoices() const;
  bool Silent() const { return ActiveVoices() == 0; }
  // Something was posted that the next Mix will take (mixing thread only).
  bool Pending() const { return head_.load(std::memory_order_relaxed) != tail_.load(std::memory_order_acquire); }

 private:
  struct Command {
    enum Kind : std::uint8_t { Cues, Volume, KeyClick, Silence } kind;
    SoundCues cues;
    int value;
  };
  struct Voice {
    int sound = -1;  // -1 free
    std::uint32_t position = 0;
    float gain = 0;
    std::uint32_t startOrder = 0;
  };
  struct Loop {
    std::uint32_t position = 0;
    float gain = 0;  // as heard now
    float target = 0;
  };

  void Push(const Command& command);
  void Apply(const Command& command);
  void Start(SoundEffect effect);
  void SetLoopTarget(int loop, float target);

  std::array<std::span<const std::int16_t>, kMixerSoundCount> sounds_{};
  std::array<Voice, kVoices> voices_{};
  // The siren, then the engine steps.
  std::array<Loop, 1 + kEngineSteps> loops_{};
  std::uint32_t started_ = 0;
  float master_ = MasterGainFor(70);
  bool keyClick_ = true;
  int sirenLevel_ = 0;
  int engineStep_ = -1;

  std::array<Command, kQueueCapacity> queue_{};
  std::atomic<std::uint32_t> head_{0};  // written by the mixing thread
  std::atomic<std::uint32_t> tail_{0};  // written by the posting thread
};

}  // namespace vroomtap
