#pragma once

// The inner loops of Montgomery's product for an odd modulus m of n words: out := a·b·R^-1 mod m
// with R = 2^(64n), for a and b below m. They run in the "finely integrated product scanning" order
// (Koç, Acar and Kaliski, "Analyzing and comparing Montgomery multiplication algorithms", 1996):
// column by column of the double-length product, each column's products of a and b and of the
// reduction's quotient words q and m summed in a three-word accumulator that stays in registers,
// so that no intermediate row is stored. In the low n columns each column ends with the quotient
// word that clears it; the high n columns are the result. A square sums each product of two
// different words once and doubles it.
//
// The loops are templates over the number of words (0 for a count known only when running, a
// fixed count that the compiler unrolls for the common key lengths) and over Step, which adds one
// word product to the accumulator: a portable one on Wide and one on the x86-64 product
// instruction mulx (uMontgomeryMulx.cpp), compiled in a unit of its own for the processors that
// have it. The loops and their helpers are internal to each unit that includes them, so that no
// copy built for that instruction can stand in for the portable one.
//
// a, b and out may overlap: the words of a and b below column k - n + 1 are no longer read when
// the result word of column k is written.

#include <cstddef>
#include <cstdint>

namespace tavlo::detail {

// The two loops for one modulus length: out := a·b·R^-1 mod m and out := a·a·R^-1 mod m, with
// q[0 .. n) as scratch for the quotient words and negInverse = -m^-1 mod 2^64.
struct MontgomeryKernels {
    void (*multiply)(const std::uint64_t* a, const std::uint64_t* b, const std::uint64_t* m,
                     std::uint64_t negInverse, std::uint64_t* q, std::uint64_t* out, std::size_t n);
    void (*square)(const std::uint64_t* a, const std::uint64_t* m, std::uint64_t negInverse,
                   std::uint64_t* q, std::uint64_t* out, std::size_t n);
};

// The loops on the product instruction mulx for modulus length n, or nullptr where the library was
// built without it or has none of its own for that length; the caller checks that the processor
// has it (ProcessorHasMulx).
const MontgomeryKernels* MulxMontgomeryKernels(std::size_t n);

namespace {

// Carries the accumulator c2:c1:c0 one word down after a column, returning the word that leaves.
inline std::uint64_t ShiftAccumulator(std::uint64_t& c0, std::uint64_t& c1, std::uint64_t& c2) {
    const std::uint64_t low = c0;
    c0 = c1;
    c1 = c2;
    c2 = 0;
    return low;
}

// Doubles the accumulator c2:c1:c0.
inline void DoubleAccumulator(std::uint64_t& c0, std::uint64_t& c1, std::uint64_t& c2) {
    c2 = (c2 << 1) | (c1 >> 63);
    c1 = (c1 << 1) | (c0 >> 63);
    c0 <<= 1;
}

// out := out - m if the result (with its carry word top) is at least m: the one subtraction that
// brings a result below 2m under m.
inline void SubtractModulusIfAbove(std::uint64_t* out, std::uint64_t top, const std::uint64_t* m,
                                   std::size_t n) {
    if (top == 0) {
        std::size_t i = n;
        while (i > 0 && out[i - 1] == m[i - 1])
            --i;
        if (i > 0 && out[i - 1] < m[i - 1])
            return;
    }
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t x = out[i], y = m[i];
        out[i] = x - y - borrow;
        borrow = (x < y) | ((x == y) & borrow);
    }
}

// c2:c1:c0 += x[0]·y[0] + x[1]·y[-1] + .. + x[count - 1]·y[1 - count]: the products of one
// column. A count known only when running is taken four products at a time (fixed counts are
// unrolled whole by the compiler).
template <class Step, std::size_t N>
inline void AddColumn(const std::uint64_t* x, const std::uint64_t* y, std::size_t count,
                      std::uint64_t& c0, std::uint64_t& c1, std::uint64_t& c2) {
    // Copies, which the compiler keeps in registers across the loop.
    std::uint64_t s0 = c0, s1 = c1, s2 = c2;
    std::size_t i = 0;
    if constexpr (N == 0) {
        for (; i + 4 <= count; i += 4) {
            Step::Add(x[i], *(y - i), s0, s1, s2);
            Step::Add(x[i + 1], *(y - i - 1), s0, s1, s2);
            Step::Add(x[i + 2], *(y - i - 2), s0, s1, s2);
            Step::Add(x[i + 3], *(y - i - 3), s0, s1, s2);
        }
    }
    for (; i < count; ++i)
        Step::Add(x[i], *(y - i), s0, s1, s2);
    c0 = s0;
    c1 = s1;
    c2 = s2;
}

template <class Step, std::size_t N>
inline void MontgomeryMultiply(const std::uint64_t* a, const std::uint64_t* b,
                               const std::uint64_t* m, std::uint64_t negInverse, std::uint64_t* q,
                               std::uint64_t* out, std::size_t size) {
    const std::size_t n = N != 0 ? N : size;
    std::uint64_t c0 = 0, c1 = 0, c2 = 0;
#pragma GCC unroll 64
    for (std::size_t k = 0; k < n; ++k) {
        AddColumn<Step, N>(a, b + k, k, c0, c1, c2);
        AddColumn<Step, N>(q, m + k, k, c0, c1, c2);
        Step::Add(a[k], b[0], c0, c1, c2);
        q[k] = c0 * negInverse;
        Step::Add(q[k], m[0], c0, c1, c2);
        ShiftAccumulator(c0, c1, c2);
    }
#pragma GCC unroll 64
    for (std::size_t k = n; k < 2 * n - 1; ++k) {
        AddColumn<Step, N>(a + k - n + 1, b + n - 1, 2 * n - 1 - k, c0, c1, c2);
        AddColumn<Step, N>(q + k - n + 1, m + n - 1, 2 * n - 1 - k, c0, c1, c2);
        out[k - n] = ShiftAccumulator(c0, c1, c2);
    }
    out[n - 1] = c0;
    SubtractModulusIfAbove(out, c1, m, n);
}

// The square: the products a[i]·a[j] with i < j of a column are summed apart, doubled, and joined
// with the column's square a[k/2]² and its reduction products.
template <class Step, std::size_t N>
inline void MontgomerySquare(const std::uint64_t* a, const std::uint64_t* m,
                             std::uint64_t negInverse, std::uint64_t* q, std::uint64_t* out,
                             std::size_t size) {
    const std::size_t n = N != 0 ? N : size;
    std::uint64_t c0 = 0, c1 = 0, c2 = 0;
#pragma GCC unroll 64
    for (std::size_t k = 0; k < 2 * n - 1; ++k) {
        const std::size_t first = k < n ? 0 : k - n + 1;
        std::uint64_t d0 = 0, d1 = 0, d2 = 0;
        AddColumn<Step, N>(a + first, a + k - first, (k + 1) / 2 - first, d0, d1, d2);
        DoubleAccumulator(d0, d1, d2);
        if (k % 2 == 0)
            Step::Add(a[k / 2], a[k / 2], d0, d1, d2);
        Step::AddAccumulator(d0, d1, d2, c0, c1, c2);
        const std::size_t last = k < n ? k : n;
        AddColumn<Step, N>(q + first, m + k - first, last - first, c0, c1, c2);
        if (k < n) {
            q[k] = c0 * negInverse;
            Step::Add(q[k], m[0], c0, c1, c2);
            ShiftAccumulator(c0, c1, c2);
        } else {
            out[k - n] = ShiftAccumulator(c0, c1, c2);
        }
    }
    out[n - 1] = c0;
    SubtractModulusIfAbove(out, c1, m, n);
}

} // namespace
} // namespace tavlo::detail
