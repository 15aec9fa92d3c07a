// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a tick or a key of the practice chase or the game wants heard, as plain data
// beside its draw list: the short sounds to start, and where the two loops (the patrol
// car's siren, the game car's engine) are to stand. The platform's player turns them
// into sound.

#include <array>
#include <cstdint>

namespace vroomtap {

enum class SoundEffect : std::uint8_t {
  KeyClick,
  Miss,
  CountdownBeep,  // ３, ２, １
  StartBeep,      // ０: keys count from now on
  Arrest,
  Escape,
  LessonEnd,
  Crash,
  Dodge,
  LevelUp,
  Cleared,
  Lost,
};
inline constexpr int kSoundEffectCount = 12;

// The sound files the generator writes and the player loads, in SoundEffect order.
inline constexpr std::array<const char*, kSoundEffectCount> kSoundEffectNames = {
    "key_click",  "miss",  "countdown_beep", "start_beep", "arrest",  "escape",
    "lesson_end", "crash", "dodge",          "level_up",   "cleared", "lost"};
inline constexpr const char* kSirenName = "siren";
// One engine loop per speed step, each at its own pitch: "engine_00" ... "engine_10".
inline constexpr int kEngineSteps = 11;
inline constexpr int kSirenLevelMax = 100;

// The engine loop a car at speedStep sounds with; faster than the last loop stays there.
constexpr int EngineStepFor(int speedStep) {
  return speedStep < 0 ? 0 : (speedStep >= kEngineSteps ? kEngineSteps - 1 : speedStep);
}

// Fixed capacity: filling it on a key or a tick never allocates.
class SoundCues {
 public:
  static constexpr int kCapacity = 6;
  static constexpr int kUnchanged = -1;

  void Clear() {
    count_ = 0;
    siren_ = kUnchanged;
    engine_ = kUnchanged;
  }
  void Play(SoundEffect effect) {
    if (count_ < kCapacity) effects_[count_++] = effect;
  }
  // 0 silences the siren, up to kSirenLevelMax at full loudness.
  void SetSiren(int level) { siren_ = level; }
  // The engine at a speed step (0 upward), or silent with EngineOff.
  void SetEngine(int speedStep) { engine_ = EngineStepFor(speedStep); }
  void EngineOff() { engine_ = kEngineOff; }

  int Size() const { return count_; }
  const SoundEffect* begin() const { return effects_.data(); }
  const SoundEffect* end() const { return effects_.data() + count_; }
  bool Empty() const { return count_ == 0 && siren_ == kUnchanged && engine_ == kUnchanged; }
  // kUnchanged, or the level this cue sets.
  int Siren() const { return siren_; }
  // kUnchanged, kEngineOff, or the engine step this cue sets.
  int Engine() const { return engine_; }
  static constexpr int kEngineOff = -2;

 private:
  std::array<SoundEffect, kCapacity> effects_{};
  int count_ = 0;
  int siren_ = kUnchanged;
  int engine_ = kUnchanged;
};

}  // namespace vroomtap
