#!/bin/sh
# Builds the decimal integer benchmark in Release and runs it: medians of our routines, GMP
# (when installed) and Python's integers, each digit strings in and digit strings out. --quick (as
# in CI) takes the small sizes with a short budget a row; further arguments pick the rows whose
# names contain them (run.sh Hex, run.sh --quick Pow).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../scripts/deps.sh" --bench
build=${BUILD_DIR:-$here/../../build-bench-b}
cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target bignum_bench -j2 >/dev/null
exec "$build/bignum_bench" "$@"
