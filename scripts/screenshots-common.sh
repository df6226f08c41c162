#!/usr/bin/env bash
# The part that screenshots-kalvor.sh and screenshots-tavlo.sh share: builds PROGRAM and its
# picture tool in Release in BUILD_DIR (below the top folder) and runs the tool under a virtual X
# server of the given SCREEN geometry, writing its pictures into docs/.
#
#     screenshots-common.sh PROGRAM BUILD_DIR SCREEN
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=$1
build="$top/$2"
screen=$3
bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "$program" "$program-screenshots" -j2
mkdir -p "$top/docs"
# The xcb platform on Xvfb paints as on a desktop; no window manager, so no title bars.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $screen" \
  "$build/$program/app/$program-screenshots" "$top/docs"
