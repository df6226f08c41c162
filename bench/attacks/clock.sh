#!/usr/bin/env bash
# tavlo-cli crack --method clock over a whole day of clock readings, for keys of 9, 20, 40 and 155
# digits a prime, beside the plainest replay over the integer library on one thread
# (clock_reference.cpp), measured in the same run. The keys come from the system's source, which
# the clock never made, so every reading of the day is tried (exit status 4); a clock key of each
# length is also made and recovered. Prints the readings per second per core of both, their
# ratio (the goal: crack's rate per core at least two thirds of the reference's), the total time
# and the cores used.
#     clock.sh [--quick]    --quick: a window of 5 minutes either side instead of the whole day
# BUILD_DIR chooses the build folder of tavlo-cli.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh"
quick=${1:-}
build=${BUILD_DIR:-$top/build-bench-attacks}
cmake -S "$top/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target tavlo-cli clock-reference >/dev/null
tavlo="$build/project/tavlo/cli/tavlo-cli"
reference="$build/clock-reference"

json() { sed -n "s/.*\"$1\":\"\{0,1\}\([0-9.e+-]*\).*/\1/p"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
range=()
[ "$quick" = --quick ] && range=(--around "$(date -u +%FT%TZ)" --minutes 5)

for digits in 9 20 40 155; do
  "$tavlo" keygen --digits "$digits" --private "$work/s.pri" --public "$work/s.pub"
  n=$(head -1 "$work/s.pub" | tr -d '\r')
  # The reference's sample: as many readings as take it about two seconds.
  sample=$((digits <= 20 ? 4000000 : digits <= 40 ? 2000000 : 600000))
  read -r _ _ reference_rate _ < <("$reference" "$n" "$sample")

  status=0
  result=$("$tavlo" crack --method clock --key "$work/s.pub" "${range[@]}" --json) || status=$?
  if [ "$status" -ne 4 ]; then
    echo "crack --method clock of a system key ended with status $status, not 4" >&2
    exit 1
  fi
  seconds=$(json seconds <<<"$result")
  tried=$(json readings_tried <<<"$result")
  threads=$(json threads <<<"$result")

  # A clock key of the same length, made now, is found around now.
  "$tavlo" keygen --digits "$digits" --random clock --private "$work/c.pri" \
    --public "$work/c.pub" 2>/dev/null
  found=$("$tavlo" crack --method clock --key "$work/c.pub" --around "$(date -u +%FT%TZ)" \
    --minutes 1 --json)
  if [ "$(json d <<<"$found")" != "$(sed -n 2p "$work/c.pri" | tr -d '\r')" ]; then
    echo "crack --method clock did not recover the clock key of $digits digits" >&2
    exit 1
  fi

  awk -v d="$digits" -v s="$seconds" -v t="$tried" -v c="$threads" -v r="$reference_rate" 'BEGIN {
    per_core = t / s / c
    printf "primes of %3d digits: %d readings in %.2f s on %d cores, %.0f a second per core; reference loop %.0f a second on one core; ratio %.2f (goal >= 0.67)\n", d, t, s, c, per_core, r, per_core / r }'
done
