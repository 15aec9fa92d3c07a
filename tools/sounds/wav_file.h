// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit mono PCM WAV: what the generator writes and the tests read back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vroomtap::sounds {

std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

struct WavData {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Only the format WavBytes writes; anything else is nullopt.
std::optional<WavData> ParseWav(const std::string& bytes);

}  // namespace vroomtap::sounds
