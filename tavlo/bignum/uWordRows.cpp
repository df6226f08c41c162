#include "uWordRows.h"

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && !defined(KT_PORTABLE_WIDE)
#include <cpuid.h>
#define KT_ASSEMBLY_ROWS 1
#endif

namespace tavlo::detail {

namespace {

Word AddMulRowPlain(Word* rp, const Word* up, std::size_t n, Word v, Word carry) {
    for (std::size_t i = 0; i < n; ++i)
        rp[i] = MulAddWords(up[i], v, rp[i], carry, carry);
    return carry;
}

#ifdef KT_ASSEMBLY_ROWS

bool CpuHasBmi2AndAdx() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0)
        return false;
    return (ebx >> 8 & 1) != 0 && (ebx >> 19 & 1) != 0;
}

// Word i: its product's low word takes rp[i] through the CF chain (adcx) and the previous
// product's high word through the OF chain (adox). rp[i] + lo + hi' + two carries never exceeds
// the two words that hold it, so the chains never lose a bit, and at the end the last high word
// takes what is left in both flags. The count % 8 words below a whole turn go one a turn, then
// the rest eight a turn; the loops count with lea and leave with jrcxz, which touch no flag, and
// mov keeps them too. count >= 1.
Word AddMulRowAssembly(Word* rp, const Word* up, std::size_t count, Word v, Word carry) {
    std::size_t single = count % 8;
    const std::size_t whole = count - single;
    __asm__ volatile("xor %%r9d, %%r9d\n\t" // clears CF and OF
                     "jrcxz 3f\n\t"
                     "1:\n\t"
                     "mulx (%[up]), %%r9, %%r10\n\t"
                     "adcx (%[rp]), %%r9\n\t"
                     "adox %[carry], %%r9\n\t"
                     "mov %%r9, (%[rp])\n\t"
                     "mov %%r10, %[carry]\n\t"
                     "lea 8(%[up]), %[up]\n\t"
                     "lea 8(%[rp]), %[rp]\n\t"
                     "lea -1(%[count]), %[count]\n\t"
                     "jrcxz 3f\n\t"
                     "jmp 1b\n\t"
                     "3:\n\t"
                     "mov %[whole], %[count]\n\t"
                     "jrcxz 6f\n\t" // jrcxz reaches 127 bytes, not past the loop
                     "jmp 4f\n\t"
                     "6:\n\t"
                     "jmp 5f\n\t"
                     "4:\n\t"
                     "mulx (%[up]), %%r9, %%r10\n\t"
                     "adcx (%[rp]), %%r9\n\t"
                     "adox %[carry], %%r9\n\t"
                     "mov %%r9, (%[rp])\n\t"
                     "mulx 8(%[up]), %%r9, %[carry]\n\t"
                     "adcx 8(%[rp]), %%r9\n\t"
                     "adox %%r10, %%r9\n\t"
                     "mov %%r9, 8(%[rp])\n\t"
                     "mulx 16(%[up]), %%r9, %%r10\n\t"
                     "adcx 16(%[rp]), %%r9\n\t"
                     "adox %[carry], %%r9\n\t"
                     "mov %%r9, 16(%[rp])\n\t"
                     "mulx 24(%[up]), %%r9, %[carry]\n\t"
                     "adcx 24(%[rp]), %%r9\n\t"
                     "adox %%r10, %%r9\n\t"
                     "mov %%r9, 24(%[rp])\n\t"
                     "mulx 32(%[up]), %%r9, %%r10\n\t"
                     "adcx 32(%[rp]), %%r9\n\t"
                     "adox %[carry], %%r9\n\t"
                     "mov %%r9, 32(%[rp])\n\t"
                     "mulx 40(%[up]), %%r9, %[carry]\n\t"
                     "adcx 40(%[rp]), %%r9\n\t"
                     "adox %%r10, %%r9\n\t"
                     "mov %%r9, 40(%[rp])\n\t"
                     "mulx 48(%[up]), %%r9, %%r10\n\t"
                     "adcx 48(%[rp]), %%r9\n\t"
                     "adox %[carry], %%r9\n\t"
                     "mov %%r9, 48(%[rp])\n\t"
                     "mulx 56(%[up]), %%r9, %[carry]\n\t"
                     "adcx 56(%[rp]), %%r9\n\t"
                     "adox %%r10, %%r9\n\t"
                     "mov %%r9, 56(%[rp])\n\t"
                     "lea 64(%[up]), %[up]\n\t"
                     "lea 64(%[rp]), %[rp]\n\t"
                     "lea -8(%[count]), %[count]\n\t"
                     "jrcxz 5f\n\t"
                     "jmp 4b\n\t"
                     "5:\n\t"
                     "mov $0, %%r9d\n\t"
                     "adcx %%r9, %[carry]\n\t"
                     "adox %%r9, %[carry]\n\t"
                     : [carry] "+&r"(carry), [up] "+&r"(up), [rp] "+&r"(rp), [count] "+&c"(single)
                     : "d"(v), [whole] "r"(whole)
                     : "r9", "r10", "cc", "memory");
    return carry;
}

// x[0 .. n) += y[0 .. n) (or -=, with sbb for adc), n > 0; returns the carry (or borrow). The
// words below a multiple of four go through the carry step in C++; the rest run four a turn, with
// both operands in registers so that each word of x is loaded and stored once. neg sets the carry
// flag from the carry so far; lea and dec leave it as it is.
#define KT_CARRY_LOOP(instruction, step)                                                           \
    const std::size_t head = n % 4;                                                                \
    Word carry = 0;                                                                                \
    for (std::size_t i = 0; i < head; ++i)                                                         \
        x[i] = step(x[i], y[i], carry);                                                            \
    std::size_t turns = n / 4;                                                                     \
    if (turns == 0)                                                                                \
        return carry;                                                                              \
    x += head;                                                                                     \
    y += head;                                                                                     \
    __asm__ volatile("neg %[carry]\n\t"                                                            \
                     "1:\n\t"                                                                      \
                     "mov (%[x]), %%r8\n\t"                                                        \
                     "mov 8(%[x]), %%r9\n\t"                                                       \
                     "mov 16(%[x]), %%r10\n\t"                                                     \
                     "mov 24(%[x]), %%r11\n\t" instruction " (%[y]), %%r8\n\t" instruction         \
                     " 8(%[y]), %%r9\n\t" instruction " 16(%[y]), %%r10\n\t" instruction           \
                     " 24(%[y]), %%r11\n\t"                                                        \
                     "mov %%r8, (%[x])\n\t"                                                        \
                     "mov %%r9, 8(%[x])\n\t"                                                       \
                     "mov %%r10, 16(%[x])\n\t"                                                     \
                     "mov %%r11, 24(%[x])\n\t"                                                     \
                     "lea 32(%[x]), %[x]\n\t"                                                      \
                     "lea 32(%[y]), %[y]\n\t"                                                      \
                     "dec %[turns]\n\t"                                                            \
                     "jnz 1b\n\t"                                                                  \
                     "mov $0, %[carry]\n\t"                                                        \
                     "adc $0, %[carry]\n\t"                                                        \
                     : [carry] "+&r"(carry), [x] "+&r"(x), [y] "+&r"(y), [turns] "+&r"(turns)      \
                     :                                                                             \
                     : "r8", "r9", "r10", "r11", "cc", "memory");                                  \
    return carry

Word AddWords(Word* x, const Word* y, std::size_t n) {
    KT_CARRY_LOOP("adc", BinaryRadix::AddWithCarry);
}

Word SubWords(Word* x, const Word* y, std::size_t n) {
    KT_CARRY_LOOP("sbb", BinaryRadix::SubWithBorrow);
}

#undef KT_CARRY_LOOP

#else

Word AddWords(Word* x, const Word* y, std::size_t n) {
    return AddInPlace<BinaryRadix>(x, n, y, n);
}

Word SubWords(Word* x, const Word* y, std::size_t n) {
    return SubInPlace<BinaryRadix>(x, n, y, n);
}

#endif

// The words of y, then the words above them while the carry lasts.
template <Word (*Step)(Word, Word, Word&), Word (*Words)(Word*, const Word*, std::size_t)>
Word CarryWordsInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny) {
    assert(ny <= n);
    Word carry = ny > 0 ? Words(x, y, ny) : 0;
    for (std::size_t i = ny; i < n && carry != 0; ++i)
        x[i] = Step(x[i], 0, carry);
    return carry;
}

} // namespace

bool HasAssemblyRows() {
#ifdef KT_ASSEMBLY_ROWS
    static const bool has = CpuHasBmi2AndAdx();
    return has;
#else
    return false;
#endif
}

Word AddMulRow(Word* rp, const Word* up, std::size_t n, Word v) {
#ifdef KT_ASSEMBLY_ROWS
    if (n > 0 && HasAssemblyRows())
        return AddMulRowAssembly(rp, up, n, v, 0);
#endif
    return AddMulRowPlain(rp, up, n, v, 0);
}

// The rows go straight to the assembly, without the checks of AddMulRow: at 104 and 208 words
// (moduli of 2,000 and 4,000 digits) the powers took 3-5% less time, with the carries kept in the
// cleared words.
Word ReduceRows(Word* t, const Word* m, std::size_t n, Word negInverse) {
#ifdef KT_ASSEMBLY_ROWS
    if (n > 0 && HasAssemblyRows()) {
        for (std::size_t i = 0; i < n; ++i)
            t[i] = AddMulRowAssembly(t + i, m, n, t[i] * negInverse, 0);
        return AddWordsInPlace(t + n, n, t, n);
    }
#endif
    for (std::size_t i = 0; i < n; ++i)
        t[i] = AddMulRow(t + i, m, n, t[i] * negInverse);
    return AddWordsInPlace(t + n, n, t, n);
}

Word AddWordsInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny) {
    return CarryWordsInPlace<BinaryRadix::AddWithCarry, AddWords>(x, n, y, ny);
}

Word SubWordsInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny) {
    return CarryWordsInPlace<BinaryRadix::SubWithBorrow, SubWords>(x, n, y, ny);
}

} // namespace tavlo::detail
