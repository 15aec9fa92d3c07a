// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts as data: each key where the layout has it, typing what the layout types
// there, with the finger touch typing gives that place. What a key types is checked
// against the keymap xkbcommon compiles from the system's keyboard data (Debian's
// xkb-data), the same keymaps the desktop types with.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "keyboard/key_layout.h"
#include "keyboard/keyboard_guide.h"

namespace vroomtap {
namespace {

namespace kp = key_positions;

struct XkbNames {
  const char* layout;
  const char* variant;
};

class SystemKeymap {
 public:
  explicit SystemKeymap(XkbNames names) : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref) {
    const xkb_rule_names rules{"evdev", "pc105", names.layout, names.variant, ""};
    if (context_) keymap_.reset(xkb_keymap_new_from_names(context_.get(), &rules, XKB_KEYMAP_COMPILE_NO_FLAGS));
  }
  bool Compiled() const { return keymap_ != nullptr; }

  // The byte the key at position types at a shift level, '\0' for none or a character no
  // byte stands for (a dead key, é, ß).
  char ByteAt(KeyPosition position, xkb_level_index_t level) const {
    // A key of one level (the space bar) types the same with Shift.
    if (level >= xkb_keymap_num_levels_for_key(keymap_.get(), position, 0)) level = 0;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap_.get(), position, 0, level, &syms) != 1) return '\0';
    const std::uint32_t code = xkb_keysym_to_utf32(syms[0]);
    return code > 0 && code < 0x80 ? static_cast<char>(code) : '\0';
  }
  KeymapLookup Lookup() const {
    return [this](KeyPosition position) { return std::pair{ByteAt(position, 0), ByteAt(position, 1)}; };
  }

 private:
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_;
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap_{nullptr, xkb_keymap_unref};
};

// clang-format off
const struct {
  KeyboardKind kind;
  XkbNames xkb;
} kSystemLayouts[] = {
    {KeyboardKind::Jis, {"jp", ""}}, {KeyboardKind::Us, {"us", ""}}, {KeyboardKind::Uk, {"gb", ""}},
    {KeyboardKind::De, {"de", ""}},  {KeyboardKind::Fr, {"fr", ""}}, {KeyboardKind::Dvorak, {"us", "dvorak"}},
};
// clang-format on

std::string NameOf(KeyboardKind kind) { return std::string(KeyboardSettingName(kind)); }

TEST(LayoutsByPosition, EveryKeyTypesWhatTheSystemKeymapTypesThere) {
  for (const auto& [kind, xkb] : kSystemLayouts) {
    SCOPED_TRACE(NameOf(kind));
    const SystemKeymap keymap(xkb);
    if (!keymap.Compiled()) GTEST_SKIP() << "xkbcommon has no keymap for " << xkb.layout << " " << xkb.variant;
    for (const KeyCap& k : KeyboardLayout(kind)) {
      EXPECT_EQ(k.key, keymap.ByteAt(k.position, 0)) << k.legend << " at " << k.position;
      // JIS keyboards print nothing on Shift+0, where the system's keymap puts a ~ the
      // guide shows on the ^ key.
      if (kind == KeyboardKind::Jis && k.position == kp::kNumberRowZero) continue;
      EXPECT_EQ(k.shifted, keymap.ByteAt(k.position, 1)) << k.legend << " at " << k.position;
    }
  }
}

// Where the letters a typist looks for are, and what a wrong key flashes: the key where it
// was pressed, whatever it typed.
TEST(LayoutsByPosition, ACharacterIsTheKeyThatTypesItOnThatLayout) {
  // clang-format off
  const struct {
    KeyboardKind kind;
    char byte;
    KeyPosition position;
    std::string_view legend;
  } cases[] = {
      {KeyboardKind::Us, 'y', kp::kTopRowFirst + 5, "Y"},
      {KeyboardKind::De, 'y', kp::kBottomRowFirst, "Y"},
      {KeyboardKind::De, 'z', kp::kTopRowFirst + 5, "Z"},
      {KeyboardKind::De, '-', kp::kBottomRowFirst + 9, "-"},
      {KeyboardKind::Fr, 'a', kp::kTopRowFirst, "A"},
      {KeyboardKind::Fr, 'q', kp::kHomeRowFirst, "Q"},
      {KeyboardKind::Fr, 'm', kp::kHomeRowFirst + 9, "M"},
      {KeyboardKind::Fr, '1', kp::kNumberRowOne, "&"},
      {KeyboardKind::Fr, '-', kp::kNumberRowOne + 5, "-"},
      {KeyboardKind::Dvorak, 'a', kp::kHomeRowFirst, "A"},
      {KeyboardKind::Dvorak, 'k', kp::kBottomRowFirst + 3, "K"},
      {KeyboardKind::Dvorak, '-', kp::kHomeRowFirst + 10, "-"},
      {KeyboardKind::Uk, '#', kp::kBackslash, "#"},
      {KeyboardKind::Uk, '\\', kp::kIsoExtra, "＼"},
      {KeyboardKind::Jis, '\\', kp::kYen, "¥"},
      {KeyboardKind::Jis, '_', kp::kRo, "＼"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.kind) + " " + c.byte);
    const int key = KeyIndexOf(c.byte, c.kind);
    ASSERT_GE(key, 0);
    EXPECT_EQ(KeyboardLayout(c.kind)[key].position, c.position);
    EXPECT_EQ(KeyboardLayout(c.kind)[key].legend, c.legend);
    EXPECT_EQ(KeyIndexAt(c.position, c.kind), key);
  }
  EXPECT_EQ(KeyIndexAt(kp::kIsoExtra, KeyboardKind::Us), -1);  // ANSI has no key left of Z
  EXPECT_EQ(KeyIndexAt(kUnknownKeyPosition, KeyboardKind::De), -1);
  EXPECT_EQ(KeyIndexOf('\0', KeyboardKind::Fr), -1);  // é and ² type no byte: no key answers none

  // A German typist presses the key where a US keyboard has Y, which types z there.
  KeyboardGuide guide(KeyboardKind::De);
  guide.Miss(TypedKey('z').At(kp::kTopRowFirst + 5), 0);
  EXPECT_EQ(KeyboardLayout(KeyboardKind::De)[guide.FlashedKey()].legend, "Z");
  // A press with no position (committed text) flashes the key that types its byte.
  guide.Miss(TypedKey('y'), 10);
  EXPECT_EQ(KeyboardLayout(KeyboardKind::De)[guide.FlashedKey()].position, kp::kBottomRowFirst);
  guide.Miss(TypedKey::Foreign("ß"), 20);
  EXPECT_EQ(guide.FlashedKey(), -1);
  guide.Miss(TypedKey::Foreign("ß").At(kp::kNumberRowOne + 10), 30);
  EXPECT_EQ(KeyboardLayout(KeyboardKind::De)[guide.FlashedKey()].legend, "ß");
}

// Touch typing gives a finger by where a key is: every layout gives a place the same finger,
// and the index fingers' home keys are at the same places, whatever the keys type.
TEST(LayoutsByPosition, FingersAndHomeKeysGoByPosition) {
  std::map<KeyPosition, Finger> fingers;
  for (KeyboardKind kind : kKeyboardKinds) {
    SCOPED_TRACE(NameOf(kind));
    int homes = 0;
    for (const KeyCap& k : KeyboardLayout(kind)) {
      const auto [at, first] = fingers.emplace(k.position, k.finger);
      // The key beside Enter on ISO and JIS is the right little finger's, like ANSI's
      // backslash over Enter at the same position.
      EXPECT_EQ(at->second, k.finger) << k.legend << " at " << k.position;
      EXPECT_NE(k.position, kUnknownKeyPosition) << k.legend;
      if (k.home) {
        ++homes;
        EXPECT_TRUE(k.position == kp::kHomeRowFirst + 3 || k.position == kp::kHomeRowFirst + 6) << k.legend;
      }
    }
    EXPECT_EQ(homes, 2);
  }
  EXPECT_EQ(fingers.at(kp::kIsoExtra), Finger::LeftLittle);
  const auto dvorak = KeyboardLayout(KeyboardKind::Dvorak);
  // Dvorak's home row: the vowels under the left hand, D H T N S under the right.
  const std::string_view home = "aoeuidhtns";
  // clang-format off
  const Finger homeFingers[] = {Finger::LeftLittle, Finger::LeftRing,   Finger::LeftMiddle, Finger::LeftIndex,
                                Finger::LeftIndex,  Finger::RightIndex, Finger::RightIndex, Finger::RightMiddle,
                                Finger::RightRing,  Finger::RightLittle};
  // clang-format on
  for (size_t i = 0; i < home.size(); ++i) {
    EXPECT_EQ(dvorak[KeyIndexOf(home[i], KeyboardKind::Dvorak)].finger, homeFingers[i]) << home[i];
  }
}

// The system's keymap is told by what its keys type, not by its name.
TEST(LayoutsByPosition, ASystemKeymapIsTheLayoutItAgreesWith) {
  for (const auto& [kind, xkb] : kSystemLayouts) {
    const SystemKeymap keymap(xkb);
    if (!keymap.Compiled()) GTEST_SKIP() << "xkbcommon has no keymap for " << xkb.layout;
    const std::optional<KeyboardKind> found = KeyboardKindOfKeymap(keymap.Lookup());
    ASSERT_TRUE(found.has_value()) << NameOf(kind);
    EXPECT_EQ(NameOf(*found), NameOf(kind));
  }
  // Variants that keep the letters where they were are their layout; others are none of ours.
  // clang-format off
  const struct {
    XkbNames xkb;
    std::optional<KeyboardKind> kind;
  } others[] = {
      {{"de", "nodeadkeys"}, KeyboardKind::De}, {{"fr", "oss"}, KeyboardKind::Fr},
      {{"us", "colemak"}, std::nullopt},        {{"ru", ""}, std::nullopt},
      {{"fr", "bepo"}, std::nullopt},
  };
  // clang-format on
  for (const auto& o : others) {
    const SystemKeymap keymap(o.xkb);
    if (!keymap.Compiled()) continue;
    const std::optional<KeyboardKind> found = KeyboardKindOfKeymap(keymap.Lookup());
    EXPECT_EQ(found.has_value(), o.kind.has_value()) << o.xkb.layout << " " << o.xkb.variant;
    if (found && o.kind) EXPECT_EQ(NameOf(*found), NameOf(*o.kind)) << o.xkb.layout << " " << o.xkb.variant;
  }
}

}  // namespace
}  // namespace vroomtap
