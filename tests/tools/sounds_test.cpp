// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's sounds: the committed WAV files are what it synthesises, and each sound,
// measured from its samples, is as long, as loud and as pitched as the program needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "core/sound_cues.h"
#include "tools/sounds/sound_synth.h"
#include "tools/sounds/wav_file.h"

namespace vroomtap::sounds {
namespace {

const std::filesystem::path kSoundDir = std::filesystem::path(VROOMTAP_SOURCE_DIR) / "resources" / "sounds";

using Samples = std::vector<std::int16_t>;

const std::vector<Sound>& AllSounds() {
  static const std::vector<Sound> sounds = SynthesizeAllSounds();
  return sounds;
}

const Sound& Named(const std::string& name) {
  for (const Sound& sound : AllSounds()) {
    if (sound.name == name) return sound;
  }
  throw std::runtime_error("no sound " + name);
}

int Peak(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

double Rms(const Samples& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Upward zero crossings a second over [from, to): the pitch of a tone with two zero
// crossings a cycle. A whole loop is measured as it plays, its end running into its start.
double ZeroCrossingHz(const Samples& s, size_t from, size_t to, bool wholeLoop = false) {
  int crossings = wholeLoop && s.back() < 0 && s.front() >= 0;
  for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return crossings * static_cast<double>(kSampleRate) / static_cast<double>(to - from);
}

int LargestStep(const Samples& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

size_t Ms(double ms) { return static_cast<size_t>(ms * kSampleRate / 1000); }

TEST(Sounds, TheCommittedFilesAreWhatTheGeneratorMakes) {
  std::set<std::string> committed;
  for (const auto& entry : std::filesystem::directory_iterator(kSoundDir)) {
    committed.insert(entry.path().filename().string());
  }
  std::set<std::string> made;
  for (const Sound& sound : AllSounds()) {
    made.insert(sound.name + ".wav");
    std::ifstream in(kSoundDir / (sound.name + ".wav"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(bytes == WavBytes(sound.samples, kSampleRate))
        << sound.name << ".wav differs: run tools/sounds/regenerate.sh and commit";
    const auto wav = ParseWav(bytes);
    ASSERT_TRUE(wav) << sound.name;
    EXPECT_EQ(wav->sampleRate, kSampleRate);
    EXPECT_EQ(wav->samples, sound.samples);
  }
  EXPECT_EQ(committed, made) << "resources/sounds holds a file the generator does not make, or lacks one";
  std::ifstream qrc(kSoundDir.parent_path() / "sounds.qrc");
  const std::string listed{std::istreambuf_iterator<char>(qrc), std::istreambuf_iterator<char>()};
  for (const std::string& file : made) {
    EXPECT_NE(listed.find("<file alias=\"" + file + "\">sounds/" + file + "</file>"), std::string::npos)
        << file << " is not in resources/sounds.qrc";
  }
}

TEST(Sounds, EveryCueHasItsSound) {
  for (const char* name : kSoundEffectNames) EXPECT_FALSE(Named(name).loop) << name;
  EXPECT_TRUE(Named(kSirenName).loop);
  for (int step = 0; step < kEngineSteps; ++step) {
    char name[16];
    std::snprintf(name, sizeof name, "engine_%02d", step);
    EXPECT_TRUE(Named(name).loop) << name;
  }
}

TEST(Sounds, ShortSoundsAreShortLoudEnoughAndStartAndEndInSilence) {
  for (const char* name : kSoundEffectNames) {
    const Samples& s = Named(name).samples;
    SCOPED_TRACE(name);
    const double seconds = static_cast<double>(s.size()) / kSampleRate;
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, 2.0);
    const int peak = Peak(s);
    EXPECT_LE(peak, kMaxPeak);   // -1 dBFS
    EXPECT_GE(peak, 32767 / 4);  // above -12 dBFS: heard
    // Both ends at zero, and fading: the first and last millisecond stay well under the
    // peak, so neither end is a step.
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    EXPECT_LT(std::abs(int{s[1]}), peak / 10);
    EXPECT_LT(std::abs(int{s[s.size() - 2]}), peak / 10);
    EXPECT_LT(Peak(s, s.size() - Ms(1)), peak / 4);
  }
  // A key click must be over before the next key of a fast typist (15 keys a second):
  // after 40 ms it is silent, though long enough for a sound server to start playing it.
  const Samples& tap = Named("key_click").samples;
  EXPECT_EQ(Peak(tap, Ms(40)), 0);
  EXPECT_GE(tap.size(), Ms(200));
  // And it must be heard at once: its peak comes within 2 ms of its start.
  const Samples& click = Named("key_click").samples;
  EXPECT_GT(Peak(click, 0, Ms(2)), Peak(click) / 2);
}

TEST(Sounds, LoopsJoinWithoutAStepAndHoldTheirLevelToTheEnds) {
  std::vector<const Sound*> loops;
  for (const Sound& sound : AllSounds()) {
    if (sound.loop) loops.push_back(&sound);
  }
  ASSERT_EQ(loops.size(), 1u + kEngineSteps);
  for (const Sound* loop : loops) {
    const Samples& s = loop->samples;
    SCOPED_TRACE(loop->name);
    EXPECT_LE(Peak(s), kMaxPeak);
    // From the last sample back to the first is no bigger a step than the loop takes inside.
    EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s));
    // Not faded: the first and last 20 ms are as loud as the whole, within 3 dB.
    const double whole = Rms(s, 0, s.size());
    EXPECT_GT(Rms(s, 0, Ms(20)), whole / std::sqrt(2.0));
    EXPECT_GT(Rms(s, s.size() - Ms(20), s.size()), whole / std::sqrt(2.0));
  }
}

TEST(Sounds, TheSirenSoundsItsTwoTones) {
  const Samples& s = Named(kSirenName).samples;
  ASSERT_EQ(s.size(), 2u * kSirenHalfSamples);
  EXPECT_NEAR(ZeroCrossingHz(s, 0, kSirenHalfSamples), kSirenHighHz, kSirenHighHz * 0.01);
  EXPECT_NEAR(ZeroCrossingHz(s, kSirenHalfSamples, s.size()), kSirenLowHz, kSirenLowHz * 0.01);
}

TEST(Sounds, TheEnginePitchRisesWithTheSpeed) {
  // Standing (step 0) and at full speed (step 10), measured from the samples.
  const struct {
    const char* name;
    double hz;
  } cases[] = {{"engine_00", 48}, {"engine_10", 208}};
  for (const auto& c : cases) {
    const Samples& s = Named(c.name).samples;
    EXPECT_NEAR(ZeroCrossingHz(s, 0, s.size(), true), c.hz, c.hz * 0.01) << c.name;
  }
  double previous = 0;
  for (int step = 0; step < kEngineSteps; ++step) {
    char name[16];
    std::snprintf(name, sizeof name, "engine_%02d", step);
    const Samples& s = Named(name).samples;
    const double hz = ZeroCrossingHz(s, 0, s.size(), true);
    EXPECT_GT(hz, previous) << name;
    previous = hz;
  }
}

}  // namespace
}  // namespace vroomtap::sounds
