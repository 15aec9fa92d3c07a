// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one tick of the practice chase or the game road puts into the frame, in order:
// the road scroll first, then each drawing. The window only renders it.

#include <array>
#include <cstdint>

#include "core/sprite_sheet.h"

namespace vroomtap {

// Translucent: half the picture over half of what is below, the picture's background (the
// colour of its top-left pixel) left out; a ghost car.
enum class RasterOp : std::uint8_t { Copy, Or, And, Translucent };

struct DrawOp {
  enum class Kind : std::uint8_t { Sprite, CountdownDigit };
  Kind kind = Kind::Sprite;
  Sprite sprite = Sprite::Player;
  RasterOp op = RasterOp::Copy;
  int x = 0, y = 0;           // top-left corner in the frame
  int width = 0, height = 0;  // CountdownDigit: the box the digit is centred in
  int digit = 0;              // CountdownDigit: 3, 2, 1 or 0

  bool operator==(const DrawOp&) const = default;
};

// Fixed capacity: a tick never allocates. A frame holds at most road + fleeing car + digit +
// 5 traffic cars (+1 entering) + ghost + player + spin mask and picture.
class DrawList {
 public:
  static constexpr int kCapacity = 24;

  void Clear() {
    count_ = 0;
    scroll_ = 0;
  }
  void SetScroll(int rows) { scroll_ = rows; }
  int Scroll() const { return scroll_; }

  void AddSprite(Sprite s, int x, int y, RasterOp op = RasterOp::Copy) {
    Push(DrawOp{DrawOp::Kind::Sprite, s, op, x, y, 0, 0, 0});
  }
  void AddDigit(int digit, int x, int y, int width, int height) {
    Push(DrawOp{DrawOp::Kind::CountdownDigit, Sprite::Player, RasterOp::Copy, x, y, width, height, digit});
  }

  int Size() const { return count_; }
  const DrawOp& operator[](int i) const { return ops_[i]; }
  const DrawOp* begin() const { return ops_.data(); }
  const DrawOp* end() const { return ops_.data() + count_; }

 private:
  void Push(const DrawOp& op) {
    if (count_ < kCapacity) ops_[count_++] = op;
  }
  std::array<DrawOp, kCapacity> ops_{};
  int count_ = 0;
  int scroll_ = 0;
};

}  // namespace vroomtap
