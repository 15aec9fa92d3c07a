// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the next-key guide shows: the key to type next lit, and a key pressed by mistake
// flashed for a moment. Every change answers the keys whose look changed, so a view
// repaints those and nothing else.

#include <array>
#include <cstdint>

#include "core/keyboard_kind.h"
#include "core/typed_key.h"

namespace vroomtap {

// Indexes into KeyboardLayout() of the guide's keyboard, at most four (the lit key and the flashed key, each
// before and after), none twice.
class KeyChanges {
 public:
  void Add(int key);
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const int* begin() const { return keys_.data(); }
  const int* end() const { return keys_.data() + count_; }

 private:
  std::array<int, 4> keys_{};
  int count_ = 0;
};

enum class KeyLook : std::uint8_t { Plain, Lit, Missed };

class KeyboardGuide {
 public:
  static constexpr std::int64_t kMissFlashMs = 400;

  explicit KeyboardGuide(KeyboardKind keyboard = DefaultKeyboardLayout()) : keyboard_(keyboard) {}

  // Another keyboard: its keys are other keys, so nothing stays lit or flashed; light the
  // next key again on it.
  void SetKeyboard(KeyboardKind keyboard);
  KeyboardKind Keyboard() const { return keyboard_; }

  // Lights the key that types next on the guide's keyboard (see KeyIndexToType); '\0', or a
  // byte no key types, lights none.
  KeyChanges Light(char next);
  // A wrong key was pressed at nowMs: the key where it sits (or else the key that types
  // its byte, see KeyIndexOf) shows as missed until kMissFlashMs later (see Expire). A new
  // miss moves the flash and starts its time again; a key the guide does not draw ends the
  // flash, as there is nothing to show it on.
  KeyChanges Miss(const TypedKey& pressed, std::int64_t nowMs);
  // Ends the flash once its time is up.
  KeyChanges Expire(std::int64_t nowMs);
  // Nothing lit, nothing flashed.
  KeyChanges Clear();

  int LitKey() const { return lit_; }                        // -1: none
  int FlashedKey() const { return flashed_; }                // -1: none
  std::int64_t FlashEndsAt() const { return flashEndsAt_; }  // meaningful while flashing
  // A flash wins over the light when both fall on one key.
  KeyLook LookOf(int key) const;

 private:
  KeyboardKind keyboard_;
  int lit_ = -1;
  int flashed_ = -1;
  std::int64_t flashEndsAt_ = 0;
};

}  // namespace vroomtap
