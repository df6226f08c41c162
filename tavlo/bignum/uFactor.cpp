#include "uFactor.h"

#include "uWide.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>

namespace tavlo {
namespace {

using U64 = std::uint64_t;
// The built-in 128-bit type where the compiler has one, else a pair of words with its operators.
using U128 = Wide;

// The primes below 2^16, by the sieve of Eratosthenes.
const std::vector<std::uint32_t>& TrialPrimes() {
    static const std::vector<std::uint32_t> primes = [] {
        constexpr std::uint32_t Limit = 1u << 16;
        std::vector<bool> composite(Limit, false);
        std::vector<std::uint32_t> found;
        for (std::uint32_t k = 2; k < Limit; ++k) {
            if (composite[k]) {
                continue;
            }
            found.push_back(k);
            for (std::uint32_t multiple = k * k; multiple < Limit; multiple += k) {
                composite[multiple] = true;
            }
        }
        return found;
    }();
    return primes;
}

constexpr std::array<std::uint32_t, 13> WitnessBases = {2,  3,  5,  7,  11, 13, 17,
                                                        19, 23, 29, 31, 37, 41};

// ---------------------------------------------------------------------------------------------
// Below 2^127: Montgomery arithmetic with R = 2^128.
//
// For odd n < 2^127 and a, b < n, Reduce(a * b) = a * b / R mod n: with m = lo * (-1/n) mod R,
// lo + m * n is a multiple of R, and (a * b + m * n) / R < (n * n + R * n) / R < 2n < 2^128,
// so the sum never overflows and one subtraction brings it below n.

const U128 Limit127 = U128{1} << 127;

bool IsEven(U128 a) {
    return (static_cast<U64>(a) & 1) == 0;
}

struct Product256 {
    U128 hi;
    U128 lo;
};

Product256 MulWide(U128 a, U128 b) {
    const U128 a0 = U128{static_cast<U64>(a)}, a1 = a >> 64;
    const U128 b0 = U128{static_cast<U64>(b)}, b1 = b >> 64;
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 middle = (p00 >> 64) + U128{static_cast<U64>(p01)} + U128{static_cast<U64>(p10)};
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64),
            (middle << 64) | U128{static_cast<U64>(p00)}};
}

class Montgomery {
public:
    explicit Montgomery(U128 n) : n_(n) {
        assert(!IsEven(n) && n < Limit127);
        // Newton's iteration doubles the correct low bits of the inverse each round: n is its own
        // inverse modulo 8, and 3 -> 6 -> ... -> 192 >= 128 bits.
        U128 inverse = n;
        for (int round = 0; round < 6; ++round) {
            inverse = inverse * (U128{2} - n * inverse);
        }
        negInverse_ = U128{0} - inverse;
        // R mod n and R^2 mod n by doubling, without a 128-bit division: r < n < 2^127, so 2r
        // does not overflow.
        U128 r = 1;
        for (int bit = 0; bit < 256; ++bit) {
            r = r + r >= n ? r + r - n : r + r;
            if (bit == 127) {
                one_ = r;
            }
        }
        rSquared_ = r;
    }

    U128 Modulus() const { return n_; }
    U128 One() const { return one_; }
    // a below n: the callers pass small constants and n - 1.
    U128 To(U128 a) const {
        assert(a < n_);
        return Mul(a, rSquared_);
    }
    U128 From(U128 a) const { return Reduce({0, a}); }
    U128 Mul(U128 a, U128 b) const { return Reduce(MulWide(a, b)); }
    U128 Add(U128 a, U128 b) const { return a + b >= n_ ? a + b - n_ : a + b; }
    U128 Pow(U128 base, U128 exponent) const {
        U128 result = one_;
        for (; exponent != U128{0}; exponent = exponent >> 1) {
            if ((static_cast<U64>(exponent) & 1) != 0) {
                result = Mul(result, base);
            }
            base = Mul(base, base);
        }
        return result;
    }

private:
    U128 Reduce(Product256 t) const {
        const U128 m = t.lo * negInverse_;
        const Product256 mn = MulWide(m, n_);
        const U128 carry{t.lo != U128{0} ? U64{1} : U64{0}}; // t.lo + mn.lo is 0 or R
        const U128 sum = t.hi + mn.hi + carry;
        return sum >= n_ ? sum - n_ : sum;
    }

    U128 n_;
    U128 negInverse_ = 0;
    U128 one_ = 0;
    U128 rSquared_ = 0;
};

// Stein's binary algorithm: shifts and subtractions only, so that no 128-bit division is needed.
U128 Gcd(U128 a, U128 b) {
    if (a == U128{0} || b == U128{0}) {
        return a == U128{0} ? b : a;
    }
    int shift = 0;
    for (; IsEven(a) && IsEven(b); ++shift) {
        a = a >> 1;
        b = b >> 1;
    }
    while (IsEven(a)) {
        a = a >> 1;
    }
    while (b != U128{0}) {
        while (IsEven(b)) {
            b = b >> 1;
        }
        if (a > b) {
            std::swap(a, b);
        }
        b = b - a;
    }
    return a << shift;
}

std::string ToDigits(U128 value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(static_cast<U64>(value % 10))));
        value = value / 10;
    } while (value != U128{0});
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The value of a canonical DigitString below 2^127, or nothing.
std::optional<U128> Small(const DigitString& n) {
    if (n.size() > 39) {
        return std::nullopt;
    }
    U128 value = 0;
    for (const char digit : n) {
        value = value * 10 + U128{static_cast<U64>(digit - '0')};
        if (value >= Limit127) {
            return std::nullopt;
        }
    }
    return value;
}

bool IsPrime128(U128 n) {
    if (n < U128{2}) {
        return false;
    }
    for (const std::uint32_t base : WitnessBases) {
        if (n % base == U128{0}) {
            return n == U128{base};
        }
    }
    U128 odd = n - 1;
    int twos = 0;
    for (; IsEven(odd); odd = odd >> 1) {
        ++twos;
    }
    const Montgomery ring(n);
    const U128 minusOne = ring.To(n - 1);
    for (const std::uint32_t base : WitnessBases) {
        U128 x = ring.Pow(ring.To(base), odd);
        if (x == ring.One() || x == minusOne) {
            continue;
        }
        bool witnessed = true;
        for (int k = 1; k < twos && witnessed; ++k) {
            x = ring.Mul(x, x);
            witnessed = x != minusOne;
        }
        if (witnessed) {
            return false;
        }
    }
    return true;
}

// The two arithmetics the rho search runs in, with one interface: values in the ring's own form,
// Gcd of a value with the modulus as a plain number.
struct SmallRing {
    using Value = U128;
    explicit SmallRing(U128 n) : ring(n) {}
    Value Start(U64 seed) const { return ring.To(seed); }
    Value Step(Value y, Value c) const { return ring.Add(ring.Mul(y, y), c); }
    Value One() const { return ring.One(); }
    Value MulDistance(Value q, Value x, Value y) const {
        return ring.Mul(q, x > y ? x - y : y - x);
    }
    Value GcdWithModulus(Value a) const { return Gcd(a, ring.Modulus()); }
    bool IsOne(Value g) const { return g == U128{1}; }
    bool IsModulus(Value g) const { return g == ring.Modulus(); }
    DigitString Digits(Value g) const { return ToDigits(g); }
    Montgomery ring;
};

struct DigitRing {
    using Value = DigitString;
    explicit DigitRing(DigitString n) : n(std::move(n)) {}
    Value Start(U64 seed) const { return BigMod(std::to_string(seed), n); }
    Value Step(const Value& y, const Value& c) const { return BigMod(BigAdd(BigMul(y, y), c), n); }
    Value One() const { return "1"; }
    Value MulDistance(const Value& q, const Value& x, const Value& y) const {
        DigitString distance = BigSub(x, y);
        if (distance.front() == '-') {
            distance.erase(0, 1);
        }
        return BigMod(BigMul(q, distance), n);
    }
    Value GcdWithModulus(const Value& a) const { return BigGcd(n, a); }
    bool IsOne(const Value& g) const { return g == "1"; }
    bool IsModulus(const Value& g) const { return g == n; }
    DigitString Digits(const Value& g) const { return g; }
    DigitString n;
};

// Pollard's rho with Brent's cycle finding (R. P. Brent, "An improved Monte Carlo factorization
// algorithm", BIT 20, 1980). The sequence y -> y^2 + c mod n, seen modulo an unknown prime p of n,
// enters a cycle after about sqrt(p) steps; then x - y is a multiple of p for the saved x and a
// later y, and gcd(x - y, n) reveals p. Brent saves x at powers of two and multiplies BatchSteps
// distances together before one gcd; when a batch's product is a multiple of n itself, the batch
// is walked again one gcd at a time. A walk that meets n whole fails; the caller tries another c.
constexpr int BatchSteps = 128;

template <class Ring>
std::optional<DigitString> BrentRho(const Ring& ring, U64 c, std::uint64_t& steps,
                                    const FactorWatch& watch, bool& stopped) {
    using Value = typename Ring::Value;
    const Value increment = ring.Start(c);
    Value y = ring.Start(2);
    Value x = y;
    Value saved = y;
    Value q = ring.One();
    Value g = ring.GcdWithModulus(q);
    for (std::uint64_t r = 1; ring.IsOne(g); r *= 2) {
        x = y;
        for (std::uint64_t i = 0; i < r; ++i) {
            y = ring.Step(y, increment);
        }
        steps += r;
        for (std::uint64_t k = 0; k < r && ring.IsOne(g); k += BatchSteps) {
            if (watch && !watch(steps)) {
                stopped = true;
                return std::nullopt;
            }
            saved = y;
            const std::uint64_t batch = std::min<std::uint64_t>(BatchSteps, r - k);
            for (std::uint64_t i = 0; i < batch; ++i) {
                y = ring.Step(y, increment);
                q = ring.MulDistance(q, x, y);
            }
            steps += batch;
            g = ring.GcdWithModulus(q);
        }
    }
    if (ring.IsModulus(g)) {
        do {
            saved = ring.Step(saved, increment);
            ++steps;
            g = ring.GcdWithModulus(ring.MulDistance(ring.One(), x, saved));
        } while (ring.IsOne(g));
    }
    if (ring.IsModulus(g)) {
        return std::nullopt;
    }
    return ring.Digits(g);
}

// A proper factor of the composite n, which has no prime factor below 2^16.
std::optional<DigitString> ProperFactor(const DigitString& n, std::uint64_t& steps,
                                        const FactorWatch& watch) {
    const std::optional<U128> small = Small(n);
    for (U64 c = 1;; ++c) {
        bool stopped = false;
        auto factor = small ? BrentRho(SmallRing(*small), c, steps, watch, stopped)
                            : BrentRho(DigitRing(n), c, steps, watch, stopped);
        if (factor || stopped) {
            return factor;
        }
    }
}

bool Divides(std::uint32_t divisor, const DigitString& n) {
    std::uint64_t rest = 0;
    for (const char digit : n) {
        rest = (rest * 10 + static_cast<std::uint64_t>(digit - '0')) % divisor;
    }
    return rest == 0;
}

} // namespace

bool IsPrimeMillerRabin(const DigitString& n) {
    if (const std::optional<U128> small = Small(n)) {
        return IsPrime128(*small);
    }
    for (const std::uint32_t base : WitnessBases) {
        if (Divides(base, n)) {
            return false;
        }
    }
    const DigitString minusOne = BigSub(n, "1");
    DigitString odd = minusOne;
    int twos = 0;
    for (DivModResult half = BigDivMod(odd, "2"); half.remainder == "0";
         half = BigDivMod(odd, "2")) {
        odd = half.quotient;
        ++twos;
    }
    for (const std::uint32_t base : WitnessBases) {
        DigitString x = BigModPow(std::to_string(base), odd, n);
        if (x == "1" || x == minusOne) {
            continue;
        }
        bool witnessed = true;
        for (int k = 1; k < twos && witnessed; ++k) {
            x = BigMod(BigMul(x, x), n);
            witnessed = x != minusOne;
        }
        if (witnessed) {
            return false;
        }
    }
    return true;
}

std::optional<Factorisation> Factor(const DigitString& n, const FactorWatch& watch) {
    assert(n.size() > 1 || n[0] >= '2');
    Factorisation result;
    DigitString rest = n;
    for (const std::uint32_t prime : TrialPrimes()) {
        const DigitString divisor = std::to_string(prime);
        while (rest != "1" && Divides(prime, rest)) {
            result.primes.push_back(divisor);
            rest = BigDiv(rest, divisor);
        }
    }
    std::vector<DigitString> pending;
    if (rest != "1") {
        pending.push_back(rest);
    }
    while (!pending.empty()) {
        const DigitString part = pending.back();
        pending.pop_back();
        if (IsPrimeMillerRabin(part)) {
            result.primes.push_back(part);
            continue;
        }
        result.usedRho = true;
        const std::optional<DigitString> factor = ProperFactor(part, result.rhoSteps, watch);
        if (!factor) {
            return std::nullopt;
        }
        pending.push_back(*factor);
        pending.push_back(BigDiv(part, *factor));
    }
    std::sort(result.primes.begin(), result.primes.end(),
              [](const DigitString& a, const DigitString& b) {
                  return a.size() != b.size() ? a.size() < b.size() : a < b;
              });
    return result;
}

DigitString IntegerSqrt(const DigitString& n) {
    if (n == "0") {
        return "0";
    }
    // The start lies above the root, as Newton's iteration from above needs, and near it: n is
    // lead * 10^(2k) + rest with rest < 10^(2k) and lead of at most 16 digits, so
    // sqrt(n) < sqrt(lead + 1) * 10^k < (floor(sqrt(lead + 1)) + 1) * 10^k; the double's root is
    // off by far less than the 1 added.
    const std::size_t k = n.size() > 16 ? (n.size() - 15) / 2 : 0;
    const double lead = std::stod(n.substr(0, n.size() - 2 * k));
    DigitString x =
        std::to_string(static_cast<std::uint64_t>(std::sqrt(lead + 1)) + 2) + std::string(k, '0');
    for (;;) {
        const DigitString next = BigDiv(BigAdd(x, BigDiv(n, x)), "2");
        if (BigCompare(next, x) >= 0) {
            return x;
        }
        x = next;
    }
}

} // namespace tavlo
