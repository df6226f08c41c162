#!/usr/bin/env bash
# Builds TAVLO in Release and takes the pictures of its windows under a virtual X server:
# docs/tavlo-main.png (a signed document open), docs/tavlo-keys.png (the key generation window
# with a key) and docs/tavlo-verdict.png (a verification's verdict).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
build="$top/build-screenshots-tavlo"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tavlo tavlo-screenshots -j2
mkdir -p "$top/docs"
# The xcb platform on Xvfb paints as on a desktop; no window manager, so no title bars.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$build/tavlo/app/tavlo-screenshots" "$top/docs"
