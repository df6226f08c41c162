"""Runs the Kalvor benchmark rounds; see run.sh."""

import argparse
import os
import statistics
import subprocess
import sys
import time

KEYS = {8: "Bench-08", 13: "Bench-13-char"}


def run_timed(command, env=None):
    """Runs command; returns (wall seconds, user + system CPU seconds)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return wall, usage.ru_utime + usage.ru_stime


def peak_memory(command, env=None):
    """Runs command and samples /proc/PID/status: peak RssAnon and peak VmHWM in KiB.

    The mapped source is file-backed (RssFile, or RssShmem on tmpfs), never anonymous, and it
    counts in VmHWM, the kernel's own peak of the whole resident set. RssAnon is what the process
    allocated itself; the kernel keeps no peak of it, so it is sampled every millisecond (these
    programs allocate their buffers at start, and the figure then stays flat).
    """
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
    anon = high_water = 0
    status_path = f"/proc/{process.pid}/status"
    while process.poll() is None:
        try:
            with open(status_path) as status:
                for line in status:
                    if line.startswith("RssAnon:"):
                        anon = max(anon, int(line.split()[1]))
                    elif line.startswith("VmHWM:"):
                        high_water = max(high_water, int(line.split()[1]))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.001)
    if process.wait() != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return anon, high_water


def main():
    parser = argparse.ArgumentParser()
    for name in ("--cli", "--copy", "--source", "--work"):
        parser.add_argument(name, required=True)
    parser.add_argument("--rounds", type=int, default=7)
    args = parser.parse_args()

    encrypted = os.path.join(args.work, "encrypted.enc")
    output = os.path.join(args.work, "output.bin")
    env_for = {n: dict(os.environ, KALVOR_KEY=key) for n, key in KEYS.items()}

    # Each case: name, command, environment, file it writes. Decryptions read the file the
    # encryption just before them wrote in the same round.
    cases = []
    for mode in ("ecb", "cbc"):
        for n in KEYS:
            cases.append((f"encrypt {mode} n={n}",
                          [args.cli, "encrypt", "--mode", mode, "-o", encrypted, args.source],
                          env_for[n], encrypted))
            cases.append((f"decrypt {mode} n={n}",
                          [args.cli, "decrypt", "-o", output, encrypted], env_for[n], output))
    cases.append(("cp", ["cp", args.source, output], None, output))
    cases.append(("openssl aes-128-cbc",
                  ["openssl", "enc", "-aes-128-cbc", "-pass", "pass:Bench-08", "-pbkdf2",
                   "-in", args.source, "-out", output], None, output))
    cases.append(("plain copy", [args.copy, args.source, output], None, output))

    walls = {name: [] for name, *_ in cases}
    cpus = {name: [] for name, *_ in cases}
    for round_number in range(1, args.rounds + 1):
        for name, command, env, written in cases:
            if written == output and os.path.exists(output):
                os.remove(output)
            elif written == encrypted and os.path.exists(encrypted):
                os.remove(encrypted)
            os.sync()  # no writeback of an earlier run's pages inside this run
            wall, cpu = run_timed(command, env)
            walls[name].append(wall)
            cpus[name].append(cpu)
            if round_number == 1 and name.startswith("decrypt"):
                subprocess.run(["cmp", "-s", args.source, output], check=True)
        print(f"round {round_number}/{args.rounds} done", flush=True)

    floor = statistics.median(walls["plain copy"])
    floor_cpu = statistics.median(cpus["plain copy"])
    openssl = statistics.median(walls["openssl aes-128-cbc"])
    print()
    print(f"{'case':24} {'median s':>9} {'cpu s':>7} {'/plain':>7} {'/openssl':>9}"
          f" {'cpu/plain':>10}  min..max s")
    for name, *_ in cases:
        median = statistics.median(walls[name])
        cpu = statistics.median(cpus[name])
        print(f"{name:24} {median:9.3f} {cpu:7.3f} {median / floor:7.2f} {median / openssl:9.2f}"
              f" {cpu / floor_cpu:10.2f}  {min(walls[name]):.2f}..{max(walls[name]):.2f}")

    print()
    print("Peak memory while encrypting and decrypting (sampled from /proc/PID/status);")
    print("the target is below 64 MiB anonymous; VmHWM also counts the mapped file's pages:")
    for mode in ("ecb", "cbc"):
        for n in KEYS:
            if os.path.exists(encrypted):
                os.remove(encrypted)
            for verb, command in (
                    ("encrypt", [args.cli, "encrypt", "--mode", mode, "-o", encrypted,
                                 args.source]),
                    ("decrypt", [args.cli, "decrypt", "-o", output, encrypted])):
                anon, high_water = peak_memory(command, env_for[n])
                print(f"  {verb} {mode} n={n:<2}  RssAnon {anon / 1024:6.1f} MiB"
                      f"   VmHWM {high_water / 1024:7.1f} MiB")


if __name__ == "__main__":
    main()
