#!/usr/bin/env bash
# Builds the Debian package of both programs and both tools and checks it
# (scripts/package-debian.sh); with --windows also the Windows zip (scripts/package-windows.sh).
# Each names the checks that failed and exits with status 1; the zip is made only when the
# package passed.
#
#     bash scripts/package.sh              the .deb, in build-package/
#     bash scripts/package.sh --windows    and the zip, in build-package-windows/
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  "") windows=no ;;
  --windows) windows=yes ;;
  *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac
bash "$top/scripts/deps.sh" --package
bash "$top/scripts/package-debian.sh"
[ "$windows" = yes ] || exit 0
bash "$top/scripts/package-windows.sh"
