#include "uModPow.h"

#include "uDivision.h"
#include "uProducts.h"
#include "uRadixConversion.h"

#include <algorithm>

namespace tavlo::detail {

namespace {

// Modular multiplication in Montgomery's form (Montgomery, "Modular multiplication without trial
// division", 1985) for an odd modulus m of n words, with R = 2^(64n): a value x is held as x·R mod
// m, and Multiply gives a·b·R^-1 mod m by adding the multiple of m that clears the low word at
// each of n steps, so no division is needed. The steps are interleaved with the product (the
// "CIOS" order of Koç, Acar and Kaliski, 1996). Every value in the form is below m, padded to n
// words.
class Montgomery {
public:
    explicit Montgomery(const Words& modulus) : modulus_(modulus), n_(modulus.size()) {
        assert(!modulus_.empty());
        negInverse_ = NegatedInverse(modulus_[0]);
        Words rSquared(2 * n_ + 1, 0);
        rSquared.back() = 1;
        rSquared_ = DivModWords(rSquared, modulus_).remainder;
        rSquared_.resize(n_, 0);
        scratch_.resize(2 * n_ + 1);
    }

    std::size_t Size() const { return n_; }

    // x (below m) into Montgomery form.
    Words Enter(Words x) const {
        assert(Compare(x, modulus_) < 0);
        x.resize(n_, 0);
        Words entered(n_);
        Multiply(x.data(), rSquared_.data(), entered.data());
        return entered;
    }

    Words Leave(const Words& x) const {
        Words one(n_, 0);
        one[0] = 1;
        Words left(n_);
        Multiply(x.data(), one.data(), left.data());
        Trim(left);
        return left;
    }

    // out := a·b·R^-1 mod m for a below m and b of n words (so a·b < m·R, which keeps the
    // reduced value below 2m before its one subtraction); out may alias a or b. The product comes
    // first (a square costs about half a product), then n reduction steps.
    void Multiply(const Word* a, const Word* b, Word* out) const {
        const Word* m = modulus_.data();
        assert(CompareLimbs(a, m, n_) < 0);
        Word* t = scratch_.data();
        if (a == b)
            Square(a, t);
        else
            MulBasecase(a, n_, b, n_, t);
        t[2 * n_] = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            const Word q = t[i] * negInverse_;
            Word carry = 0;
            for (std::size_t j = 0; j < n_; ++j)
                t[i + j] = MulAddWords(q, m[j], t[i + j], carry, carry);
            for (std::size_t k = i + n_; carry != 0; ++k)
                t[k] = BinaryRadix::AddWithCarry(t[k], 0, carry);
        }
        Word* result = t + n_;
        if (result[n_] != 0 || CompareLimbs(result, m, n_) >= 0)
            SubInPlace<BinaryRadix>(result, n_ + 1, m, n_);
        std::copy(result, result + n_, out);
    }

private:
    // t[0 .. 2n) := a²: each product of two different words once, doubled, then the squares.
    void Square(const Word* a, Word* t) const {
        std::fill(t, t + 2 * n_, 0);
        for (std::size_t i = 0; i + 1 < n_; ++i) {
            Word carry = 0;
            for (std::size_t j = i + 1; j < n_; ++j)
                t[i + j] = MulAddWords(a[i], a[j], t[i + j], carry, carry);
            t[i + n_] = carry;
        }
        Word shiftedOut = 0;
        for (std::size_t k = 0; k < 2 * n_; ++k) {
            Word next = t[k] >> 63;
            t[k] = (t[k] << 1) | shiftedOut;
            shiftedOut = next;
        }
        Word carry = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            Word squareHigh = 0;
            const Word squareLow = MulAddWords(a[i], a[i], 0, 0, squareHigh);
            t[2 * i] = BinaryRadix::AddWithCarry(t[2 * i], squareLow, carry);
            t[2 * i + 1] = BinaryRadix::AddWithCarry(t[2 * i + 1], squareHigh, carry);
        }
    }

    Words modulus_;
    std::size_t n_;
    Word negInverse_ = 0;
    Words rSquared_;
    mutable Words scratch_;
};

// base^exponent by left-to-right sliding windows: the odd powers base^1, base^3, ..,
// base^(2^w - 1) are made first, then each run of up to w exponent bits that ends in a one costs
// one multiplication after its squarings, instead of one per one bit. multiply(x, y) gives the
// reduced product; one is the unit in the same form.
template <class Multiply>
Words SlidingWindowPower(const Words& base, const Words& exponent, const Words& one,
                         Multiply multiply) {
    const std::size_t bits = BitLength(exponent);
    const std::size_t window = bits > 671 ? 6 : bits > 239 ? 5 : bits > 79 ? 4 : bits > 23 ? 3 : 1;
    std::vector<Words> oddPowers{base};
    const Words square = multiply(base, base);
    for (std::size_t i = 1; i < (std::size_t(1) << (window - 1)); ++i)
        oddPowers.push_back(multiply(oddPowers.back(), square));
    Words x = one;
    for (std::size_t i = bits; i > 0;) {
        if (!Bit(exponent, i - 1)) {
            x = multiply(x, x);
            --i;
            continue;
        }
        std::size_t low = i >= window ? i - window : 0;
        while (!Bit(exponent, low))
            ++low;
        std::size_t value = 0;
        for (std::size_t k = i; k-- > low;) {
            value = (value << 1) | std::size_t(Bit(exponent, k));
            x = multiply(x, x);
        }
        x = multiply(x, oddPowers[value / 2]);
        i = low;
    }
    return x;
}

} // namespace

Word NegatedInverse(Word m0) {
    assert(m0 % 2 == 1);
    // Newton's iteration: each step doubles the correct low bits, from 3 (m0 · m0 = 1 mod 8).
    Word inverse = m0;
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - m0 * inverse;
    return Word(0) - inverse;
}

Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus) {
    const Words m = ToWords(modulus);
    const Words e = ToWords(exponent);
    const Words b = ToWords(DivMod(base, modulus).remainder);
    const Words one = DivModWords(Words{1}, m).remainder;
    if (m[0] % 2 == 1) {
        const Montgomery montgomery(m);
        Words x = SlidingWindowPower(montgomery.Enter(b), e, montgomery.Enter(one),
                                     [&](const Words& x, const Words& y) {
                                         Words product(montgomery.Size());
                                         montgomery.Multiply(x.data(), y.data(), product.data());
                                         return product;
                                     });
        return ToDecimal(montgomery.Leave(x));
    }
    // An even modulus (never an RSA modulus): plain products reduced by division.
    Words x = SlidingWindowPower(b, e, one, [&](const Words& x, const Words& y) {
        return DivModWords(MulWords(x, y), m).remainder;
    });
    return ToDecimal(x);
}

} // namespace tavlo::detail
