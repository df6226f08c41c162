#include "uMontgomery.h"

#include "uDivision.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#endif

namespace tavlo::detail {

namespace {

// Adds one word product to the three-word accumulator on Wide (uWide.h), on any compiler.
struct PortableStep {
    static void Add(Word x, Word y, Word& c0, Word& c1, Word& c2) {
        const Wide product = Wide(x) * y;
        const Wide sum = ((Wide(c1) << 64) | c0) + product;
        c2 += Word(sum < product);
        c0 = Word(sum);
        c1 = Word(sum >> 64);
    }
    static void AddAccumulator(Word d0, Word d1, Word d2, Word& c0, Word& c1, Word& c2) {
        const Wide low = (Wide(d1) << 64) | d0;
        const Wide sum = ((Wide(c1) << 64) | c0) + low;
        c2 += d2 + Word(sum < low);
        c0 = Word(sum);
        c1 = Word(sum >> 64);
    }
};

template <std::size_t N>
constexpr MontgomeryKernels Portable = {MontgomeryMultiply<PortableStep, N>,
                                        MontgomerySquare<PortableStep, N>};

MontgomeryKernels PortableKernels(std::size_t n, MontgomeryLoops loops) {
    if (loops != MontgomeryLoops::Reference) {
        switch (n) {
        case 8:
            return Portable<8>;
        case 9:
            return Portable<9>;
        case 16:
            return Portable<16>;
        case 17:
            return Portable<17>;
        default:
            break;
        }
    }
    return Portable<0>;
}

MontgomeryKernels ChooseKernels(std::size_t n, MontgomeryLoops loops) {
    if (loops == MontgomeryLoops::Fastest && ProcessorHasMulx())
        if (const MontgomeryKernels* mulx = MulxMontgomeryKernels(n))
            return *mulx;
    return PortableKernels(n, loops);
}

} // namespace

Montgomery::Montgomery(const Words& modulus, MontgomeryLoops loops)
    : modulus_(modulus), negInverse_(NegatedInverse(modulus.at(0))),
      kernels_(ChooseKernels(modulus.size(), loops)), scratch_(modulus.size()) {
    const std::size_t n = Size();
    Words r(n + 1, 0);
    r.back() = 1;
    one_ = DivModWords(r, modulus_).remainder;
    one_.resize(n, 0);
    Words rSquared(2 * n + 1, 0);
    rSquared.back() = 1;
    rSquared_ = DivModWords(rSquared, modulus_).remainder;
    rSquared_.resize(n, 0);
}

Words Montgomery::Enter(Words x) const {
    assert(Compare(x, modulus_) < 0);
    x.resize(Size(), 0);
    Multiply(x.data(), rSquared_.data(), x.data());
    return x;
}

Words Montgomery::Leave(const Word* x) const {
    Words unit(Size(), 0);
    unit[0] = 1;
    Multiply(x, unit.data(), unit.data());
    Trim(unit);
    return unit;
}

bool ProcessorHasMulx() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0)
            return false;
        constexpr unsigned Bmi2 = 1u << 8;
        return (ebx & Bmi2) != 0;
    }();
    return has;
#else
    return false;
#endif
}

} // namespace tavlo::detail
