#include "uProducts.h"

#include "uTransformProduct.h"
#include "uWordRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace tavlo::detail {

// The limb products are summed in 64-bit columns without carrying, so the inner loop is a plain
// multiply-add that the compiler can vectorise. Four rows are added at once, so that each column is
// loaded and stored once per four rows; a is read through a copy with three zero limbs on either
// side, so the rows need no bounds of their own. A column takes 16 products of limbs below 10^9 on
// top of a value below 2·10^10 and stays below 2^64; after every 16 rows each column keeps its
// remainder modulo 10^9 and hands the quotient to the next column, a pass with no chain of carries,
// and one exact carry pass at the end gives the limbs.
constexpr std::size_t RowsAtOnce = 4;
constexpr std::size_t RowsPerCarry = 16;
static_assert(RowsPerCarry % RowsAtOnce == 0);
static_assert(RowsPerCarry * std::uint64_t(Base - 1) * (Base - 1) + 2 * std::uint64_t(10) * Base <
              UINT64_MAX);

KT_VECTOR_CLONES void MulBasecase(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                                  Limb* out) {
    constexpr std::size_t pad = RowsAtOnce - 1;
    std::vector<Limb> padded(na + 2 * pad, 0);
    std::copy(a, a + na, padded.begin() + pad);
    std::vector<std::uint64_t> columns(na + nb + pad, 0);
    std::uint64_t* column = columns.data();
    const Limb* p = padded.data();
    for (std::size_t row = 0; row < nb; row += RowsPerCarry) {
        const std::size_t rowEnd = std::min(nb, row + RowsPerCarry);
        for (std::size_t j = row; j < rowEnd; j += RowsAtOnce) {
            // Rows past nb multiply by zero.
            std::array<Limb, RowsAtOnce> f{};
            std::copy(b + j, b + std::min(nb, j + RowsAtOnce), f.begin());
            std::uint64_t* target = column + j;
            for (std::size_t k = 0; k < na + pad; ++k) {
                std::uint64_t sum = target[k];
                for (std::size_t r = 0; r < RowsAtOnce; ++r)
                    sum += std::uint64_t(f[r]) * p[k + pad - r];
                target[k] = sum;
            }
        }
        if (rowEnd == nb)
            break;
        std::uint64_t handed = 0;
        for (std::size_t k = row; k < na + rowEnd; ++k) {
            const std::uint64_t quotient = column[k] / Base;
            column[k] = column[k] - quotient * Base + handed;
            handed = quotient;
        }
        column[na + rowEnd] += handed;
    }
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < na + nb; ++k) {
        const std::uint64_t t = column[k] + carry;
        carry = t / Base;
        out[k] = Limb(t - carry * Base);
    }
}

namespace {

// Column by column: a column's products of limbs below 10^18 < 2^60 sum to less than
// MaxColumnTerms · 2^120 <= 2^127, plus a carry below 2^68, inside 128 bits; the column is then
// split into its limb and the carry to the next.
constexpr std::size_t MaxColumnTerms = 128;
static_assert(WideDecimalBase < Word(1) << 60 && MaxColumnTerms <= 128);

// sum + x[0]·y[0] + x[1]·y[-1] + ... + x[n - 1]·y[1 - n]: one column of a product.
Wide ColumnSum(const Word* x, std::size_t n, const Word* y, Wide sum) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        sum += Wide(x[i]) * y[-std::ptrdiff_t(i)];
        sum += Wide(x[i + 1]) * y[-std::ptrdiff_t(i) - 1];
        sum += Wide(x[i + 2]) * y[-std::ptrdiff_t(i) - 2];
        sum += Wide(x[i + 3]) * y[-std::ptrdiff_t(i) - 3];
    }
    for (; i < n; ++i)
        sum += Wide(x[i]) * y[-std::ptrdiff_t(i)];
    return sum;
}

// A square (a and b the same words) sums each pair a[i]·a[j], i < j, once and doubles it; a
// column of the square still has at most na terms.
void WideDecimalBasecase(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    assert(std::min(na, nb) <= MaxColumnTerms);
    const bool square = a == b && na == nb;
    Wide carry = 0;
    for (std::size_t k = 0; k + 1 < na + nb; ++k) {
        const std::size_t first = k + 1 > nb ? k + 1 - nb : 0;
        const std::size_t last = std::min(k, na - 1) + 1;
        Wide sum = 0;
        if (square) {
            const std::size_t pairs = (k + 1) / 2 > first ? (k + 1) / 2 - first : 0;
            sum = 2 * ColumnSum(a + first, pairs, a + (k - first), 0);
            if (k % 2 == 0)
                sum += Wide(a[k / 2]) * a[k / 2];
        } else {
            sum = ColumnSum(a + first, last - first, b + (k - first), 0);
        }
        out[k] = DivideByWideDecimalBase(sum + carry, carry);
    }
    out[na + nb - 1] = Word(carry);
}

enum class Step { Add, Subtract };

// x[0 .. n) += y[0 .. ny) or -=, through the word loops of uWordRows.h in the binary radix.
template <class Radix, Step step>
typename Radix::Limb InPlace(typename Radix::Limb* x, std::size_t n, const typename Radix::Limb* y,
                             std::size_t ny) {
    constexpr bool add = step == Step::Add;
    if constexpr (std::is_same_v<Radix, BinaryRadix>)
        return add ? AddWordsInPlace(x, n, y, ny) : SubWordsInPlace(x, n, y, ny);
    else
        return add ? AddInPlace<Radix>(x, n, y, ny) : SubInPlace<Radix>(x, n, y, ny);
}

// Operand lengths, in limbs, from which Karatsuba's method beats the schoolbook product. The
// eighteen-digit words pay a division per column, which longer columns share out. A binary square
// takes half the schoolbook products of a product, but its rows are short (a row of the triangle
// per word), so it goes on to longer operands before Karatsuba's additions pay: measured at 200
// and 100 words, as the modular powers of 4,000 and 2,000 digits square, 3% less time than at 48
// for both.
template <class Radix>
constexpr std::size_t KaratsubaThreshold = std::is_same_v<Radix, DecimalRadix>       ? 192
                                           : std::is_same_v<Radix, WideDecimalRadix> ? 96
                                                                                     : 64;
constexpr std::size_t KaratsubaSquareThreshold = 96;

// out[0 .. 2n) := a², schoolbook: each product a[i]·a[j] with i < j once, the sum doubled, then
// the squares a[i]² added; half the products of a general product.
void SquareBasecase(const Word* a, std::size_t n, Word* out) {
    std::fill(out, out + 2 * n, 0);
    // Row i adds a[i]·a[i + 1 .. n) from word 2i + 1 and carries into word n + i, which no earlier
    // row reached.
    for (std::size_t i = 0; i + 1 < n; ++i)
        out[n + i] = AddMulRow(out + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    Word shiftedOut = 0;
    Word carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Word square[2];
        square[0] = MulAddWords(a[i], a[i], 0, 0, square[1]);
        for (std::size_t k = 0; k < 2; ++k) {
            const Word w = out[2 * i + k];
            out[2 * i + k] = BinaryRadix::AddWithCarry(w << 1 | shiftedOut, square[k], carry);
            shiftedOut = w >> 63;
        }
    }
    assert(carry == 0);
}

template <class Radix>
void Basecase(const typename Radix::Limb* a, std::size_t na, const typename Radix::Limb* b,
              std::size_t nb, typename Radix::Limb* out) {
    if constexpr (std::is_same_v<Radix, WideDecimalRadix>) {
        WideDecimalBasecase(a, na, b, nb, out);
    } else if constexpr (std::is_same_v<Radix, BinaryRadix>) {
        if (a == b && na == nb)
            SquareBasecase(a, na, out);
        else
            MulBasecase(a, na, b, nb, out);
    } else {
        MulBasecase(a, na, b, nb, out);
    }
}

// Toom's three-way split pays for long binary products from this many words of the shorter operand
// on: five products of a third of the length cost less than the nine of a quarter that two levels
// of Karatsuba's method take.
constexpr std::size_t ToomThreshold = 800;

// Words of scratch that Toom's split keeps for operands of at most n words, k = ceil(n / 3): the
// six values of the operands at 1, -1 and 2 (k + 1 words each), the three products of them (2k + 2
// each) and one shifted copy of a product.
std::size_t ToomScratch(std::size_t n) {
    const std::size_t k = (n + 2) / 3;
    return 6 * (k + 1) + 4 * (2 * k + 2);
}

// Words of scratch that MulKaratsuba needs for operands of at most n limbs: a Karatsuba level keeps
// its two sums and their product (4h + 4 limbs, h = ceil(n / 2)) while the product of the sums, the
// deepest of its calls, runs on the rest; a level of Toom's split keeps ToomScratch(n) while its
// products of k + 1 words run on the rest. Long binary products may take either at each level.
template <class Radix>
std::size_t KaratsubaScratch(std::size_t n) {
    if (n < KaratsubaThreshold<Radix>)
        return 0;
    const std::size_t h = (n + 1) / 2;
    const std::size_t karatsuba = 4 * h + 4 + KaratsubaScratch<Radix>(h + 1);
    if (!std::is_same_v<Radix, BinaryRadix> || n < ToomThreshold)
        return karatsuba;
    const std::size_t k = (n + 2) / 3;
    return std::max(karatsuba, ToomScratch(n) + KaratsubaScratch<Radix>(k + 1));
}

void MulToom3(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out,
              Word* scratch);

// out[0 .. na + nb) := a * b by Karatsuba's method: with a = a1·B^h + a0 and b = b1·B^h + b0, the
// product is z2·B^2h + z1·B^h + z0 where z0 = a0·b0, z2 = a1·b1 and z1 = (a0 + a1)(b0 + b1) - z0 -
// z2: three half-size products instead of four. Each level halves the operands, so the recursion
// is only logarithmically deep (under 64 levels for any operand that fits in memory); a much
// shorter b is multiplied block by block. A square (a and b the same limbs) stays one down to the
// schoolbook products, which take half the work for it. Long products of eighteen-digit words go
// to the transforms and long binary products to Toom's split or, longer, to the transforms, at
// whichever level they reach them.
// scratch holds KaratsubaScratch(max(na, nb)) limbs.
template <class Radix>
void MulKaratsuba(const typename Radix::Limb* a, std::size_t na, const typename Radix::Limb* b,
                  std::size_t nb, typename Radix::Limb* out, typename Radix::Limb* scratch) {
    using L = typename Radix::Limb;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    const bool binarySquare = std::is_same_v<Radix, BinaryRadix> && a == b && na == nb;
    if (nb < (binarySquare ? KaratsubaSquareThreshold : KaratsubaThreshold<Radix>)) {
        Basecase<Radix>(a, na, b, nb, out);
        return;
    }
    if constexpr (std::is_same_v<Radix, WideDecimalRadix>) {
        if (nb >= TransformThreshold && na + nb - 1 <= MaxTransformLength) {
            MulWideDecimalByTransform(a, na, b, nb, out);
            return;
        }
    }
    if constexpr (std::is_same_v<Radix, BinaryRadix>) {
        if (BinaryTransformPays(na, nb)) {
            MulWordsByTransform(a, na, b, nb, out);
            return;
        }
        if (nb >= ToomThreshold && nb > 2 * ((na + 2) / 3)) {
            MulToom3(a, na, b, nb, out, scratch);
            return;
        }
    }
    const std::size_t h = (na + 1) / 2;
    if (nb <= h) {
        std::fill(out, out + na + nb, 0);
        L* block = scratch;
        for (std::size_t offset = 0; offset < na; offset += nb) {
            std::size_t length = std::min(nb, na - offset);
            MulKaratsuba<Radix>(a + offset, length, b, nb, block, scratch + 2 * nb);
            InPlace<Radix, Step::Add>(out + offset, na + nb - offset, block, length + nb);
        }
        return;
    }
    MulKaratsuba<Radix>(a, h, b, h, out, scratch);
    MulKaratsuba<Radix>(a + h, na - h, b + h, nb - h, out + 2 * h, scratch);
    L* sumA = scratch;
    L* sumB = sumA + h + 1;
    L* middle = sumB + h + 1;
    const std::size_t middleSize = 2 * h + 2;
    std::copy(a, a + h, sumA);
    sumA[h] = InPlace<Radix, Step::Add>(sumA, h, a + h, na - h);
    const bool square = a == b && na == nb;
    if (!square) {
        std::copy(b, b + h, sumB);
        sumB[h] = InPlace<Radix, Step::Add>(sumB, h, b + h, nb - h);
    }
    MulKaratsuba<Radix>(sumA, h + 1, square ? sumA : sumB, h + 1, middle, middle + middleSize);
    InPlace<Radix, Step::Subtract>(middle, middleSize, out, 2 * h);
    InPlace<Radix, Step::Subtract>(middle, middleSize, out + 2 * h, na + nb - 2 * h);
    std::size_t used = middleSize;
    while (used > 0 && middle[used - 1] == 0)
        --used;
    InPlace<Radix, Step::Add>(out + h, na + nb - h, middle, std::min(used, na + nb - h));
}

template <class Radix>
std::vector<typename Radix::Limb> Product(const std::vector<typename Radix::Limb>& a,
                                          const std::vector<typename Radix::Limb>& b) {
    if (a.empty() || b.empty())
        return {};
    std::vector<typename Radix::Limb> product(a.size() + b.size());
    std::vector<typename Radix::Limb> scratch(
        KaratsubaScratch<Radix>(std::max(a.size(), b.size())));
    MulKaratsuba<Radix>(a.data(), a.size(), b.data(), b.size(), product.data(), scratch.data());
    Trim(product);
    return product;
}

// x[0 .. n) := x / 2.
void HalveInPlace(Word* x, std::size_t n) {
    for (std::size_t i = 0; i + 1 < n; ++i)
        x[i] = (x[i] >> 1) | (x[i + 1] << 63);
    x[n - 1] >>= 1;
}

// x[0 .. n) := 2x + y[0 .. ny), for a result that fits n words.
void TwiceAndAdd(Word* x, std::size_t n, const Word* y, std::size_t ny) {
    assert(x[n - 1] >> 63 == 0);
    for (std::size_t i = n; i-- > 1;)
        x[i] = (x[i] << 1) | (x[i - 1] >> 63);
    x[0] <<= 1;
    [[maybe_unused]] const Word carry = AddWordsInPlace(x, n, y, ny);
    assert(carry == 0);
}

// x[0 .. n) -= y[0 .. ny) · 2^bits, 0 < bits < 64, through the copy shifted[0 .. n), for x at least
// the shifted y.
void SubShiftedInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny, unsigned bits,
                       Word* shifted) {
    std::fill(shifted, shifted + n, 0);
    Word carry = 0;
    for (std::size_t i = 0; i < ny; ++i) {
        shifted[i] = (y[i] << bits) | carry;
        carry = y[i] >> (64 - bits);
    }
    if (ny < n)
        shifted[ny] = carry;
    assert(ny < n || carry == 0);
    [[maybe_unused]] const Word borrow = SubWordsInPlace(x, n, shifted, n);
    assert(borrow == 0);
}

// x[0 .. n) := x / 3 for x a multiple of 3, from the lowest word up (Jebelean, "An algorithm for
// exact division", 1993): each word of the quotient is the word less the borrow times the inverse
// of 3 modulo 2^64, and the borrow into the next word is the high word of that quotient word
// times 3, plus one where the word was below the borrow.
void DivideExactlyBy3InPlace(Word* x, std::size_t n) {
    constexpr Word InverseOf3 = 0xAAAAAAAAAAAAAAAB;
    static_assert(InverseOf3 * 3 == 1);
    Word borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Word below = x[i] < borrow ? 1 : 0;
        const Word q = (x[i] - borrow) * InverseOf3;
        x[i] = q;
        borrow = Word((Wide(q) * 3) >> 64) + below;
    }
    assert(borrow == 0);
}

// The length of x[0 .. n) without its zero words at the top.
std::size_t UsedLength(const Word* x, std::size_t n) {
    while (n > 0 && x[n - 1] == 0)
        --n;
    return n;
}

// The values of p = p2·B^2k + p1·B^k + p0 (p0 and p1 of k words, p2 of n - 2k) at 1, -1 and 2 as
// magnitudes of k + 1 words, the sign of the value at -1 returned (true when negative).
bool EvaluateAtOneMinusOneAndTwo(const Word* p, std::size_t n, std::size_t k, Word* atOne,
                                 Word* atMinusOne, Word* atTwo) {
    const Word* p0 = p;
    const Word* p1 = p + k;
    const Word* p2 = p + 2 * k;
    const std::size_t n2 = n - 2 * k;
    std::copy(p0, p0 + k, atOne);
    atOne[k] = AddWordsInPlace(atOne, k, p2, n2);
    const bool negative = atOne[k] == 0 && CompareLimbs(atOne, p1, k) < 0;
    if (negative) {
        std::copy(p1, p1 + k, atMinusOne);
        atMinusOne[k] = 0;
        SubWordsInPlace(atMinusOne, k + 1, atOne, k + 1);
    } else {
        std::copy(atOne, atOne + k + 1, atMinusOne);
        SubWordsInPlace(atMinusOne, k + 1, p1, k);
    }
    AddWordsInPlace(atOne, k + 1, p1, k);
    std::fill(std::copy(p2, p2 + n2, atTwo), atTwo + k + 1, 0);
    TwiceAndAdd(atTwo, k + 1, p1, k);
    TwiceAndAdd(atTwo, k + 1, p0, k);
    return negative;
}

// out[0 .. na + nb) := a * b by Toom's three-way split, for na >= nb > 2k with k = ceil(na / 3):
// with a = a2·B^2k + a1·B^k + a0 as the polynomial a(t) at t = B^k, and b alike, the product's five
// coefficients c0 .. c4 follow from the five products a(t)·b(t) at t = 0, 1, -1, 2 and infinity,
// each a third as long, instead of nine. c0 = a0·b0 and c4 = a2·b2 go straight to their places in
// out; with r1, r(-1) and r2 the other three, r1 - r(-1) = 2(c1 + c3), r1 + r(-1) = 2(c0 + c2 +
// c4) and r2 = c0 + 2c1 + 4c2 + 8c3 + 16c4. Every value stays a magnitude: the product at -1 keeps
// its sign apart, and the steps are ordered so that no difference is negative. A square (a and b
// the same words) evaluates once and squares. scratch holds KaratsubaScratch(na) words.
void MulToom3(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out,
              Word* scratch) {
    const std::size_t k = (na + 2) / 3;
    assert(na >= nb && nb > 2 * k);
    const std::size_t length = 2 * k + 2;
    Word* aAtOne = scratch;
    Word* aAtMinusOne = aAtOne + k + 1;
    Word* aAtTwo = aAtMinusOne + k + 1;
    Word* bAtOne = aAtTwo + k + 1;
    Word* bAtMinusOne = bAtOne + k + 1;
    Word* bAtTwo = bAtMinusOne + k + 1;
    Word* odd = bAtTwo + k + 1;  // r(-1), then c1 + c3, then c1
    Word* even = odd + length;   // r1, then c0 + c2 + c4, then c2
    Word* atTwo = even + length; // r2, then c1 + 4c3, then c3
    Word* shifted = atTwo + length;
    Word* rest = shifted + length;
    assert(std::size_t(rest - scratch) == ToomScratch(na));
    const bool square = a == b && na == nb;
    bool minusOneNegative = EvaluateAtOneMinusOneAndTwo(a, na, k, aAtOne, aAtMinusOne, aAtTwo);
    if (square) {
        bAtOne = aAtOne;
        bAtMinusOne = aAtMinusOne;
        bAtTwo = aAtTwo;
        minusOneNegative = false;
    } else {
        minusOneNegative ^= EvaluateAtOneMinusOneAndTwo(b, nb, k, bAtOne, bAtMinusOne, bAtTwo);
    }
    MulKaratsuba<BinaryRadix>(a, k, b, k, out, rest);
    MulKaratsuba<BinaryRadix>(a + 2 * k, na - 2 * k, b + 2 * k, nb - 2 * k, out + 4 * k, rest);
    MulKaratsuba<BinaryRadix>(aAtOne, k + 1, bAtOne, k + 1, even, rest);
    MulKaratsuba<BinaryRadix>(aAtMinusOne, k + 1, bAtMinusOne, k + 1, odd, rest);
    MulKaratsuba<BinaryRadix>(aAtTwo, k + 1, bAtTwo, k + 1, atTwo, rest);
    const Word* c0 = out;
    const Word* c4 = out + 4 * k;
    const std::size_t c4Length = na + nb - 4 * k;
    // odd := (r1 - r(-1)) / 2 and even := r1 - odd = (r1 + r(-1)) / 2.
    if (minusOneNegative) {
        AddWordsInPlace(odd, length, even, length);
    } else {
        Word borrow = 0;
        for (std::size_t i = 0; i < length; ++i)
            odd[i] = BinaryRadix::SubWithBorrow(even[i], odd[i], borrow);
        assert(borrow == 0);
    }
    HalveInPlace(odd, length);
    SubWordsInPlace(even, length, odd, length);
    SubWordsInPlace(even, length, c0, 2 * k);
    SubWordsInPlace(even, length, c4, c4Length);
    // (r2 - c0 - 4c2 - 16c4) / 2 = c1 + 4c3, and (c1 + 4c3 - (c1 + c3)) / 3 = c3.
    SubWordsInPlace(atTwo, length, c0, 2 * k);
    SubShiftedInPlace(atTwo, length, even, length - 1, 2, shifted);
    SubShiftedInPlace(atTwo, length, c4, c4Length, 4, shifted);
    HalveInPlace(atTwo, length);
    SubWordsInPlace(atTwo, length, odd, length);
    DivideExactlyBy3InPlace(atTwo, length);
    SubWordsInPlace(odd, length, atTwo, length);
    std::fill(out + 2 * k, out + 4 * k, 0);
    for (const auto& [c, offset] :
         {std::pair{odd, k}, std::pair{even, 2 * k}, std::pair{atTwo, 3 * k}})
        AddWordsInPlace(out + offset, na + nb - offset, c, UsedLength(c, length));
}

} // namespace

// Row by row where the rows run in assembly (uWordRows.h). Otherwise two rows of b at a time: the
// pair (b[j], b[j + 1]) forms one two-word multiplier, so each word of out is loaded and stored
// once per pair of rows.
void MulBasecase(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    std::fill(out, out + na + nb, 0);
    if (HasAssemblyRows()) {
        for (std::size_t j = 0; j < nb; ++j)
            out[j + na] = AddMulRow(out + j, a, na, b[j]);
        return;
    }
    std::size_t j = 0;
    for (; j + 1 < nb; j += 2) {
        const Word low = b[j];
        const Word high = b[j + 1];
        Word carryLow = 0;
        Word carryHigh = 0;
        Word* target = out + j;
        for (std::size_t i = 0; i < na; ++i) {
            Word lowHigh = 0;
            target[i] = MulAddWords(a[i], low, target[i], carryLow, lowHigh);
            carryLow = MulAddWords(a[i], high, lowHigh, carryHigh, carryHigh);
        }
        target[na] = carryLow;
        target[na + 1] = carryHigh;
    }
    if (j < nb) {
        Word carry = 0;
        for (std::size_t i = 0; i < na; ++i)
            out[i + j] = MulAddWords(a[i], b[j], out[i + j], carry, carry);
        out[j + na] = carry;
    }
}

namespace {

// Below this many limbs, the vectorised columns of nine-digit limbs are faster.
constexpr std::size_t WideDecimalThreshold = 64;

} // namespace

Nat Mul(const Nat& a, const Nat& b) {
    if (std::min(a.size(), b.size()) < WideDecimalThreshold)
        return Product<DecimalRadix>(a, b);
    return FromWideDecimal(MulWideDecimal(ToWideDecimal(a), ToWideDecimal(b)));
}

Words MulWideDecimal(const Words& a, const Words& b) {
    return Product<WideDecimalRadix>(a, b);
}

void MulWordsInto(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out,
                  Words& scratch) {
    const std::size_t needed = KaratsubaScratch<BinaryRadix>(std::max(na, nb));
    if (scratch.size() < needed)
        scratch.resize(needed);
    MulKaratsuba<BinaryRadix>(a, na, b, nb, out, scratch.data());
}

Words MulWords(const Words& a, const Words& b) {
    return Product<BinaryRadix>(a, b);
}

} // namespace tavlo::detail
