#!/usr/bin/env bash
# Benchmark of kalvor-cli on a 1 GiB file held in the page cache: encryption and decryption in
# both modes with keys of 8 and 13 characters, against cp, openssl enc -aes-128-cbc and a plain
# copy through the same mapped reader and buffered writer (the floor for any read, transform and
# write), in alternating rounds. Prints medians, ratios and the peak anonymous memory.
#
#   bench/kalvor/run.sh              7 rounds, data in a fresh folder inside build-bench
#   bench/kalvor/run.sh --quick      a 16 MiB file and 1 round, as in CI
#   ROUNDS=9 BENCH_DIR=/dev/shm/kb bench/kalvor/run.sh   data in a fresh folder inside BENCH_DIR
#
# Only the fresh folder is removed at the end, never BENCH_DIR itself or anything else in it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-bench"
rounds="${ROUNDS:-7}"
mebibytes=1024
if [ "${1:-}" = --quick ]; then
    rounds=1
    mebibytes=16
fi
bash "$top/scripts/deps.sh" --bench

cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kalvor-cli kalvor-bench-copy -j2 >/dev/null

parent="${BENCH_DIR:-$build}"
mkdir -p "$parent"
data=$(mktemp -d -p "$parent" bench-data.XXXXXX)
trap 'rm -rf "$data"' EXIT
echo "Making a $mebibytes MiB file of random bytes in $data ..."
head -c $((mebibytes << 20)) /dev/urandom >"$data/source.bin"
cat "$data/source.bin" >/dev/null # into the page cache

python3 "$top/bench/kalvor/bench.py" \
    --cli "$build/project/kalvor/cli/kalvor-cli" \
    --copy "$build/kalvor-bench-copy" \
    --source "$data/source.bin" --work "$data" --rounds "$rounds"
