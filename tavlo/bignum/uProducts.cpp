#include "uProducts.h"

#include "uWordRows.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace tavlo::detail {

// The limb products are summed in 64-bit columns without carrying, so the inner loop is a plain
// multiply-add that the compiler can vectorise. Four rows are added at once, so that each column is
// loaded and stored once per four rows; a is read through a copy with three zero limbs on either
// side, so the rows need no bounds of their own. A column takes 16 products of limbs below 10^9 on
// top of a value below 2·10^10 and stays below 2^64; after every 16 rows each column keeps its
// remainder modulo 10^9 and hands the quotient to the next column, a pass with no chain of carries,
// and one exact carry pass at the end gives the limbs.
constexpr std::size_t kRowsAtOnce = 4;
constexpr std::size_t kRowsPerCarry = 16;
static_assert(kRowsPerCarry % kRowsAtOnce == 0);
static_assert(kRowsPerCarry * std::uint64_t(kBase - 1) * (kBase - 1) +
                  2 * std::uint64_t(10) * kBase <
              UINT64_MAX);

KT_VECTOR_CLONES void MulBasecase(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                                  Limb* out) {
    constexpr std::size_t pad = kRowsAtOnce - 1;
    std::vector<Limb> padded(na + 2 * pad, 0);
    std::copy(a, a + na, padded.begin() + pad);
    std::vector<std::uint64_t> columns(na + nb + pad, 0);
    std::uint64_t* column = columns.data();
    const Limb* p = padded.data();
    for (std::size_t row = 0; row < nb; row += kRowsPerCarry) {
        const std::size_t rowEnd = std::min(nb, row + kRowsPerCarry);
        for (std::size_t j = row; j < rowEnd; j += kRowsAtOnce) {
            // Rows past nb multiply by zero.
            std::array<Limb, kRowsAtOnce> f{};
            std::copy(b + j, b + std::min(nb, j + kRowsAtOnce), f.begin());
            std::uint64_t* target = column + j;
            for (std::size_t k = 0; k < na + pad; ++k) {
                std::uint64_t sum = target[k];
                for (std::size_t r = 0; r < kRowsAtOnce; ++r)
                    sum += std::uint64_t(f[r]) * p[k + pad - r];
                target[k] = sum;
            }
        }
        if (rowEnd == nb)
            break;
        std::uint64_t handed = 0;
        for (std::size_t k = row; k < na + rowEnd; ++k) {
            const std::uint64_t quotient = column[k] / kBase;
            column[k] = column[k] - quotient * kBase + handed;
            handed = quotient;
        }
        column[na + rowEnd] += handed;
    }
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < na + nb; ++k) {
        const std::uint64_t t = column[k] + carry;
        carry = t / kBase;
        out[k] = Limb(t - carry * kBase);
    }
}

namespace {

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

template <class Radix>
constexpr std::size_t kKaratsubaThreshold = std::is_same_v<Radix, DecimalRadix> ? 192 : 48;

// out[0 .. na + nb) := a * b by Karatsuba's method: with a = a1·B^h + a0 and b = b1·B^h + b0, the
// product is z2·B^2h + z1·B^h + z0 where z0 = a0·b0, z2 = a1·b1 and z1 = (a0 + a1)(b0 + b1) - z0 -
// z2: three half-size products instead of four. Each level halves the operands, so the recursion
// is only logarithmically deep (under 64 levels for any operand that fits in memory); a much
// shorter b is multiplied block by block.
template <class Radix>
void MulKaratsuba(const typename Radix::Limb* a, std::size_t na, const typename Radix::Limb* b,
                  std::size_t nb, typename Radix::Limb* out) {
    using L = typename Radix::Limb;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < kKaratsubaThreshold<Radix>) {
        MulBasecase(a, na, b, nb, out);
        return;
    }
    const std::size_t h = (na + 1) / 2;
    if (nb <= h) {
        std::fill(out, out + na + nb, 0);
        std::vector<L> block(2 * nb);
        for (std::size_t offset = 0; offset < na; offset += nb) {
            std::size_t length = std::min(nb, na - offset);
            MulKaratsuba<Radix>(a + offset, length, b, nb, block.data());
            InPlace<Radix, Step::Add>(out + offset, na + nb - offset, block.data(), length + nb);
        }
        return;
    }
    MulKaratsuba<Radix>(a, h, b, h, out);
    MulKaratsuba<Radix>(a + h, na - h, b + h, nb - h, out + 2 * h);
    std::vector<L> sumA(a, a + h);
    sumA.push_back(InPlace<Radix, Step::Add>(sumA.data(), h, a + h, na - h));
    std::vector<L> sumB(b, b + h);
    sumB.push_back(InPlace<Radix, Step::Add>(sumB.data(), h, b + h, nb - h));
    std::vector<L> middle(2 * h + 2);
    MulKaratsuba<Radix>(sumA.data(), h + 1, sumB.data(), h + 1, middle.data());
    InPlace<Radix, Step::Subtract>(middle.data(), middle.size(), out, 2 * h);
    InPlace<Radix, Step::Subtract>(middle.data(), middle.size(), out + 2 * h, na + nb - 2 * h);
    std::size_t used = middle.size();
    while (used > 0 && middle[used - 1] == 0)
        --used;
    InPlace<Radix, Step::Add>(out + h, na + nb - h, middle.data(), std::min(used, na + nb - h));
}

template <class Radix>
std::vector<typename Radix::Limb> Product(const std::vector<typename Radix::Limb>& a,
                                          const std::vector<typename Radix::Limb>& b) {
    if (a.empty() || b.empty())
        return {};
    std::vector<typename Radix::Limb> product(a.size() + b.size());
    MulKaratsuba<Radix>(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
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

Nat Mul(const Nat& a, const Nat& b) {
    return Product<DecimalRadix>(a, b);
}

Words MulWords(const Words& a, const Words& b) {
    return Product<BinaryRadix>(a, b);
}

} // namespace tavlo::detail
