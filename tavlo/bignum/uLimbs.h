#pragma once

// The magnitudes under the digit strings: non-negative integers held in limbs, least significant
// limb first, with no zero limb at the top; zero is the empty vector. Two radixes share the code:
//
// - A Nat holds limbs of nine decimal digits (base 10^9, in 32-bit limbs). Nine digits per limb
//   make reading and writing digit strings linear, while the product of two limbs still fits in
//   64 bits. Sums, differences, products, quotients and remainders of digit strings run on it.
// - A Words value holds 64-bit words (base 2^64). Modular powers run on it (a machine word
//   multiplies 64 bits at a time, and Montgomery's reduction needs a power-of-two radix), and
//   hexadecimal digits are its nibbles.
//
// - Words may also hold eighteen decimal digits each (base 10^18, WideDecimalRadix): two decimal
//   limbs side by side. Long decimal products run in this radix, whose limb products are full
//   word products, about a quarter as many as those of nine-digit limbs for the same number.
//
// A radix (DecimalRadix, BinaryRadix, WideDecimalRadix) names its limb type, a type twice as wide
// for one limb times another, and the add, subtract and split steps of one limb; the carry loops
// over whole vectors are written once, over the radix, below. Products and carries of 64-bit words
// go through MulAddWords and MulAddAdd, and the binary long division through BinaryRadix::Double:
// all three rest on Wide (uWide.h), which stands in with a pair of words where a compiler has no
// 128-bit integer.
//
// Internal to the integer library: its units include this header, nothing else does.

#include "uWide.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where the platform can pick a function's variant at load time (GCC on x86-64 Linux), the
// column sums of the decimal product and of the division are also built for AVX2, which multiplies
// four limb pairs at once. Sanitizer builds keep the one plain variant.
#if defined(__GNUC__) && !defined(__clang__) && defined(__linux__) && defined(__x86_64__) &&       \
    !defined(__SANITIZE_ADDRESS__)
#define KT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KT_VECTOR_CLONES
#endif

namespace tavlo::detail {

using Limb = std::uint32_t;
using Nat = std::vector<Limb>;
using Word = std::uint64_t;
using Words = std::vector<Word>;

constexpr Limb Base = 1000000000;
constexpr int LimbDigits = 9;

// a·b + c + d, which never exceeds (2^64 - 1)² + 2·(2^64 - 1) = 2^128 - 1: returns the low word
// and puts the high word in high.
inline Word MulAddWords(Word a, Word b, Word c, Word d, Word& high) {
    const Wide t = Wide(a) * b + c + d;
    high = Word(t >> 64);
    return Word(t);
}

// The same sum as MulAddWords(a, b, c, carry, carry), written with word additions, which keep the
// compiler's registers free where a loop runs two such chains side by side.
inline Word MulAddAdd(Word a, Word b, Word c, Word& carry) {
    const Wide product = Wide(a) * b;
    Word low = Word(product);
    Word high = Word(product >> 64);
    low += c;
    high += low < c;
    low += carry;
    high += low < carry;
    carry = high;
    return low;
}

// The add and subtract steps of a limb below a power of ten, in a limb type with room for twice it.
template <class L, L limbBase>
struct DecimalSteps {
    // a + b + carry, carry in and out 0 or 1.
    static L AddWithCarry(L a, L b, L& carry) {
        const L sum = a + b + carry;
        carry = sum >= limbBase;
        return sum - (carry ? limbBase : 0);
    }
    // a - b - borrow, borrow in and out 0 or 1.
    static L SubWithBorrow(L a, L b, L& borrow) {
        const L subtrahend = b + borrow;
        borrow = a < subtrahend;
        return a - subtrahend + (borrow ? limbBase : 0);
    }
};

struct DecimalRadix : DecimalSteps<Limb, Base> {
    using Limb = detail::Limb;
    using Double = std::uint64_t; // holds (base - 1)² + 2·(base - 1) and any two-limb number
    static constexpr Double Base = detail::Base;

    static Limb Low(Double x) { return Limb(x % Base); }
    static Double High(Double x) { return x / Base; }
    static Double Join(Double high, Limb low) { return high * Base + low; }
    // The factor that lifts a top limb to at least half the base, as long division needs.
    static Limb NormalisingFactor(Limb top) { return Limb(Base / (Double(top) + 1)); }
};

struct BinaryRadix {
    using Limb = Word;
    using Double = Wide;
    static constexpr Double Base = Double(1) << 64;

    static Limb Low(Double x) { return Limb(x); }
    static Double High(Double x) { return x >> 64; }
    static Double Join(Double high, Limb low) { return (high << 64) | low; }
    static Limb AddWithCarry(Limb a, Limb b, Limb& carry) {
        Limb high = 0;
        const Limb sum = MulAddWords(a, 1, b, carry, high);
        carry = high;
        return sum;
    }
    static Limb SubWithBorrow(Limb a, Limb b, Limb& borrow) {
        const Limb difference = a - b;
        const Limb nextBorrow = Limb(a < b) + Limb(difference < borrow);
        const Limb result = difference - borrow;
        borrow = nextBorrow;
        return result;
    }
    static Limb NormalisingFactor(Limb top) { return Limb(1) << std::countl_zero(top); }
};

inline constexpr Word WideDecimalBase = 1'000'000'000'000'000'000;

struct WideDecimalRadix : DecimalSteps<Word, WideDecimalBase> {
    using Limb = Word;
    using Double = Wide;
    static constexpr Double Base = WideDecimalBase;

    static Limb Low(Double x) { return Limb(x % Base); }
    static Double High(Double x) { return x / Base; }
    static Double Join(Double high, Limb low) { return high * Base + low; }
};

// x / 10^18 into quotient and the remainder returned. The high word is divided by the compiler's
// division by a constant; the rest, below 10^18 · 2^64, by a multiplication with the divisor's
// precomputed reciprocal (Möller and Granlund, "Improved division by invariant integers", 2011),
// on the divisor shifted to fill its word.
inline Word DivideByWideDecimalBase(Wide x, Wide& quotient) {
    constexpr Word Divisor = WideDecimalBase;
    constexpr int Shift = std::countl_zero(Divisor);
    constexpr Word Normalised = Divisor << Shift;
    constexpr Word Reciprocal = 2820903858849102350; // (2^128 - 1) / Normalised - 2^64
    const Word high = Word(x >> 64);
    const Word low = Word(x);
    const Word highQuotient = high / Divisor;
    const Word rest = high % Divisor;
    const Word top = (rest << Shift) | (low >> (64 - Shift));
    const Word bottom = low << Shift;
    Word q = 0;
    Word fraction = MulAddWords(Reciprocal, top, bottom, 0, q);
    q += top + 1;
    Word r = bottom - q * Normalised;
    if (r > fraction) {
        --q;
        r += Normalised;
    }
    if (r >= Normalised) {
        ++q;
        r -= Normalised;
    }
    quotient = (Wide(highQuotient) << 64) | q;
    return r >> Shift;
}

template <class Vector>
void Trim(Vector& x) {
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

// -1, 0 or 1 as a[0 .. n) is below, equal to or above b[0 .. n).
template <class L>
int CompareLimbs(const L* a, const L* b, std::size_t n) {
    for (std::size_t i = n; i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

template <class L>
int Compare(const std::vector<L>& a, const std::vector<L>& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return CompareLimbs(a.data(), b.data(), a.size());
}

// x[0 .. n) := step(x, y) limb by limb with a carry (or borrow) from each limb to the next, y read
// as zeros from ny on, where the limbs stop changing once the carry is spent; returns the carry out
// of the top. step is a radix's AddWithCarry or SubWithBorrow.
template <class Radix, typename Radix::Limb (*Step)(typename Radix::Limb, typename Radix::Limb,
                                                    typename Radix::Limb&)>
typename Radix::Limb CarryInPlace(typename Radix::Limb* x, std::size_t n,
                                  const typename Radix::Limb* y, std::size_t ny) {
    assert(ny <= n);
    typename Radix::Limb carry = 0;
    for (std::size_t i = 0; i < ny; ++i)
        x[i] = Step(x[i], y[i], carry);
    for (std::size_t i = ny; i < n && carry != 0; ++i)
        x[i] = Step(x[i], 0, carry);
    return carry;
}

// x[0 .. n) += y[0 .. ny); returns the carry out of the top.
template <class Radix>
typename Radix::Limb AddInPlace(typename Radix::Limb* x, std::size_t n,
                                const typename Radix::Limb* y, std::size_t ny) {
    return CarryInPlace<Radix, Radix::AddWithCarry>(x, n, y, ny);
}

// x[0 .. n) -= y[0 .. ny); returns the borrow out of the top, 0 when x was at least y.
template <class Radix>
typename Radix::Limb SubInPlace(typename Radix::Limb* x, std::size_t n,
                                const typename Radix::Limb* y, std::size_t ny) {
    return CarryInPlace<Radix, Radix::SubWithBorrow>(x, n, y, ny);
}

// x := x · factor + addend. In the decimal radix, factor and addend are at most 2^32, so that
// each limb's product and carry stay inside 64 bits.
template <class Radix>
void MulSmallInPlace(std::vector<typename Radix::Limb>& x, std::uint64_t factor,
                     std::uint64_t addend = 0) {
    assert(sizeof(typename Radix::Double) > 8 ||
           (factor <= (1ull << 32) && addend <= (1ull << 32)));
    typename Radix::Double carry = addend;
    for (auto& limb : x) {
        const typename Radix::Double t = typename Radix::Double(limb) * factor + carry;
        limb = Radix::Low(t);
        carry = Radix::High(t);
    }
    while (carry != 0) {
        x.push_back(Radix::Low(carry));
        carry = Radix::High(carry);
    }
}

template <class Radix>
std::vector<typename Radix::Limb> MulSmall(std::vector<typename Radix::Limb> x,
                                           typename Radix::Limb factor) {
    MulSmallInPlace<Radix>(x, factor);
    Trim(x);
    return x;
}

// a + b and, for a >= b, a - b. The first operand is taken by value, so that a temporary is
// added to in place.
template <class Radix>
std::vector<typename Radix::Limb> Add(std::vector<typename Radix::Limb> a,
                                      const std::vector<typename Radix::Limb>& b) {
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    const typename Radix::Limb carry = AddInPlace<Radix>(a.data(), a.size(), b.data(), b.size());
    a.push_back(carry);
    Trim(a);
    return a;
}

template <class Radix>
std::vector<typename Radix::Limb> Sub(const std::vector<typename Radix::Limb>& a,
                                      const std::vector<typename Radix::Limb>& b) {
    assert(Compare(a, b) >= 0);
    std::vector<typename Radix::Limb> difference(a);
    SubInPlace<Radix>(difference.data(), difference.size(), b.data(), b.size());
    Trim(difference);
    return difference;
}

// Decimal limbs paired into words of eighteen digits, and split again.
Words ToWideDecimal(const Nat& x);
Nat FromWideDecimal(const Words& x);

// Digit strings and decimal limbs.
Nat ParseDigits(std::string_view digits);
std::size_t DigitCount(const Nat& x);
// The value written with at least minWidth characters, zeros filling the front.
std::string ToDigits(const Nat& x, std::size_t minWidth = 1);

// x · 2^bits and x / 2^bits, trimmed.
Words ShiftLeftBits(const Words& x, std::size_t bits);
Words ShiftRightBits(const Words& x, std::size_t bits);
std::size_t BitLength(const Words& x);
bool Bit(const Words& x, std::size_t index);

} // namespace tavlo::detail
