// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-sounds OUTDIR: synthesises every sound of the program into OUTDIR as 16-bit
// mono WAV files named after the sounds.

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/sounds/sound_synth.h"
#include "tools/sounds/wav_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const auto sounds = vroomtap::sounds::SynthesizeAllSounds();
  for (const auto& sound : sounds) {
    const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
    std::ofstream out(path, std::ios::binary);
    out << vroomtap::sounds::WavBytes(sound.samples, vroomtap::sounds::kSampleRate);
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("%zu sounds written to %s\n", sounds.size(), argv[1]);
  return 0;
}
