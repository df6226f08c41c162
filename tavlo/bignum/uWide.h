#pragma once

// Twice a machine word: the full products, sums and quotients of 64-bit words that the limb
// arithmetic needs.
//
// GCC and Clang have the type built in (unsigned __int128). Compilers without it (MSVC) get
// PortableWide, a pair of 64-bit words with the same operators, exact modulo 2^128 like the
// built-in type; it rests on two primitives, the 64×64→128-bit product and the 128/64-bit quotient,
// which MSVC on x64 has as intrinsics (_umul128, _udiv128) and which are otherwise computed from
// 32-bit halves. Defining KT_PORTABLE_WIDE selects PortableWide on any compiler.

#include <bit>
#include <cassert>
#include <cstdint>

#if defined(_MSC_VER) && defined(_M_X64)
#include <intrin.h>
#endif

namespace tavlo {

class PortableWide {
public:
    constexpr PortableWide() = default;
    // Implicit, as for the built-in type: a word is a Wide with a zero high half.
    constexpr PortableWide(std::uint64_t low) : low_(low) {}
    constexpr PortableWide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // The low word, as a cast of the built-in type gives it.
    constexpr explicit operator std::uint64_t() const { return low_; }
    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

    friend constexpr PortableWide operator+(PortableWide x, PortableWide y) {
        const std::uint64_t low = x.low_ + y.low_;
        return {x.high_ + y.high_ + (low < x.low_ ? 1 : 0), low};
    }
    friend constexpr PortableWide operator-(PortableWide x, PortableWide y) {
        return {x.high_ - y.high_ - (x.low_ < y.low_ ? 1 : 0), x.low_ - y.low_};
    }
    // Modulo 2^128: the full product of the low words, plus the cross products shifted up.
    friend PortableWide operator*(PortableWide x, PortableWide y) {
        const PortableWide low = Multiply(x.low_, y.low_);
        return {low.high_ + x.low_ * y.high_ + x.high_ * y.low_, low.low_};
    }
    // Only by a divisor below 2^64, as the limb arithmetic divides.
    friend PortableWide operator/(PortableWide x, PortableWide y) {
        std::uint64_t rest = 0;
        return DivMod(x, y, rest);
    }
    friend PortableWide operator%(PortableWide x, PortableWide y) {
        std::uint64_t rest = 0;
        DivMod(x, y, rest);
        return rest;
    }

    friend constexpr PortableWide operator<<(PortableWide x, int shift) {
        if (shift == 0) {
            return x;
        }
        if (shift >= 64) {
            return {x.low_ << (shift - 64), 0};
        }
        return {(x.high_ << shift) | (x.low_ >> (64 - shift)), x.low_ << shift};
    }
    friend constexpr PortableWide operator>>(PortableWide x, int shift) {
        if (shift == 0) {
            return x;
        }
        if (shift >= 64) {
            return {0, x.high_ >> (shift - 64)};
        }
        return {x.high_ >> shift, (x.low_ >> shift) | (x.high_ << (64 - shift))};
    }
    friend constexpr PortableWide operator|(PortableWide x, PortableWide y) {
        return {x.high_ | y.high_, x.low_ | y.low_};
    }

    friend constexpr bool operator==(PortableWide x, PortableWide y) = default;
    friend constexpr bool operator<(PortableWide x, PortableWide y) {
        return x.high_ != y.high_ ? x.high_ < y.high_ : x.low_ < y.low_;
    }
    friend constexpr bool operator>(PortableWide x, PortableWide y) { return y < x; }
    friend constexpr bool operator<=(PortableWide x, PortableWide y) { return !(y < x); }
    friend constexpr bool operator>=(PortableWide x, PortableWide y) { return !(x < y); }

    PortableWide& operator+=(PortableWide y) { return *this = *this + y; }
    PortableWide& operator-=(PortableWide y) { return *this = *this - y; }
    PortableWide& operator--() { return *this = *this - 1; }

    // The full 128-bit product of two words.
    static PortableWide Multiply(std::uint64_t x, std::uint64_t y) {
#if defined(_MSC_VER) && defined(_M_X64)
        std::uint64_t high = 0;
        const std::uint64_t low = _umul128(x, y, &high);
        return {high, low};
#else
        // Schoolbook on 32-bit halves: each partial product and each middle sum fits 64 bits,
        // since (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1.
        const std::uint64_t x0 = x & 0xFFFFFFFFu, x1 = x >> 32;
        const std::uint64_t y0 = y & 0xFFFFFFFFu, y1 = y >> 32;
        const std::uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                (middle << 32) | (p00 & 0xFFFFFFFFu)};
#endif
    }

private:
    static PortableWide DivMod(PortableWide x, PortableWide y, std::uint64_t& rest);
    // The quotient of high:low by divisor, which must exceed high so that it fits one word.
    static std::uint64_t DivideTwoWords(std::uint64_t high, std::uint64_t low,
                                        std::uint64_t divisor, std::uint64_t& rest);

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

// The high word is divided first; its remainder, below the divisor, leads the second step, whose
// quotient therefore fits one word.
inline PortableWide PortableWide::DivMod(PortableWide x, PortableWide y, std::uint64_t& rest) {
    assert(y.high_ == 0 && y.low_ != 0);
    const std::uint64_t divisor = y.low_;
    const std::uint64_t high = x.high_ / divisor;
    return {high, DivideTwoWords(x.high_ % divisor, x.low_, divisor, rest)};
}

// Knuth's algorithm D for two 32-bit digits by a normalised divisor of two (Hacker's Delight,
// section 9-4, "divlu"): each estimated quotient digit is at most 2 too large, corrected in the
// loops.
inline std::uint64_t PortableWide::DivideTwoWords(std::uint64_t high, std::uint64_t low,
                                                  std::uint64_t divisor, std::uint64_t& rest) {
    assert(high < divisor);
#if defined(_MSC_VER) && defined(_M_X64)
    return _udiv128(high, low, divisor, &rest);
#else
    constexpr std::uint64_t Half = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    high = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    low <<= shift;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFFu;
    const std::uint64_t l1 = low >> 32, l0 = low & 0xFFFFFFFFu;

    std::uint64_t q1 = high / d1;
    std::uint64_t r = high - q1 * d1;
    while (q1 >= Half || q1 * d0 > ((r << 32) | l1)) {
        --q1;
        r += d1;
        if (r >= Half) {
            break;
        }
    }
    const std::uint64_t middle = (high << 32) + l1 - q1 * divisor;

    std::uint64_t q0 = middle / d1;
    r = middle - q0 * d1;
    while (q0 >= Half || q0 * d0 > ((r << 32) | l0)) {
        --q0;
        r += d1;
        if (r >= Half) {
            break;
        }
    }
    rest = ((middle << 32) + l0 - q0 * divisor) >> shift;
    return (q1 << 32) | q0;
#endif
}

#if defined(__SIZEOF_INT128__) && !defined(KT_PORTABLE_WIDE)
__extension__ typedef unsigned __int128 Wide;
#else
using Wide = PortableWide;
#endif

} // namespace tavlo
