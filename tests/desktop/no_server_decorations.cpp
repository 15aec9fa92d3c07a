// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Wayland client: hides the compositor's xdg-decoration protocol from it,
// as GNOME's and weston's compositors lack it, so Qt draws the window's title bar itself.
// Every other global passes through untouched.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct wl_proxy;

struct RegistryListener {
  void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version);
  void (*globalRemove)(void* data, wl_proxy* registry, std::uint32_t name);
};

// The client's own listener, called for everything but the hidden global.
struct Forward {
  const RegistryListener* listener;
  void* data;
};

void OnGlobal(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  const auto* forward = static_cast<Forward*>(data);
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    std::fprintf(stderr, "no_server_decorations: hid %s\n", interface);
    return;
  }
  forward->listener->global(forward->data, registry, name, interface, version);
}

void OnGlobalRemove(void* data, wl_proxy* registry, std::uint32_t name) {
  const auto* forward = static_cast<Forward*>(data);
  forward->listener->globalRemove(forward->data, registry, name);
}

const RegistryListener kFiltering{OnGlobal, OnGlobalRemove};

using AddListener = int (*)(wl_proxy*, void (**)(void), void*);

}  // namespace

extern "C" const char* wl_proxy_get_class(wl_proxy* proxy);

// Stands in front of libwayland-client's own, which every listener goes on to.
extern "C" int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data) {
  static const auto next = reinterpret_cast<AddListener>(dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
  if (!next) return -1;
  if (std::strcmp(wl_proxy_get_class(proxy), "wl_registry") != 0) return next(proxy, implementation, data);
  // One per registry, living as long as the client does.
  auto* forward = new Forward{reinterpret_cast<const RegistryListener*>(implementation), data};
  return next(proxy, reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&kFiltering)), forward);
}
