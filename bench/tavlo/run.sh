#!/usr/bin/env bash
# Benchmarks of TAVLO's libraries, each printed with the reference measured in the same run:
#   MD5 over a 1 GiB buffer against md5sum of the same bytes (alternating runs, medians, ratio);
#   the prime search for 155 and 309 digits against the floor of one millisecond per candidate
#   that reseeding the generator from the millisecond clock sets;
#   signing and verifying with a key made of two primes of 309 digits.
# BUILD_DIR chooses the build folder; BENCH_TMP the folder for the 1 GiB test file.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-tavlo}
cmake -S "$top/bench/tavlo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >/dev/null
bench="$build/tavlo-bench"

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

tmp=${BENCH_TMP:-/dev/shm}
[ -d "$tmp" ] && [ -w "$tmp" ] || tmp=${TMPDIR:-/tmp}
data=$(mktemp -p "$tmp" tavlo-md5.XXXXXX)
trap 'rm -f "$data"' EXIT
"$bench" make-file "$data" 1024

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
echo "md5 1GiB: tavlo ${md5_ours} ms over the buffer (${md5_streamed} ms streamed from the file)," \
    "md5sum ${md5_theirs} ms (medians of $runs), ratio $(ratio "$md5_ours" "$md5_theirs")" \
    "(streamed $(ratio "$md5_streamed" "$md5_theirs")) (goal <= 1.1)"

for digits in 155 309; do
    line=$("$bench" prime "$digits" "${PRIME_RUNS:-9}")
    per=$(awk '{ for (i = 1; i < NF; i++) if ($i == "ms_per_candidate") print $(i + 1) }' <<<"$line")
    echo "prime: $line, ratio to the 1 ms floor $per (goal <= 1.5)"
done

echo "sign/verify: $("$bench" sign 309 "${SIGN_RUNS:-5}")"
