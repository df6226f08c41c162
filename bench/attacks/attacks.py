"""Fermat's method, Pollard's p - 1 and Wiener's attack on Python's integers, written as plainly as
the textbooks give them and with the same bounds as tavlo-cli crack, for bench/attacks/run.sh. As
crack does, the found factors are tested with Miller-Rabin on the same thirteen bases and d is
derived, so that both do the same work.

    attacks.py METHOD FILE.pub    prints: seconds p q d
"""
import math
import os
import sys
import time

# The sieve and the Miller-Rabin test (on the same thirteen bases as crack) of the crack benchmark.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "crack"))
from crack import is_prime, trial_primes  # noqa: E402


def fermat(n, steps=100000):
    a = math.isqrt(n)
    if a * a < n:
        a += 1
    for _ in range(steps):
        b2 = a * a - n
        b = math.isqrt(b2)
        if b * b == b2:
            return a - b, a + b
        a += 1
    return None


def p_minus_1(n, bound=1000000, batch=64):
    """The gcd is taken after every batch of prime powers, as crack takes it, so that both stop
    at the same prime; a batch whose gcd is n is done again one prime power at a time."""
    primes = trial_primes(bound + 1)
    a = 2
    for first in range(0, len(primes), batch):
        powers = []
        for prime in primes[first:first + batch]:
            power = prime
            while power * prime <= bound:
                power *= prime
            powers.append(power)
        exponent = math.prod(powers)
        following = pow(a, exponent, n)
        g = math.gcd(following - 1, n)
        if g == n:
            g = 1
            for power in powers:
                a = pow(a, power, n)
                g = math.gcd(a - 1, n)
                if g != 1:
                    break
        if 1 < g < n:
            return g, n // g
        if g == n:
            return None
        a = following
    return None


def wiener(n, e):
    numerator, denominator = e, n
    h_before, h, k_before, k = 0, 1, 1, 0
    while denominator:
        quotient, rest = divmod(numerator, denominator)
        h, h_before = quotient * h + h_before, h
        k, k_before = quotient * k + k_before, k
        numerator, denominator = denominator, rest
        if h and (e * k - 1) % h == 0:
            phi = (e * k - 1) // h
            s = n - phi + 1
            disc = s * s - 4 * n
            if disc >= 0:
                root = math.isqrt(disc)
                if root * root == disc:
                    return (s - root) // 2, (s + root) // 2
    return None


def main():
    method, path = sys.argv[1], sys.argv[2]
    with open(path) as key:
        n, e = (int(line) for line in key.read().split()[:2])
    start = time.perf_counter()
    found = {"fermat": lambda: fermat(n), "p-1": lambda: p_minus_1(n),
             "wiener": lambda: wiener(n, e)}[method]()
    p, q, d = 0, 0, 0
    if found and all(is_prime(f) for f in found):
        p, q = sorted(found)
        d = pow(e, -1, (p - 1) * (q - 1))
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {p} {q} {d}")


if __name__ == "__main__":
    main()
