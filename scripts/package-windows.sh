#!/usr/bin/env bash
# The folder a Windows student unpacks and starts, as a zip in build-package-windows/: kalvor.exe
# and tavlo.exe with the Qt and MinGW runtime DLLs and plugins they load, kalvor-cli.exe and
# tavlo-cli.exe statically linked, the README, LICENSE.txt and the notices of the third-party parts
# with their licences. It unpacks the zip into an empty folder, runs both tools there under wine
# and starts both programs on a virtual display (their pictures go to
# build-package-windows/pictures/). scripts/package.sh --windows runs it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/package-common.sh"
source "$top/scripts/wine.sh"

echo "== the Windows zip"
started=$SECONDS
bash "$top/scripts/deps.sh" --windows
windows_build="$top/build-package-windows"
cmake -S "$top" -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DKT_BUILD_GUI=OFF -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$windows_build" -j "$(nproc)" --target kalvor-cli tavlo-cli
# The package's name and version, as the Debian package has them.
package=$(sed -n 's/^set(CPACK_PACKAGE_NAME "\(.*\)")$/\1/p' "$windows_build/CPackConfig.cmake")
upstream=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$windows_build/CPackConfig.cmake")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; stop_wine' EXIT
qt=$(bash "$top/scripts/build-windows-gui.sh" kalvor tavlo | tail -n 1)
gui="$top/build-windows-gui"
name=$package-$upstream-windows-x64
stage="$windows_build/$name"
rm -rf "$stage" "$windows_build/$name.zip"
mkdir -p "$stage"
cp "$windows_build/kalvor/cli/kalvor-cli.exe" "$windows_build/tavlo/cli/tavlo-cli.exe" "$stage/"
cp "$gui/kalvor/app/kalvor.exe" "$gui/tavlo/app/tavlo.exe" "$stage/"

# The window programs' DLLs, found by following the imports from the programs and from the Qt
# plugins they load (the platform and the native style, in the folders where Qt looks beside the
# program) to the Qt and MinGW runtime DLLs; the DLLs of Windows itself stay out.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'; }
bundle() { # PE file: copies every DLL it needs from Qt or MinGW, and theirs
  local dll source
  for dll in $(imports "$1"); do
    [ -e "$stage/$dll" ] && continue
    for source in "$qt/bin/$dll" "$runtime/$dll" "/usr/x86_64-w64-mingw32/lib/$dll"; do
      if [ -f "$source" ]; then
        cp "$source" "$stage/"
        bundle "$stage/$dll"
        break
      fi
    done
  done
}
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/$plugin"
  bundle "$stage/$plugin"
done
bundle "$stage/kalvor.exe"
bundle "$stage/tavlo.exe"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
# The licence, and the notices that the third-party parts ask for with their licences' texts.
# Notepad and every other Windows editor read CR LF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
crlf "$top/README.md" "$stage/README.txt"
crlf "$top/LICENSE" "$stage/LICENSE.txt"
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$qt/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake")
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
sed -e "s/@QT_VERSION@/$qt_version/g" -e "s/@QT_SOURCE_VERSION@/$qt_source_version/g" \
  "$top/packaging/windows/THIRD-PARTY-NOTICES.txt" >"$scratch/notices.txt"
crlf "$scratch/notices.txt" "$stage/THIRD-PARTY-NOTICES.txt"
mkdir -p "$stage/notices/qt-build"
notices=(
  Qt.txt=/usr/share/doc/libqt6core6/copyright
  LGPL-3.txt=/usr/share/common-licenses/LGPL-3
  GPL-3.txt=/usr/share/common-licenses/GPL-3
  GCC-runtime.txt=/usr/share/doc/gcc-mingw-w64-base/copyright
  MinGW-w64-runtime.txt=/usr/share/doc/mingw-w64-common/copyright
  CLI11.txt=/usr/share/doc/libcli11-dev/copyright
  stb.txt=/usr/share/doc/libstb-dev/copyright
)
for notice in "${notices[@]}"; do
  crlf "${notice#*=}" "$stage/notices/${notice%%=*}"
done
cp "$top/scripts/qt-windows.sh" "$top"/scripts/qt-windows/*.patch "$stage/notices/qt-build/"
# Every DLL shipped is one whose notice is here.
for dll in "$stage"/*.dll "$stage"/*/*.dll; do
  case $(basename "$dll") in
    Qt6Core.dll | Qt6Gui.dll | Qt6Widgets.dll | qwindows.dll | qwindowsvistastyle.dll) ;;
    libgcc_s_seh-1.dll | libstdc++-6.dll | libwinpthread-1.dll) ;;
    *) echo "$(basename "$dll") is shipped without its notice" >&2; exit 1 ;;
  esac
done
(cd "$windows_build" && zip -q -r -X "$name.zip" "$name")
zip=$windows_build/$name.zip
echo "zip: $(basename "$zip"), $(du -k "$zip" | cut -f1) KiB: $(cd "$stage" && find . -type f | sort | tr '\n' ' ')"
check_zip_notices() {
  local listed file
  listed=$(unzip -Z1 "$zip")
  for file in LICENSE.txt THIRD-PARTY-NOTICES.txt README.txt "${notices[@]/#/notices/}" \
    notices/qt-build/qt-windows.sh; do
    file=${file%%=*}
    grep -qxF "$name/$file" <<<"$listed" || { echo "the zip lacks $file"; return 1; }
  done
}
check "the zip's licence and notices" check_zip_notices

# Statically linked: the tools import nothing but the DLLs of Windows itself.
for exe in "$stage"/*-cli.exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
    grep -viE '^(kernel32|msvcrt|user32|advapi32|ws2_32|shell32|bcrypt|ucrtbase|api-ms-win-.*)\.dll$'; then
    echo "$(basename "$exe") needs a DLL that a bare Windows lacks" >&2
    exit 1
  fi
done

# Unpacked into an empty folder and run there, as a student would on a bare machine.
use_wine_prefix "$windows_build/wine-prefix"
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
check_zip_on_wine() {
empty=$(mktemp -d)
unzip -q "$zip" -d "$empty"
cp "$top/README.md" "$empty/$name/letter.txt"
(
  cd "$empty/$name"
  "$wine" kalvor-cli.exe --version | tr -d '\r' | grep -qx "kalvor-cli $upstream"
  "$wine" tavlo-cli.exe --version | tr -d '\r' | grep -qx "tavlo-cli $upstream"
  KALVOR_KEY=classroom "$wine" kalvor-cli.exe encrypt --mode cbc -o letter.enc letter.txt
  KALVOR_KEY=classroom "$wine" kalvor-cli.exe decrypt -o letter.back letter.enc
  cmp letter.txt letter.back
  "$wine" tavlo-cli.exe keygen --digits 20 --private class.pri --public class.pub
  "$wine" tavlo-cli.exe sign --key class.pri -o letter.dsf letter.txt
  "$wine" tavlo-cli.exe verify --key class.pub letter.dsf
  "$wine" tavlo-cli.exe sign --key class.pri -o - - <letter.txt | cmp - letter.dsf
  KALVOR_KEY=classroom "$wine" kalvor-cli.exe decrypt -o - letter.enc | cmp - letter.txt
)
# The programs find their DLLs and plugins in the folder alone: WINEPATH is not set. The wine
# session that ran the tools had no display; the programs start a new one on the virtual display.
stop_wine
"$wineserver" -w
mkdir -p "$windows_build/pictures"
(cd "$empty/$name" && picture "Kalvor" "$windows_build/pictures/kalvor-windows.png" \
  "$wine" kalvor.exe letter.enc)
(cd "$empty/$name" && picture "Cryptography - TAVLO -  digital signature" \
  "$windows_build/pictures/tavlo-windows.png" "$wine" tavlo.exe letter.dsf)
rm -rf "$empty"
}
check "the zip under wine, as a student unpacks it" check_zip_on_wine
finish "the Windows zip"
echo "zip checked under wine"
echo "package-windows.sh: the zip done in $((SECONDS - started)) s"
