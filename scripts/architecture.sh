#!/usr/bin/env bash
# Draws the picture of the folders and their arrows in docs/architecture.md again from the CMake
# targets: configures the whole project (windows and tests included) in build-architecture/ and
# writes the links it finds into the document.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-architecture"
cmake -S "$top" -B "$build" -G Ninja -DKT_BUILD_GUI=ON -DKT_BUILD_TESTS=ON >/dev/null
cmake -DLINKS="$build/layers/links.txt" -DMODE=write -DDOCUMENT="$top/docs/architecture.md" \
  -P "$top/cmake/KtLayersCheck.cmake"
