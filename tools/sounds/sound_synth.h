// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound generator: every sound the program plays is synthesised here, from nothing
// but sines, a seeded noise and envelopes, so the same code always gives the same
// samples. vroomtap-sounds writes them as WAV files into resources/sounds/; the tests
// synthesise them again, compare them with the committed files and measure them.

#include <cstdint>
#include <string>
#include <vector>

namespace vroomtap::sounds {

// Mono at 16 kHz: plenty for beeps, clicks and a siren, and every sound is held in memory
// twice while the program runs (in the program's resources and decoded).
inline constexpr int kSampleRate = 16000;
// Every peak stays at or below this (-1 dBFS).
inline constexpr int kMaxPeak = 29204;

// The siren: the high tone for half a second, then the low one. Each half holds whole
// cycles and starts at phase 0, so the loop joins without a step.
inline constexpr double kSirenHighHz = 960;
inline constexpr double kSirenLowHz = 770;
inline constexpr int kSirenHalfSamples = kSampleRate / 2;

// The engine loops: a quarter of a second each, the firing rate at half the pitch; every
// pitch a multiple of 8 Hz, so both make whole cycles in a loop.
inline constexpr int kEngineLoopSamples = kSampleRate / 4;
constexpr double EngineHz(int step) { return 48.0 + 16.0 * step; }

// The key click: 30 ms of sound, then silence up to this length (see KeyClick).
inline constexpr double kClickSoundSeconds = 0.03;
inline constexpr double kClickPaddedSeconds = 0.25;

struct Sound {
  std::string name;  // the file is name + ".wav"
  std::vector<std::int16_t> samples;
  bool loop = false;  // played over and over: no fades, its end runs into its start
};

std::vector<Sound> SynthesizeAllSounds();

}  // namespace vroomtap::sounds
