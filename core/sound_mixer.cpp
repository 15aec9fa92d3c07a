// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace vroomtap {

namespace {

// Each sound's share of the master gain: the click stays under the beeps, the loops under
// everything that says something happened.
// clang-format off
constexpr std::array<float, kSoundEffectCount> kShares = {
    0.45f,  // key click
    0.6f,   // miss
    0.6f,   // countdown beep
    0.6f,   // start beep
    0.8f,   // arrest
    0.8f,   // escape
    0.8f,   // lesson end
    0.9f,   // crash
    0.5f,   // dodge
    0.8f,   // level up
    0.8f,   // cleared
    0.8f,   // lost
};
// clang-format on
constexpr float kSirenShare = 0.55f;
constexpr float kEngineShare = 0.45f;

}  // namespace

float SoundShare(int sound) {
  if (sound == kSirenSound) return kSirenShare;
  if (sound >= kFirstEngineSound) return kEngineShare;
  return kShares[sound];
}

float MasterGainFor(int volumePercent) {
  // A logarithmic slider: the gain grows as -log(1 - v) / log(100), full at the top.
  const double v = std::clamp(volumePercent, 0, 100) / 100.0;
  if (v >= 0.99) return 1.0f;
  return static_cast<float>(-std::log(1.0 - v) / std::log(100.0));
}

void SoundMixer::Push(const Command& command) {
  const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
  if (tail - head_.load(std::memory_order_acquire) >= kQueueCapacity) return;  // full: never wait
  queue_[tail % kQueueCapacity] = command;
  tail_.store(tail + 1, std::memory_order_release);
}

void SoundMixer::Start(SoundEffect effect) {
  const int sound = static_cast<int>(effect);
  if (sounds_[sound].empty()) return;
  // A free voice, or else the one that has played longest.
  Voice* voice = &voices_[0];
  for (Voice& v : voices_) {
    if (v.sound < 0) {
      voice = &v;
      break;
    }
    if (v.startOrder - voice->startOrder > 0x80000000u) voice = &v;  // v started earlier
  }
  *voice = {sound, 0, kShares[sound], started_++};
}

void SoundMixer::SetLoopTarget(int loop, float target) {
  Loop& l = loops_[loop];
  if (l.gain == 0 && l.target == 0) l.position = 0;  // silent until now: from its start
  l.target = target;
}

void SoundMixer::Apply(const Command& command) {
  switch (command.kind) {
    case Command::Volume: master_ = MasterGainFor(command.value); return;
    case Command::KeyClick: keyClick_ = command.value != 0; return;
    case Command::Silence:
      for (Voice& v : voices_) v.sound = -1;
      for (Loop& l : loops_) l = {};
      sirenLevel_ = 0;
      engineStep_ = -1;
      return;
    case Command::Cues: break;
  }
  const SoundCues& cues = command.cues;
  for (SoundEffect effect : cues) {
    if (effect == SoundEffect::KeyClick && !keyClick_) continue;
    Start(effect);
  }
  if (cues.Siren() != SoundCues::kUnchanged) {
    sirenLevel_ = std::clamp(cues.Siren(), 0, kSirenLevelMax);
    SetLoopTarget(0, kSirenShare * static_cast<float>(sirenLevel_) / kSirenLevelMax);
  }
  if (cues.Engine() != SoundCues::kUnchanged) {
    const int step = cues.Engine() == SoundCues::kEngineOff ? -1 : cues.Engine();
    if (step != engineStep_) {
      // The old pitch fades out as the new one fades in.
      if (engineStep_ >= 0) SetLoopTarget(1 + engineStep_, 0);
      engineStep_ = step;
      if (step >= 0) SetLoopTarget(1 + step, kEngineShare);
    }
  }
}

void SoundMixer::Mix(std::span<std::int16_t> out) {
  const std::uint32_t tail = tail_.load(std::memory_order_acquire);
  std::uint32_t head = head_.load(std::memory_order_relaxed);
  for (; head != tail; ++head) Apply(queue_[head % kQueueCapacity]);
  head_.store(head, std::memory_order_release);

  for (std::int16_t& sample : out) {
    float sum = 0;
    for (Voice& v : voices_) {
      if (v.sound < 0) continue;
      const std::span<const std::int16_t> s = sounds_[v.sound];
      sum += v.gain * static_cast<float>(s[v.position]);
      if (++v.position >= s.size()) v.sound = -1;
    }
    for (int i = 0; i < static_cast<int>(loops_.size()); ++i) {
      Loop& l = loops_[i];
      if (l.gain == 0 && l.target == 0) continue;
      const std::span<const std::int16_t> s = sounds_[i == 0 ? kSirenSound : kFirstEngineSound + i - 1];
      if (s.empty()) continue;
      if (l.gain != l.target) {
        l.gain = l.gain < l.target ? std::min(l.target, l.gain + kFadePerSample)
                                   : std::max(l.target, l.gain - kFadePerSample);
      }
      sum += l.gain * static_cast<float>(s[l.position]);
      if (++l.position >= s.size()) l.position = 0;
    }
    // Several loud sounds at once are clipped, never wrapped round.
    const float mixed = std::round(sum * master_);
    sample = static_cast<std::int16_t>(std::clamp(mixed, -32768.0f, 32767.0f));
  }
}

int SoundMixer::ActiveVoices() const {
  int active = 0;
  for (const Voice& v : voices_) active += v.sound >= 0 ? 1 : 0;
  for (const Loop& l : loops_) active += (l.gain != 0 || l.target != 0) ? 1 : 0;
  return active;
}

}  // namespace vroomtap
