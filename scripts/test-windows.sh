#!/usr/bin/env bash
# Installs what is missing, cross-builds the libraries, kalvor-cli, tavlo-cli and their GoogleTest
# suites for 64-bit Windows with MinGW-w64 (Release, static runtime), runs every test under wine
# through ctest, then runs both tools end to end under wine beside a Linux build of them: the same
# key and mode must give the same encrypted file, the same key the same signed document, and each
# build must decrypt and verify what the other made. Last it provides a Qt for Windows
# (scripts/qt-windows.sh), cross-builds both window programs and their window tests against it, and
# runs every window test under wine on Qt's offscreen platform. Both tools and both window
# programs are started in Indonesian and in English.
#
# The Windows programs are left in build-windows/kalvor/cli/kalvor-cli.exe,
# build-windows/tavlo/cli/tavlo-cli.exe and build-windows-gui/{kalvor,tavlo}/app/*.exe. Wine runs in
# its own prefix inside build-windows, and its server is stopped at the end.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh" --windows

build="$top/build-windows"
linux="$build/linux-tools"
jobs=$(nproc)

source "$top/scripts/wine.sh"
use_wine_prefix "$build/wine-prefix"
trap stop_wine EXIT

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DKT_BUILD_GUI=OFF -DKT_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" -j "$jobs"
cmake -S "$top" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKT_BUILD_GUI=OFF -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$linux" -j "$jobs" --target kalvor-cli tavlo-cli

# A fresh prefix is set up once. A program that crashes ends at once with its error instead of
# waiting in wine's debugger.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot -i >/dev/null 2>&1
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Auto /d 0 /f >/dev/null 2>&1
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Debugger /d '' /f >/dev/null 2>&1
fi

# Under load wine now and then fails to start a test program: it ends at once with no output.
# Such a test gets a second run; a test that fails of itself fails both.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:2

bash "$top/scripts/windows-agreement.sh" "$build" "$linux"

# Each program in both languages, as --lang asks: the text it prints must hold what is expected.
speaks() { # EXPECTED PROGRAM ARGUMENTS...
  local expected=$1 output
  shift
  output=$("$wine" "$@" 2>&1 || true)
  if ! grep -qF -- "$expected" <<<"$output"; then
    echo "test-windows.sh: $(basename "$1") ${*:2} printed no \"$expected\":" >&2
    echo "$output" >&2
    exit 1
  fi
}
speaks "Penggunaan:" "$build/kalvor/cli/kalvor-cli.exe" --lang id --help
speaks "Usage:" "$build/kalvor/cli/kalvor-cli.exe" --lang en --help
speaks "perintah tidak dikenal" "$build/kalvor/cli/kalvor-cli.exe" --lang id frob
speaks "Usage:" "$build/tavlo/cli/tavlo-cli.exe" --lang en --help
speaks "Penggunaan:" "$build/tavlo/cli/tavlo-cli.exe" --lang id --help
speaks "unknown command: frob" "$build/tavlo/cli/tavlo-cli.exe" --lang en frob
echo "test-windows.sh: both tools speak Indonesian and English under wine"

# The windows, against a Qt for Windows. Wine finds Qt's and MinGW's runtime DLLs on WINEPATH. It
# does not pass QT_* variables on: the window tests' main chooses the offscreen platform itself.
qt=$(bash "$top/scripts/build-windows-gui.sh" kalvor tavlo \
  common_widgets_tests kalvor_window_tests tavlo_window_tests | tail -n 1)
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$qt/bin;$runtime;/usr/x86_64-w64-mingw32/lib"
# Skipped by name, for wine rather than the program: Qt's offscreen platform finds no fonts under
# wine, so the width of a text cannot be measured there.
wine_skips='^(MainForm\.ToolButtonCaptionsFitTheirButtons|MainForm\.RoadPdfHasAPageForEachSection|TavloPages\.ShowEveryCharacterOfAFullRow)$'
echo "test-windows.sh: skipped under wine, which has no fonts there:" \
  "MainForm.ToolButtonCaptionsFitTheirButtons, MainForm.RoadPdfHasAPageForEachSection," \
  "TavloPages.ShowEveryCharacterOfAFullRow"
ctest --test-dir "$top/build-windows-gui" -L window -E "$wine_skips" --output-on-failure \
  -j "$jobs" --timeout 600 --repeat until-pass:2
# The window programs start in both languages: their help, printed before any window exists, and
# the language tests above, which show every window in each.
speaks "Penggunaan: kalvor" "$top/build-windows-gui/kalvor/app/kalvor.exe" --lang id --help
speaks "Usage: tavlo" "$top/build-windows-gui/tavlo/app/tavlo.exe" --lang en --help
