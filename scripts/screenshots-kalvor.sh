#!/usr/bin/env bash
# Builds Kalvor in Release and takes the pictures of its windows under a virtual X server:
# docs/kalvor-main.png (a file and its encryption) and docs/kalvor-key.png (the key dialog).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
build="$top/build-screenshots"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kalvor kalvor-screenshots -j2
mkdir -p "$top/docs"
# The xcb platform on Xvfb paints as on a desktop; no window manager, so no title bars.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/kalvor/app/kalvor-screenshots" "$top/docs"
