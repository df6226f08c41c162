#!/usr/bin/env bash
# The programs' file types as a desktop finds them, from the MIME data alone: a signed document
# and an encrypted file are known by their first bytes whatever their names, and nothing else is
# taken from another type (text that begins like ours but is not, or a ".dsf" DSD audio file).
#
#     file-types.sh MIME-XML
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/mime/packages"
cp "$1" "$folder/mime/packages/"
update-mime-database "$folder/mime" >/dev/null 2>&1
printf '<ds>B70 2610 4</ds>\r\nIsi dokumen' >"$folder/letter"
printf 'ENC\001\005\000\000\000abcdefgh12345678' >"$folder/secret"
printf 'ENC\000\001\000\000\000abcdefgh' >"$folder/secret.bin"
printf 'ENCODING of text\n' >"$folder/notes"
printf 'Isi dokumen\n' >"$folder/letter.txt"
printf '<ds>B70 4</ds>\r\nx' >"$folder/letter.dsf"
failed=0
for expected in letter=application/x-tavlo-signed-document secret=application/x-kalvor-encrypted \
  notes=text/plain letter.txt=text/plain letter.dsf=audio/x-dsf; do
  name=${expected%%=*} type=${expected#*=}
  found=$(XDG_DATA_HOME="$folder" gio info -a standard::content-type "$folder/$name" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p')
  if [ "$found" != "$type" ]; then
    echo "$name: $found, not $type" >&2
    failed=1
  fi
done
exit "$failed"
