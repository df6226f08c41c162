#!/usr/bin/env bash
# The end-to-end half of scripts/test-windows.sh: runs the Windows build of kalvor-cli and
# tavlo-cli under wine beside the Linux build, on files whose names and keys reach beyond ASCII,
# and checks that both give the same bytes and accept each other's files.
#
#     windows-agreement.sh WINDOWS_BUILD LINUX_BUILD
#
# Expects the environment that test-windows.sh sets up (WINEPREFIX, a UTF-8 locale).
set -euo pipefail
windows=$1
linux=$2
source "$(dirname "$0")/wine.sh"

work="$windows/agreement"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

lin_kalvor() { "$linux/kalvor/cli/kalvor-cli" "$@"; }
win_kalvor() { "$wine" "$windows/kalvor/cli/kalvor-cli.exe" "$@"; }
lin_tavlo() { "$linux/tavlo/cli/tavlo-cli" "$@"; }
win_tavlo() { "$wine" "$windows/tavlo/cli/tavlo-cli.exe" "$@"; }

checks=0
fail() {
  echo "windows-agreement: $*; the files are kept in $work" >&2
  exit 1
}
same() { # FIRST SECOND WHAT
  cmp -s "$1" "$2" || fail "$3: $1 and $2 differ"
  checks=$((checks + 1))
}
status_is() { # EXPECTED WHAT COMMAND...
  local expected=$1 what=$2 status=0
  shift 2
  "$@" >/dev/null 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit status $status, expected $expected"
  checks=$((checks + 1))
}

# Kalvor: a key beyond ASCII from the environment; on Windows a source named in Cyrillic.
head -c 100003 /dev/urandom >plain
cp plain 'файл.txt'
export KALVOR_KEY='Schlüssel€ 2'
# Every chaining encryption draws a new IV, so both builds are given the same one (the key is 12
# bytes long).
iv=(--iv 00112233445566778899AABB)
for mode in ecb cbc; do
  given=()
  [ $mode = cbc ] && given=("${iv[@]}")
  lin_kalvor encrypt --mode $mode "${given[@]}" -o "linux-$mode.enc" plain
  win_kalvor encrypt --mode $mode "${given[@]}" -o "вывод-$mode.enc" 'файл.txt'
  same "linux-$mode.enc" "вывод-$mode.enc" "$mode encryption of the two builds"
  win_kalvor decrypt -o "from-linux-$mode" "linux-$mode.enc"
  lin_kalvor decrypt -o "from-windows-$mode" "вывод-$mode.enc"
  same plain "from-linux-$mode" "Windows decrypting the Linux $mode file"
  same plain "from-windows-$mode" "Linux decrypting the Windows $mode file"
done
# Standard input and output carry the bytes unchanged on Windows too (no CR LF, no Ctrl-Z).
printf 'line\nline\r\n\032\000\377' >awkward
for mode in ecb cbc; do
  given=()
  [ $mode = cbc ] && given=("${iv[@]}")
  lin_kalvor encrypt --mode $mode "${given[@]}" -o "awkward-$mode.enc" awkward
  win_kalvor encrypt --mode $mode "${given[@]}" -o - - <awkward >"piped-$mode.enc"
  same "awkward-$mode.enc" "piped-$mode.enc" "$mode encryption through standard input and output"
  win_kalvor decrypt -o - - <"piped-$mode.enc" >"piped-$mode.back"
  same awkward "piped-$mode.back" "$mode decryption through standard input and output"
done
# The default names, from a key file this time.
unset KALVOR_KEY
printf 'Schlüssel€ 2\r\n' >'ключ.txt'
win_kalvor encrypt --key-file 'ключ.txt' 'файл.txt'
same linux-ecb.enc 'файл.txt.enc' "ecb encryption under the default name"
mv 'файл.txt' 'файл.original'
win_kalvor decrypt --key-file 'ключ.txt' 'файл.txt.enc'
same plain 'файл.txt' "decryption under the default name"

# TAVLO: keys made by either build sign and verify on the other; a signature is deterministic, so
# both builds sign a document into the same bytes.
printf 'Surat pernyataan\nbaris kedua\r\ndengan byte \xe9\xff dan akhir\n' >'dokumen.txt'
lin_tavlo keygen --digits 12 --private linux.pri --public linux.pub
win_tavlo keygen --digits 12 --private 'ключ.pri' --public 'ключ.pub'
for key in linux ключ; do
  lin_tavlo sign --key "$key.pri" -o "linux-$key.dsf" dokumen.txt
  win_tavlo sign --key "$key.pri" -o "подпись-$key.dsf" dokumen.txt
  same "linux-$key.dsf" "подпись-$key.dsf" "documents signed with the $key key"
  status_is 0 "Windows verifying the Linux signature ($key key)" \
    win_tavlo verify --key "$key.pub" "linux-$key.dsf"
  status_is 0 "Linux verifying the Windows signature ($key key)" \
    lin_tavlo verify --key "$key.pub" "подпись-$key.dsf"
done
sed 's/kedua/ketiga/' 'подпись-ключ.dsf' >changed.dsf
status_is 1 "Windows verifying a changed document" win_tavlo verify --key 'ключ.pub' changed.dsf
status_is 1 "Linux verifying a changed document" lin_tavlo verify --key 'ключ.pub' changed.dsf
win_tavlo extract --document -o 'документ.txt' 'подпись-ключ.dsf'
lin_tavlo extract --document -o linux-document.txt 'подпись-ключ.dsf'
same linux-document.txt 'документ.txt' "extracted documents"
win_tavlo sign --key linux.pri -o - - <dokumen.txt >piped.dsf
same linux-linux.dsf piped.dsf "a document signed through standard input and output"
status_is 0 "Windows verifying from standard input" win_tavlo verify --key linux.pub - <piped.dsf
win_tavlo extract --document - <piped.dsf >piped-document.txt
same linux-document.txt piped-document.txt "a document extracted from standard input"
win_tavlo extract --signature -o 'подпись.txt' linux-linux.dsf
lin_tavlo extract --signature -o linux-signature.txt linux-linux.dsf
same linux-signature.txt 'подпись.txt' "extracted signatures"

echo "windows-agreement: $checks checks passed"
