"""Runs the rounds of the break benchmark; see run.sh."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

KEYS = {16: "Bench-break-16ch", 32: "A key of thirty-two characters!!"}


def timed(command, env=None):
    """Runs command; returns (wall seconds, standard output). Status 4 (not sure) is an outcome."""
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    if done.returncode not in (0, 4):
        sys.exit(f"failed: {' '.join(command)}\n{done.stderr.decode()}")
    return wall, done.stdout


def main():
    parser = argparse.ArgumentParser()
    for name in ("--cli", "--text", "--work"):
        parser.add_argument(name, required=True)
    parser.add_argument("--rounds", type=int, default=7)
    args = parser.parse_args()

    cases = []
    for mode in ("ecb", "cbc"):
        for length, key in KEYS.items():
            encrypted = os.path.join(args.work, f"{mode}-{length}.enc")
            env = dict(os.environ, KALVOR_KEY=key)
            subprocess.run([args.cli, "encrypt", "--mode", mode, "-o", encrypted, args.text],
                           env=env, check=True)
            cases.append((mode, length, key, encrypted, env))

    breaks = {case[:2]: [] for case in cases}
    decrypts = {case[:2]: [] for case in cases}
    recovered = {}
    output = os.path.join(args.work, "plain.out")
    for _ in range(args.rounds):
        for mode, length, key, encrypted, env in cases:
            wall, _ = timed([args.cli, "decrypt", "-o", output, encrypted], env)
            decrypts[(mode, length)].append(wall)
            wall, result = timed([args.cli, "break", "--json", encrypted])
            breaks[(mode, length)].append(wall)
            found = json.loads(result)
            recovered[(mode, length)] = found["key_text"] == key and found["sure"]

    size = os.path.getsize(args.text)
    print(f"kalvor-cli break of {size >> 20} MiB of English text, {args.rounds} rounds "
          f"(median seconds; reference: decrypt with the key)")
    print(f"{'case':<16} {'break':>8} {'decrypt':>8} {'ratio':>7}  key")
    for mode, length, *_ in cases:
        broken = statistics.median(breaks[(mode, length)])
        reference = statistics.median(decrypts[(mode, length)])
        print(f"{mode} n={length:<10} {broken:8.3f} {reference:8.3f} {broken / reference:7.1f}  "
              f"{'recovered, sure' if recovered[(mode, length)] else 'NOT recovered'}")
    if not all(recovered.values()):
        sys.exit("a key did not come back")


if __name__ == "__main__":
    main()
