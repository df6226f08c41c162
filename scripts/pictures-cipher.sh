#!/usr/bin/env bash
# Makes the three pictures of the code-book lesson in docs/ with the real tools: a plain picture
# of raw RGB bytes (scripts/make-picture.py), the same bytes encrypted by kalvor-cli in code-book
# mode and in chaining mode, each drawn by kalvor-cli picture with the header skipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh" --docs
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kalvor-cli -j "$(nproc)" >/dev/null
kalvor="$build/kalvor/cli/kalvor-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
width=240
python3 "$top/scripts/make-picture.py" "$work/plain.rgb" "$width" 160
# A key of 8 characters: its 8-byte blocks line up with the 720-byte rows.
printf 'lesson-8\n' >"$work/key"
"$kalvor" encrypt --mode ecb --key-file "$work/key" -o "$work/ecb.enc" "$work/plain.rgb"
"$kalvor" encrypt --mode cbc --key-file "$work/key" -o "$work/cbc.enc" "$work/plain.rgb"
"$kalvor" picture --width "$width" -o "$top/docs/cipher-plain.png" "$work/plain.rgb"
"$kalvor" picture --width "$width" --skip 8 -o "$top/docs/cipher-ecb.png" "$work/ecb.enc"
"$kalvor" picture --width "$width" --skip 16 -o "$top/docs/cipher-cbc.png" "$work/cbc.enc"
echo "docs/cipher-plain.png, docs/cipher-ecb.png, docs/cipher-cbc.png"
