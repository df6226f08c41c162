#!/usr/bin/env bash
# The attack lab's figures, each beside a reference measured in the same run:
# - batch gcd (Bernstein's trees) of 1,000 moduli of 38 digits against every pair's gcd on the
#   same moduli, and of 10,000 moduli alone;
# - crack --method fermat, p-1 and wiener on keys that keygen --weak made for them, with primes
#   of 100 digits, against the same method on Python's integers (bench/attacks/attacks.py),
#   both timing their own search (process start-up excluded); medians of 3 keys.
#     run.sh [--quick]    --quick (CI): 200 moduli against their pairs, 1,000 alone, primes of 30
#                         digits, one key each
# BUILD_DIR chooses the build folder of tavlo-cli.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
quick=${1:-}
build=${BUILD_DIR:-$top/build-bench-attacks}
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target tavlo-cli batch-bench >/dev/null
tavlo="$build/project/tavlo/cli/tavlo-cli"
batch="$build/batch-bench"

pairs=1000 alone=10000 digits=100 keys=3
[ "$quick" = --quick ] && pairs=200 alone=1000 digits=30 keys=1

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
json() { sed -n "s/.*\"$1\":\"\{0,1\}\([0-9.e+-]*\).*/\1/p"; }

read -r count ours theirs found < <("$batch" "$pairs" pairs)
awk -v c="$count" -v a="$ours" -v b="$theirs" -v f="$found" 'BEGIN {
  printf "batch gcd of %d moduli of 38 digits: %.3f s against %.3f s for every pair (ratio %.4f), %d sharing\n", c, a, b, a / b, f }'
read -r count ours found < <("$batch" "$alone")
awk -v c="$count" -v a="$ours" -v f="$found" 'BEGIN {
  printf "batch gcd of %d moduli of 38 digits: %.3f s, %d sharing\n", c, a, f }'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pair in close:fermat smooth:p-1 small-d:wiener; do
  kind=${pair%%:*} method=${pair#*:}
  ours=() theirs=()
  for key in $(seq "$keys"); do
    "$tavlo" keygen --digits "$digits" --weak "$kind" --private "$work/k.pri" \
      --public "$work/k.pub" 2>/dev/null
    result=$("$tavlo" crack --method "$method" --key "$work/k.pub" --json)
    read -r python_seconds python_p _ python_d < <(python3 "$top/bench/attacks/attacks.py" "$method" "$work/k.pub")
    if [ "$(json p <<<"$result")" != "$python_p" ] || [ "$(json d <<<"$result")" != "$python_d" ]; then
      echo "crack --method $method and Python disagree on p or d" >&2
      exit 1
    fi
    ours+=("$(json seconds <<<"$result")")
    theirs+=("$python_seconds")
  done
  a=$(median "${ours[@]}") b=$(median "${theirs[@]}")
  awk -v m="$method" -v d="$digits" -v a="$a" -v b="$b" -v k="$keys" 'BEGIN {
    printf "crack --method %-6s primes of %d digits: tavlo-cli %.4f s, Python %.4f s (medians of %d keys), ratio %.2f\n", m, d, a, b, k, a / b }'
done
