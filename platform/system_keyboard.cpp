// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_keyboard.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <memory>
#include <string>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "keyboard/key_layout.h"

namespace vroomtap {
namespace {

// Finds the keyboard layout the desktop types with by trying one source after another. An X11
// connection decides the branch: the server's keymap comes first, then the root window's rules
// names; without one, only a Wayland session goes on to the environment and the desktop's
// settings. Each helper returns an empty optional when its source gives nothing, and on X11 that
// is what passes control to the next. The connection is borrowed from Qt and not closed here,
// while xkb objects are released by the smart pointers through FreeWith.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* p) const {
    Free(p);
  }
};
using Context = std::unique_ptr<xkb_context, FreeWith<xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, FreeWith<xkb_keymap_unref>>;

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The byte a key types at a shift level of the first group, '\0' for none or a character
// no byte stands for.
char ByteAt(xkb_keymap* keymap, KeyPosition position, xkb_level_index_t level) {
  const xkb_keysym_t* syms = nullptr;
  // Exactly one symbol is required, so syms[0] is read only when it exists; a key with none or
  // several at this level counts as '\0'.
  if (xkb_keymap_key_get_syms_by_level(keymap, position, 0, level, &syms) != 1) return '\0';
  const std::uint32_t code = xkb_keysym_to_utf32(syms[0]);
  // 'a' is 0x61 and passes; 'é' is 0xE9, beyond ASCII, and gives '\0'.
  return code > 0 && code < 0x80 ? static_cast<char>(code) : '\0';
}

std::optional<KeyboardKind> LayoutOfServerKeymap(xcb_connection_t* connection) {
  // Must succeed before the device and keymap calls below, which rely on the XKB extension being
  // set up on this connection.
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
    return std::nullopt;
  }
  const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return std::nullopt;
  const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return std::nullopt;
  const Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!keymap) return std::nullopt;
  // Pairs the characters of levels 0 and 1 for each position asked about. The lambda borrows
  // keymap by reference, so it must not outlive this call.
  return KeyboardKindOfKeymap([&](KeyPosition position) {
    return std::pair{ByteAt(keymap.get(), position, 0), ByteAt(keymap.get(), position, 1)};
  });
}

// _XKB_RULES_NAMES: rules, model, layout, variant and options, each ended by a NUL.
std::optional<KeyboardKind> LayoutOfRulesNames(xcb_connection_t* connection) {
  static constexpr char kAtom[] = "_XKB_RULES_NAMES";
  // The 1 asks only for an existing atom, so the lookup does not create the name on the server.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kAtom - 1, kAtom), nullptr);
  if (!atom) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The length is counted in 32-bit units: 1024 allows up to 4096 bytes.
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr);
  std::free(atom);
  if (!property) return std::nullopt;
  // Copied by length because the value holds NULs between its fields, and before the reply that
  // owns the bytes is freed.
  const std::string names(static_cast<const char*>(xcb_get_property_value(property)),
                          static_cast<size_t>(xcb_get_property_value_length(property)));
  std::free(property);
  std::string fields[4];
  size_t from = 0;
  // "evdev\0pc105\0us\0dvorak\0" puts "us" in fields[2] and "dvorak" in fields[3]; the options
  // after them are not read.
  for (std::string& field : fields) {
    // A last field without its NUL leaves from one past the size, where substr would throw.
    if (from > names.size()) break;
    const size_t end = std::min(names.find('\0', from), names.size());
    field = names.substr(from, end - from);
    from = end + 1;
  }
  return KeyboardKindOfXkbNames(fields[2], fields[3]);
}

// What a Wayland desktop is set up to type with: GNOME's input sources, KDE's kxkbrc.
std::optional<KeyboardKind> LayoutOfDesktopSettings() {
  const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  // The variable can hold several names, as in "ubuntu:GNOME", hence a search within it.
  if (desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)) {
    QProcess gsettings;
    gsettings.start(
        QStringLiteral("gsettings"),
        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.input-sources"), QStringLiteral("sources")});
    // Blocks the caller for up to two seconds; a gsettings that cannot start also ends up at the
    // empty result.
    if (gsettings.waitForFinished(2000) && gsettings.exitCode() == 0) {
      return KeyboardKindOfGnomeSources(gsettings.readAllStandardOutput().toStdString());
    }
    return std::nullopt;
  }
  if (desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive)) {
    QFile kxkbrc(QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kxkbrc")));
    if (kxkbrc.open(QIODevice::ReadOnly)) return KeyboardKindOfKxkbrc(kxkbrc.readAll().toStdString());
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyboardKind> SystemKeyboardLayout() {
  if (xcb_connection_t* connection = X11Connection()) {
    if (std::optional<KeyboardKind> kind = LayoutOfServerKeymap(connection)) return kind;
    return LayoutOfRulesNames(connection);
  }
  // Off screen (the tests) there is no desktop keyboard to follow.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return std::nullopt;
  const QByteArray layout = qgetenv("XKB_DEFAULT_LAYOUT");
  // A layout set here settles the answer, even when it maps to nothing; the desktop's settings are
  // read only when it is unset or empty.
  if (!layout.isEmpty()) {
    return KeyboardKindOfXkbNames(layout.toStdString(), qgetenv("XKB_DEFAULT_VARIANT").toStdString());
  }
  return LayoutOfDesktopSettings();
}

}  // namespace vroomtap
