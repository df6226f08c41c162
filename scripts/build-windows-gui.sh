#!/usr/bin/env bash
# Cross-builds the given targets of the window programs for 64-bit Windows against a Qt for Windows
# (scripts/qt-windows.sh provides it) in build-windows-gui/, and prints the Qt folder as its last
# line. Shared by scripts/test-windows.sh and scripts/package.sh --windows.
#
#     build-windows-gui.sh TARGET...
#
# Qt's DLLs link MinGW's runtime as DLLs, so the window programs do too (one runtime in the
# process, not one per module): the toolchain's static linking is switched off here.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine.sh"
bash "$top/scripts/deps.sh" --windows >&2
bash "$top/scripts/deps.sh" >&2
qt=$(bash "$top/scripts/qt-windows.sh" | tail -n 1)
gui="$top/build-windows-gui"
cmake -S "$top" -B "$gui" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DCMAKE_EXE_LINKER_FLAGS= \
  -DKT_GTEST_SOURCE_DIR=/usr/src/googletest -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
  >/dev/null
cmake --build "$gui" -j "$(nproc)" --target "$@" >&2
echo "$qt"
