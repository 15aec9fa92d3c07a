// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/sound_cues.h"

namespace vroomtap::sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

using Buffer = std::vector<double>;

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A fixed-seed generator of its own, so the noise is the same on every machine.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t state_ = 0x5eed1234u;
};

// Odd harmonics only, each weaker: a rounder tone than a square and, with these weights,
// still two zero crossings a cycle, so a pitch can be counted from the samples.
double Voice(double phase, std::initializer_list<double> oddWeights) {
  double value = std::sin(phase);
  int harmonic = 3;
  for (double weight : oddWeights) {
    value += weight * std::sin(harmonic * phase);
    harmonic += 2;
  }
  return value;
}

// A note added into buf: attack to full, then an exponential decay with time constant
// decay (0: held), ending with a short release so the note never stops on a step.
struct Note {
  double startSeconds;
  double seconds;
  double hz;
  double amplitude = 1.0;
  double decay = 0.0;
  double attack = 0.004;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // a fraction of hz
};

void AddNote(Buffer& buf, const Note& note, std::initializer_list<double> oddWeights) {
  const int start = Samples(note.startSeconds);
  const int length = Samples(note.seconds);
  const int release = std::min(Samples(0.02), length / 2);
  double phase = 0;
  for (int i = 0; i < length && start + i < static_cast<int>(buf.size()); ++i) {
    const double t = i / kRate;
    double envelope = std::min(1.0, t / note.attack);
    if (note.decay > 0) envelope *= std::exp(-t / note.decay);
    if (i >= length - release) envelope *= static_cast<double>(length - i) / release;
    const double hz = note.hz * (1.0 + note.vibratoDepth * std::sin(2 * kPi * note.vibratoHz * t));
    buf[start + i] += note.amplitude * envelope * Voice(phase, oddWeights);
    phase += 2 * kPi * hz / kRate;
  }
}

// A bell: the note and its octave and twelfth, the upper partials dying sooner.
void AddBell(Buffer& buf, double startSeconds, double seconds, double hz, double amplitude) {
  AddNote(buf, {startSeconds, seconds, hz, amplitude, seconds / 3}, {});
  AddNote(buf, {startSeconds, seconds, 2 * hz, amplitude * 0.4, seconds / 6}, {});
  AddNote(buf, {startSeconds, seconds, 3 * hz, amplitude * 0.15, seconds / 10}, {});
}

// Scales the loudest sample to peakDb below full scale and rounds to 16 bits.
std::vector<std::int16_t> Quantize(const Buffer& buf, double peakDb) {
  double peak = 0;
  for (double v : buf) peak = std::max(peak, std::abs(v));
  const double gain = peak > 0 ? 32767.0 * std::pow(10.0, peakDb / 20.0) / peak : 0.0;
  std::vector<std::int16_t> out(buf.size());
  for (size_t i = 0; i < buf.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(buf[i] * gain));
  return out;
}

// A short sound starts from and ends in silence: a linear fade at both ends, and the
// very first and last samples at zero.
void Fade(Buffer& buf, double inSeconds, double outSeconds) {
  const int n = static_cast<int>(buf.size());
  const int in = std::max(1, Samples(inSeconds));
  const int out = std::max(1, Samples(outSeconds));
  for (int i = 0; i < in && i < n; ++i) buf[i] *= static_cast<double>(i) / in;
  for (int i = 0; i < out && i < n; ++i) buf[n - 1 - i] *= static_cast<double>(i) / out;
}

Sound OneShot(const char* name, Buffer buf, double peakDb, double fadeOutSeconds = 0.01) {
  Fade(buf, 0.001, fadeOutSeconds);
  return {name, Quantize(buf, peakDb), false};
}

Sound KeyClick() {
  Buffer buf(Samples(kClickSoundSeconds));
  Noise noise;
  double low = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    low += 0.5 * (noise.Next() - low);  // softened: a tap, not a hiss
    buf[i] = 0.6 * low * std::exp(-t / 0.003) + std::sin(2 * kPi * 2800 * t) * std::exp(-t / 0.004);
  }
  Sound click = OneShot("key_click", std::move(buf), -6, 0.005);
  // Silence after the tap: a sound server holds a stream back until it has a few tenths
  // of a second queued (PulseAudio's pre-buffer under Qt 6.4), and a tap alone is never
  // that long, so it would not be heard at all.
  click.samples.resize(Samples(kClickPaddedSeconds), 0);
  return click;
}

Sound Miss() {
  Buffer buf(Samples(0.18));
  // Two buzzes a few hertz apart beat against each other.
  AddNote(buf, {0, 0.18, 140, 1.0, 0, 0.003}, {0.33, 0.2, 0.14, 0.11});
  AddNote(buf, {0, 0.18, 147, 0.8, 0, 0.003}, {0.33, 0.2, 0.14, 0.11});
  return OneShot("miss", std::move(buf), -4, 0.03);
}

Sound Beep(const char* name, double seconds, double hz, double decay) {
  Buffer buf(Samples(seconds));
  AddNote(buf, {0, seconds, hz, 1.0, decay, 0.003}, {0.05});
  return OneShot(name, std::move(buf), -4, 0.03);
}

Sound Arrest() {
  Buffer buf(Samples(1.3));
  const double notes[] = {523.25, 659.26, 783.99};
  for (int i = 0; i < 3; ++i) AddBell(buf, 0.12 * i, 0.5, notes[i], 0.8);
  AddBell(buf, 0.36, 0.94, 1046.5, 1.0);
  AddBell(buf, 0.36, 0.94, 659.26, 0.5);
  return OneShot("arrest", std::move(buf), -3, 0.05);
}

Sound Escape() {
  Buffer buf(Samples(1.5));
  const double notes[] = {392.0, 369.99, 349.23};
  for (int i = 0; i < 3; ++i) AddNote(buf, {0.28 * i, 0.26, notes[i], 1.0, 0.3, 0.01}, {0.2, 0.08});
  AddNote(buf, {0.84, 0.66, 329.63, 1.0, 0.35, 0.01, 6.0, 0.012}, {0.2, 0.08});
  return OneShot("escape", std::move(buf), -3, 0.08);
}

Sound LessonEnd() {
  Buffer buf(Samples(1.2));
  AddBell(buf, 0, 0.6, 783.99, 0.9);
  AddBell(buf, 0.25, 0.95, 1046.5, 1.0);
  return OneShot("lesson_end", std::move(buf), -3, 0.05);
}

Sound Crash() {
  Buffer buf(Samples(0.9));
  Noise noise;
  double low = 0, lower = 0;
  double phase = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    low += 0.35 * (noise.Next() - low);
    lower += 0.08 * (low - lower);
    // Metal: the noise comes in three bursts; below it a thump falling in pitch.
    const double bursts = std::exp(-t / 0.18) + 0.6 * std::exp(-std::max(0.0, t - 0.12) / 0.08) * (t > 0.12) +
                          0.4 * std::exp(-std::max(0.0, t - 0.3) / 0.1) * (t > 0.3);
    phase += 2 * kPi * (90 - 50 * std::min(1.0, t / 0.3)) / kRate;
    buf[i] = (0.7 * low + 0.8 * lower) * bursts + 0.9 * std::sin(phase) * std::exp(-t / 0.2);
  }
  return OneShot("crash", std::move(buf), -2, 0.1);
}

Sound Dodge() {
  // Noise through a resonant band-pass whose centre sweeps up and back down: a swish.
  Buffer buf(Samples(0.4));
  Noise noise;
  double band = 0, lowPass = 0;
  const double q = 0.25;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double sweep = std::sin(kPi * t / 0.4);
    const double centre = 500 + 2200 * sweep;
    const double f = 2 * std::sin(kPi * centre / kRate);
    const double high = noise.Next() - lowPass - q * band;
    band += f * high;
    lowPass += f * band;
    buf[i] = band * sweep;
  }
  return OneShot("dodge", std::move(buf), -6, 0.02);
}

Sound LevelUp() {
  Buffer buf(Samples(0.8));
  const double notes[] = {523.25, 659.26, 783.99, 1046.5, 1318.5};
  for (int i = 0; i < 5; ++i) {
    const double seconds = i == 4 ? 0.8 - 0.07 * 4 : 0.09;
    AddNote(buf, {0.07 * i, seconds, notes[i], 0.8, i == 4 ? 0.2 : 0, 0.003}, {0.25, 0.1});
  }
  return OneShot("level_up", std::move(buf), -3, 0.05);
}

Sound Cleared() {
  Buffer buf(Samples(1.8));
  const double lead[] = {392.0, 523.25, 659.26, 783.99};
  for (int i = 0; i < 4; ++i) AddNote(buf, {0.11 * i, 0.12, lead[i], 0.8, 0, 0.004}, {0.25, 0.1});
  for (double hz : {523.25, 659.26, 783.99, 1046.5}) {
    AddNote(buf, {0.5, 1.3, hz, 0.5, 0.6, 0.01, 5.0, 0.004}, {0.25, 0.1});
  }
  return OneShot("cleared", std::move(buf), -3, 0.1);
}

Sound Lost() {
  Buffer buf(Samples(1.6));
  const double notes[] = {523.25, 493.88, 466.16};
  for (int i = 0; i < 3; ++i) AddNote(buf, {0.3 * i, 0.28, notes[i], 1.0, 0.4, 0.01}, {0.3, 0.15, 0.08});
  AddNote(buf, {0.9, 0.7, 440.0, 1.0, 0.4, 0.01, 4.0, 0.02}, {0.3, 0.15, 0.08});
  return OneShot("lost", std::move(buf), -3, 0.1);
}

Sound Siren() {
  Buffer buf(2 * kSirenHalfSamples);
  for (int i = 0; i < 2 * kSirenHalfSamples; ++i) {
    const bool high = i < kSirenHalfSamples;
    const int n = high ? i : i - kSirenHalfSamples;
    const double phase = 2 * kPi * (high ? kSirenHighHz : kSirenLowHz) * n / kRate;
    buf[i] = Voice(phase, {0.25, 0.1});
  }
  return {kSirenName, Quantize(buf, -3), true};
}

Sound Engine(int step) {
  Buffer buf(kEngineLoopSamples);
  const double hz = EngineHz(step);
  for (int i = 0; i < kEngineLoopSamples; ++i) {
    const double phase = 2 * kPi * hz * i / kRate;
    // Throbbing at the firing rate; the envelope never reaches zero, so it adds no
    // zero crossings of its own.
    buf[i] = (1.0 + 0.35 * std::sin(phase / 2)) * Voice(phase, {0.3, 0.12});
  }
  char name[16];
  std::snprintf(name, sizeof name, "engine_%02d", step);
  return {name, Quantize(buf, -4), true};
}

}  // namespace

std::vector<Sound> SynthesizeAllSounds() {
  // clang-format off
  std::vector<Sound> sounds = {KeyClick(),
                               Miss(),
                               Beep("countdown_beep", 0.15, 880, 0),
                               Beep("start_beep", 0.45, 1760, 0.15),
                               Arrest(),
                               Escape(),
                               LessonEnd(),
                               Crash(),
                               Dodge(),
                               LevelUp(),
                               Cleared(),
                               Lost(),
                               Siren()};
  // clang-format on
  for (int step = 0; step < kEngineSteps; ++step) sounds.push_back(Engine(step));
  return sounds;
}

}  // namespace vroomtap::sounds
