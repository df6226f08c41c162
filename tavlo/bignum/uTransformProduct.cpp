#include "uTransformProduct.h"

#include "uMontgomery.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace tavlo::detail {

namespace {

// x - bound for x >= bound, else x, for x < bound + 2^63 and bound <= 2^63: the difference's top
// bit tells which. Written without a condition, since the compiler may otherwise branch on it, and
// in the butterflies either way is as likely as the other.
Word Reduced(Word x, Word bound) {
    const Word difference = x - bound;
    return difference + (bound & (Word(0) - (difference >> 63)));
}

// a·b mod p by doubling and adding, for the constants that the compiler works out; p < 2^63.
constexpr Word MulModByDoubling(Word a, Word b, Word p) {
    Word result = 0;
    for (int bit = 63; bit >= 0; --bit) {
        result = 2 * result % p;
        if ((b >> bit) & 1)
            result = (result + a) % p;
    }
    return result;
}

constexpr Word PowModByDoubling(Word base, Word exponent, Word p) {
    Word result = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = MulModByDoubling(result, base, p);
        base = MulModByDoubling(base, base, p);
    }
    return result;
}

// Arithmetic modulo one prime p in Montgomery's form with R = 2^64: x is held as x·R mod p, and
// Mul of two held values gives the held product. Since 4p < R, the butterflies keep their values
// below 2p or 4p instead of below p (Harvey, "Faster arithmetic for number-theoretic transforms",
// 2014), and reduce them only at the end.
class Field {
public:
    constexpr explicit Field(Word p)
        : p_(p), negInverse_(NegatedInverse(p)), r_((Word(0) - p) % p),
          rSquared_(MulModByDoubling(r_, r_, p)) {}

    constexpr Word Modulus() const { return p_; }
    // a·b·R^-1 mod p, below 2p, for a·b < 4p²: adding the multiple m·p of p that clears the low
    // word leaves a sum below 4p² + R·p < 2R·p, whose high word is the result. The low words of a·b
    // and m·p add up to 0 or to R, and to R exactly when the low word of a·b is not 0.
    Word Mul(Word a, Word b) const {
        const Wide product = Wide(a) * b;
        const Word low = Word(product);
        const Word m = low * negInverse_;
        return Word(product >> 64) + Word((Wide(m) * p_) >> 64) + (low != 0 ? 1 : 0);
    }
    // x·R mod p, below p, for x below p.
    Word Enter(Word x) const { return Reduced(Mul(x, rSquared_), p_); }
    // x^e in the held form, below p, for x held.
    Word Power(Word x, Word exponent) const {
        Word result = r_;
        for (; exponent > 0; exponent >>= 1) {
            if (exponent & 1)
                result = Reduced(Mul(result, x), p_);
            x = Reduced(Mul(x, x), p_);
        }
        return result;
    }
    // x^-1 in the held form, for x held and not 0 (Fermat).
    Word Inverse(Word x) const { return Power(x, p_ - 2); }
    // R mod p and R² mod p: the held forms of 1 and of R.
    constexpr Word One() const { return r_; }
    constexpr Word R() const { return rSquared_; }

private:
    Word p_;
    Word negInverse_;
    Word r_;
    Word rSquared_;
};
// Primes c·2^32 + 1 just below 2^62, each with a primitive root: their groups of units hold roots
// of unity of every power-of-two order up to 2^32, the longest transform. Every word below 10^18
// is already a residue of each, a binary word is one below twice the prime once it is less its top
// two bits' multiple of the prime, and four times a prime still fits a word. A root of order n is
// the generator to the power (p - 1)/n; it has that order exactly when the generator is no square
// modulo p, which is all that the transforms need of it, and which the compiler checks.
struct Prime {
    Word modulus;
    Word generator;
};
constexpr Prime Primes[3] = {
    {4611685941117976577, 3},  // 1073741806 · 2^32 + 1
    {4611685692009873409, 19}, // 1073741748 · 2^32 + 1
    {4611685606110527489, 3},  // 1073741728 · 2^32 + 1
};
constexpr int MaxLogLength = 32;
static_assert([] {
    for (const Prime& prime : Primes)
        if (prime.modulus >= (Word(1) << 62) || prime.modulus <= WideDecimalBase ||
            (prime.modulus - 1) % (Word(1) << MaxLogLength) != 0 ||
            PowModByDoubling(prime.generator, (prime.modulus - 1) / 2, prime.modulus) !=
                prime.modulus - 1)
            return false;
    return Primes[0].modulus > Primes[1].modulus && Primes[1].modulus > Primes[2].modulus &&
           Primes[0].modulus < 2 * Primes[2].modulus;
}());

// A coefficient of the product is a sum of at most min(na, nb) products of words below 10^18, so
// below min(na, nb) · 10^36 < 2^(120 + 63) for any operand that fits in memory; of binary words,
// below min(na, nb) · 2^128 < 2^(128 + 22) in a transform of at most MaxTransformLength
// coefficients. The three primes multiply to more than 2^185: the remainders modulo the three fix
// every coefficient.

constexpr Field Fields[3] = {Field(Primes[0].modulus), Field(Primes[1].modulus),
                             Field(Primes[2].modulus)};

// The roots of unity for transforms of length n modulo one prime, held: roots[h + j] = w^j for
// each half-length h = 1, 2, 4, .., n/2 and j < h, with w a root of order 2h, and the inverse roots
// alike, so that every stage of a transform reads its twiddles in order. The top half-length's
// powers are taken one by one; every shorter stage's roots are the even powers of the stage above.
void FillRoots(const Field& field, Word generator, std::size_t n, Word* roots, Word* inverseRoots) {
    const Word p = field.Modulus();
    const Word root = field.Power(field.Enter(generator), (p - 1) / n);
    for (auto [table, step] :
         {std::pair{roots, root}, std::pair{inverseRoots, field.Inverse(root)}}) {
        const std::size_t top = n / 2;
        Word power = field.One();
        for (std::size_t j = 0; j < top; ++j) {
            table[top + j] = power;
            power = Reduced(field.Mul(power, step), p);
        }
        for (std::size_t half = top / 2; half >= 1; half /= 2)
            for (std::size_t j = 0; j < half; ++j)
                table[half + j] = table[2 * half + 2 * j];
    }
}

// The transforms are Gentleman and Sande's decimation in frequency, from values below 2p in natural
// order to the transform below 2p in bit-reversed order, and Cooley and Tukey's decimation in time
// with the inverse roots, from values below 4p in bit-reversed order to length times the inverse
// transform, below 4p, in natural order. Each runs the stages of half-lengths length/2 and length/4
// in one pass, then the rest in each quarter, depth first, so that from some length on a quarter's
// stages run in the processor's nearest cache. A pass loads and stores each value once for two
// butterflies: (u, v) -> (u + v, (u - v)·w) forward, with twiddles w^j and w^(j + q) in the first
// stage and w^2j in the second, w a root of order 4q; and (u, v) -> (u + v·w, u - v·w) back, whose
// inverse root undoes the forward butterfly of the same place up to a factor of 2.

// The field is taken by value: a copy of its own cannot be changed by the stores to x, so its
// words stay in registers.
void ForwardPass(const Field field, const Word* roots, Word* x, std::size_t length) {
    const Word twoP = 2 * field.Modulus();
    if (length == 2) {
        const Word u = x[0];
        const Word v = x[1];
        x[0] = Reduced(u + v, twoP);
        x[1] = Reduced(u - v + twoP, twoP);
        return;
    }
    const std::size_t q = length / 4;
    const Word* outer = roots + 2 * q;
    const Word* inner = roots + q;
    for (std::size_t j = 0; j < q; ++j) {
        const Word x0 = x[j], x1 = x[j + q], x2 = x[j + 2 * q], x3 = x[j + 3 * q];
        const Word y0 = Reduced(x0 + x2, twoP);
        const Word y1 = Reduced(x1 + x3, twoP);
        const Word y2 = field.Mul(x0 - x2 + twoP, outer[j]);
        const Word y3 = field.Mul(x1 - x3 + twoP, outer[j + q]);
        x[j] = Reduced(y0 + y1, twoP);
        x[j + q] = field.Mul(y0 - y1 + twoP, inner[j]);
        x[j + 2 * q] = Reduced(y2 + y3, twoP);
        x[j + 3 * q] = field.Mul(y2 - y3 + twoP, inner[j]);
    }
}

void InversePass(const Field field, const Word* inverseRoots, Word* x, std::size_t length) {
    const Word twoP = 2 * field.Modulus();
    if (length == 2) {
        const Word u = Reduced(x[0], twoP);
        const Word v = Reduced(x[1], twoP);
        x[0] = u + v;
        x[1] = u - v + twoP;
        return;
    }
    const std::size_t q = length / 4;
    const Word* outer = inverseRoots + 2 * q;
    const Word* inner = inverseRoots + q;
    for (std::size_t j = 0; j < q; ++j) {
        const Word x0 = Reduced(x[j], twoP), x2 = Reduced(x[j + 2 * q], twoP);
        const Word t1 = field.Mul(x[j + q], inner[j]);
        const Word t3 = field.Mul(x[j + 3 * q], inner[j]);
        const Word y0 = Reduced(x0 + t1, twoP), y1 = Reduced(x0 - t1 + twoP, twoP);
        const Word y2 = x2 + t3, y3 = x2 - t3 + twoP;
        const Word t2 = field.Mul(y2, outer[j]);
        const Word t3Outer = field.Mul(y3, outer[j + q]);
        x[j] = y0 + t2;
        x[j + 2 * q] = y0 - t2 + twoP;
        x[j + q] = y1 + t3Outer;
        x[j + 3 * q] = y1 - t3Outer + twoP;
    }
}

// The quarters of a pass of length >= 4, or nothing left after a pass of length 2.
std::size_t QuarterOf(std::size_t length) {
    return length == 2 ? 0 : length / 4;
}

void Forward(const Field& field, const Word* roots, Word* x, std::size_t length) {
    if (length < 2)
        return;
    ForwardPass(field, roots, x, length);
    if (const std::size_t q = QuarterOf(length))
        for (std::size_t quarter = 0; quarter < 4; ++quarter)
            Forward(field, roots, x + quarter * q, q);
}

// The inverse transform of x's transform times the factor's (both in bit-reversed order): the
// forward transform, the pointwise products and the inverse transform taken quarter by quarter,
// so that each quarter goes through all three while it is in the nearest cache.
void MultiplyTransformed(const Field& field, const Word* roots, const Word* inverseRoots,
                         const Word* factor, Word* x, std::size_t length) {
    if (length < 2) {
        x[0] = field.Mul(x[0], factor[0]);
        return;
    }
    ForwardPass(field, roots, x, length);
    if (const std::size_t q = QuarterOf(length)) {
        for (std::size_t quarter = 0; quarter < 4; ++quarter)
            MultiplyTransformed(field, roots, inverseRoots, factor + quarter * q, x + quarter * q,
                                q);
    } else {
        x[0] = field.Mul(x[0], factor[0]);
        x[1] = field.Mul(x[1], factor[1]);
    }
    InversePass(field, inverseRoots, x, length);
}

void Inverse(const Field& field, const Word* inverseRoots, Word* x, std::size_t length) {
    if (length < 2)
        return;
    if (const std::size_t q = QuarterOf(length))
        for (std::size_t quarter = 0; quarter < 4; ++quarter)
            Inverse(field, inverseRoots, x + quarter * q, q);
    InversePass(field, inverseRoots, x, length);
}

// x[0 .. count) padded with zeros to n words, each below twice the prime p: words below 10^18 are
// below p already, and a binary word less (its top two bits) · p is below 2^62 + 3 (2^62 - p).
void Load(WordBase base, Word p, const Word* words, std::size_t count, std::size_t n, Word* x) {
    if (base == WordBase::WideDecimal)
        std::copy(words, words + count, x);
    else
        for (std::size_t i = 0; i < count; ++i)
            x[i] = words[i] - (words[i] >> 62) * p;
    std::fill(x + count, x + n, Word(0));
}

// Garner's form of the Chinese remainder theorem: a coefficient with the remainders r0, r1, r2 is
// v0 + p0·v1 + p0·p1·v2 with each v_i below p_i, found one prime at a time:
// v1 = (r1 - v0) / p0 mod p1 and v2 = (r2 - v0) / (p0·p1) - v1 / p1 mod p2. The divisors' inverses
// are held, so that Mul by them is a plain product modulo the prime.
constexpr Word P0 = Primes[0].modulus, P1 = Primes[1].modulus, P2 = Primes[2].modulus;
constexpr Word InverseP0Mod1 =
    MulModByDoubling(PowModByDoubling(P0 % P1, P1 - 2, P1), Fields[1].One(), P1);
constexpr Word InverseP0P1Mod2 = MulModByDoubling(
    PowModByDoubling(MulModByDoubling(P0 % P2, P1 % P2, P2), P2 - 2, P2), Fields[2].One(), P2);
constexpr Word InverseP1Mod2 =
    MulModByDoubling(PowModByDoubling(P1 % P2, P2 - 2, P2), Fields[2].One(), P2);

// The lengths of a product of count by at most maxOther words. Wrapping pays where the
// coefficients spill at most a quarter of N past a power of two N: the short product then takes
// a transform of at most N/2, and both together cost at most three quarters of one of length 2N.
// Each operand must fit the length N on its own.
struct Lengths {
    std::size_t n;
    std::size_t wrap;
    std::size_t shortLength;
};
constexpr std::size_t MinWrappedLength = 8;

Lengths ChooseLengths(std::size_t count, std::size_t maxOther) {
    const std::size_t coefficients = count + maxOther - 1;
    const std::size_t full = std::max<std::size_t>(2, std::bit_ceil(coefficients));
    const std::size_t half = full / 2;
    if (half >= MinWrappedLength && count <= half && maxOther <= half &&
        coefficients - half <= half / 4) {
        const std::size_t wrap = coefficients - half;
        return {half, wrap, std::max<std::size_t>(2, std::bit_ceil(2 * wrap - 1))};
    }
    return {full, 0, 0};
}

} // namespace

std::size_t TransformCost(std::size_t na, std::size_t nb) {
    const Lengths lengths = ChooseLengths(nb, na);
    return lengths.n + lengths.shortLength;
}

// The factor's transforms are multiplied by R²/n, which leaves them at R/n times the transform
// once Mul takes its factor R^-1: a pointwise product with another transform then carries the
// factor 1/n that the inverse transform's factor n cancels.
TransformedFactor::TransformedFactor(const Word* factor, std::size_t count, std::size_t maxOther,
                                     WordBase base)
    : base_(base), count_(count), maxOther_(maxOther) {
    assert(count >= 1 && maxOther >= 1);
    const Lengths lengths = ChooseLengths(count, maxOther);
    n_ = lengths.n;
    wrap_ = lengths.wrap;
    shortLength_ = lengths.shortLength;
    assert(std::countr_zero(n_) <= MaxLogLength && shortLength_ <= n_);
    tables_ = std::make_unique_for_overwrite<Word[]>(3 * TableStride());
    for (std::size_t i = 0; i < 3; ++i) {
        const Field& field = Fields[i];
        Word* roots = tables_.get() + TableStride() * i;
        FillRoots(field, Primes[i].generator, n_, roots, roots + n_);
        // The roots of a shorter length are the first entries of the tables (FillRoots).
        const auto transformScaled = [&](std::size_t words, std::size_t length, Word* transform) {
            Load(base_, Primes[i].modulus, factor, words, length, transform);
            Forward(field, roots, transform, length);
            const Word scale = field.Mul(field.Inverse(field.Enter(length)), field.R());
            for (std::size_t k = 0; k < length; ++k)
                transform[k] = field.Mul(transform[k], scale);
        };
        transformScaled(count, n_, roots + 2 * n_);
        if (wrap_ != 0)
            transformScaled(std::min(count, wrap_), shortLength_, roots + 3 * n_);
    }
}

void TransformedFactor::Multiply(const Word* a, std::size_t na, Word* out) const {
    assert(na >= 1 && na <= maxOther_);
    const std::size_t coefficients = na + count_ - 1;
    const std::size_t stride = n_ + wrap_;
    const auto values = std::make_unique_for_overwrite<Word[]>(3 * stride + shortLength_);
    Word* low = values.get() + 3 * stride;
    for (std::size_t i = 0; i < 3; ++i) {
        const Word* roots = tables_.get() + TableStride() * i;
        Word* x = values.get() + stride * i;
        Load(base_, Primes[i].modulus, a, na, n_, x);
        MultiplyTransformed(Fields[i], roots, roots + n_, roots + 2 * n_, x, n_);
        if (coefficients > n_) {
            Load(base_, Primes[i].modulus, a, std::min(na, wrap_), shortLength_, low);
            MultiplyTransformed(Fields[i], roots, roots + n_, roots + 3 * n_, low, shortLength_);
            Unwrap(i, low, x, coefficients);
        }
    }
    Finish(values.get(), stride, coefficients, out);
}

// The held transform is R/n times the factor's: Mul of it by itself and then by n (not held) is
// 1/n times the square's transform, as in a product.
void TransformedFactor::Square(Word* out) const {
    assert(maxOther_ >= count_);
    const std::size_t coefficients = 2 * count_ - 1;
    const std::size_t stride = n_ + wrap_;
    const auto values = std::make_unique_for_overwrite<Word[]>(3 * stride + shortLength_);
    Word* low = values.get() + 3 * stride;
    const auto squared = [](const Field& field, const Word* transform, std::size_t length,
                            Word* x) {
        for (std::size_t k = 0; k < length; ++k)
            x[k] = field.Mul(field.Mul(transform[k], transform[k]), length);
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Field& field = Fields[i];
        const Word* roots = tables_.get() + TableStride() * i;
        Word* x = values.get() + stride * i;
        squared(field, roots + 2 * n_, n_, x);
        Inverse(field, roots + n_, x, n_);
        if (coefficients > n_) {
            squared(field, roots + 3 * n_, shortLength_, low);
            Inverse(field, roots + n_, low, shortLength_);
            Unwrap(i, low, x, coefficients);
        }
    }
    Finish(values.get(), stride, coefficients, out);
}

// Both hold residues below 4p: values those of the product modulo x^n - 1, low those of the
// short product, whose first coefficients are the whole product's.
void TransformedFactor::Unwrap(std::size_t prime, const Word* low, Word* values,
                               std::size_t coefficients) const {
    const Word p = Primes[prime].modulus;
    assert(coefficients > n_ && coefficients - n_ <= wrap_);
    for (std::size_t k = 0; k < coefficients - n_; ++k) {
        const Word lowK = Reduced(Reduced(low[k], 2 * p), p);
        const Word wrapped = Reduced(Reduced(values[k], 2 * p), p);
        values[n_ + k] = Reduced(wrapped + p - lowK, p);
        values[k] = lowK;
    }
}

// values holds the three inverse transforms, stride words apart and below 4p each, whose first
// coefficients are the product's coefficients modulo each prime.
void TransformedFactor::Finish(const Word* values, std::size_t stride, std::size_t coefficients,
                               Word* out) const {
    const Field& field1 = Fields[1];
    const Field& field2 = Fields[2];
    const Wide p0p1 = Wide(P0) * P1;
    const Word p0p1Low = Word(p0p1), p0p1High = Word(p0p1 >> 64);
    const auto residue = [&](std::size_t i, std::size_t k, Word p) {
        return Reduced(Reduced(values[stride * i + k], 2 * p), p);
    };
    Wide carry = 0;
    for (std::size_t k = 0; k < coefficients; ++k) {
        const Word v0 = residue(0, k, P0);
        const Word v1 =
            Reduced(field1.Mul(residue(1, k, P1) + P1 - Reduced(v0, P1), InverseP0Mod1), P1);
        const Word t = field2.Mul(residue(2, k, P2) + P2 - Reduced(v0, P2), InverseP0P1Mod2);
        const Word v2 = Reduced(Reduced(t + 2 * P2 - field2.Mul(v1, InverseP1Mod2), 2 * P2), P2);
        // v0 + p0·v1 + carry stays below 2^125; p0·p1·v2 fills the third word.
        const Wide first = Wide(P0) * v1 + v0 + carry;
        const Wide lowPart = Wide(p0p1Low) * v2 + Word(first);
        const Wide highPart = Wide(p0p1High) * v2 + Word(first >> 64) + Word(lowPart >> 64);
        if (base_ == WordBase::Binary) {
            // The carry, the coefficient's two high words, stays below 2^123.
            out[k] = Word(lowPart);
            carry = highPart;
            continue;
        }
        Wide highQuotient = 0;
        const Word rest = DivideByWideDecimalBase(highPart, highQuotient);
        assert(highQuotient >> 64 == 0);
        Wide lowQuotient = 0;
        out[k] = DivideByWideDecimalBase((Wide(rest) << 64) | Word(lowPart), lowQuotient);
        carry = (highQuotient << 64) | lowQuotient;
    }
    assert(carry < (base_ == WordBase::Binary ? Wide(1) << 64 : Wide(WideDecimalBase)));
    out[coefficients] = Word(carry);
}

void MulWideDecimalByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                               Word* out) {
    if (a == b && na == nb)
        TransformedFactor(a, na, na).Square(out);
    else
        TransformedFactor(b, nb, na).Multiply(a, na, out);
}

void MulWordsByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    if (a == b && na == nb)
        TransformedFactor(a, na, na, WordBase::Binary).Square(out);
    else
        TransformedFactor(b, nb, na, WordBase::Binary).Multiply(a, na, out);
}

} // namespace tavlo::detail
