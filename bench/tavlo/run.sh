#!/usr/bin/env bash
# Benchmarks of TAVLO's libraries, each printed with the reference measured in the same run:
#   MD5 over a 1 GiB buffer against md5sum of the same bytes (alternating runs, medians, ratio);
#   the prime search for 155 and 309 digits against the floor of one millisecond per candidate
#   that reseeding the generator from the millisecond clock sets;
#   signing and verifying with a key made of two primes of 309 digits;
#   verifying the worst signed documents under the 256 MiB cap end to end, and explaining the
#   verification of the same documents beside it (below);
#   key generation by tavlo-cli against openssl genrsa (keygen.sh);
#   tavlo-cli sign and verify of large documents against openssl dgst and cp (documents.sh);
#   the windows with documents of 1 to 256 MiB (windows.sh).
# BUILD_DIR chooses the build folder; BENCH_TMP the folder for the 1 GiB test file. --quick (as in
# CI): 16 MiB for MD5, 4 MiB worst documents, few runs, and the quick forms of the scripts above.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
quick=
mebibytes=1024
cap_mebibytes=256
if [ "${1:-}" = --quick ]; then
    quick=--quick
    mebibytes=16
    cap_mebibytes=4
    MD5_RUNS=${MD5_RUNS:-1} PRIME_RUNS=${PRIME_RUNS:-3} SIGN_RUNS=${SIGN_RUNS:-1}
fi
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-tavlo}
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target tavlo-bench -j 2 >/dev/null
bench="$build/tavlo-bench"

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

tmp=${BENCH_TMP:-/dev/shm}
[ -d "$tmp" ] && [ -w "$tmp" ] || tmp=${TMPDIR:-/tmp}
data=$(mktemp -p "$tmp" tavlo-md5.XXXXXX)
trap 'rm -f "$data"' EXIT
"$bench" make-file "$data" "$mebibytes"

runs=${MD5_RUNS:-5}
ours=() ours_streamed=() theirs=()
for _ in $(seq "$runs"); do
    read -r digest ms streamed_ms < <("$bench" md5 "$data")
    start=$(date +%s%N)
    reference=$(md5sum "$data")
    end=$(date +%s%N)
    if [ "$digest" != "${reference%% *}" ]; then
        echo "MD5 digest differs from md5sum: $digest ${reference%% *}" >&2
        exit 1
    fi
    ours+=("$ms")
    ours_streamed+=("$streamed_ms")
    theirs+=("$(( (end - start) / 1000000 ))")
done
md5_ours=$(median "${ours[@]}")
md5_streamed=$(median "${ours_streamed[@]}")
md5_theirs=$(median "${theirs[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo "md5 ${mebibytes} MiB: tavlo ${md5_ours} ms over the buffer (${md5_streamed} ms streamed from the file)," \
    "md5sum ${md5_theirs} ms (medians of $runs), ratio $(ratio "$md5_ours" "$md5_theirs")" \
    "(streamed $(ratio "$md5_streamed" "$md5_theirs")) (goal <= 1.1)"

for digits in 155 309; do
    line=$("$bench" prime "$digits" "${PRIME_RUNS:-9}")
    per=$(awk '{ for (i = 1; i < NF; i++) if ($i == "ms_per_candidate") print $(i + 1) }' <<<"$line")
    echo "prime: $line, ratio to the 1 ms floor $per (goal <= 1.5)"
done

echo "sign/verify: $("$bench" sign 309 "${SIGN_RUNS:-5}")"

# The worst signed documents under the 256 MiB cap, verified end to end by a Release tavlo-cli with
# a 2000-digit modulus: tokens "1" as many as fit (before, each was decrypted: days), one token as
# long as the cap allows (before, converted whole: hours), and a document of line breaks alone,
# which doubles when its breaks become CR LF, under a signature that must be compared with its
# digest. The reference is md5sum of the same file, one reading of its bytes. Goal: a verdict
# within 2 s and under 512 MB. explain verify of the same files, and of a hundred short tokens
# under a public exponent of 1000 digits (before, each token was decrypted: 16 s), beside verify:
# goal no more memory than verify and about its time.
cli_build=${CLI_BUILD_DIR:-$top/build-bench-tavlo-cli}
cmake -S "$top" -B "$cli_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$cli_build" --target tavlo-cli -j 2 >/dev/null
worst=$(mktemp -d -p "$tmp" tavlo-worst.XXXXXX)
trap 'rm -f "$data"; rm -rf "$worst"' EXIT
python3 - "$worst" "$cap_mebibytes" <<'PYTHON'
import sys
folder = sys.argv[1]
cap = int(sys.argv[2]) << 20
with open(f"{folder}/key.pub", "w") as key:
    key.write("1" + "0" * 1998 + "7\r\n" + "7" * 1000 + "\r\n")
with open(f"{folder}/many-tokens.dsf", "wb") as out:
    out.write(b"<ds>" + b"1 " * ((cap - 14) // 2) + b"40</ds>\r\nx")
with open(f"{folder}/one-token.dsf", "wb") as out:
    out.write(b"<ds>" + b"F" * (cap - 15) + b" 40</ds>\r\nx")
with open(f"{folder}/hundred-tokens.dsf", "wb") as out:
    out.write(b"<ds>" + b"1F2E3D4C5 " * 98 + b"1F 40</ds>\r\n" + b"x" * 900)
# Under the exponent 1 this signature decrypts to a written digest (of another document), so the
# document part, twice the file once its breaks are CR LF, must be hashed.
with open(f"{folder}/shaped.pub", "w") as key:
    key.write("1" + "0" * 1998 + "7\r\n1\r\n")
digits = "".join(str(ord(c)) for c in "0123456789ABCDEF0123456789ABCDEF")
signature = f"<ds>{int(digits):X} 40</ds>\r\n".encode()
with open(f"{folder}/line-breaks.dsf", "wb") as out:
    out.write(signature + b"\n" * (cap - len(signature)))
PYTHON
# Runs tavlo-cli with the arguments and leaves "seconds KiB" in $worst/figures; the verdict is a
# failure (status 1), only the figures matter here.
measure() {
    /usr/bin/time -f "%e %M %U %S" -o "$worst/ours" "$cli_build/tavlo/cli/tavlo-cli" "$@" \
        >/dev/null 2>&1 || true
    tail -1 "$worst/ours" >"$worst/figures" # after "Command exited ..."
}
for kind in many-tokens one-token line-breaks hundred-tokens; do
    file="$worst/$kind.dsf"
    key="$worst/key.pub"
    [ "$kind" = line-breaks ] && key="$worst/shaped.pub"
    measure verify --key "$key" "$file"
    read -r seconds kilobytes user system <"$worst/figures"
    if [ "$kind" != hundred-tokens ]; then
        /usr/bin/time -f "%e" -o "$worst/reference" md5sum "$file" >/dev/null
        read -r reference <"$worst/reference"
        cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
        echo "verify worst $kind ($cap_mebibytes MiB, 2000-digit n): ${seconds} s (${cpu} s of CPU)," \
            "$((kilobytes / 1024)) MiB peak;" \
            "md5sum ${reference} s, ratio $(ratio "$seconds" "$reference") (goal <= 2 s, < 512 MiB)"
    fi
    for json in "" --json; do
        measure explain verify $json --key "$key" "$file"
        read -r explained explainedKilobytes _ _ <"$worst/figures"
        echo "explain verify${json:+ $json} worst $kind: ${explained} s," \
            "$((explainedKilobytes / 1024)) MiB peak; verify ${seconds} s," \
            "$((kilobytes / 1024)) MiB; $((explainedKilobytes - kilobytes)) KiB more" \
            "(goal <= 1024 KiB more, about verify's time)"
    done
done

bash "$top/bench/tavlo/keygen.sh" $quick
bash "$top/bench/tavlo/documents.sh" $quick

# The windows with large documents, after and (BEFORE=COMMIT) before a change.
if [ -n "$quick" ]; then
    SIZES=${SIZES:-1} bash "$top/bench/tavlo/windows.sh"
else
    bash "$top/bench/tavlo/windows.sh"
fi
