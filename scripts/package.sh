#!/usr/bin/env bash
# Builds the Debian package of both programs and both tools in Release and checks it, first as a
# packager (lintian, the desktop entries, the AppStream data), then as a user: installs it with
# apt-get, runs the tools from PATH in a clean shell, starts both programs on a virtual display
# from the installed files (their pictures go to build-package/pictures/), removes the package and
# checks that nothing of it is left. Needs root, or sudo, to install. Every check runs even when
# an earlier one failed; the script then names the checks that failed and exits with status 1.
#
# With --windows it also makes the folder a Windows student unpacks and starts, as a zip: kalvor.exe
# and tavlo.exe with the Qt and MinGW runtime DLLs and plugins they load, kalvor-cli.exe and
# tavlo-cli.exe statically linked, the README, LICENSE.txt and the notices of the third-party parts
# with their licences. It unpacks the zip into an empty folder, runs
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

# The checks: each runs in a subshell that stops at its first failing command; a failed one is
# named and the script goes on to the next.
failed_checks=()
check() { # NAME FUNCTION
  echo "== $1"
  set +e
  (set -e; "$2")
  local status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "package.sh: check failed: $1" >&2
    failed_checks+=("$1")
  fi
}
finish() { # WHAT
  if [ ${#failed_checks[@]} -gt 0 ]; then
    echo "package.sh: $1: ${#failed_checks[@]} checks failed:" >&2
    printf '  %s\n' "${failed_checks[@]}" >&2
    exit 1
  fi
}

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
upstream=${version%-*}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Depends | sed 's/^/depends: /'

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

# What lintian says that this package cannot change, and so is not told: the package is built
# outside Debian, so its first changelog entry closes no Debian bug; and "standar" is the
# Indonesian word that tavlo-cli's messages use, not a misspelt English one.
lintian_cannot_fix=initial-upload-closes-no-bugs,spelling-error-in-binary
check_version() {
  [ "$(dpkg-deb -f "$deb" Version)" = "$upstream-1" ]
  [ "$(dpkg-deb -f "$deb" Maintainer)" = "Kalvor and TAVLO developers <maintainers@kalvor-tavlo.invalid>" ]
}
check_lintian() {
  lintian --fail-on error,warning --display-level '>=info' --suppress-tags "$lintian_cannot_fix" \
    "$deb" | tee "$build/lintian.txt"
  echo "lintian: $(grep -c '^E:' "$build/lintian.txt" || true) errors," \
    "$(grep -c '^W:' "$build/lintian.txt" || true) warnings"
}
check_desktop_entries() {
  desktop-file-validate "$contents"/usr/share/applications/*.desktop
  # No type that other programs own: the programs' own two alone.
  ! grep -h '^MimeType=' "$contents"/usr/share/applications/*.desktop | tr ';=' '\n\n' |
    grep -vE '^(MimeType|application/x-tavlo-signed-document|application/x-kalvor-encrypted|)$'
}
# The one warning that stays: the component IDs are not reverse domain names, since the project
# has no domain of its own and may not borrow one.
check_appstream() {
  local metainfo report
  for metainfo in "$contents"/usr/share/metainfo/*.xml; do
    report=$(appstreamcli validate --no-net "$metainfo" || true)
    echo "$report"
    if grep -E '^[EW]:' <<<"$report" | grep -v ' cid-desktopapp-is-not-rdns '; then
      return 1
    fi
    if grep -q ' cid-desktopapp-is-not-rdns ' <<<"$report"; then
      echo "$(basename "$metainfo"): passed; its one warning (an ID not in reverse-DNS form) stays," \
        "since the project owns no domain to name its programs by"
    fi
  done
}
check_manual_pages() {
  local page warnings
  for page in "$contents"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
      echo "$(basename "$page"): $warnings"
      return 1
    fi
  done
}
check_contents() {
  local file
  for file in usr/share/doc/$package/copyright usr/share/doc/$package/README.html \
    usr/share/bash-completion/completions/kalvor-cli usr/share/bash-completion/completions/tavlo-cli \
    usr/share/mime/packages/kalvor-tavlo.xml; do
    [ -f "$contents/$file" ] || { echo "missing: /$file"; return 1; }
  done
  grep -q '^License: Expat' "$contents/usr/share/doc/$package/copyright"
  bash -n "$contents"/usr/share/bash-completion/completions/*
}
check "the package's version and maintainer" check_version
check lintian check_lintian
check "desktop entries" check_desktop_entries
check "AppStream data" check_appstream
check "manual pages" check_manual_pages
check "documentation, licence and completion" check_contents

echo "== installing"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb" >/dev/null
installed=$(dpkg -L "$package")

cp "$top/README.md" "$scratch/letter.txt"
check_tools() {
  env -i HOME="$scratch" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 VERSION="$upstream" \
    bash --noprofile --norc -euo pipefail -c '
      cd "$HOME"
      for tool in kalvor-cli tavlo-cli kalvor tavlo; do
        [ "$(command -v "$tool")" = "/usr/bin/$tool" ]
        man -w "$tool" >/dev/null
        # No display and no Qt platform: the window programs answer too.
        version=$(env -u DISPLAY -u QT_QPA_PLATFORM "$tool" --version)
        grep -qxE "(kalvor-cli|tavlo-cli|Kalvor|TAVLO) $VERSION" <<<"$(head -n 1 <<<"$version")"
        grep -q MIT <<<"$version"
        "$tool" --help >/dev/null
      done
      tavlo-cli keygen --digits 20 --private class.pri --public class.pub
      tavlo-cli sign --key class.pri -o letter.dsf letter.txt
      tavlo-cli verify --key class.pub letter.dsf
      tavlo-cli sign --key class.pri -o - - <letter.txt | cmp - letter.dsf
      echo "a changed letter" >>letter.dsf
      status=0
      tavlo-cli verify --key class.pub letter.dsf || status=$?
      [ "$status" -eq 1 ]
      KALVOR_KEY=classroom kalvor-cli encrypt --mode cbc -o letter.enc letter.txt
      KALVOR_KEY=classroom kalvor-cli decrypt -q -o - letter.enc | cmp - letter.txt
      tavlo-cli sign --key class.pri -o letter.dsf letter.txt
      for command in encrypt decrypt explain recover-key break picture; do
        grep -q "Exit status" <<<"$(kalvor-cli "$command" --help)"
      done
    '
}
# The programs' files are known by their content, and the package takes no type from others.
check_file_types() {
  local expected found default
  for expected in application/x-tavlo-signed-document application/x-kalvor-encrypted; do
    [ -f "/usr/share/mime/${expected}.xml" ] || { echo "not registered: $expected"; return 1; }
  done
  cp "$scratch/letter.dsf" "$scratch/signed-letter"
  cp "$scratch/letter.enc" "$scratch/encrypted-letter"
  for expected in signed-letter=application/x-tavlo-signed-document \
    encrypted-letter=application/x-kalvor-encrypted letter.txt=text/plain; do
    found=$(gio info -a standard::content-type "$scratch/${expected%%=*}" |
      sed -n 's/^ *standard::content-type: //p')
    echo "${expected%%=*}: $found"
    [ "$found" = "${expected#*=}" ]
  done
  # Captured first: grep -q ends early, and the writer's broken pipe would fail the pipeline.
  default=$(gio mime text/plain)
  echo "${default%%$'\n'*}"
  ! grep -qE 'kalvor|tavlo' <<<"${default%%$'\n'*}"
  grep -q tavlo.desktop <<<"$(gio mime application/x-tavlo-signed-document)"
  grep -q kalvor.desktop <<<"$(gio mime application/x-kalvor-encrypted)"
}
check "the tools and programs from PATH, in a clean shell" check_tools
check "file types" check_file_types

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
check_programs() {
  (cd "$scratch" && picture "Kalvor" "$build/pictures/kalvor-installed.png" kalvor letter.enc)
  (cd "$scratch" && picture "Cryptography - TAVLO -  digital signature" \
    "$build/pictures/tavlo-installed.png" tavlo letter.dsf)
}
check "both programs on a virtual display, from the installed files" check_programs

echo "== removing"
$sudo apt-get remove --purge -y -q "$package" >/dev/null
check_removed() {
  local left=0 path
  while IFS= read -r path; do
    # A folder may stay only while another package owns it.
    if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then
      echo "left behind: $path" >&2
      left=1
    fi
  done <<<"$installed"
  for type in x-tavlo-signed-document x-kalvor-encrypted; do
    if [ -e "/usr/share/mime/application/$type.xml" ]; then
      echo "left behind: the MIME type application/$type" >&2
      left=1
    fi
  done
  [ "$left" -eq 0 ]
  echo "removed: nothing left"
}
check "removal" check_removed
finish "the package"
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
wine=/usr/lib/wine/wine64
export WINEPREFIX="$windows_build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
trap 'cleanup; /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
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
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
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
echo "package.sh: done in $((SECONDS - started)) s"
