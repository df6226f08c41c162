#!/usr/bin/env bash
# Provides Qt for 64-bit Windows, cross-built with Debian's MinGW-w64, and prints the folder that
# holds it (its last line of output). Qt for Windows is not among Debian's packages, so it comes
# from one of two places, the first that applies:
#   1. the folder already holds a complete build of the same version: nothing to do;
#   2. a packed copy made earlier (KT_QT_WINDOWS_ARCHIVE, by default ../shared/qt-mingw beside the
#      clone) holds the same version: it is unpacked;
#   3. otherwise Qt is built from Debian's own source package of the same version as the Linux Qt
#      (about 40 minutes on two cores), with only what the programs use: Core, Gui, Widgets, Test.
# The folder is KT_QT_WINDOWS_DIR, by default ~/.cache/kalvor-tavlo/qt-<version>-mingw64.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
started=$SECONDS

version=6.4.2
prefix=${KT_QT_WINDOWS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor-tavlo/qt-$version-mingw64}
archive=${KT_QT_WINDOWS_ARCHIVE:-$top/../shared/qt-mingw/qt-$version-mingw64-prefix.tar.xz}
stamp="$prefix/.kalvor-tavlo-complete"

# The version a Qt prefix holds, read from its CMake package, or nothing.
prefix_version() {
  sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" 2>/dev/null
}

# A complete build has every library and plugin the programs and their tests load.
is_complete() {
  local dir=$1 file
  [ "$(prefix_version "$dir")" = "$version" ] || return 1
  for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
    plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
    lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake lib/cmake/Qt6Test/Qt6TestConfig.cmake; do
    [ -f "$dir/$file" ] || return 1
  done
}

finish() {
  date -u +%FT%TZ >"$stamp"
  echo "Qt $version for Windows is ready ($(du -sh "$prefix" | cut -f1)) after $((SECONDS - started)) s in:" >&2
  echo "$prefix"
  exit 0
}

if [ -f "$stamp" ] && is_complete "$prefix"; then
  echo "Qt $version for Windows is already in $prefix" >&2
  echo "$prefix"
  exit 0
fi

mkdir -p "$(dirname "$prefix")"
work=$(mktemp -d "$(dirname "$prefix")/.qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -f "$archive" ]; then
  echo "Unpacking $archive" >&2
  tar -xJf "$archive" -C "$work"
  if is_complete "$work/prefix"; then
    rm -rf "$prefix"
    mv "$work/prefix" "$prefix"
    finish
  fi
  echo "The packed copy does not hold a complete Qt $version; building Qt from source instead." >&2
  rm -rf "$work/prefix"
fi

bash "$top/scripts/deps.sh" --qt-source >&2

# The source must be the very version of the Linux Qt, whose moc, rcc and uic the cross build uses.
# Debian's source entries are switched on in a private apt configuration of our own, so the
# machine's sources stay as they are.
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$source_version" in
  "$version"+*) ;;
  *) echo "The Linux Qt is $source_version, not $version: update this script." >&2; exit 1 ;;
esac
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
  >"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
apt-get "${apt_options[@]}" -q update >&2
(cd "$work" && apt-get "${apt_options[@]}" -q source --download-only "qt6-base=$source_version" >&2)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/source" >/dev/null

# Debian's source needs three small changes in the Windows platform plugin; each patch says why.
for patch in "$top"/scripts/qt-windows/*.patch; do
  patch -d "$work/source" -p1 --forward --quiet <"$patch"
done

feature_options=()
for feature in sql network dbus printsupport opengl concurrent xml vulkan zstd icu direct2d \
  system_zlib system_pcre2 system_png system_jpeg system_harfbuzz system_freetype \
  system_doubleconversion; do
  feature_options+=("-DFEATURE_$feature=OFF")
done
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$work/prefix" -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON "${feature_options[@]}" \
  >"$work/configure.log"
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build" >/dev/null
is_complete "$work/prefix" || { echo "The Qt build is incomplete." >&2; exit 1; }
rm -rf "$prefix"
mv "$work/prefix" "$prefix"
finish
