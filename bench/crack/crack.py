#!/usr/bin/env python3
"""Factors the modulus of a TAVLO public key with Python's integers, by the same method as
tavlo-cli crack: trial division by the primes below 2^16, a Miller-Rabin test with the prime bases
2 to 41, then Pollard's rho with Brent's cycle finding, batches of 128 steps between gcds, c = 1, 2,
... and the start value 2. Prints the seconds of the factoring and the rho steps, as one line."""

import math
import sys
import time

BATCH = 128
BASES = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41)


def trial_primes(limit=1 << 16):
    sieve = bytearray([1]) * limit
    sieve[0:2] = b"\0\0"
    for k in range(2, int(limit ** 0.5) + 1):
        if sieve[k]:
            sieve[k * k::k] = bytearray(len(sieve[k * k::k]))
    return [k for k in range(limit) if sieve[k]]


def is_prime(n):
    if n < 2:
        return False
    for base in BASES:
        if n % base == 0:
            return n == base
    odd, twos = n - 1, 0
    while odd % 2 == 0:
        odd //= 2
        twos += 1
    for base in BASES:
        x = pow(base, odd, n)
        if x in (1, n - 1):
            continue
        for _ in range(twos - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def brent(n, c, counter):
    y, x, saved, q, g, r = 2, 2, 2, 1, 1, 1
    while g == 1:
        x = y
        for _ in range(r):
            y = (y * y + c) % n
        counter[0] += r
        k = 0
        while k < r and g == 1:
            saved = y
            for _ in range(min(BATCH, r - k)):
                y = (y * y + c) % n
                q = q * abs(x - y) % n
            counter[0] += min(BATCH, r - k)
            g = math.gcd(q, n)
            k += BATCH
        r *= 2
    if g == n:
        while True:
            saved = (saved * saved + c) % n
            counter[0] += 1
            g = math.gcd(abs(x - saved), n)
            if g > 1:
                break
    return None if g == n else g


def factor(n):
    primes, counter = [], [0]
    for p in trial_primes():
        while n > 1 and n % p == 0:
            primes.append(p)
            n //= p
    pending = [n] if n > 1 else []
    while pending:
        part = pending.pop()
        if is_prime(part):
            primes.append(part)
            continue
        c = 1
        while (found := brent(part, c, counter)) is None:
            c += 1
        pending += [found, part // found]
    return sorted(primes), counter[0]


def main():
    with open(sys.argv[1], encoding="ascii") as key:
        n = int(key.readline())
    start = time.perf_counter()
    primes, steps = factor(n)
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {steps} {' '.join(map(str, primes))}")


if __name__ == "__main__":
    main()
