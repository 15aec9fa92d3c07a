#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the resident memory goes: the /proc/PID/smaps that bench/startup-memory.sh leaves
# (VROOMTAP_SMAPS=DIR), summed by mapping (the file, or [heap], [anon] and the like), one
# column a kind, largest difference from the bare window first, and the totals.
#   VROOMTAP_SMAPS=/tmp/maps bench/startup-memory.sh 1; bench/memory-by-mapping.sh /tmp/maps [LINES]
set -euo pipefail
dir=$1
lines=${2:-40}
kinds=()
for kind in bare quiet sound; do [ -f "$dir/$kind.smaps" ] && kinds+=("$kind"); done
for kind in "${kinds[@]}"; do
  awk -v kind="$kind" '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]"; sub(".*/", "", name); next }
    /^Rss:/ { rss[name] += $2 }
    END { for (n in rss) print kind, n, rss[n] }' "$dir/$kind.smaps"
done | awk -v kinds="${kinds[*]}" '
  { kib[$2, $1] = $3; names[$2] = 1; total[$1] += $3 }
  END {
    n = split(kinds, k, " ")
    for (m in names) {
      line = sprintf("%-36s", m)
      for (i = 1; i <= n; ++i) line = line sprintf(" %8d", kib[m, k[i]])
      print (kib[m, k[n]] - kib[m, "bare"]) "\t" line
    }
    head = sprintf("%-36s", "mapping (KiB resident)")
    foot = sprintf("%-36s", "total")
    for (i = 1; i <= n; ++i) { head = head sprintf(" %8s", k[i]); foot = foot sprintf(" %8d", total[k[i]]) }
    print head >"/dev/stderr"
    print foot >"/dev/stderr"
  }' 2>"$dir/.summary" | sort -t$'\t' -k1,1nr | cut -f2 | head -n "$lines" >"$dir/.lines"
sed -n 1p "$dir/.summary"
cat "$dir/.lines"
sed -n 2p "$dir/.summary"
rm -f "$dir/.summary" "$dir/.lines"
