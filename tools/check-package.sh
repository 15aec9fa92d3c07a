#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and checks it: the files it
# installs, the AppStream metainfo (appstreamcli validate --no-net) and the menu entry.
#   tools/check-package.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" --target vroomtap -j "$jobs" >/dev/null
rm -f "$build"/vroomtap_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vroomtap_*.deb)
echo "package: $deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#')
expected=(
  /usr/bin/vroomtap
  /usr/bin/vroomtap-play
  /usr/libexec/vroomtap/vroomtap-play.sh
  /usr/share/applications/org.vroomtap.Vroomtap.desktop
  /usr/share/metainfo/org.vroomtap.Vroomtap.metainfo.xml
  /usr/share/vroomtap/roma.dat
  /usr/share/vroomtap/Roadguide.hlp
  /usr/share/vroomtap/Roadguide.en.hlp
  /usr/share/vroomtap/own_words.dic
)
for name in word0 word1 word2 lesson0 lesson1 lesson2 lesson3 easy normal; do
  expected+=("/usr/share/vroomtap/$name.dat")
done
for size in 16 24 32 48 64 128 256 512; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.vroomtap.Vroomtap.png")
done
missing=0
for path in "${expected[@]}"; do
  if ! grep -qxF "$path" <<<"$listing"; then
    echo "missing from the package: $path"
    missing=1
  fi
done
unexpected=$(grep -v -E '/$|^/usr/(bin|libexec/vroomtap|share/(applications|metainfo|vroomtap|icons/hicolor/[0-9]+x[0-9]+/apps|doc/vroomtap))/' <<<"$listing" || true)
if [ -n "$unexpected" ]; then
  echo "unexpected files in the package:"
  echo "$unexpected"
  missing=1
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.vroomtap.Vroomtap.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$unpacked/usr/share/applications/org.vroomtap.Vroomtap.desktop"
fi
"$unpacked/usr/bin/vroomtap" --version
dpkg-deb -f "$deb" Package Version Depends
if [ "$missing" -ne 0 ]; then
  echo "package check: FAILED"
  exit 1
fi
echo "package check: ${#expected[@]} expected files present, metainfo valid"
