#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, checked from the includes: the rules see neither Qt nor the layers above
# them, the platform layer sees neither the session floor nor a window, and the session
# floor never sees a window.
set -u
cd "$(dirname "$0")/.."
status=0
report() {
  if [ -n "$2" ]; then
    printf '%s\n%s\n' "$1" "$2"
    status=1
  fi
}
rules=(core records history keyboard practice game romaji_editor own_text class)
report "Rules that include Qt, the platform or a window:" \
  "$(grep -rn -E '#include *[<"](Q[A-Za-z]+|qt|platform/|session/|windows/)' "${rules[@]}" 2>/dev/null)"
report "Platform files that include the session floor or a window:" \
  "$(grep -rn -E '#include *"(session|windows)/' platform 2>/dev/null)"
report "Session files that include a window:" \
  "$(grep -rn -E '#include *"windows/' session 2>/dev/null)"
# cmake/precompiled.h names Qt headers too, but only targets that link Qt get them.
report "Qt code outside platform/, session/, windows/, app/, tools/, tests/ and bench/:" \
  "$(grep -rln -E '#include *<Q[A-Z]' --include='*.h' --include='*.cpp' . 2>/dev/null |
     grep -v -E '^\./(platform|session|windows|app|tools|tests|bench|build[^/]*)/' | grep -v -x '\./cmake/precompiled\.h')"
[ "$status" -eq 0 ] && echo "layers: rules Qt-free, platform free of the session, session window-free"
exit "$status"
