#!/usr/bin/env bash
# Builds the Debian package of both programs and both tools in Release and checks it, first as a
# packager (lintian, the desktop entries, the AppStream data), then as a user: installs it with
# apt-get, runs the tools from PATH in a clean shell, starts both programs on a virtual display
# from the installed files (their pictures go to build-package/pictures/), removes the package and
# checks that nothing of it is left. Needs root, or sudo, to install.
#
# With --windows it also makes the folder a Windows student unpacks and starts, as a zip: kalvor.exe
# and tavlo.exe with the Qt and MinGW runtime DLLs and plugins they load, kalvor-cli.exe and
# tavlo-cli.exe statically linked, and the README. It unpacks the zip into an empty folder, runs
# both tools there under wine and starts both programs on a virtual display (their pictures go to
# build-package-windows/pictures/).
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

build="$top/build-package"
started=$SECONDS
# Debian's flags for packaged programs, with all its hardening: fortified functions, stack
# protection, relocations made read-only and bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/*.deb)
deb=${debs[0]}
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Depends | sed 's/^/depends: /'

echo "== lintian"
# Fails on errors; warnings and notes are listed.
lintian --fail-on error --display-level '>=info' "$deb" | tee "$build/lintian.txt"
echo "lintian: $(grep -c '^E:' "$build/lintian.txt" || true) errors," \
  "$(grep -c '^W:' "$build/lintian.txt" || true) warnings"

echo "== desktop entries and AppStream data"
contents=$(mktemp -d)
scratch=$(mktemp -d)
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
cleanup() {
  rm -rf "$contents" "$scratch"
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get remove --purge -y -q "$package" >/dev/null
  fi
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
for metainfo in "$contents"/usr/share/metainfo/*.xml; do
  # Warnings are shown; only errors fail.
  report=$(appstreamcli validate --no-net "$metainfo" || true)
  echo "$report"
  ! grep -q '^ *E:' <<<"$report"
done

echo "== installing"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb" >/dev/null
installed=$(dpkg -L "$package")

echo "== the tools from PATH, in a clean shell"
cp "$top/README.md" "$scratch/letter.txt"
env -i HOME="$scratch" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 VERSION="$version" \
  bash --noprofile --norc -euo pipefail -c '
    cd "$HOME"
    for tool in kalvor-cli tavlo-cli kalvor tavlo; do
      [ "$(command -v "$tool")" = "/usr/bin/$tool" ]
      man -w "$tool" >/dev/null
    done
    man -w kalvor-cli
    [ "$(kalvor-cli --version)" = "kalvor-cli $VERSION" ]
    [ "$(tavlo-cli --version)" = "tavlo-cli $VERSION" ]
    tavlo-cli keygen --digits 20 --private class.pri --public class.pub
    tavlo-cli sign --key class.pri -o letter.dsf letter.txt
    tavlo-cli verify --key class.pub letter.dsf
    echo "a changed letter" >>letter.dsf
    status=0
    tavlo-cli verify --key class.pub letter.dsf || status=$?
    [ "$status" -eq 1 ]
    KALVOR_KEY=classroom kalvor-cli encrypt --mode cbc -o letter.enc letter.txt
    KALVOR_KEY=classroom kalvor-cli decrypt -o letter.back letter.enc
    cmp letter.txt letter.back
    tavlo-cli sign --key class.pri -o letter.dsf letter.txt
  '
# The signed document is known by its content, not only by its name.
[ -f /usr/share/mime/application/x-tavlo-signed-document.xml ]

echo "== both programs on a virtual display, from the installed files"
mkdir -p "$build/pictures"
# Each program opens the file named on its command line; the picture is taken once its main
# window is shown.
picture() {
  local title=$1 picture=$2
  shift 2
  mkdir -p -m 700 "$scratch/runtime"
  XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -euc '
    title=$1 picture=$2
    shift 2
    "$@" &
    program=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    sleep 1
    scrot --overwrite "$picture"
    # Wine'"'"'s loader may have handed the program over and ended already.
    kill "$program" 2>/dev/null || true
    wait "$program" || true
  ' picture "$title" "$picture" "$@"
  echo "picture: $picture"
}
(cd "$scratch" && picture "Kalvor" "$build/pictures/kalvor-installed.png" kalvor letter.enc)
(cd "$scratch" && picture "Cryptography - TAVLO -  digital signature" \
  "$build/pictures/tavlo-installed.png" tavlo letter.dsf)

echo "== removing"
$sudo apt-get remove --purge -y -q "$package" >/dev/null
left=0
while IFS= read -r path; do
  # A folder may stay only while another package owns it.
  if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then
    echo "left behind: $path" >&2
    left=1
  fi
done <<<"$installed"
if [ -e /usr/share/mime/application/x-tavlo-signed-document.xml ]; then
  echo "left behind: the signed document's MIME type" >&2
  left=1
fi
[ "$left" -eq 0 ]
echo "removed: nothing left"
echo "package.sh: the package done in $((SECONDS - started)) s"

[ "$windows" = yes ] || exit 0
echo "== the Windows zip"
bash "$top/scripts/deps.sh" --windows
windows_build="$top/build-package-windows"
cmake -S "$top" -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DKT_BUILD_GUI=OFF -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$windows_build" -j "$(nproc)" --target kalvor-cli tavlo-cli
qt=$(bash "$top/scripts/build-windows-gui.sh" kalvor tavlo | tail -n 1)
gui="$top/build-windows-gui"
name=$package-$version-windows-x64
stage="$windows_build/$name"
rm -rf "$stage" "$windows_build/$name.zip"
mkdir -p "$stage"
cp "$windows_build/kalvor/app/kalvor-cli.exe" "$windows_build/tavlo/app/tavlo-cli.exe" "$stage/"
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
# Notepad and every other Windows editor read CR LF line ends.
sed 's/$/\r/' "$top/README.md" >"$stage/README.txt"
(cd "$windows_build" && zip -q -r -X "$name.zip" "$name")
zip=$windows_build/$name.zip
echo "zip: $(basename "$zip"), $(du -k "$zip" | cut -f1) KiB: $(cd "$stage" && find . -type f | sort | tr '\n' ' ')"

# Statically linked: the tools import nothing but the DLLs of Windows itself.
for exe in "$stage"/*-cli.exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
    grep -viE '^(kernel32|msvcrt|user32|advapi32|bcrypt|ws2_32|shell32|ucrtbase|api-ms-win-.*)\.dll$'; then
    echo "$(basename "$exe") needs a DLL that a bare Windows lacks" >&2
    exit 1
  fi
done

# Unpacked into an empty folder and run there, as a student would on a bare machine.
wine=/usr/lib/wine/wine64
export WINEPREFIX="$windows_build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
trap 'cleanup; /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
empty=$(mktemp -d)
unzip -q "$zip" -d "$empty"
cp "$top/README.md" "$empty/$name/letter.txt"
(
  cd "$empty/$name"
  "$wine" kalvor-cli.exe --version | tr -d '\r' | grep -qx "kalvor-cli $version"
  "$wine" tavlo-cli.exe --version | tr -d '\r' | grep -qx "tavlo-cli $version"
  KALVOR_KEY=classroom "$wine" kalvor-cli.exe encrypt --mode cbc -o letter.enc letter.txt
  KALVOR_KEY=classroom "$wine" kalvor-cli.exe decrypt -o letter.back letter.enc
  cmp letter.txt letter.back
  "$wine" tavlo-cli.exe keygen --digits 20 --private class.pri --public class.pub
  "$wine" tavlo-cli.exe sign --key class.pri -o letter.dsf letter.txt
  "$wine" tavlo-cli.exe verify --key class.pub letter.dsf
)
# The programs find their DLLs and plugins in the folder alone: WINEPATH is not set. The wine
# session that ran the tools had no display; the programs start a new one on the virtual display.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
mkdir -p "$windows_build/pictures"
(cd "$empty/$name" && picture "Kalvor" "$windows_build/pictures/kalvor-windows.png" \
  "$wine" kalvor.exe letter.enc)
(cd "$empty/$name" && picture "Cryptography - TAVLO -  digital signature" \
  "$windows_build/pictures/tavlo-windows.png" "$wine" tavlo.exe letter.dsf)
rm -rf "$empty"
echo "zip checked under wine"
echo "package.sh: done in $((SECONDS - started)) s"
