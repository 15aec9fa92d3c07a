#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sample of real Japanese text to check the own-text readings against by hand: sentences
# with kanji and hiragana (12 to 70 characters) from the Japanese documentation Debian
# ships (debian-reference-ja's HTML, maint-guide-ja's text), drawn with a fixed seed, each
# imported on its own by vroomtap-words. Prints one line a sentence: its number, the text,
# the reading of its kept items put together, and "kept" or what was left out and why.
#   bench/reading-sample.sh [COUNT [SEED [SKIP_SEED SKIP_COUNT]]]
# COUNT 200 and SEED 33 unless given; the sentences the draw SKIP_SEED/SKIP_COUNT gives are
# left out first, so that a second sample holds none of the first (docs/performance.md:
# 200 with seed 33 for development, then 100 with seed 3333 held out: `100 3333 33 200`).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source tools/ensure-packages.sh
vroomtap_ensure_packages debian-reference-ja maint-guide-ja python3
tool=$(realpath -m "${VROOMTAP_BUILD:-build}/tools/words/vroomtap-words")
[ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$tool" "$work" "${1:-200}" "${2:-33}" "${3:-}" "${4:-0}" <<'PY'
import glob, gzip, html, os, random, re, subprocess, sys

tool, work, count, seed, skip_seed, skip_count = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5], int(sys.argv[6])
texts = [gzip.open('/usr/share/doc/maint-guide-ja/maint-guide.ja.txt.gz', 'rt', encoding='utf-8').read()]
block = r'</?(td|th|tr|p|li|div|h\d|dt|dd|br|table|title|ul|ol|caption)\b[^>]*>'
for name in sorted(glob.glob('/usr/share/doc/debian-reference-ja/docs/*.ja.html')):
    page = open(name, encoding='utf-8').read()
    page = re.sub(r'<pre.*?</pre>', '\n\n', page, flags=re.S)
    page = re.sub(r'<[^>]+>', '', re.sub(block, '\n\n', page))
    texts.append(html.unescape(page))
sentences = []
for text in texts:
    for paragraph in re.split(r'\n\s*\n', re.sub(r'[ \t]*\n[ \t]*', '\n', text)):
        for s in re.split(r'(?<=[。！？])', paragraph.replace('\n', '')):
            s = s.strip()
            if (12 <= len(s) <= 70 and re.search(r'[\u4e00-\u9fff]', s) and re.search(r'[\u3041-\u3096]', s)
                    and not re.match(r'^\d+(\.\d+)*\.', s)):
                sentences.append(s)
unique = list(dict.fromkeys(sentences))
if skip_seed:
    random.seed(int(skip_seed))
    skipped = set(random.sample(unique, skip_count))
    unique = [s for s in unique if s not in skipped]
random.seed(seed)
one, made = os.path.join(work, 'one.txt'), os.path.join(work, 'one.tsv')
for n, sentence in enumerate(random.sample(unique, count)):
    open(one, 'w', encoding='utf-8').write(sentence + '\n')
    if os.path.exists(made):
        os.remove(made)
    run = subprocess.run([tool, 'import', one, '-o', made], capture_output=True, text=True)
    kept = [line.split('\t') for line in open(made, encoding='utf-8').read().splitlines()] if os.path.exists(made) else []
    left = [line.split('\t')[-1] for line in run.stdout.splitlines() if line.startswith('left out')]
    print(f"{n}\t{sentence}\t{''.join(k[1] for k in kept)}\t{'left out: ' + ' '.join(left) if left else 'kept'}")
PY
