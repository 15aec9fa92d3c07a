// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard layout the desktop types with, so that the on-screen keyboard draws it
// until the user chooses another.

#include <optional>

#include "core/keyboard_kind.h"

namespace vroomtap {

// On X11 the keymap the server hands the program (the one its key events are typed
// with), taken for the layout it agrees with best; where that cannot be had, the XKB rules
// names of the root window (_XKB_RULES_NAMES, as setxkbmap sets them). On Wayland Qt keeps
// the compositor's keymap to itself, so the XKB_DEFAULT_LAYOUT and XKB_DEFAULT_VARIANT
// that wlroots compositors and xkbcommon read, or else the desktop's settings (GNOME's
// input sources through gsettings, KDE's kxkbrc). Nothing for a layout we do not draw, or
// none found.
std::optional<KeyboardKind> SystemKeyboardLayout();

}  // namespace vroomtap
