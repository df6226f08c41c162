#include "uModPow.h"

#include "uDivision.h"
#include "uMontgomery.h"
#include "uProducts.h"
#include "uRadixConversion.h"
#include "uWordRows.h"

#include <algorithm>

namespace tavlo::detail {

namespace {

// The window that costs the fewest products for an exponent of this many bits: a window of w bits
// costs 2^(w-1) products to prepare its odd powers and saves products on long exponents.
std::size_t WindowBits(std::size_t bits) {
    return bits > 4607   ? 8
           : bits > 1791 ? 7
           : bits > 671  ? 6
           : bits > 239  ? 5
           : bits > 79   ? 4
           : bits > 23   ? 3
                         : 1;
}

// base^exponent by left-to-right sliding windows: the odd powers base^1, base^3, ..,
// base^(2^w - 1) are made first, then each run of up to w exponent bits that ends in a one costs
// one multiplication after its squarings, instead of one per one bit. Ring gives Size() words per
// value, Multiply and Square (whose output may be an input) and One(); base is in its form.
template <class Ring>
Words SlidingWindowPower(const Ring& ring, const Words& base, const Words& exponent) {
    const std::size_t n = ring.Size();
    const std::size_t bits = BitLength(exponent);
    if (bits == 0)
        return ring.One();
    const std::size_t window = WindowBits(bits);
    Words powers(n << (window - 1));
    std::copy(base.begin(), base.end(), powers.begin());
    if (window > 1) {
        Words square(n);
        ring.Square(base.data(), square.data());
        for (std::size_t i = 1; i < (std::size_t(1) << (window - 1)); ++i)
            ring.Multiply(&powers[(i - 1) * n], square.data(), &powers[i * n]);
    }
    Words x;
    for (std::size_t i = bits; i > 0;) {
        if (!Bit(exponent, i - 1)) {
            ring.Square(x.data(), x.data());
            --i;
            continue;
        }
        std::size_t low = i >= window ? i - window : 0;
        while (!Bit(exponent, low))
            ++low;
        std::size_t value = 0;
        for (std::size_t k = i; k-- > low;)
            value = (value << 1) | std::size_t(Bit(exponent, k));
        const Word* power = &powers[value / 2 * n];
        // The top window starts the power: squaring the one before it would change nothing.
        if (x.empty()) {
            x.assign(power, power + n);
        } else {
            for (std::size_t k = i; k > low; --k)
                ring.Square(x.data(), x.data());
            ring.Multiply(x.data(), power, x.data());
        }
        i = low;
    }
    return x;
}

// out[0 .. n) := the low n words of a[0 .. n) · b[0 .. n); out must not overlap a or b.
void MulLow(const Word* a, const Word* b, Word* out, std::size_t n) {
    std::fill(out, out + n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; i + j < n; ++j)
            out[i + j] = MulAddWords(a[i], b[j], out[i + j], carry, carry);
    }
}

// The integers modulo 2^(64n), n words each: products keep their low words.
class LowWords {
public:
    explicit LowWords(std::size_t n) : n_(n), one_(n, 0), scratch_(n) { one_[0] = 1; }
    std::size_t Size() const { return n_; }
    const Words& One() const { return one_; }
    void Multiply(const Word* a, const Word* b, Word* out) const {
        MulLow(a, b, scratch_.data(), n_);
        std::copy(scratch_.begin(), scratch_.end(), out);
    }
    void Square(const Word* a, Word* out) const { Multiply(a, a, out); }

private:
    std::size_t n_;
    Words one_;
    mutable Words scratch_;
};

// The first n words of x, padded with zeros, and with only the low bits of the top word kept.
Words LowBits(const Words& x, std::size_t bits) {
    const std::size_t n = (bits + 63) / 64;
    Words low(x.begin(), x.begin() + std::min(n, x.size()));
    low.resize(n, 0);
    if (bits % 64 != 0)
        low.back() &= (Word(1) << (bits % 64)) - 1;
    return low;
}

// Montgomery's product for long moduli in two steps: the whole product first, by MulWords
// (Karatsuba's method, and squares with half the products), then the reduction row by row: for
// each low word t[i], the multiple q·m with q = t[i]·(-m^-1) mod 2^64 that clears it, added by
// ReduceRows (uWordRows.h) on mulx, adcx and adox. As with any Montgomery product of values below
// m, the sum stays below 2m·R and the result below 2m, one subtraction from under m. The column
// loops of uMontgomeryKernel.h carry every product through one chain of additions, and from 25
// words on these rows, with two chains, took less time.
class RowMontgomery {
public:
    RowMontgomery(const Words& modulus, const Words& one)
        : m_(modulus), negInverse_(NegatedInverse(modulus[0])), one_(one),
          sum_(2 * modulus.size()) {}
    std::size_t Size() const { return m_.size(); }
    const Words& One() const { return one_; }
    void Multiply(const Word* a, const Word* b, Word* out) const {
        MulWordsInto(a, Size(), b, Size(), sum_.data(), scratch_);
        Reduce(out);
    }
    void Square(const Word* a, Word* out) const {
        MulWordsInto(a, Size(), a, Size(), sum_.data(), scratch_);
        Reduce(out);
    }

private:
    // sum_ holds the product; out := it times R^-1 mod m.
    void Reduce(Word* out) const {
        const std::size_t n = Size();
        const Word top = ReduceRows(sum_.data(), m_.data(), n, negInverse_);
        Word* high = &sum_[n];
        if (top != 0 || CompareLimbs(high, m_.data(), n) >= 0)
            SubWordsInPlace(high, n, m_.data(), n);
        std::copy(high, high + n, out);
    }

    Words m_;
    Word negInverse_;
    Words one_;
    mutable Words sum_;
    mutable Words scratch_;
};

// Where RowMontgomery takes over from the column loops.
constexpr std::size_t MinRowMontgomeryWords = 25;

// base^exponent mod an odd modulus, base below it.
Words OddModulusPower(const Words& base, const Words& exponent, const Words& modulus) {
    const Montgomery montgomery(modulus);
    if (modulus.size() >= MinRowMontgomeryWords && HasAssemblyRows()) {
        const RowMontgomery rows(modulus, montgomery.One());
        const Words x = SlidingWindowPower(rows, montgomery.Enter(base), exponent);
        return montgomery.Leave(x.data());
    }
    const Words x = SlidingWindowPower(montgomery, montgomery.Enter(base), exponent);
    return montgomery.Leave(x.data());
}

// base^exponent mod 2^bits, padded to whole words, for an exponent that is not zero.
Words PowerOfTwoModulusPower(const Words& base, const Words& exponent, std::size_t bits) {
    const LowWords ring((bits + 63) / 64);
    if (base.empty() || base[0] % 2 == 0) {
        // An even base: its powers from the bits-th on are multiples of 2^bits.
        if (exponent.size() > 1 || exponent[0] >= bits)
            return Words(ring.Size(), 0);
        return LowBits(SlidingWindowPower(ring, LowBits(base, bits), exponent), bits);
    }
    // The odd residues form a group of order 2^(bits - 1), so only the exponent's low bits count.
    Words reduced = LowBits(exponent, bits);
    Trim(reduced);
    return LowBits(SlidingWindowPower(ring, LowBits(base, bits), reduced), bits);
}

// m^-1 mod 2^(64n) for an odd m, by Newton's iteration on whole words: each step doubles the
// words that are correct.
Words InverseModWords(const Words& m, std::size_t n) {
    Words inverse{Word(0) - NegatedInverse(m[0])};
    for (std::size_t precision = 1; precision < n;) {
        precision = std::min(2 * precision, n);
        inverse.resize(precision, 0);
        const Words low = LowBits(m, 64 * precision);
        Words product(precision);
        MulLow(low.data(), inverse.data(), product.data(), precision);
        // 2 - m·inverse, modulo 2^(64·precision).
        Words correction(precision, 0);
        correction[0] = 2;
        SubInPlace<BinaryRadix>(correction.data(), precision, product.data(), precision);
        MulLow(inverse.data(), correction.data(), product.data(), precision);
        inverse = product;
    }
    return inverse;
}

// The x below odd · 2^bits with x = atOdd mod odd and x = atPower mod 2^bits (Garner's form of
// the Chinese remainder theorem): x = atOdd + odd · ((atPower - atOdd) · odd^-1 mod 2^bits).
Words JoinResidues(const Words& atOdd, const Words& odd, const Words& atPower, std::size_t bits) {
    const std::size_t n = (bits + 63) / 64;
    Words difference = atPower;
    SubInPlace<BinaryRadix>(difference.data(), n, atOdd.data(), std::min(n, atOdd.size()));
    const Words inverse = InverseModWords(odd, n);
    Words factor(n);
    MulLow(difference.data(), inverse.data(), factor.data(), n);
    factor = LowBits(factor, bits);
    Trim(factor);
    return Add<BinaryRadix>(MulWords(odd, factor), atOdd);
}

} // namespace

Words ModPowWords(const Words& base, const Words& exponent, const Words& modulus) {
    const Words reduced = DivModWords(base, modulus).remainder;
    if (exponent.empty())
        return DivModWords(Words{1}, modulus).remainder;
    std::size_t twos = 0;
    while (!Bit(modulus, twos))
        ++twos;
    if (twos == 0)
        return OddModulusPower(reduced, exponent, modulus);
    Words odd = ShiftRightBits(modulus, twos);
    const Words atOdd = odd.size() == 1 && odd[0] == 1
                            ? Words{}
                            : OddModulusPower(DivModWords(reduced, odd).remainder, exponent, odd);
    const Words atPower = PowerOfTwoModulusPower(reduced, exponent, twos);
    return JoinResidues(atOdd, odd, atPower, twos);
}

Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus) {
    return ToDecimal(ModPowWords(ToWords(base), ToWords(exponent), ToWords(modulus)));
}

} // namespace tavlo::detail
