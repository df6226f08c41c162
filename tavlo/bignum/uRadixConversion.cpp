#include "uRadixConversion.h"

#include "uProducts.h"
#include "uTransformProduct.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavlo::detail {

namespace {

// A number of many limbs is cut into blocks of equal length, each block is converted on its own,
// and neighbouring blocks are joined pairwise, level by level, as low + high · R^k with the powers
// R^k (R^k, R^2k, R^4k, ...) held in the target radix. The block length is chosen per call, at
// most maxBlock limbs, so that the number of blocks is just below a power of two: every level then
// joins parts of nearly equal length, and the top power is no longer than half the result. The
// powers are computed in each call, one squaring per level, as the levels need them. The levels
// run in a loop, not by recursion.
template <class To, class From, class ConvertBlock, class FirstPower, class Square, class Join>
To JoinBlocks(const From& x, std::size_t maxBlock, ConvertBlock convertBlock, FirstPower firstPower,
              Square square, Join join) {
    std::size_t blockCount = 1;
    while (blockCount * maxBlock < x.size())
        blockCount *= 2;
    const std::size_t block = (x.size() + blockCount - 1) / blockCount;
    std::vector<To> parts;
    for (std::size_t offset = 0; offset < x.size(); offset += block)
        parts.push_back(convertBlock(x.data() + offset, std::min(block, x.size() - offset)));
    if (parts.size() <= 1)
        return parts.empty() ? To{} : std::move(parts.front());
    auto power = firstPower(block);
    for (std::size_t level = 0;; ++level) {
        std::vector<To> joined;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            joined.push_back(join(parts[i], parts[i + 1], power, block << level));
        if (parts.size() % 2 == 1)
            joined.push_back(std::move(parts.back()));
        parts = std::move(joined);
        if (parts.size() == 1)
            return std::move(parts.front());
        power = square(power);
    }
}

// Decimal limbs per block at most (1,152 digits, under 60 words): Horner's steps of two limbs, a
// word product each, beat the joins' products up to there; blocks of 16 limbs took 1.3 times as
// long at 1,000 and 10,000 digits.
constexpr std::size_t DecimalBlock = 128;
constexpr std::size_t BinaryBlock = 8; // words per block at most: 9 decimal words

// Horner's rule in base 10^18, two decimal limbs per step.
Words DecimalBlockToWords(const Limb* limbs, std::size_t count) {
    Words x;
    x.reserve(count / 2 + 2);
    std::size_t i = count;
    if (i % 2 == 1) {
        --i;
        MulSmallInPlace<BinaryRadix>(x, Base, limbs[i]);
    }
    constexpr Word BaseSquared = Word(Base) * Base;
    for (; i > 0; i -= 2)
        MulSmallInPlace<BinaryRadix>(x, BaseSquared, Word(limbs[i - 1]) * Base + limbs[i - 2]);
    Trim(x);
    return x;
}

// Words of eighteen decimal digits, by division by 10^18 from the top word down, one digit word a
// pass: each step's remainder is below 10^18, so its quotient fits a word. At 1,000 hexadecimal
// digits this took 6% less time than Horner's rule in nine-digit limbs.
Words WordBlockToWideDecimal(const Word* words, std::size_t count) {
    Words block(words, words + count);
    Trim(block);
    Words digits;
    digits.reserve(count + count / 8 + 1);
    while (!block.empty()) {
        Word rest = 0;
        for (std::size_t i = block.size(); i-- > 0;) {
            Wide quotient = 0;
            rest = DivideByWideDecimalBase((Wide(rest) << 64) | block[i], quotient);
            block[i] = Word(quotient);
        }
        digits.push_back(rest);
        Trim(block);
    }
    return digits;
}

// 5^(9 · limbs) in words: the odd part of 10^(9 · limbs), whose other factor is a shift.
Words OddPartOfDecimalPower(std::size_t limbs) {
    constexpr Word FivePower27 = 7450580596923828125; // 5^27, the largest power of 5 in a word
    Words power{1};
    std::size_t exponent = LimbDigits * limbs;
    for (; exponent >= 27; exponent -= 27)
        MulSmallInPlace<BinaryRadix>(power, FivePower27);
    for (; exponent > 0; --exponent)
        MulSmallInPlace<BinaryRadix>(power, 5);
    return power;
}

// (2^64)^words in decimal limbs.
Nat DecimalPowerOfWordBase(std::size_t words) {
    Nat power{1};
    for (std::size_t i = 0; i < 2 * words; ++i)
        MulSmallInPlace<DecimalRadix>(power, std::uint64_t(1) << 32);
    return power;
}

// The power that every join of one level multiplies by and whose square the next level joins
// with: (2^64)^k in words of eighteen digits, or the odd part of 10^(9k) in binary words. A long
// one is transformed once, at its first long product, and the level's products and its square
// share the transform.
class PowerOfLevel {
public:
    PowerOfLevel(Words value, WordBase base) : value_(std::move(value)), base_(base) {}

    // x · the power, for x no longer than the power (of eighteen digits) or than the first x
    // given (binary: the level's first part is one of its longest).
    Words Times(const Words& x) {
        if (!Pays(x.size()))
            return Product(x, value_);
        if (!transformed_)
            transformed_ = std::make_unique<TransformedFactor>(
                value_.data(), value_.size(),
                base_ == WordBase::Binary ? std::max(x.size() + 1, value_.size()) : value_.size(),
                base_);
        if (x.size() > transformed_->MaxOther())
            return Product(x, value_);
        Words product(x.size() + value_.size());
        transformed_->Multiply(x.data(), x.size(), product.data());
        Trim(product);
        return product;
    }

    PowerOfLevel Squared() {
        if (!Pays(value_.size()))
            return PowerOfLevel(Product(value_, value_), base_);
        if (!transformed_)
            transformed_ = std::make_unique<TransformedFactor>(value_.data(), value_.size(),
                                                               value_.size(), base_);
        Words square(2 * value_.size());
        transformed_->Square(square.data());
        Trim(square);
        return PowerOfLevel(std::move(square), base_);
    }

private:
    Words Product(const Words& a, const Words& b) const {
        return base_ == WordBase::Binary ? MulWords(a, b) : MulWideDecimal(a, b);
    }

    // Whether a product of x words with the power goes by the transform, and fits one.
    bool Pays(std::size_t x) const {
        if (base_ == WordBase::Binary)
            return BinaryTransformPays(std::max(x, value_.size()), std::min(x, value_.size()));
        return std::min(x, value_.size()) >= TransformThreshold &&
               2 * std::max(x, value_.size()) - 1 <= MaxTransformLength;
    }

    Words value_;
    WordBase base_;
    std::unique_ptr<TransformedFactor> transformed_;
};

} // namespace

Words ToWords(const Nat& x) {
    return JoinBlocks<Words>(
        x, DecimalBlock, DecimalBlockToWords,
        [](std::size_t limbs) {
            return PowerOfLevel(OddPartOfDecimalPower(limbs), WordBase::Binary);
        },
        [](PowerOfLevel& power) { return power.Squared(); },
        [](const Words& low, const Words& high, PowerOfLevel& oddPower, std::size_t limbs) {
            return Add<BinaryRadix>(
                ShiftLeftBits(oddPower.Times(high), std::size_t(LimbDigits) * limbs), low);
        });
}

// Joined in words of eighteen decimal digits, whose products are the faster.
Nat ToDecimal(const Words& x) {
    return FromWideDecimal(JoinBlocks<Words>(
        x, BinaryBlock, WordBlockToWideDecimal,
        [](std::size_t words) {
            return PowerOfLevel(ToWideDecimal(DecimalPowerOfWordBase(words)),
                                WordBase::WideDecimal);
        },
        [](PowerOfLevel& power) { return power.Squared(); },
        [](const Words& low, const Words& high, PowerOfLevel& power, std::size_t) {
            return Add<WideDecimalRadix>(power.Times(high), low);
        }));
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
