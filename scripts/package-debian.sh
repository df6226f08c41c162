#!/usr/bin/env bash
# The Debian package of both programs and both tools, in Release, checked first as a packager
# (lintian, the desktop entries, the AppStream data), then as a user: installs it with apt-get,
# runs the tools from PATH in a clean shell, starts both programs on a virtual display from the
# installed files (their pictures go to build-package/pictures/), removes the package and checks
# that nothing of it is left. Needs root, or sudo, to install. Every check runs even when an
# earlier one failed; the script then names the checks that failed and exits with status 1.
# scripts/package.sh runs it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/package-common.sh"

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
echo "package-debian.sh: the package done in $((SECONDS - started)) s"
