# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./test and ./run: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the one line to run and fails.
VROOMTAP_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev qt6-multimedia-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  pulseaudio pulseaudio-utils
  xvfb xdotool x11-utils libxcb1-dev
  libsqlite3-dev
  postgresql libpq-dev
  libmecab-dev mecab-ipadic-utf8 mecab-utils edict
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  clang-14 libclang-rt-14-dev clang-format-14
  appstream desktop-file-utils dpkg-dev file lintian
  qt6-wayland sway grim wtype
  libxkbcommon-dev libxkbcommon-x11-dev
)

vroomtap_missing_packages() {
  local pkg missing=()
  for pkg in "${VROOMTAP_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

vroomtap_ensure_packages() {
  local missing
  missing=$(vroomtap_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Vroomtap needs these packages first:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq $missing >/dev/null
}
