#!/usr/bin/env bash
# Installs what is missing, builds one of the programs and starts it: kalvor or tavlo.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
case "$program" in
  kalvor | tavlo) ;;
  *) echo "usage: $0 kalvor|tavlo" >&2; exit 2 ;;
esac
bash "$top/scripts/deps.sh"

build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
# Only the chosen program and what it links: the other program, the tools and the package's data
# wait for a build that asks for them.
cmake --build "$build" -j "$(nproc)" --target "$program"

binary="$build/$program/app/$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
No display is available here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window of
$program cannot be shown. It is built at:
  $binary
Start it from a desktop session, or on a virtual display:
  xvfb-run -a $binary
MSG
  exit 1
fi
exec "$binary" "${@:2}"
