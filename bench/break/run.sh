#!/usr/bin/env bash
# Benchmark of kalvor-cli break on a 1 MiB text file: the project's own English texts (README and
# manual pages) repeated to 1 MiB, encrypted in both modes under keys of 16 and 32 characters,
# then broken without the key. The reference, measured in the same rounds, is kalvor-cli decrypt
# of the same file with the key: the time any reading of the file takes. Prints the median time of
# each case, its ratio to the reference, and whether the key came back.
#
#   bench/break/run.sh              7 rounds, data in a fresh folder inside build-bench
#   bench/break/run.sh --quick      1 round, as in CI
#   ROUNDS=9 BENCH_DIR=/dev/shm/kb bench/break/run.sh   data in a fresh folder inside BENCH_DIR
#
# Only the fresh folder is removed at the end, never BENCH_DIR itself or anything else in it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-bench"
rounds="${ROUNDS:-7}"
if [ "${1:-}" = --quick ]; then
    rounds=1
fi
bash "$top/scripts/deps.sh" --bench

# The Release build of the benchmarks, which holds kalvor-cli.
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kalvor-cli -j2 >/dev/null
cli="$build/project/kalvor/cli/kalvor-cli"

parent="${BENCH_DIR:-$build}"
mkdir -p "$parent"
data=$(mktemp -d -p "$parent" bench-break.XXXXXX)
trap 'rm -rf "$data"' EXIT
while [ "$(stat -c %s "$data/text.txt" 2>/dev/null || echo 0)" -lt $((1 << 20)) ]; do
    cat "$top/README.md" "$top"/packaging/linux/man/*.1 >>"$data/text.txt"
done
truncate -s $((1 << 20)) "$data/text.txt"

python3 "$top/bench/break/bench.py" --cli "$cli" --text "$data/text.txt" --work "$data" \
    --rounds "$rounds"
