// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/wav_file.h"

#include <cstring>

namespace vroomtap::sounds {

namespace {

// Turns 16-bit samples into the bytes of a WAV file and reads such bytes back. Numbers pass
// through a pair of little-endian helpers, lowest byte first, so 0x1234 in two bytes goes out as
// 34 12 whatever the machine's own byte order. The writer lays down a fixed 44-byte header and
// then the samples; the reader accepts that one layout.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the higher
// bytes. The caller must make sure that at + bytes lies within in.
std::uint32_t Get(const std::string& in, size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
  return value;
}

constexpr size_t kHeaderSize = 44;

}  // namespace

std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(kHeaderSize + dataSize);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
  Put(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // the fmt chunk's size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
  Put(out, 2, 2);                                           // bytes a frame
  Put(out, 16, 2);                                          // bits a sample
  out += "data";
  Put(out, dataSize, 4);
  for (std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

std::optional<WavData> ParseWav(const std::string& bytes) {
  // The length test must come first: the fixed offsets read after it lie within those 44 bytes.
  if (bytes.size() < kHeaderSize || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      Get(bytes, 16, 4) != 16 || Get(bytes, 20, 2) != 1 || Get(bytes, 22, 2) != 1 || Get(bytes, 34, 2) != 16 ||
      bytes.compare(36, 4, "data") != 0) {
    return std::nullopt;
  }
  const std::uint32_t dataSize = Get(bytes, 40, 4);
  // The data must fill the rest of the file exactly, so the loop below cannot read past the end.
  if (dataSize % 2 != 0 || bytes.size() != kHeaderSize + dataSize) return std::nullopt;
  WavData wav;
  wav.sampleRate = static_cast<int>(Get(bytes, 24, 4));
  wav.samples.resize(dataSize / 2);
  for (size_t i = 0; i < wav.samples.size(); ++i) {
    wav.samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(Get(bytes, kHeaderSize + 2 * i, 2)));
  }
  return wav;
}

}  // namespace vroomtap::sounds
