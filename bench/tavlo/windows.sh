#!/usr/bin/env bash
# TAVLO's windows with large documents, driven offscreen by tavlo-window-bench (a Release build):
# for generated documents of 1, 16, 64 and 256 MiB (text lines with lone LF breaks; the size is
# the document's once its breaks are CR LF, less 4 KiB so that its signed document of 256 MiB
# opens again under the cap; the file is about 1.3 % smaller), the time of
# Buka, Tanda Tangani with a key from two primes of 309 digits, the output window painting the
# signed document, Save File, Buka of the signed document and Otentikasi, each printed next to
# md5sum's time for the same file (one reading of its bytes) and the ratio; and the peak memory
# next to the document's size. Goal: every step within 1 s and the peak below 3 times the size.
#
#   SIZES="1 16 64 256"   the document sizes in MiB
#   BEFORE=COMMIT         measures that commit's windows too (BEFORE_SIZES, default "1 16": before
#                         the pages a document of 64 MiB took many seconds in each window)
#   BENCH_TMP             the folder for the documents (default /dev/shm when it has room)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-tavlo-windows}
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavlo-window-bench -j 2 >/dev/null
bench="$build/tavlo-window-bench"
export QT_QPA_PLATFORM=offscreen

sizes=${SIZES:-1 16 64 256}
largest=$(printf '%s\n' $sizes | sort -n | tail -1)
tmp=${BENCH_TMP:-/dev/shm}
# The document, its signed copy, and room to spare.
if ! [ -d "$tmp" ] || ! [ -w "$tmp" ] ||
    [ "$(df -Pm "$tmp" | awk 'NR == 2 { print $4 }')" -lt $((largest * 3)) ]; then
    tmp=${TMPDIR:-/tmp}
fi
folder=$(mktemp -d -p "$tmp" tavlo-windows.XXXXXX)
trap 'rm -rf "$folder"' EXIT

# The key takes a while to find; it is kept with the build.
if ! [ -s "$build/key/kunci.pub" ]; then
    mkdir -p "$build/key"
    "$bench" make-key "$build/key"
fi
cp "$build/key/kunci.pri" "$build/key/kunci.pub" "$folder/"

before_bench=
if [ -n "${BEFORE:-}" ]; then
    source_tree="$folder/before-source"
    mkdir -p "$source_tree"
    git -C "$top" archive "$BEFORE" | tar -x -C "$source_tree"
    cmake -S "$top/bench" -B "$build-before" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DKT_TOP="$source_tree" >/dev/null
    cmake --build "$build-before" --target tavlo-window-bench -j 2 >/dev/null
    before_bench="$build-before/tavlo-window-bench"
fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }'; }
field() { awk -v name="$1" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }' <<<"$2"; }

# One run of a driver on a document of size MiB, printed step by step.
report() {
    local label=$1 driver=$2 size=$3 document=$4 reference=$5 line
    line=$("$driver" run "$document" "$folder" 2>/dev/null)
    echo "$label, $size MiB (md5sum $reference ms):"
    for step in buka:Buka sign:"Tanda Tangani" output:"output window painted" save:"Save File" \
        buka_signed:"Buka of the .dsf" verify:Otentikasi; do
        local ms
        ms=$(field "${step%%:*}_ms" "$line")
        printf '  %-24s %6s ms  ratio to md5sum %s\n' "${step#*:}" "$ms" "$(ratio "$ms" "$reference")"
    done
    local peak baseline
    peak=$(field peak_mib "$line")
    baseline=$(field baseline_mib "$line")
    printf '  %-24s %6s MiB, %s times the document; above the empty window (%s MiB): %s times\n' \
        "peak memory" "$peak" "$(ratio "$peak" "$size")" "$baseline" \
        "$(ratio "$((peak - baseline))" "$size")"
}

for size in $sizes; do
    document="$folder/dokumen-$size.txt"
    "$bench" make-document "$document" "$size"
    cat "$document" >/dev/null # in the page cache, as for md5sum
    start=$(date +%s%N)
    md5sum "$document" >/dev/null
    reference=$((($(date +%s%N) - start) / 1000000))
    report "after" "$bench" "$size" "$document" "$reference"
    if [ -n "$before_bench" ] && [[ " ${BEFORE_SIZES:-1 16} " == *" $size "* ]]; then
        report "before ($BEFORE)" "$before_bench" "$size" "$document" "$reference"
    fi
    rm -f "$document" "$folder/bertanda.dsf"
done
