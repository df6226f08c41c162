#!/usr/bin/env bash
# Plots the time to crack a key against the length of its primes (log scale) from
# tavlo-cli crack --table --json, into docs/crack-table.png. MAX_DIGITS sets the last row.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh" --docs
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tavlo-cli -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tavlo/cli/tavlo-cli" crack --table --max-digits "${MAX_DIGITS:-12}" --json >"$work/table.json"
python3 - "$work/table.json" "$work" <<'PY'
import json, sys
table = json.load(open(sys.argv[1]))
with open(sys.argv[2] + "/measured.dat", "w") as out:
    for row in table["rows"]:
        out.write(f'{row["prime_digits"]} {max(row["median_seconds"], 1e-6)}\n')
with open(sys.argv[2] + "/extrapolated.dat", "w") as out:
    last = table["rows"][-1]
    out.write(f'{last["prime_digits"]} {max(last["median_seconds"], 1e-6)}\n')
    for point in table["extrapolation"]:
        if point["prime_digits"] <= 50:
            out.write(f'{point["prime_digits"]} {10 ** point["seconds_log10"]}\n')
PY
gnuplot <<GP
set terminal pngcairo size 800,480 font "DejaVu Sans,11"
set output "$top/docs/crack-table.png"
set title "tavlo-cli crack: time to factor n = p q (median of 3 keys)"
set xlabel "digits of p and q"
set ylabel "seconds"
set logscale y
set format y "10^{%L}"
set grid
set key top left
set xrange [2:51]
set arrow from 2,31557600 to 51,31557600 nohead dashtype 2 lc rgb "#888888"
set label "one year" at 40,31557600*4
set arrow from 2,60 to 51,60 nohead dashtype 2 lc rgb "#888888"
set label "one minute" at 40,60*4
plot "$work/measured.dat" with linespoints lw 2 pt 7 title "measured", \
     "$work/extrapolated.dat" with lines dashtype 3 lw 2 title "Pollard rho, extrapolated"
GP
echo "docs/crack-table.png"
