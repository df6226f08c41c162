#include "uRadixConversion.h"

#include "uProducts.h"

#include <algorithm>
#include <cmath>

namespace tavlo::detail {

namespace {

// A number of many limbs is cut into blocks of a fixed number of limbs, each block is converted
// on its own, and neighbouring blocks are joined pairwise, level by level, as low + high · R^k
// with the powers R^k (R^k, R^2k, R^4k, ...) held in the target radix. The levels run in a loop,
// not by recursion.
template <class To, class From, class Join>
To JoinBlocks(const From& x, std::size_t blockLimbs,
              To (*convertBlock)(const typename From::value_type*, std::size_t), Join join) {
    std::vector<To> parts;
    for (std::size_t offset = 0; offset < x.size(); offset += blockLimbs)
        parts.push_back(convertBlock(x.data() + offset, std::min(blockLimbs, x.size() - offset)));
    for (std::size_t level = 0; parts.size() > 1; ++level) {
        std::vector<To> joined;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            joined.push_back(join(parts[i], parts[i + 1], level));
        if (parts.size() % 2 == 1)
            joined.push_back(std::move(parts.back()));
        parts = std::move(joined);
    }
    return parts.empty() ? To{} : std::move(parts.front());
}

constexpr std::size_t kDecimalBlock = 16; // decimal limbs per block: 144 digits, under 8 words
constexpr std::size_t kBinaryBlock = 8;   // words per block: 512 bits, under 18 decimal limbs

// Horner's rule in base 10^18, two decimal limbs per step.
Words DecimalBlockToWords(const Limb* limbs, std::size_t count) {
    Words x;
    std::size_t i = count;
    if (i % 2 == 1) {
        --i;
        MulSmallInPlace<BinaryRadix>(x, kBase, limbs[i]);
    }
    constexpr Word kBaseSquared = Word(kBase) * kBase;
    for (; i > 0; i -= 2)
        MulSmallInPlace<BinaryRadix>(x, kBaseSquared, Word(limbs[i - 1]) * kBase + limbs[i - 2]);
    Trim(x);
    return x;
}

// Horner's rule in base 10^9, feeding the words in halves so that every step fits in 64 bits.
Nat WordBlockToDecimal(const Word* words, std::size_t count) {
    Nat x;
    for (std::size_t i = 2 * count; i-- > 0;) {
        const auto half = Limb((words[i / 2] >> (i % 2 == 1 ? 32 : 0)) & 0xFFFFFFFFu);
        MulSmallInPlace<DecimalRadix>(x, std::uint64_t(1) << 32, half);
    }
    Trim(x);
    return x;
}

// 5^(9 · kDecimalBlock · 2^level) in words, the odd part of the block powers of ten (the rest is
// a shift): for levels 0 .. level. Each thread keeps its own table, so the powers are squared once
// and concurrent calls share nothing.
const Words& DecimalBlockPower(std::size_t level) {
    thread_local std::vector<Words> powers;
    if (powers.empty()) {
        Words first{1};
        for (std::size_t i = 0; i < kLimbDigits * kDecimalBlock; ++i)
            MulSmallInPlace<BinaryRadix>(first, 5);
        powers.push_back(std::move(first));
    }
    while (powers.size() <= level)
        powers.push_back(MulWords(powers.back(), powers.back()));
    return powers[level];
}

// (2^64)^(kBinaryBlock · 2^level) in decimal limbs.
const Nat& BinaryBlockPower(std::size_t level) {
    thread_local std::vector<Nat> powers;
    if (powers.empty()) {
        Words first(kBinaryBlock + 1, 0);
        first.back() = 1;
        powers.push_back(WordBlockToDecimal(first.data(), first.size()));
    }
    while (powers.size() <= level)
        powers.push_back(Mul(powers.back(), powers.back()));
    return powers[level];
}

} // namespace

Words ToWords(const Nat& x) {
    return JoinBlocks<Words>(x, kDecimalBlock, DecimalBlockToWords,
                             [](const Words& low, const Words& high, std::size_t level) {
                                 const std::size_t twos = (kLimbDigits * kDecimalBlock) << level;
                                 return Add<BinaryRadix>(
                                     ShiftLeftBits(MulWords(high, DecimalBlockPower(level)), twos),
                                     low);
                             });
}

Nat ToDecimal(const Words& x) {
    return JoinBlocks<Nat>(x, kBinaryBlock, WordBlockToDecimal,
                           [](const Nat& low, const Nat& high, std::size_t level) {
                               return Add<DecimalRadix>(Mul(high, BinaryBlockPower(level)), low);
                           });
}

// The integer part of k·log10(16), plus one. 16^k is never a power of ten, and for any k that
// fits in memory k·log10(16) stays far enough from an integer for the long double product to
// tell; should it ever come closer, the power is counted exactly.
std::size_t DigitsOfPowerOf16(std::size_t k) {
    const long double exponent = k * 1.204119982655924780854955578897972107L;
    const long double whole = std::floor(exponent);
    if (exponent - whole > 1e-9L && whole + 1 - exponent > 1e-9L)
        return std::size_t(whole) + 1;
    Words power(k / 16 + 1, 0);
    power.back() = Word(1) << (4 * (k % 16));
    return DigitCount(ToDecimal(power));
}

} // namespace tavlo::detail
