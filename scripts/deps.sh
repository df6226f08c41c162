#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; asks apt only when one is
# missing, so a second run costs nothing. --bench: also what the benchmarks compare with; --fuzz:
# also Clang for the fuzz targets; --package: also what checks the Debian package; --windows: only
# what the Windows cross build and its tests need; --qt-source: also what building Qt for Windows
# from source needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libgtest-dev libgmock-dev libcli11-dev libstb-dev
  xvfb xauth fonts-dejavu-core
  help2man librsvg2-bin
  openssl xxd
)
case "${1:-}" in
  --bench) packages+=(libgmp-dev openssl python3 coreutils time) ;;
  --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
  --docs) packages+=(python3 gnuplot-nox) ;;
  # The cross build for Windows (scripts/test-windows.sh) needs no Qt: the compiler, wine to run
  # what it builds, GoogleTest's sources to build for it, and the header-only CLI11 and stb.
  --windows)
    packages=(build-essential cmake ninja-build g++-mingw-w64-x86-64-posix wine64 googletest
      libcli11-dev libstb-dev) ;;
  # Building Qt for Windows from Debian's source package (scripts/qt-windows.sh), with the Linux
  # Qt's host tools.
  --qt-source)
    packages+=(g++-mingw-w64-x86-64-posix dpkg-dev patch xz-utils) ;;
  # What scripts/package.sh checks the package with.
  --package) packages+=(dpkg-dev lintian desktop-file-utils appstream man-db xdotool scrot) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
