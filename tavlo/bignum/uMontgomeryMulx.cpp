// The Montgomery loops on the x86-64 product instruction mulx (BMI2), which multiplies without
// touching the flags, so that the additions with carry of the accumulator run between the products
// undisturbed. This unit is compiled with the instruction enabled (CMakeLists.txt) and holds
// nothing else, so that none of its code runs on a processor without it; the caller checks first.
//
// The sums go through the compiler's overflow builtin, which becomes add and adc with the carry
// kept in the flags. The carry intrinsics (_addcarry_u64, _addcarryx_u64) write their sums through
// pointers, which kept the accumulator in memory, and the compilers at hand do not interleave two
// carry chains (adcx, adox) from them either.

#include "uMontgomeryKernel.h"

#include <array>
#include <utility>

#if defined(__BMI2__)
#include <immintrin.h>
#endif

namespace tavlo::detail {

#if defined(__BMI2__)

namespace {

using Word = std::uint64_t;
// GCC and Clang on x86-64, the only compilers that build this unit with mulx, have the type.
__extension__ typedef unsigned __int128 Pair;

Pair Join(Word high, Word low) {
    return Pair(high) << 64 | low;
}

struct MulxStep {
    static void Add(Word x, Word y, Word& c0, Word& c1, Word& c2) {
        unsigned long long high = 0;
        const unsigned long long low = _mulx_u64(x, y, &high);
        Pair sum = Join(c1, c0);
        c2 += __builtin_add_overflow(sum, Join(high, low), &sum);
        c0 = Word(sum);
        c1 = Word(sum >> 64);
    }
    static void AddAccumulator(Word d0, Word d1, Word d2, Word& c0, Word& c1, Word& c2) {
        Pair sum = Join(c1, c0);
        c2 += d2 + Word(__builtin_add_overflow(sum, Join(d1, d0), &sum));
        c0 = Word(sum);
        c1 = Word(sum >> 64);
    }
};

template <std::size_t N>
constexpr MontgomeryKernels Mulx = {MontgomeryMultiply<MulxStep, N>, MontgomerySquare<MulxStep, N>};

// Every length up to 24 words (moduli of about 460 digits), each loop unrolled whole by the
// compiler: at 13 words (250 digits) these took 0.55 of the time of the loop over any length, at
// 21 words 0.88. At 32 words the unrolled loops outgrow the processor's instruction cache and
// gain nothing.
constexpr std::size_t MaxUnrolledWords = 24;

template <std::size_t... Index>
constexpr std::array<MontgomeryKernels, sizeof...(Index)>
UnrolledKernels(std::index_sequence<Index...>) {
    return {Mulx<Index + 1>...};
}

constexpr auto Unrolled = UnrolledKernels(std::make_index_sequence<MaxUnrolledWords>{});

} // namespace

const MontgomeryKernels* MulxMontgomeryKernels(std::size_t n) {
    // Over longer lengths, known only when running, the portable loop measured faster.
    return n >= 1 && n <= MaxUnrolledWords ? &Unrolled[n - 1] : nullptr;
}

#else

const MontgomeryKernels* MulxMontgomeryKernels(std::size_t) {
    return nullptr;
}

#endif

} // namespace tavlo::detail
