#!/usr/bin/env bash
# tavlo-cli sign and verify of large documents against what the same work costs with standard
# tools, in alternating runs: signing against openssl dgst -md5 -sign plus cp (the signed document
# holds a copy of the document), verifying against openssl dgst -md5 -verify. The documents are
# text lines with lone LF breaks, which both commands turn into CR LF as the window's editor does;
# the keys are two primes of 309 digits for tavlo-cli and 2048 bits for openssl. Prints the medians
# of wall time, their ratio (goal <= 1.2) and the peak resident memory of each (goal < 32 MiB).
#     documents.sh [--quick]    --quick (as in CI): one run with a document of 4 MiB
# SIZES sets the sizes in MiB ("100 1024"; the 1 GiB size is skipped when the folder lacks three
# times its room), RUNS the runs (5), BENCH_TMP the folder (/dev/shm when it has the room),
# BUILD_DIR the build folder of tavlo-cli.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-tavlo-cli}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF \
    -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target tavlo-cli -j 2 >/dev/null
tavlo="$build/tavlo/cli/tavlo-cli"

sizes=${SIZES:-100 1024}
runs=${RUNS:-5}
if [ "${1:-}" = --quick ]; then
    sizes=${SIZES:-4}
    runs=${RUNS:-1}
fi

room() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
largest=$(printf '%s\n' $sizes | sort -n | tail -1)
tmp=${BENCH_TMP:-/dev/shm}
if ! [ -d "$tmp" ] || ! [ -w "$tmp" ] || [ "$(room "$tmp")" -lt $((largest * 3 + 64)) ]; then
    tmp=${TMPDIR:-/tmp}
fi
work=$(mktemp -d -p "$tmp" tavlo-documents.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Keys made once and kept with the build: a prime of 309 digits takes a moment to find.
keys="$build/bench-keys"
if ! [ -s "$keys/k.pub" ] || ! [ -s "$keys/k.pem" ]; then
    mkdir -p "$keys"
    "$tavlo" keygen --digits 309 --private "$keys/k.pri" --public "$keys/k.pub"
    openssl genrsa -out "$keys/k.pem" 2048 2>/dev/null
    openssl rsa -in "$keys/k.pem" -pubout -out "$keys/k.pem.pub" 2>/dev/null
fi

for size in $sizes; do
    if [ "$(room "$work")" -lt $((size * 3 + 64)) ]; then
        echo "documents of $size MiB: skipped, $(room "$work") MiB free in $work"
        continue
    fi
    document="$work/dokumen-$size.txt"
    python3 - "$document" "$size" <<'PYTHON'
import sys
path, mebibytes = sys.argv[1], int(sys.argv[2])
line = b"Baris dokumen yang akan ditandatangani, nomor %08d, dengan teks pengisi.\n"
chunk = b"".join(line % i for i in range(16384))
with open(path, "wb") as out:
    left = mebibytes << 20
    while left > 0:
        out.write(chunk[:left])
        left -= len(chunk)
PYTHON
    python3 - "$tavlo" "$keys" "$document" "$work" "$runs" "$size" <<'PYTHON'
import statistics, subprocess, sys, time

tavlo, keys, document, work, runs, size = sys.argv[1:7]

def timed(commands):
    """Wall seconds of running the commands one after another, and their largest peak RSS in KiB.

    GNU time reports the peak: the rusage of a child of Python would count the copy of Python
    that the child was before it started the command.
    """
    start = time.perf_counter()
    peak = 0
    for command in commands:
        timing = ["/usr/bin/time", "-f", "%M", "-o", f"{work}/peak"]
        if subprocess.run(timing + command, stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"failed: {' '.join(command)}")
        with open(f"{work}/peak") as report:
            peak = max(peak, int(report.read().split()[-1]))
    return time.perf_counter() - start, peak

signed = f"{work}/signed.dsf"
steps = {
    "sign": [[tavlo, "sign", "--key", f"{keys}/k.pri", "-o", signed, document]],
    "sign reference": [["openssl", "dgst", "-md5", "-sign", f"{keys}/k.pem", "-out",
                        f"{work}/sig", document], ["cp", document, f"{work}/copy"]],
    "verify": [[tavlo, "verify", "--key", f"{keys}/k.pub", signed]],
    "verify reference": [["openssl", "dgst", "-md5", "-verify", f"{keys}/k.pem.pub",
                          "-signature", f"{work}/sig", document]],
}
subprocess.run(["cat", document], stdout=subprocess.DEVNULL, check=True)  # into the page cache
samples = {name: [] for name in steps}
for _ in range(int(runs)):
    for name, commands in steps.items():
        samples[name].append(timed(commands))
for name in ("sign", "verify"):
    ours = statistics.median(s[0] for s in samples[name])
    theirs = statistics.median(s[0] for s in samples[name + " reference"])
    ours_peak = max(s[1] for s in samples[name]) / 1024
    theirs_peak = max(s[1] for s in samples[name + " reference"]) / 1024
    reference = "openssl dgst -md5 -sign and cp" if name == "sign" else "openssl dgst -md5 -verify"
    print(f"{name} of {size} MiB: tavlo-cli {ours:.3f} s, peak {ours_peak:.1f} MiB; {reference} "
          f"{theirs:.3f} s, peak {theirs_peak:.1f} MiB; ratio {ours / theirs:.2f} (goal <= 1.2, "
          f"peak < 32 MiB); medians of {runs}", flush=True)
PYTHON
    rm -f "$document" "$work/signed.dsf" "$work/copy" "$work/sig"
done
