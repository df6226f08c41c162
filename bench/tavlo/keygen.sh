#!/usr/bin/env bash
# tavlo-cli keygen from the system's source against openssl genrsa, process start-up included, in
# alternating runs: medians of wall time and of CPU time (user + system). Each length of prime is
# set against two keys of openssl: the one named beside it in the goal (512 bits up to primes of
# 155 digits, 1024 for 309) and the one whose modulus is as long as ours (two primes of d digits
# make a modulus of about 6.64 d bits; openssl makes no key below 512 bits), which does the same
# work.
#     keygen.sh [--quick]    --quick (as in CI): primes of 20 and 40 digits, 3 runs each
# RUNS sets the runs a length (21); BUILD_DIR the build folder of tavlo-cli.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/deps.sh" --bench
build=${BUILD_DIR:-$top/build-bench-tavlo-cli}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF \
    -DKT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" --target tavlo-cli -j 2 >/dev/null
tavlo="$build/tavlo/cli/tavlo-cli"

# digits, the goal's key in bits, the key of equal length in bits
lengths=("20 512 512" "40 512 512" "100 512 664" "155 512 1030" "309 1024 2052")
runs=${RUNS:-21}
if [ "${1:-}" = --quick ]; then
    lengths=("20 512 512" "40 512 512")
    runs=${RUNS:-3}
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$tavlo" "$work" "$runs" "${lengths[@]}" <<'PYTHON'
import os, statistics, subprocess, sys, time

tavlo, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def timed(command):
    """Wall and CPU (user + system) seconds of one run of command."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return wall, usage.ru_utime + usage.ru_stime

for entry in sys.argv[4:]:
    digits, goal_bits, equal_bits = entry.split()
    commands = {
        "ours": [tavlo, "keygen", "--digits", digits, "--private", f"{work}/k.pri",
                 "--public", f"{work}/k.pub"],
        "goal": ["openssl", "genrsa", "-out", f"{work}/goal.pem", goal_bits],
        "equal": ["openssl", "genrsa", "-out", f"{work}/equal.pem", equal_bits],
    }
    samples = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            samples[name].append(timed(command))
    wall = {name: statistics.median(s[0] for s in v) for name, v in samples.items()}
    cpu = {name: statistics.median(s[1] for s in v) for name, v in samples.items()}
    print(f"keygen, primes of {digits} digits: tavlo-cli {wall['ours']:.4f} s (CPU "
          f"{cpu['ours']:.4f}); openssl genrsa {goal_bits}: {wall['goal']:.4f} s (CPU "
          f"{cpu['goal']:.4f}), ratio {wall['ours'] / wall['goal']:.2f} (CPU "
          f"{cpu['ours'] / cpu['goal']:.2f}; goal <= 1.5); genrsa {equal_bits}, a modulus as "
          f"long: {wall['equal']:.4f} s (CPU {cpu['equal']:.4f}), ratio "
          f"{wall['ours'] / wall['equal']:.2f} (CPU {cpu['ours'] / cpu['equal']:.2f}); "
          f"medians of {runs}", flush=True)
PYTHON
