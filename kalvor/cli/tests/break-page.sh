#!/usr/bin/env bash
# The page of kalvor-cli break read in a real browser: headless Chromium loads it, and its text
# holds the key found, its confidence and a row for every key byte; printed to PDF, it gives pages.
#
#     break-page.sh KALVOR-CLI TEXT-FILE
set -euo pipefail
cli=$1 text=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 4000 "$text" >"$work/letter.txt"
printf 'Browser-Key-07\n' >"$work/key"
"$cli" encrypt --mode cbc --key-file "$work/key" -o "$work/letter.enc" "$work/letter.txt"
"$cli" break --html "$work/road.html" "$work/letter.enc" >/dev/null

browser() {
  chromium --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" "$@" 2>/dev/null
}
browser --dump-dom "file://$work/road.html" >"$work/dom.html"
failed=0
expect() { # WHAT PATTERN
  if ! grep -qF -- "$2" "$work/dom.html"; then
    echo "break-page: the page in the browser lacks $1 ($2)" >&2
    failed=1
  fi
}
expect "the key" 'Key "Browser-Key-07", 14 characters'
expect "the confidence" "Confidence 1.000: sure."
expect "the table of key bytes" "The key byte by byte"
rows=$(grep -o '<tr>' "$work/dom.html" | wc -l)
# A heading row and a row for each length, and the same for the 14 key bytes.
if [ "$rows" -lt 16 ]; then
  echo "break-page: the page in the browser has $rows table rows, fewer than the key's 14 bytes" >&2
  failed=1
fi
browser --print-to-pdf="$work/road.pdf" "file://$work/road.html" >/dev/null
if ! head -c 5 "$work/road.pdf" | grep -q '%PDF-'; then
  echo "break-page: the browser printed no PDF of the page" >&2
  failed=1
fi
exit "$failed"
