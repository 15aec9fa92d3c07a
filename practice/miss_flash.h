#pragma once
// The flash of the item, keys and message panels after a wrong key: yellow, yellow,
// white, twice over, one step per tick of the flash timer. A new miss starts it again.

namespace vroomtap {

enum class FlashColour { Yellow, White };

struct MissFlash {
  static constexpr int kSteps = 6;

  int flashCount = 0;
  bool enabled = false;  // the flash timer runs

  void Restart() {
    flashCount = 0;
    enabled = true;
  }

  // One tick of the flash timer: the colour for the three panels. Turns itself off
  // after the sixth.
  FlashColour Step() {
    ++flashCount;
    if (flashCount >= kSteps) enabled = false;
    return flashCount % 3 == 0 ? FlashColour::White : FlashColour::Yellow;
  }
};

}  // namespace vroomtap
