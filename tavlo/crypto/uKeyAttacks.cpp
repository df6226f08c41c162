#include "uKeyAttacks.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

namespace tavlo {
namespace {

// Which residues modulo m are squares, for the moduli that sieve Fermat's candidates: a square
// has a square residue modulo every m, and together these let about one candidate in 17000 through
// to the exact test.
struct SquareSieve {
    static constexpr std::uint32_t Moduli[] = {64, 63, 65, 11, 17, 19, 23, 29, 31, 37};
    std::array<std::array<bool, 65>, std::size(Moduli)> square{};

    SquareSieve() {
        for (std::size_t i = 0; i < std::size(Moduli); ++i) {
            for (std::uint32_t x = 0; x < Moduli[i]; ++x) {
                square[i][x * x % Moduli[i]] = true;
            }
        }
    }
};

std::uint32_t Residue(const DigitString& value, std::uint32_t m) {
    return static_cast<std::uint32_t>(std::stoul(BigMod(value, std::to_string(m))));
}

bool IsSquare(const DigitString& value, DigitString& root) {
    root = IntegerSqrt(value);
    return BigMul(root, root) == value;
}

} // namespace

// n = a^2 - b^2 = (a - b)(a + b) for a = (p + q) / 2, found by trying a from ceil(sqrt(n)) up
// while a^2 - n is no square. a^2 - n grows by 2a + 1 from one a to the next, so its residues
// modulo the sieve's moduli follow in word arithmetic; only a candidate that is a square modulo
// all of them is tested exactly.
std::optional<CrackedKey> CrackByFermat(const DigitString& n, const DigitString& e,
                                        std::uint64_t steps) {
    static const SquareSieve sieve;
    constexpr std::size_t Count = std::size(SquareSieve::Moduli);
    DigitString start = IntegerSqrt(n);
    if (BigCompare(BigMul(start, start), n) < 0) {
        start = BigAdd(start, "1");
    }
    const DigitString startGap = BigSub(BigMul(start, start), n);
    std::array<std::uint32_t, Count> a{};
    std::array<std::uint32_t, Count> gap{};
    for (std::size_t i = 0; i < Count; ++i) {
        a[i] = Residue(start, SquareSieve::Moduli[i]);
        gap[i] = Residue(startGap, SquareSieve::Moduli[i]);
    }
    for (std::uint64_t step = 0; step < steps; ++step) {
        bool maybeSquare = true;
        for (std::size_t i = 0; i < Count && maybeSquare; ++i) {
            maybeSquare = sieve.square[i][gap[i]];
        }
        if (maybeSquare) {
            const DigitString candidate = BigAdd(start, std::to_string(step));
            DigitString b;
            if (IsSquare(BigSub(BigMul(candidate, candidate), n), b) &&
                b != BigCanonical(candidate)) {
                std::optional<CrackedKey> key = KeyFromPrimes(
                    BigSub(candidate, b), BigAdd(candidate, b), n, e, CrackMethod::Fermat);
                if (key) {
                    key->steps = step;
                }
                return key;
            }
        }
        for (std::size_t i = 0; i < Count; ++i) {
            const std::uint32_t m = SquareSieve::Moduli[i];
            gap[i] = (gap[i] + 2 * a[i] + 1) % m;
            a[i] = (a[i] + 1) % m;
        }
    }
    return std::nullopt;
}

std::vector<std::uint32_t> PrimesUpTo(std::uint32_t bound) {
    std::vector<bool> composite(static_cast<std::size_t>(bound) + 1);
    std::vector<std::uint32_t> primes;
    for (std::uint64_t i = 2; i <= bound; ++i) {
        if (composite[i]) {
            continue;
        }
        primes.push_back(static_cast<std::uint32_t>(i));
        for (std::uint64_t j = i * i; j <= bound; j += i) {
            composite[j] = true;
        }
    }
    return primes;
}

// The exponent M is applied a batch of prime powers at a time (their product is one exponent of a
// few hundred digits, so one modular power does the work of many), and gcd(a - 1, n) is taken
// after each batch. When a batch makes the gcd n itself (p - 1 and q - 1 both divide what M holds
// by then), that batch is done again one prime power at a time from the a before it, which splits
// n unless both primes appear at the same prime power.
std::optional<CrackedKey> CrackByPMinusOne(const DigitString& n, const DigitString& e,
                                           std::uint64_t bound, const FactorWatch& watch) {
    assert(bound >= 2 && bound <= MaxPMinusOneBound);
    const std::vector<std::uint32_t> primes = PrimesUpTo(static_cast<std::uint32_t>(bound));
    const auto power = [&](std::uint32_t prime) {
        std::uint64_t value = prime;
        while (value <= bound / prime) {
            value *= prime;
        }
        return std::to_string(value);
    };
    constexpr std::size_t Batch = 64;
    DigitString a = "2";
    for (std::size_t first = 0; first < primes.size(); first += Batch) {
        if (watch && !watch(first)) {
            return std::nullopt;
        }
        const std::size_t end = std::min(primes.size(), first + Batch);
        DigitString exponent = "1";
        for (std::size_t i = first; i < end; ++i) {
            exponent = BigMul(exponent, power(primes[i]));
        }
        const DigitString next = BigModPow(a, exponent, n);
        DigitString divisor = BigGcd(BigSub(next, "1"), n);
        if (divisor == n) {
            DigitString stepwise = a;
            divisor = "1";
            for (std::size_t i = first; i < end && divisor == "1"; ++i) {
                stepwise = BigModPow(stepwise, power(primes[i]), n);
                divisor = BigGcd(BigSub(stepwise, "1"), n);
            }
            if (divisor == n) {
                return std::nullopt;
            }
        }
        if (divisor != "1") {
            std::optional<CrackedKey> key =
                KeyFromPrimes(divisor, BigDiv(n, divisor), n, e, CrackMethod::PMinusOne);
            if (key) {
                key->steps = end;
            }
            return key;
        }
        a = next;
    }
    return std::nullopt;
}

// The convergents h_i / k_i of e / n follow from the partial quotients a_i of the Euclidean
// algorithm: h_i = a_i h_(i-1) + h_(i-2), k_i likewise, from h_(-1) = 1, h_(-2) = 0, k_(-1) = 0,
// k_(-2) = 1. When d < n^(1/4) / 3 and q < p < 2q, k / d is one of them (Wiener, "Cryptanalysis of
// short RSA secret exponents", 1990), with k = (e d - 1) / phi.
std::optional<CrackedKey> CrackByWiener(const DigitString& n, const DigitString& e,
                                        std::vector<WienerRow>* rows) {
    DigitString numerator = BigCanonical(e);
    DigitString denominator = n;
    DigitString hBefore = "0", h = "1"; // h_(i-2), h_(i-1): the k of the convergents
    DigitString Before = "1", k = "0";  // k_(i-2), k_(i-1): their d
    std::uint64_t index = 0;
    while (denominator != "0") {
        const DivModResult division = BigDivMod(numerator, denominator);
        const DigitString nextH = BigAdd(BigMul(division.quotient, h), hBefore);
        const DigitString nextK = BigAdd(BigMul(division.quotient, k), Before);
        hBefore = std::move(h);
        h = nextH;
        Before = std::move(k);
        k = nextK;
        numerator = std::move(denominator);
        denominator = division.remainder;
        ++index;

        WienerRow row{division.quotient, h, k, "", false};
        std::optional<CrackedKey> key;
        if (h != "0") {
            const DivModResult phi = BigDivMod(BigSub(BigMul(e, k), "1"), h);
            if (phi.remainder == "0" && phi.quotient.front() != '-') {
                row.phi = phi.quotient;
                const DigitString sum = BigAdd(BigSub(n, phi.quotient), "1");
                const DigitString discriminant = BigSub(BigMul(sum, sum), BigMul("4", n));
                DigitString root;
                if (discriminant.front() != '-' && IsSquare(discriminant, root)) {
                    key = KeyFromPrimes(BigDiv(BigSub(sum, root), "2"),
                                        BigDiv(BigAdd(sum, root), "2"), n, e, CrackMethod::Wiener);
                    row.roots = key.has_value();
                }
            }
        }
        if (rows) {
            rows->push_back(std::move(row));
        }
        if (key) {
            key->steps = index;
            return key;
        }
    }
    return std::nullopt;
}

} // namespace tavlo
