#include "uWeakKeys.h"

#include "uFactor.h"
#include "uKeyAttacks.h"

#include <cassert>
#include <cstdint>
#include <set>
#include <string>

namespace tavlo {
namespace {

// A uniform draw below bound (at most 10^9) from the random source.
std::uint64_t Below(std::uint64_t bound) {
    assert(bound > 0 && bound <= 1000000000);
    // 18 random digits leave a bias below 10^-9 after the reduction.
    return std::stoull(RandomDigits(18)) % bound;
}

DigitString Prime(int digits, const DigitString& other = "") {
    return *GeneratePrime(digits, other);
}

WeakKey Complete(DigitString p, DigitString q, int digits) {
    const RsaPublicKeyParts parts = RsaMakePublicKey(p, q, digits);
    return {std::move(p), std::move(q), parts.n,
            parts.phi,    parts.e,      RsaMakePrivateKey(parts.phi, parts.e)};
}

// A probable prime of p's length at most a hundred or so from it: the first one from a random even
// distance upward, or downward where going up would lengthen it.
DigitString ClosePrime(const DigitString& p) {
    for (;;) {
        for (const bool down : {false, true}) {
            const std::string offset = std::to_string(2 * (1 + Below(50)));
            DigitString candidate = down ? BigSub(p, offset) : BigAdd(p, offset);
            while (candidate.size() == p.size()) {
                if (PassesTrialDivision(candidate) && PassesLehmannTest(candidate)) {
                    return candidate;
                }
                candidate = down ? BigSub(candidate, "2") : BigAdd(candidate, "2");
            }
        }
    }
}

// 2 times distinct primes below SmoothPrimeLimit, plus one, until that is a probable prime of
// exactly `digits` digits.
DigitString SmoothPrime(int digits) {
    static const std::vector<std::uint32_t> small = PrimesUpTo(SmoothPrimeLimit);
    const auto length = static_cast<std::size_t>(digits);
    for (;;) {
        DigitString product = "2";
        std::set<std::uint32_t> used;
        // Grow to within four digits of the length, then finish with one prime that lands on it.
        while (product.size() + 4 < length) {
            const std::uint32_t prime = small[1 + Below(small.size() - 1)];
            if (used.insert(prime).second) {
                product = BigMul(product, std::to_string(prime));
            }
        }
        for (int attempt = 0; attempt < 200; ++attempt) {
            const std::uint32_t prime = small[1 + Below(small.size() - 1)];
            if (used.count(prime)) {
                continue;
            }
            const DigitString candidate = BigAdd(BigMul(product, std::to_string(prime)), "1");
            if (candidate.size() == length && PassesTrialDivision(candidate) &&
                PassesLehmannTest(candidate)) {
                return candidate;
            }
        }
    }
}

WeakKey SmallDKey(int digits) {
    for (;;) {
        const DigitString p = Prime(digits);
        DigitString q = Prime(digits, p);
        // Wiener's bound holds for q < p < 2q.
        const DigitString& larger = BigCompare(p, q) > 0 ? p : q;
        const DigitString& smaller = BigCompare(p, q) > 0 ? q : p;
        if (BigCompare(larger, BigMul(smaller, "2")) >= 0) {
            continue;
        }
        const DigitString n = BigMul(p, q);
        const DigitString phi = BigMul(BigSub(p, "1"), BigSub(q, "1"));
        const DigitString limit = BigDiv(IntegerSqrt(IntegerSqrt(n)), "3");
        if (BigCompare(limit, "3") <= 0) {
            continue;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            DigitString d = BigMod(RandomDigits(static_cast<int>(limit.size()) + 9), limit);
            if (BigMod(d, "2") == "0") {
                d = BigAdd(d, "1");
            }
            if (BigCompare(d, "3") < 0 || BigCompare(d, limit) >= 0 || !IsCoprime(d, phi)) {
                continue;
            }
            const DigitString e = RsaMakePrivateKey(phi, d);
            if (!IsCoprime(e, n)) {
                continue;
            }
            return {p, q, n, phi, e, d};
        }
    }
}

} // namespace

WeakKey MakeWeakKey(WeakKind kind, int digits) {
    assert(digits >= MinWeakDigits && digits <= MaxWeakDigits);
    switch (kind) {
    case WeakKind::Close: {
        DigitString p = Prime(digits);
        DigitString q = ClosePrime(p);
        return Complete(std::move(p), std::move(q), digits);
    }
    case WeakKind::Smooth: {
        DigitString p = SmoothPrime(digits);
        DigitString q = Prime(digits, p);
        return Complete(std::move(p), std::move(q), digits);
    }
    case WeakKind::SmallD:
        return SmallDKey(digits);
    }
    return {};
}

SharedKeys MakeSharedKeys(std::size_t count, int digits) {
    assert(count >= 2 && count <= MaxSharedKeys);
    SharedKeys made;
    bool anyShared = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t from = i;
        if (i > 0 && (Below(3) == 0 || (i + 1 == count && !anyShared))) {
            from = Below(i);
        }
        DigitString p = from == i ? Prime(digits) : made.keys[from].p;
        DigitString q;
        // A prime of another key must not come back as this key's second prime, nor repeat p.
        do {
            q = Prime(digits, p);
        } while ([&] {
            for (const WeakKey& key : made.keys) {
                if (key.p == q || key.q == q) {
                    return true;
                }
            }
            return false;
        }());
        anyShared = anyShared || from != i;
        made.keys.push_back(Complete(std::move(p), std::move(q), digits));
        made.sharedWith.push_back(from);
    }
    return made;
}

} // namespace tavlo
