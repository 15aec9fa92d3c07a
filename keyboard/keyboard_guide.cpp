// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/keyboard_guide.h"

#include <algorithm>

#include "keyboard/key_layout.h"

namespace vroomtap {
namespace {

// Moves slot to key, noting both the key left and the key taken when they differ.
void MoveTo(int& slot, int key, KeyChanges& changes) {
  // Lighting or flashing the same key again reports no change, so nothing is repainted for it.
  if (slot == key) return;
  changes.Add(slot);
  changes.Add(key);
  slot = key;
}

}  // namespace

void KeyChanges::Add(int key) {
  // MoveTo passes -1 for an empty slot and relies on it being dropped here, as on a key already
  // noted being skipped.
  if (key < 0 || std::find(begin(), end(), key) != end() || count_ == static_cast<int>(keys_.size())) return;
  keys_[count_++] = key;
}

void KeyboardGuide::SetKeyboard(KeyboardKind keyboard) {
  keyboard_ = keyboard;
  lit_ = -1;
  flashed_ = -1;
}

KeyChanges KeyboardGuide::Light(char next) {
  KeyChanges changes;
  MoveTo(lit_, next == '\0' ? -1 : KeyIndexToType(next, keyboard_), changes);
  return changes;
}

KeyChanges KeyboardGuide::Miss(const TypedKey& pressed, std::int64_t nowMs) {
  KeyChanges changes;
  const int key = KeyIndexOf(pressed, keyboard_);
  MoveTo(flashed_, key, changes);
  // The time is set even when the same key was already flashed and changes is empty: misses at
  // 1000 and 1200 end the flash at 1600, not 1400.
  if (key >= 0) flashEndsAt_ = nowMs + kMissFlashMs;
  return changes;
}

KeyChanges KeyboardGuide::Expire(std::int64_t nowMs) {
  KeyChanges changes;
  // A call at exactly FlashEndsAt() already ends the flash.
  if (flashed_ >= 0 && nowMs >= flashEndsAt_) MoveTo(flashed_, -1, changes);
  return changes;
}

KeyChanges KeyboardGuide::Clear() {
  KeyChanges changes;
  MoveTo(lit_, -1, changes);
  MoveTo(flashed_, -1, changes);
  return changes;
}

KeyLook KeyboardGuide::LookOf(int key) const {
  if (key < 0) return KeyLook::Plain;
  // Tested before lit_, which a miss leaves untouched, so a key that is both looks lit again once
  // the flash ends.
  if (key == flashed_) return KeyLook::Missed;
  if (key == lit_) return KeyLook::Lit;
  return KeyLook::Plain;
}

}  // namespace vroomtap
