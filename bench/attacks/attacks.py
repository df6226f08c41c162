"""Fermat's method, Pollard's p - 1 and Wiener's attack on Python's integers, written as plainly as
the textbooks give them and with the same bounds as tavlo-cli crack, for bench/attacks/run.sh. As
crack does, the found factors are tested with Miller-Rabin on the same thirteen bases and d is
derived, so that both do the same work.

    attacks.py METHOD FILE.pub    prints: seconds p q d
"""
import math
import sys
import time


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


def primes_up_to(bound):
    sieve = bytearray([1]) * (bound + 1)
    sieve[0:2] = b"\0\0"
    for i in range(2, math.isqrt(bound) + 1):
        if sieve[i]:
            sieve[i * i::i] = bytearray(len(sieve[i * i::i]))
    return [i for i in range(bound + 1) if sieve[i]]


def p_minus_1(n, bound=1000000, batch=64):
    """The gcd is taken after every batch of prime powers, as crack takes it, so that both stop
    at the same prime; a batch whose gcd is n is done again one prime power at a time."""
    primes = primes_up_to(bound)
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


def is_probable_prime(n):
    if n < 2:
        return False
    bases = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41)
    for prime in bases:
        if n % prime == 0:
            return n == prime
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in bases:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def main():
    method, path = sys.argv[1], sys.argv[2]
    with open(path) as key:
        n, e = (int(line) for line in key.read().split()[:2])
    start = time.perf_counter()
    found = {"fermat": lambda: fermat(n), "p-1": lambda: p_minus_1(n),
             "wiener": lambda: wiener(n, e)}[method]()
    p, q, d = 0, 0, 0
    if found and all(is_probable_prime(f) for f in found):
        p, q = sorted(found)
        d = pow(e, -1, (p - 1) * (q - 1))
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {p} {q} {d}")


if __name__ == "__main__":
    main()
