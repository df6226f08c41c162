#!/usr/bin/env bash
# The MD5 collision search (tavlo-cli collide's library) on every core:
#   the time of 10 collisions from scratch (median, mean, range, middle half and standard
#   deviation), the first block's cost and the blocks tried per second, beside MD5 compressions
#   per second on one core measured in the same run.
#     run.sh [--quick]    --quick (CI): three second blocks after the paper's first block and
#                         five seconds of the first block's search, in seconds
# BUILD_DIR chooses the build folder; THREADS the threads (default: one a core).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-collide}
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target collide-bench -j 2 >/dev/null
bench="$build/collide-bench"
threads=${THREADS:-0}

if [ "${1:-}" = --quick ]; then
    "$bench" second 3 "$threads"
    "$bench" rate 5 "$threads"
else
    "$bench" full 10 "$threads"
fi
