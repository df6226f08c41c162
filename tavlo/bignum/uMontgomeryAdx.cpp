// The Montgomery loops on the x86-64 instructions for carries and products: mulx multiplies
// without touching the flags, and the additions with carry of adcx run through the carry flag
// alone. This unit is compiled with those instructions enabled (CMakeLists.txt) and holds nothing
// else, so that none of its code runs on a processor without them; the caller checks first.

#include "uMontgomeryKernel.h"

#if defined(__BMI2__) && defined(__ADX__)
#include <immintrin.h>
#endif

namespace tavlo::detail {

#if defined(__BMI2__) && defined(__ADX__)

namespace {

using Word = std::uint64_t;
using Carry = unsigned long long;

struct AdxStep {
    static void Add(Word x, Word y, Word& c0, Word& c1, Word& c2) {
        Carry high = 0;
        const Carry low = _mulx_u64(x, y, &high);
        Carry sum0 = 0, sum1 = 0, sum2 = 0;
        unsigned char carry = _addcarryx_u64(0, c0, low, &sum0);
        carry = _addcarryx_u64(carry, c1, high, &sum1);
        _addcarryx_u64(carry, c2, 0, &sum2);
        c0 = sum0;
        c1 = sum1;
        c2 = sum2;
    }
    static void Double(Word& d0, Word& d1, Word& d2) {
        d2 = (d2 << 1) | (d1 >> 63);
        d1 = (d1 << 1) | (d0 >> 63);
        d0 <<= 1;
    }
    static void AddAccumulator(Word d0, Word d1, Word d2, Word& c0, Word& c1, Word& c2) {
        Carry sum0 = 0, sum1 = 0, sum2 = 0;
        unsigned char carry = _addcarryx_u64(0, c0, d0, &sum0);
        carry = _addcarryx_u64(carry, c1, d1, &sum1);
        _addcarryx_u64(carry, c2, d2, &sum2);
        c0 = sum0;
        c1 = sum1;
        c2 = sum2;
    }
};

template <std::size_t N>
constexpr MontgomeryKernels kAdx = {MontgomeryMultiply<AdxStep, N>, MontgomerySquare<AdxStep, N>};

} // namespace

const MontgomeryKernels* AdxMontgomeryKernels(std::size_t n) {
    switch (n) {
    case 8:
        return &kAdx<8>;
    case 9:
        return &kAdx<9>;
    case 16:
        return &kAdx<16>;
    case 17:
        return &kAdx<17>;
    default:
        return &kAdx<0>;
    }
}

#else

const MontgomeryKernels* AdxMontgomeryKernels(std::size_t) {
    return nullptr;
}

#endif

} // namespace tavlo::detail
