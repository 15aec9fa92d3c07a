#pragma once
// The sound generator: every sound the program plays is synthesised here, from nothing
// but sines, a seeded noise and envelopes, so the same code always gives the same
// samples. vroomtap-sounds writes them as WAV files into resources/sounds/; the tests
// synthesise them again, compare them with the committed files and measure them.

#include <cstdint>
#include <string>
#include <vector>

namespace vroomtap::sounds {

inline constexpr int kSampleRate = 22050;  // mono; plenty for beeps, clicks and a siren
// Every peak stays at or below this (-1 dBFS).
inline constexpr int kMaxPeak = 29204;

// The siren: the high tone for half a second, then the low one. Each half holds whole
// cycles and starts at phase 0, so the loop joins without a step.
inline constexpr double kSirenHighHz = 960;
inline constexpr double kSirenLowHz = 770;
inline constexpr int kSirenHalfSamples = kSampleRate / 2;

// The engine loops: half a second each, the firing rate at half the pitch.
inline constexpr int kEngineLoopSamples = kSampleRate / 2;
constexpr double EngineHz(int step) { return 48.0 + 12.0 * step; }

struct Sound {
  std::string name;  // the file is name + ".wav"
  std::vector<std::int16_t> samples;
  bool loop = false;  // played over and over: no fades, its end runs into its start
};

std::vector<Sound> SynthesizeAllSounds();

}  // namespace vroomtap::sounds
