#!/bin/sh
# Builds the hex view benchmark in Release and runs it on the offscreen platform: the time to
# open a file, load the view and paint its first page, and the memory that adds, for a 1 MiB
# file (the reference) and 2 GiB files, sparse and, with --real, written out and page-cached.
#
#     bench/hexview/run.sh [--quick] [--runs N] [--real] [--folder DIR]
#
# --quick (as in CI) makes it one run of each file.
set -eu
if [ "${1:-}" = --quick ]; then
    shift
    set -- --runs 1 "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../scripts/deps.sh"
build=${BUILD_DIR:-$here/../../build-bench-hexview}
cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target hexview_bench -j2 >/dev/null
QT_QPA_PLATFORM=offscreen exec "$build/hexview_bench" "$@"
