// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of the program, passed to every rule that draws.

#include <cstdint>
#include <random>

namespace vroomtap {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // 0 when n <= 0, otherwise the next value of the generator modulo n (0..n-1).
  virtual int Random(int n) = 0;
};

// Deterministic for a given seed; the window seeds it from the clock.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Random(int n) override { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 engine_;
};

}  // namespace vroomtap
