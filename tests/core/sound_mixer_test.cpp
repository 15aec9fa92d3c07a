// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound_mixer.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/allocation_counter.h"

namespace vroomtap {
namespace {

// Feeds short made-up sounds to a SoundMixer and compares its output with values worked out here,
// often sample by sample. A test first gives the mixer its samples with Hold, then posts cues or
// settings, and then calls Mix, which takes up what was posted and fills a block. Voices, fades
// and volume carry over from one block to the next, so the order and length of the Mix calls are
// part of each test.
std::int16_t Scaled(float gain, int sample) {
  // Clamped before the cast, since converting a float outside the 16-bit range is undefined; a
  // gain of 1 with 40000 gives 32767.
  return static_cast<std::int16_t>(std::clamp(std::round(gain * static_cast<float>(sample)), -32768.0f, 32767.0f));
}

SoundCues Effect(SoundEffect effect) {
  SoundCues cues;
  cues.Play(effect);
  return cues;
}

// GoogleTest builds a new fixture for each test, so no voice or volume leaks from one test into
// another.
class Mixer : public ::testing::Test {
 protected:
  void Hold(int sound, std::vector<std::int16_t> samples) {
    // Moved into the fixture first, so the samples handed to SetSound outlive this call.
    held_[sound] = std::move(samples);
    mixer_.SetSound(sound, held_[sound]);
  }
  std::vector<std::int16_t> Mix(int count) {
    // Filled with 1234 so that a sample Mix fails to write, or adds to instead of setting, shows
    // up even where silence is expected.
    std::vector<std::int16_t> out(count, 1234);
    mixer_.Mix(out);
    return out;
  }
  static std::vector<std::int16_t> Ramp(int count, int from, int step) {
    std::vector<std::int16_t> s(count);
    for (int i = 0; i < count; ++i) s[i] = static_cast<std::int16_t>(from + i * step);
    return s;
  }

  SoundMixer mixer_;
  // Indexed by sound number: effects, the siren and the engine steps share one numbering.
  std::array<std::vector<std::int16_t>, kMixerSoundCount> held_;
};

TEST_F(Mixer, AVoiceIsMixedAtItsGainAndEndsInSilence) {
  // Runs from -5000 to -5000 + 99 * 97 = 4603 with no value repeated, so a skipped or shifted
  // sample cannot pass.
  const std::vector<std::int16_t> click = Ramp(100, -5000, 97);
  Hold(static_cast<int>(SoundEffect::KeyClick), click);
  EXPECT_EQ(Mix(10), std::vector<std::int16_t>(10, 0));  // nothing posted: silence
  mixer_.Post(Effect(SoundEffect::KeyClick));
  const std::vector<std::int16_t> out = Mix(150);
  // No volume has been posted, so this also fixes the default at 70.
  const float gain = SoundShare(static_cast<int>(SoundEffect::KeyClick)) * MasterGainFor(70);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(out[i], Scaled(gain, click[i])) << "sample " << i;
  for (int i = 100; i < 150; ++i) ASSERT_EQ(out[i], 0) << "sample " << i;
  EXPECT_EQ(mixer_.ActiveVoices(), 0);
}

TEST_F(Mixer, VoicesAreSummedAndTheSumClippedNotWrapped) {
  Hold(static_cast<int>(SoundEffect::Crash), {1000, 30000, -30000, 20000});
  Hold(static_cast<int>(SoundEffect::Cleared), {500, 30000, -30000, -20000});
  // At 100 the master gain is 1, which leaves only the shares in the expected values.
  mixer_.PostVolume(100);
  SoundCues both;
  both.Play(SoundEffect::Crash);
  both.Play(SoundEffect::Cleared);
  mixer_.Post(both);
  const std::vector<std::int16_t> out = Mix(4);
  const float crash = SoundShare(static_cast<int>(SoundEffect::Crash));
  const float cleared = SoundShare(static_cast<int>(SoundEffect::Cleared));
  // The sum is rounded once; rounding each voice before adding could be off by one.
  EXPECT_EQ(out[0], Scaled(1, static_cast<int>(std::round(crash * 1000 + cleared * 500))));
  // Two samples of 30000 pass the limit only if the two shares add up to more than about 1.09, so
  // lowering the shares can break this line and the next.
  EXPECT_EQ(out[1], 32767);
  EXPECT_EQ(out[2], -32768);
  EXPECT_EQ(out[3], Scaled(1, static_cast<int>(std::round(crash * 20000 - cleared * 20000))));
}

TEST_F(Mixer, TheSameSoundOverlapsItselfAndTheOldestVoiceGivesWay) {
  // All samples are equal, so the sum does not depend on how far each voice has played. Only 10 +
  // 1 + 1 samples are mixed in this test, so no voice of 1000 ends by itself.
  Hold(static_cast<int>(SoundEffect::KeyClick), std::vector<std::int16_t>(1000, 1000));
  mixer_.PostVolume(100);
  const float one = SoundShare(static_cast<int>(SoundEffect::KeyClick)) * 1000;
  mixer_.Post(Effect(SoundEffect::KeyClick));
  Mix(10);
  mixer_.Post(Effect(SoundEffect::KeyClick));
  EXPECT_EQ(Mix(1)[0], Scaled(1, static_cast<int>(std::round(2 * one))));
  for (int i = 0; i < SoundMixer::kVoices + 3; ++i) mixer_.Post(Effect(SoundEffect::KeyClick));
  Mix(1);
  EXPECT_EQ(mixer_.ActiveVoices(), SoundMixer::kVoices);
}

TEST_F(Mixer, ALoopWrapsWithoutAStepAndFadesInAndOut) {
  // One period of a sine exactly fills the loop, as the generator makes it.
  std::vector<std::int16_t> siren(160);
  // Sample 160 would equal sample 0, so the wrap is a step like any other. The steepest step is
  // about 10000 * 2 * pi / 160 = 393, which is where the limit of 400 below comes from.
  for (int i = 0; i < 160; ++i) siren[i] = static_cast<std::int16_t>(std::lround(10000 * std::sin(2 * M_PI * i / 160)));
  Hold(kSirenSound, siren);
  mixer_.PostVolume(100);
  SoundCues on;
  on.SetSiren(kSirenLevelMax);
  mixer_.Post(on);
  const float full = SoundShare(kSirenSound);
  // Samples the gain needs from silence to full: a share of 0.5 at 0.001 a sample would take 500.
  const int fade = static_cast<int>(std::ceil(full / SoundMixer::kFadePerSample));
  const std::vector<std::int16_t> in = Mix(fade + 5 * 160);
  // The gain rises by a step a sample, never jumps.
  for (int i = 1; i < fade; ++i) ASSERT_LE(std::abs(in[i] - in[i - 1]), 400) << "sample " << i;
  // The loop plays from its first sample while it fades in, so its position is counted from the
  // start of the block, not from the end of the fade.
  for (int i = fade; i < static_cast<int>(in.size()); ++i)
    ASSERT_EQ(in[i], Scaled(full, siren[i % 160])) << "sample " << i;
  SoundCues off;
  off.SetSiren(0);
  mixer_.Post(off);
  const std::vector<std::int16_t> out = Mix(fade + 100);
  for (int i = 1; i < fade; ++i) ASSERT_LE(std::abs(out[i] - out[i - 1]), 400) << "sample " << i;
  for (int i = fade; i < fade + 100; ++i) ASSERT_EQ(out[i], 0);
  // A loop never runs out of samples, so its voice has to be released when the fade reaches zero.
  EXPECT_EQ(mixer_.ActiveVoices(), 0);
}

TEST_F(Mixer, AChangeOfEngineStepCrossFades) {
  // Constant loops, so any movement in the output comes from the gains alone.
  Hold(kFirstEngineSound + 2, std::vector<std::int16_t>(64, 1000));
  Hold(kFirstEngineSound + 3, std::vector<std::int16_t>(64, 3000));
  mixer_.PostVolume(100);
  SoundCues slow;
  slow.SetEngine(2);
  mixer_.Post(slow);
  const float share = SoundShare(kFirstEngineSound);
  const int fade = static_cast<int>(std::ceil(share / SoundMixer::kFadePerSample));
  EXPECT_EQ(Mix(fade + 10).back(), Scaled(share, 1000));
  SoundCues fast;
  fast.SetEngine(3);
  mixer_.Post(fast);
  const std::vector<std::int16_t> out = Mix(fade + 10);
  // Both heard on the way, the sum moving smoothly from the one to the other.
  EXPECT_GT(out[fade / 2], Scaled(share, 1000));
  EXPECT_LT(out[fade / 2], Scaled(share, 3000));
  for (int i = 1; i < fade + 10; ++i) ASSERT_LE(std::abs(out[i] - out[i - 1]), 2) << "sample " << i;
  EXPECT_EQ(out.back(), Scaled(share, 3000));
  SoundCues stop;
  stop.EngineOff();
  mixer_.Post(stop);
  EXPECT_EQ(Mix(fade + 10).back(), 0);
}

TEST_F(Mixer, VolumeZeroKeyClickOffAndSilence) {
  Hold(static_cast<int>(SoundEffect::KeyClick), std::vector<std::int16_t>(100, 8000));
  Hold(static_cast<int>(SoundEffect::Miss), std::vector<std::int16_t>(100, 8000));
  Hold(kSirenSound, std::vector<std::int16_t>(100, 8000));
  SoundCues cues;
  cues.Play(SoundEffect::KeyClick);
  cues.SetSiren(kSirenLevelMax);

  mixer_.PostVolume(0);
  mixer_.Post(cues);
  EXPECT_EQ(Mix(2000), std::vector<std::int16_t>(2000, 0));

  mixer_.PostVolume(100);
  // The siren would loop on into the next block. That block must be zero from its first sample, so
  // silence cuts it off without a fade.
  mixer_.PostSilence();
  mixer_.PostKeyClick(false);
  mixer_.Post(Effect(SoundEffect::KeyClick));
  EXPECT_EQ(Mix(100), std::vector<std::int16_t>(100, 0));  // the siren stopped, the click off
  mixer_.Post(Effect(SoundEffect::Miss));                  // the rest still heard
  EXPECT_EQ(Mix(1)[0], Scaled(SoundShare(static_cast<int>(SoundEffect::Miss)), 8000));
  mixer_.PostKeyClick(true);
  mixer_.Post(Effect(SoundEffect::KeyClick));
  // Miss still has 99 samples left and sounds under the click. Just one click is heard: the one
  // posted while clicks were off is not made up for.
  EXPECT_EQ(Mix(1)[0], Scaled(SoundShare(static_cast<int>(SoundEffect::Miss)), 8000) +
                           Scaled(SoundShare(static_cast<int>(SoundEffect::KeyClick)), 8000));
}

TEST_F(Mixer, PostingAndMixingNeverAllocateAndAFullQueueDropsRatherThanWaits) {
  Hold(static_cast<int>(SoundEffect::KeyClick), std::vector<std::int16_t>(1000, 100));
  Hold(kSirenSound, std::vector<std::int16_t>(100, 100));
  std::vector<std::int16_t> out(256);
  SoundCues cues;
  cues.Play(SoundEffect::KeyClick);
  cues.SetSiren(40);
  // Counted after the buffers and cues exist. Mix is called on the mixer directly from here,
  // because the fixture's helper allocates a vector.
  const long before = testing::AllocationCount();
  // Nothing empties the queue during this loop, so a Post that waited for room would hang the
  // test.
  for (int i = 0; i < 3 * SoundMixer::kQueueCapacity; ++i) mixer_.Post(cues);
  mixer_.Mix(out);
  mixer_.Post(cues);
  mixer_.Mix(out);
  EXPECT_EQ(testing::AllocationCount(), before);
  // Only 512 of the 1000 samples are mixed, so the clicks are still sounding. The siren has a
  // voice outside kVoices, and posting it repeatedly does not add more.
  EXPECT_EQ(mixer_.ActiveVoices(), SoundMixer::kVoices + 1);  // every voice and the siren
}

}  // namespace
}  // namespace vroomtap
