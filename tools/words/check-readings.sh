#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every word-list item's text with MeCab (IPA dictionary) and compares MeCab's
# reading with ours. Prints each difference not listed in data/src/readings-on-purpose.tsv,
# and each listed difference that no longer occurs; exits 1 if there is any.
# MeCab is a second opinion, not the judge: a reading that differs from it on purpose is
# listed with its reason. Needs mecab and mecab-ipadic-utf8.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=data/src
on_purpose=$src/readings-on-purpose.tsv

source tools/ensure-packages.sh
vroomtap_ensure_packages mecab || exit 2
if ! command -v mecab >/dev/null; then
  echo "check-readings: needs mecab and mecab-ipadic-utf8" >&2
  exit 2
fi

# list, line, text, reading of every record ('#' and blank lines are not records)
records=$(awk -F'\t' '!/^#/ && NF {
  name = FILENAME; sub(/.*\//, "", name); sub(/\.txt$/, "", name)
  print name "\t" FNR "\t" $1 "\t" $2 }' "$src"/*.txt)

# MeCab's reading of every text, one line each, in hiragana (ヴ becomes ゔ)
mecab_readings=$(cut -f3 <<<"$records" | mecab -Oyomi |
  perl -CSD -pe 'tr/\x{30A1}-\x{30F6}/\x{3041}-\x{3096}/')

if [ "$(wc -l <<<"$records")" -ne "$(wc -l <<<"$mecab_readings")" ]; then
  echo "check-readings: MeCab gave a different number of lines than there are items" >&2
  exit 2
fi

paste <(echo "$records") <(echo "$mecab_readings") |
  LC_ALL=C awk -F'\t' -v listed="$on_purpose" '
    BEGIN {
      # text, our reading, MeCab reading, reason
      while ((getline line < listed) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, f, "\t")
        key = f[1] "\t" f[2] "\t" f[3]
        if (key in known) { print listed ": listed twice: " f[1]; bad++ }
        known[key] = 1
        order[++count] = key
      }
    }
    $4 != $5 {
      key = $3 "\t" $4 "\t" $5
      differences++
      if (key in known) { used[key] = 1; next }
      printf "%s:%s: %s  ours %s  MeCab %s\n", $1, $2, $3, $4, $5
      bad++
    }
    END {
      for (i = 1; i <= count; ++i) {
        if (!(order[i] in used)) {
          split(order[i], f, "\t")
          print listed ": no longer differs: " f[1] "  ours " f[2] "  MeCab " f[3]
          bad++
        }
      }
      if (bad) { print bad " unexpected"; exit 1 }
      print NR " items, " differences + 0 " readings differ from MeCab, all on purpose"
    }'
