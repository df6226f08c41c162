#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; asks apt only when one is
# missing, so a second run costs nothing. --bench: also what the benchmarks compare with; --fuzz:
# also Clang for the fuzz targets; --package: also what checks the Debian package; --windows: only
# what the Windows cross build and its tests need; --qt-source: also what building Qt for Windows
# from source needs.
#
# apt is used only when its locks are free: on a fresh machine the system's own updater may hold
# them for minutes. The script says which lock it waits for and who holds it, waits up to 20
# minutes, and tries apt-get again a few times when a lock was taken between its look and apt's.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libcli11-dev libstb-dev
  xvfb xauth fonts-dejavu-core
  cmark-gfm librsvg2-bin
  openssl xxd
  # The pages printed in a real browser (tests/pages), and the picture of a printed page;
  # Python's hashlib checks the collisions of tavlo-cli's tests.
  python3 chromium poppler-utils
)
case "${1:-}" in
  --bench) packages+=(libgmp-dev openssl python3 coreutils time) ;;
  --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
  --docs) packages+=(python3 gnuplot-nox) ;;
  # The cross build for Windows (scripts/test-windows.sh) needs no Qt: the compiler, wine to run
  # what it builds, GoogleTest's sources to build for it, the header-only CLI11 and stb, Python to
  # turn the catalogues into the tools' tables, and lrelease for the window programs' ones.
  --windows)
    packages=(build-essential cmake ninja-build g++-mingw-w64-x86-64-posix wine64 googletest
      libcli11-dev libstb-dev python3 qt6-l10n-tools) ;;
  # Building Qt for Windows from Debian's source package (scripts/qt-windows.sh), with the Linux
  # Qt's host tools.
  --qt-source)
    packages+=(g++-mingw-w64-x86-64-posix dpkg-dev patch xz-utils) ;;
  # What scripts/package.sh checks the package with.
  --package)
    packages+=(dpkg-dev lintian desktop-file-utils appstream man-db libglib2.0-bin
      shared-mime-info xdotool scrot zip unzip) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
  /var/cache/apt/archives/lock)
wait_limit=1200

# The process that holds an fcntl lock on FILE (as apt and dpkg take them), from /proc/locks.
lock_holder() {
  local inode
  inode=$(stat -c %i "$1" 2>/dev/null) || return 1
  awk -v inode="$inode" '$2 != "->" { split($6, id, ":"); if (id[3] == inode) { print $5; found = 1; exit } }
    END { exit !found }' /proc/locks
}

wait_for_apt_locks() {
  local waited=0 lock pid held
  while true; do
    held=
    for lock in "${locks[@]}"; do
      if pid=$(lock_holder "$lock"); then
        held="$lock, held by process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
        break
      fi
    done
    [ -z "$held" ] && return 0
    if [ "$waited" -ge "$wait_limit" ]; then
      echo "deps.sh: gave up after $waited s waiting for apt's lock $held" >&2
      return 1
    fi
    [ $((waited % 30)) -eq 0 ] && echo "deps.sh: waiting for apt's lock $held"
    sleep 5
    waited=$((waited + 5))
  done
}

# apt-get with its arguments once the locks are free, again after a lock was taken in between or
# the lists could not be fetched, at most five times.
apt_get() {
  local attempt
  for attempt in 1 2 3 4 5; do
    wait_for_apt_locks
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; then
      return 0
    fi
    echo "deps.sh: apt-get $1 failed (attempt $attempt of 5); trying again in $((attempt * 10)) s" >&2
    sleep $((attempt * 10))
  done
  return 1
}

echo "Installing: ${missing[*]}"
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
