// The Montgomery loops and the split of even moduli, on word vectors, against plain products and
// long division.

#include "uDivision.h"
#include "uModPow.h"
#include "uMontgomery.h"
#include "uProducts.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace tavlo::detail {
namespace {

Words RandomWords(std::mt19937_64& random, std::size_t n) {
    Words x(n);
    for (Word& word : x)
        word = random();
    return x;
}

Words Mod(const Words& a, const Words& m) {
    return DivModWords(a, m).remainder;
}

Words Padded(Words x, std::size_t n) {
    x.resize(n, 0);
    return x;
}

// base^exponent mod m by the binary method on plain products and long division.
Words PlainModPow(const Words& base, const Words& exponent, const Words& m) {
    Words x = Mod(Words{1}, m);
    for (std::size_t i = BitLength(exponent); i-- > 0;) {
        x = Mod(MulWords(x, x), m);
        if (Bit(exponent, i))
            x = Mod(MulWords(x, base), m);
    }
    return x;
}

// Odd moduli of every length with loops of their own (up to 24 words) and beyond, with a top word
// of all ones (the largest values below R), a top word of 1 and a random one.
std::vector<Words> OddModuli(std::mt19937_64& random) {
    std::vector<Words> moduli;
    std::vector<std::size_t> lengths = {33, 51, 52, 53};
    for (std::size_t n = 1; n <= 25; ++n)
        lengths.push_back(n);
    for (std::size_t n : lengths)
        for (Word top : {~Word(0), Word(1), Word(random() | 1)}) {
            Words m = RandomWords(random, n);
            m[0] |= 1;
            m.back() = n == 1 ? top | 1 : top;
            moduli.push_back(m);
        }
    moduli.push_back({1});
    moduli.push_back(Words(8, ~Word(0)));
    return moduli;
}

TEST(Montgomery, EveryLoopGivesTheReducedProduct) {
    std::mt19937_64 random(13);
    for (const Words& m : OddModuli(random)) {
        SCOPED_TRACE("words: " + std::to_string(m.size()) + ", top: " + std::to_string(m.back()));
        const std::size_t n = m.size();
        const Montgomery reference(m, MontgomeryLoops::Reference);
        const Montgomery portable(m, MontgomeryLoops::Portable);
        const Montgomery fastest(m, MontgomeryLoops::Fastest);
        for (int round = 0; round < 4; ++round) {
            // Round 0 takes the largest values below m, where the final subtraction turns.
            Words a = round == 0 ? Sub<BinaryRadix>(m, Words{1}) : Mod(RandomWords(random, n), m);
            Words b = round == 0 ? a : Mod(RandomWords(random, n), m);
            // The reference, out of the form, against the plain product.
            Words enteredA = reference.Enter(a), enteredB = reference.Enter(b);
            Words product(n), square(n);
            reference.Multiply(enteredA.data(), enteredB.data(), product.data());
            reference.Square(enteredA.data(), square.data());
            EXPECT_EQ(reference.Leave(product.data()), Mod(MulWords(a, b), m));
            EXPECT_EQ(reference.Leave(square.data()), Mod(MulWords(a, a), m));
            // The other loops against the reference, writing over an operand.
            for (const Montgomery* loops : {&portable, &fastest}) {
                Words x = enteredA;
                loops->Multiply(x.data(), enteredB.data(), x.data());
                EXPECT_EQ(x, product);
                x = enteredA;
                loops->Square(x.data(), x.data());
                EXPECT_EQ(x, square);
            }
        }
    }
}

TEST(ModPowWords, MatchesTheBinaryMethodOnOddAndEvenModuli) {
    std::mt19937_64 random(29);
    // The loops for each length are tested above; the powers need a few lengths of each kind, and
    // the long moduli whose products are reduced row by row.
    std::vector<Words> moduli;
    for (const Words& m : OddModuli(random))
        if (m.size() <= 3 || m.size() == 9 || m.size() == 17 || m.size() == 25 || m.size() == 33 ||
            m.size() == 52)
            moduli.push_back(m);
    // Moduli whose squares reach Karatsuba's method (from 96 words) one and two levels deep, odd
    // and times 2^65.
    for (const std::size_t n : {95, 96, 97, 193}) {
        Words odd = RandomWords(random, n);
        odd[0] |= 1;
        odd.back() |= Word(1) << 63;
        moduli.push_back(odd);
        moduli.push_back(ShiftLeftBits(odd, 65));
    }
    // Even moduli: odd parts of one to nine words times 2^k around the word boundaries, and pure
    // powers of two.
    for (std::size_t k : {1, 2, 63, 64, 65, 127, 128, 200}) {
        for (std::size_t n : {1, 2, 9}) {
            Words odd = RandomWords(random, n);
            odd[0] |= 1;
            moduli.push_back(ShiftLeftBits(odd, k));
        }
        moduli.push_back(ShiftLeftBits({1}, k));
    }
    for (const Words& m : moduli) {
        SCOPED_TRACE("words: " + std::to_string(m.size()) + ", low word: " + std::to_string(m[0]));
        const std::size_t n = m.size();
        std::vector<Words> bases = {
            {}, {1}, {2}, Mod(RandomWords(random, n), m), RandomWords(random, n + 2)};
        bases.push_back(Padded(Mod(RandomWords(random, n), m), n));
        bases.back()[0] &= ~Word(1);
        Trim(bases.back());
        const std::vector<Words> exponents = {
            {}, {1}, {2}, {64}, {201}, RandomWords(random, 1), RandomWords(random, 3)};
        for (const Words& base : bases)
            for (const Words& exponent : exponents)
                ASSERT_EQ(ModPowWords(base, exponent, m), PlainModPow(Mod(base, m), exponent, m))
                    << "base words " << base.size() << ", exponent words " << exponent.size();
        // An exponent long enough for the widest window, on the shorter moduli.
        if (n <= 9) {
            const Words exponent = RandomWords(random, 80);
            ASSERT_EQ(ModPowWords(bases[3], exponent, m), PlainModPow(bases[3], exponent, m));
        }
    }
}

} // namespace
} // namespace tavlo::detail
