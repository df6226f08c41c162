#!/usr/bin/env bash
# crack against Python's integers with the same method: keys from two primes of 6 and of 9 digits,
# five keys each, made by tavlo-cli keygen; both factor the same moduli in the same run and each
# times its own factoring (process start-up excluded). Prints the medians, their ratio, and the
# points of crack's table.
# BUILD_DIR chooses the build folder; KEYS the keys per length; TABLE_DIGITS the table's last row.
# --quick (as in CI): one key a length and the table up to 8 digits.
set -euo pipefail
if [ "${1:-}" = --quick ]; then
    KEYS=${KEYS:-1}
    TABLE_DIGITS=${TABLE_DIGITS:-8}
fi
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-crack}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tavlo-cli -j 2 >/dev/null
tavlo="$build/tavlo/cli/tavlo-cli"

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
json_number() { sed -n "s/.*\"$1\":\([0-9.e+-]*\).*/\1/p"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for digits in 6 9; do
    ours=() theirs=()
    for key in $(seq "${KEYS:-5}"); do
        "$tavlo" keygen --digits "$digits" --private "$work/$key.pri" --public "$work/$key.pub"
        result=$("$tavlo" crack --key "$work/$key.pub" --json)
        read -r python_seconds _ python_p python_q < <(python3 "$top/bench/crack/crack.py" "$work/$key.pub")
        p=$(sed -n 's/.*"p":"\([0-9]*\)".*/\1/p' <<<"$result")
        if [ "$p" != "$python_p" ]; then
            echo "crack and Python disagree on p: $p and $python_p" >&2
            exit 1
        fi
        ours+=("$(json_number seconds <<<"$result")")
        theirs+=("$python_seconds")
    done
    a=$(median "${ours[@]}")
    b=$(median "${theirs[@]}")
    awk -v d="$digits" -v a="$a" -v b="$b" -v k="${KEYS:-5}" 'BEGIN {
        printf "crack, primes of %d digits: tavlo-cli %.6f s, Python %.6f s (medians of %d keys), ratio %.3f (goal < 1)\n", d, a, b, k, a / b }'
done

echo "table (tavlo-cli crack --table --max-digits ${TABLE_DIGITS:-12}):"
"$tavlo" crack --table --max-digits "${TABLE_DIGITS:-12}"
