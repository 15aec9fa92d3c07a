#pragma once
// The flash of the item, keys and message panels after a wrong key: yellow, yellow,
// white, twice over, one step per Timer2 tick. A new miss starts it again.

namespace vroomtap {

enum class FlashColour { Yellow, White };

struct MissFlash {
  static constexpr int kSteps = 6;

  int flashCount = 0;
  bool enabled = false;  // Timer2

  void Restart() {
    flashCount = 0;
    enabled = true;
  }

  // One Timer2 tick: the colour for the three panels. Turns itself off after the sixth.
  FlashColour Timer2Timer() {
    ++flashCount;
    if (flashCount >= kSteps) enabled = false;
    return flashCount % 3 == 0 ? FlashColour::White : FlashColour::Yellow;
  }
};

}  // namespace vroomtap
