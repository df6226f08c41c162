#!/usr/bin/env bash
# The part that screenshots-kalvor.sh and screenshots-tavlo.sh share: builds PROGRAM, its tool and
# its picture tool in Release in BUILD_DIR (below the top folder) and runs the picture tool under a
# virtual X server of the given SCREEN geometry, writing its pictures into docs/; then prints the
# tool's worksheet for seed 7 with headless Chromium and keeps its first page as
# docs/PROGRAM-worksheet.png.
#
#     screenshots-common.sh PROGRAM BUILD_DIR SCREEN
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=$1
build="$top/$2"
screen=$3
bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "$program" "$program-screenshots" "$program-cli" -j2
mkdir -p "$top/docs"
# The xcb platform on Xvfb paints as on a desktop; no window manager, so no title bars.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $screen" \
  "$build/$program/app/$program-screenshots" "$top/docs"

# A printed worksheet page, as a teacher's printer gives it: Chromium prints the page to PDF on A4,
# poppler's pdftoppm draws its first page.
sheet=$(mktemp -d)
trap 'rm -rf "$sheet"' EXIT
"$build/$program/cli/$program-cli" worksheet --seed 7 -o "$sheet/worksheet.html"
chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer \
  --print-to-pdf="$sheet/worksheet.pdf" "file://$sheet/worksheet.html" 2>/dev/null
pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$sheet/worksheet.pdf" "$top/docs/$program-worksheet"
echo "saved $top/docs/$program-worksheet.png"
