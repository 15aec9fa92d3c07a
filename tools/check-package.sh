#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build directory and checks it: the files it
# installs, the AppStream metainfo (appstreamcli validate --no-net), the menu entry,
# lintian (fails on an error), and that the unpacked program reads a text with its own
# word dictionary while the source and build trees are out of its reach.
#   tools/check-package.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" >/dev/null
rm -f "$build"/vroomtap_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vroomtap_*.deb)
echo "package: $deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#')
expected=(
  /usr/bin/vroomtap
  /usr/bin/vroomtap-play
  /usr/bin/vroomtap-words
  /usr/bin/vroomtap-class
  /usr/share/man/man1/vroomtap.1.gz
  /usr/share/man/man1/vroomtap-play.1.gz
  /usr/share/man/man1/vroomtap-words.1.gz
  /usr/share/man/man1/vroomtap-class.1.gz
  /usr/share/doc/vroomtap/copyright
  /usr/share/doc/vroomtap/changelog.gz
  /usr/share/lintian/overrides/vroomtap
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
unexpected=$(grep -v -E '/$|^/usr/(bin|libexec/vroomtap|share/(applications|metainfo|vroomtap|icons/hicolor/[0-9]+x[0-9]+/apps|doc/vroomtap|man/man1|lintian/overrides))/' <<<"$listing" || true)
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
dpkg-deb -f "$deb" Package Version Depends Recommends

# lintian: every finding is shown; an error fails the check.
lintian_output=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
echo "lintian: ${lintian_output:-no findings}"
if grep -q '^E: ' <<<"$lintian_output"; then
  echo "lintian reports errors"
  missing=1
fi

# Debian's hardening: a read-only relocation table bound at start in both programs, and
# the checked buffer functions in the program (the importer calls none they replace).
# libpq only for a class: recommended, never a dependency (both programs load it).
if grep -q libpq <<<"$(dpkg-deb -f "$deb" Depends)" || ! grep -q libpq5 <<<"$(dpkg-deb -f "$deb" Recommends)"; then
  echo "libpq5 must be recommended, not depended on"
  missing=1
fi
for program in vroomtap vroomtap-words vroomtap-class; do
  elf=$unpacked/usr/bin/$program
  segments=$(readelf -l "$elf") dynamic=$(readelf -d "$elf") symbols=$(readelf -W --dyn-syms "$elf")
  if ! grep -q GNU_RELRO <<<"$segments" || ! grep -q BIND_NOW <<<"$dynamic"; then
    echo "$program is not hardened: no read-only relocations bound at start (-z relro -z now)"
    missing=1
  fi
  if [ "$program" = vroomtap ] && ! grep -q '_chk@' <<<"$symbols"; then
    echo "$program is not hardened: no checked buffer functions (-D_FORTIFY_SOURCE=2)"
    missing=1
  fi
done

# The unpacked importer reads words our own dictionary holds (the IPA dictionary alone
# reads them otherwise) with the build tree moved away, so only what the package carries
# can be found.
words_dir=$unpacked/words
mkdir -p "$words_dir"
printf '牛丼\n百合\n洗濯物\n' >"$words_dir/text.txt"
build_path=$(cd "$build" && pwd)
hidden_build="$build_path.out-of-reach"
put_build_back() { if [ -d "$hidden_build" ] && [ ! -e "$build_path" ]; then mv "$hidden_build" "$build_path"; fi; }
trap 'put_build_back; rm -rf "$unpacked"' EXIT
mv "$build_path" "$hidden_build"
if ! (cd "$unpacked" && ./usr/bin/vroomtap-words import words/text.txt -o words/set.tsv >/dev/null); then
  echo "the unpacked importer failed with the build tree moved away"
  missing=1
fi
put_build_back
for reading in ぎゅうどん ゆり せんたくもの; do
  if ! grep -q "$reading" "$words_dir/set.tsv" 2>/dev/null; then
    echo "the installed importer did not read $reading (its own words not found):"
    cat "$words_dir/set.tsv" 2>/dev/null
    missing=1
  fi
done
if [ "$missing" -ne 0 ]; then
  echo "package check: FAILED"
  exit 1
fi
echo "package check: ${#expected[@]} expected files present, metainfo valid, no lintian error, own words read"
