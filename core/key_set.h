// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of key bytes: the keys that may start a spelling, or that a key must be one of.

#include <array>
#include <cstdint>
#include <string_view>

namespace vroomtap {

class KeySet {
 public:
  static constexpr KeySet All() {
    KeySet s;
    s.bits_.fill(~std::uint64_t{0});
    return s;
  }
  static constexpr KeySet Of(std::string_view keys) {
    KeySet s;
    for (char k : keys) s.Add(k);
    return s;
  }

  constexpr void Add(char key) {
    const auto k = static_cast<unsigned char>(key);
    bits_[k >> 6] |= std::uint64_t{1} << (k & 63);
  }
  constexpr bool Has(char key) const {
    const auto k = static_cast<unsigned char>(key);
    return (bits_[k >> 6] >> (k & 63)) & 1;
  }
  constexpr bool Empty() const { return (bits_[0] | bits_[1] | bits_[2] | bits_[3]) == 0; }

  constexpr KeySet operator&(const KeySet& other) const {
    KeySet s;
    for (int i = 0; i < 4; ++i) s.bits_[i] = bits_[i] & other.bits_[i];
    return s;
  }
  constexpr KeySet& operator|=(const KeySet& other) {
    for (int i = 0; i < 4; ++i) bits_[i] |= other.bits_[i];
    return *this;
  }
  constexpr bool operator==(const KeySet&) const = default;

 private:
  std::array<std::uint64_t, 4> bits_{};
};

}  // namespace vroomtap
