#include "uProducts.h"
#include "uTransformProduct.h"
#include "uWordRows.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <vector>

namespace tavlo::detail {
namespace {

Words Schoolbook(const Words& a, const Words& b) {
    Words product(a.size() + b.size());
    MulBasecase(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
}

// Lengths on both sides of the schoolbook thresholds (64 words for products, 96 for squares), of
// a Karatsuba level (odd halves) and of the four-word turns of the add loops; all-ones words carry
// through every column.
TEST(MulWords, SquaresAndProductsAgreeWithTheSchoolbookProduct) {
    std::mt19937_64 random(13);
    for (const std::size_t n :
         {1, 2, 3, 5, 47, 48, 49, 63, 64, 65, 95, 96, 97, 127, 129, 191, 193, 777}) {
        for (const bool ones : {false, true}) {
            Words a(n, ~Word(0));
            Words b(n, ~Word(0));
            if (!ones) {
                for (Word& w : a)
                    w = random();
                for (Word& w : b)
                    w = random();
            }
            a.back() |= 1;
            SCOPED_TRACE(std::to_string(n) + (ones ? " words of ones" : " random words"));
            EXPECT_EQ(MulWords(a, a), Schoolbook(a, a));
            EXPECT_EQ(MulWords(a, b), Schoolbook(a, b));
        }
    }
}

// product of operands of each pair of lengths, random words from seed and words of ones (which
// carry through every column), and of the first operand squared, against the schoolbook product.
template <class Product>
void ExpectSchoolbookProducts(std::uint64_t seed,
                              std::initializer_list<std::pair<std::size_t, std::size_t>> lengths,
                              Product product) {
    std::mt19937_64 random(seed);
    for (const auto& [na, nb] : lengths) {
        for (const bool ones : {false, true}) {
            Words a(na, ~Word(0));
            Words b(nb, ~Word(0));
            if (!ones) {
                for (Word& w : a)
                    w = random();
                for (Word& w : b)
                    w = random();
            }
            SCOPED_TRACE(std::to_string(na) + " by " + std::to_string(nb) +
                         (ones ? " words of ones" : " random words"));
            EXPECT_EQ(product(a, b), Schoolbook(a, b));
            EXPECT_EQ(product(a, a), Schoolbook(a, a));
        }
    }
}

// Toom's three-way split from 800 words of the shorter operand (with a second split inside from
// 2,400 words), balanced and lopsided up to where Karatsuba's method takes over again (a shorter
// operand of at most two thirds of the longer), against the schoolbook product; all-ones words
// carry through every column, and each operand is also squared.
TEST(MulWords, ToomsSplitAgreesWithTheSchoolbookProduct) {
    ExpectSchoolbookProducts(
        3,
        {{799, 799}, {800, 800}, {801, 801}, {1000, 669}, {1000, 668}, {1201, 1200}, {2403, 2403}},
        [](const Words& a, const Words& b) { return MulWords(a, b); });
}

// Binary products switch to the transforms from 8,000 words of product that take at most 1.25
// times their length (4,100 by 4,100 words, which wrap; 4,000 by 4,000 and 6,001 by 6,000 stay with
// Toom's split) and from 20,000 words that take at most 1.5 times; lopsided as the conversions take
// them.
TEST(MulWords, TheTransformsAgreeWithTheSchoolbookProductWhereTheyTakeOver) {
    std::mt19937_64 random(64);
    const std::pair<std::size_t, std::size_t> lengths[] = {
        {4000, 4000}, {4100, 4100}, {6001, 6000}, {10000, 10001}, {14000, 9800}};
    for (const auto& [na, nb] : lengths) {
        Words a(na);
        Words b(nb);
        for (Word& w : a)
            w = random();
        for (Word& w : b)
            w = random();
        SCOPED_TRACE(std::to_string(na) + " by " + std::to_string(nb));
        EXPECT_EQ(MulWords(a, b), Schoolbook(a, b));
    }
    EXPECT_FALSE(BinaryTransformPays(4000, 4000));
    EXPECT_TRUE(BinaryTransformPays(4100, 4100));
    EXPECT_FALSE(BinaryTransformPays(6001, 6000));
    EXPECT_TRUE(BinaryTransformPays(10000, 10001));
}

// The same for words of eighteen decimal digits, against the product of two separate copies: on
// both sides of the schoolbook threshold and of the transforms; all nines carry through every
// column.
TEST(MulWideDecimal, SquaresAgreeWithTheProductOfTwoCopies) {
    constexpr Word Nines = WideDecimalBase - 1;
    std::mt19937_64 random(18);
    for (const std::size_t n : {1, 2, 95, 96, 97, 193, 899, 900, 1201}) {
        for (const bool nines : {false, true}) {
            Words a(n, Nines);
            if (!nines)
                for (Word& w : a)
                    w = random() % WideDecimalBase;
            a.back() |= 1;
            const Words copy = a;
            SCOPED_TRACE(std::to_string(n) + (nines ? " words of nines" : " random words"));
            EXPECT_EQ(MulWideDecimal(a, a), MulWideDecimal(a, copy));
        }
    }
}

constexpr Word Nines = WideDecimalBase - 1;

// The plain column product in words of eighteen digits: each column summed in three words, then
// carried.
Words WideDecimalColumns(const Words& a, const Words& b) {
    Words product(a.size() + b.size(), 0);
    Wide carry = 0;
    for (std::size_t k = 0; k + 1 < a.size() + b.size(); ++k) {
        Wide low = carry;
        Word high = 0;
        for (std::size_t i = k + 1 > b.size() ? k + 1 - b.size() : 0; i <= k && i < a.size(); ++i) {
            const Wide term = Wide(a[i]) * b[k - i];
            low += term;
            high += low < term ? 1 : 0;
        }
        // The column high·2^128 + low is divided by 10^18 in two steps, its top words first.
        Wide quotient = 0;
        Word rest = DivideByWideDecimalBase((Wide(high) << 64) | Word(low >> 64), quotient);
        Wide lowQuotient = 0;
        product[k] = DivideByWideDecimalBase((Wide(rest) << 64) | Word(low), lowQuotient);
        carry = (quotient << 64) | lowQuotient;
    }
    product.back() = Word(carry);
    Trim(product);
    return product;
}

Words RandomWideDecimal(std::mt19937_64& random, std::size_t n, bool nines) {
    Words x(n, Nines);
    if (!nines)
        for (Word& w : x)
            w = random() % WideDecimalBase;
    x.back() |= 1;
    return x;
}

Words ByTransform(const Words& a, const Words& b) {
    Words product(a.size() + b.size());
    MulWideDecimalByTransform(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
}

// Products whose coefficients just fill a transform length or just spill into the next (1, 2, 4,
// 8, 128 and 4096 coefficients and one more), balanced and lopsided, random and all nines (every
// coefficient at its largest), and squares, which take one transform fewer.
TEST(TransformProduct, AgreesWithTheColumnProduct) {
    std::mt19937_64 random(62);
    const std::pair<std::size_t, std::size_t> lengths[] = {
        {1, 1},   {2, 1},    {2, 2},    {3, 2},    {5, 4},       {5, 5},       {64, 65},
        {65, 65}, {1000, 3}, {3, 1000}, {2048, 1}, {2049, 2048}, {2049, 2049}, {1500, 977}};
    for (const auto& [na, nb] : lengths) {
        for (const bool nines : {false, true}) {
            const Words a = RandomWideDecimal(random, na, nines);
            const Words b = RandomWideDecimal(random, nb, nines);
            SCOPED_TRACE(std::to_string(na) + " by " + std::to_string(nb) +
                         (nines ? " words of nines" : " random words"));
            EXPECT_EQ(ByTransform(a, b), WideDecimalColumns(a, b));
            EXPECT_EQ(ByTransform(a, a), WideDecimalColumns(a, a));
        }
    }
}

Words BinaryByTransform(const Words& a, const Words& b) {
    Words product(a.size() + b.size());
    MulWordsByTransform(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
}

// Binary words: all ones give every coefficient its largest value, and words at or above each
// prime (most of them) are reduced as they are loaded.
TEST(TransformProduct, MultipliesBinaryWordsAsTheSchoolbookDoes) {
    ExpectSchoolbookProducts(
        65, {{1, 1}, {2, 1}, {3, 2}, {5, 5}, {65, 64}, {1000, 3}, {2049, 2048}, {1500, 977}},
        BinaryByTransform);
    const Words factor(300, ~Word(0));
    const TransformedFactor transformed(factor.data(), factor.size(), 400, WordBase::Binary);
    const Words other(400, Word(1) << 63);
    Words product(700);
    transformed.Multiply(other.data(), other.size(), product.data());
    Trim(product);
    EXPECT_EQ(product, Schoolbook(other, factor));
    Words square(600);
    transformed.Square(square.data());
    Trim(square);
    EXPECT_EQ(square, Schoolbook(factor, factor));
}

// One transformed factor serves products with operands of every length up to its bound, and its
// square, each as the column product gives it.
TEST(TransformProduct, OneFactorServesSeveralProductsAndItsSquare) {
    std::mt19937_64 random(63);
    for (const bool nines : {false, true}) {
        const Words factor = RandomWideDecimal(random, 700, nines);
        const TransformedFactor transformed(factor.data(), factor.size(), factor.size());
        for (const std::size_t n : {1, 2, 350, 699, 700}) {
            const Words a = RandomWideDecimal(random, n, nines);
            Words product(n + factor.size());
            transformed.Multiply(a.data(), a.size(), product.data());
            Trim(product);
            EXPECT_EQ(product, WideDecimalColumns(a, factor)) << n << " words";
        }
        Words square(2 * factor.size());
        transformed.Square(square.data());
        Trim(square);
        EXPECT_EQ(square, WideDecimalColumns(factor, factor));
    }
}

// Products whose coefficients spill past a power of two N (from 8 words on) by one, by an eighth
// of N, by a quarter of N (the most that wraps) and by one more, which goes to length 2N: in both
// bases, with words at their largest and random, as products and as squares, and with one factor
// kept for operands of every length up to its bound, below and past the point where they wrap.
TEST(TransformProduct, ProductsPastAPowerOfTwoWrapAndComeOutExact) {
    std::mt19937_64 random(66);
    const auto randomWords = [&](WordBase base, std::size_t n, bool largest) {
        Words x = base == WordBase::Binary ? Words(n, ~Word(0)) : Words(n, Nines);
        if (!largest)
            for (Word& w : x)
                w = base == WordBase::Binary ? random() : random() % WideDecimalBase;
        x.back() |= 1;
        return x;
    };
    const auto reference = [](WordBase base, const Words& a, const Words& b) {
        return base == WordBase::Binary ? Schoolbook(a, b) : WideDecimalColumns(a, b);
    };
    for (const WordBase base : {WordBase::WideDecimal, WordBase::Binary})
        for (const std::size_t n : {8, 64, 1024})
            for (const std::size_t spill : {std::size_t(1), n / 8, n / 4, n / 4 + 1})
                for (const bool largest : {false, true}) {
                    const std::size_t coefficients = n + spill;
                    const std::size_t na = (coefficients + 2) / 2;
                    const std::size_t nb = coefficients + 1 - na;
                    SCOPED_TRACE(std::to_string(na) + " by " + std::to_string(nb) +
                                 (base == WordBase::Binary ? " binary" : " decimal") +
                                 (largest ? " words at their largest" : " random words"));
                    const Words a = randomWords(base, na, largest);
                    const Words b = randomWords(base, nb, largest);
                    const TransformedFactor factor(b.data(), b.size(), na, base);
                    for (const std::size_t length :
                         {std::size_t(1), n - nb, n - nb + 1, na - 1, na}) {
                        const Words x(a.begin(), a.begin() + std::ptrdiff_t(length));
                        Words product(length + nb);
                        factor.Multiply(x.data(), x.size(), product.data());
                        Trim(product);
                        EXPECT_EQ(product, reference(base, x, b)) << length << " words";
                    }
                    Words square(2 * nb);
                    factor.Square(square.data());
                    Trim(square);
                    EXPECT_EQ(square, reference(base, b, b));
                    Words squareOfA(2 * na);
                    TransformedFactor(a.data(), na, na, base).Square(squareOfA.data());
                    Trim(squareOfA);
                    EXPECT_EQ(squareOfA, reference(base, a, a));
                }
}

// A row of every length from 0 to 40 words (single words, whole turns of eight and both), against
// the plain sum of word products: random words, and all ones, whose carries are the largest.
TEST(AddMulRow, AddsEveryLengthAsThePlainSumDoes) {
    std::mt19937_64 random(67);
    for (int round = 0; round < 20; ++round)
        for (std::size_t n = 0; n <= 40; ++n) {
            const bool ones = round % 2 == 0;
            const auto words = [&](std::size_t count) {
                Words x(count, ~Word(0));
                if (!ones)
                    for (Word& w : x)
                        w = random();
                return x;
            };
            const Words up = words(n);
            Words rp = words(n);
            const Word v = words(1)[0];
            Words expected = rp;
            Word carry = 0;
            for (std::size_t i = 0; i < n; ++i)
                expected[i] = MulAddWords(up[i], v, expected[i], carry, carry);
            SCOPED_TRACE(std::to_string(n) + (ones ? " words of ones" : " random words"));
            EXPECT_EQ(AddMulRow(rp.data(), up.data(), n, v), carry);
            EXPECT_EQ(rp, expected);
        }
}

// A carry or borrow that runs through every word and on into the words above y, whichever part of
// the length the four-word turns take.
TEST(WordsInPlace, CarryAndBorrowRunThroughEveryWord) {
    for (std::size_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE(std::to_string(n) + " words");
        const Words ones(n, ~Word(0));
        Words one(n, 0);
        one[0] = 1;
        Words x = ones;
        x.push_back(5);
        EXPECT_EQ(AddWordsInPlace(x.data(), n + 1, one.data(), n), 0u);
        Words sum(n + 1, 0);
        sum[n] = 6;
        EXPECT_EQ(x, sum);
        EXPECT_EQ(SubWordsInPlace(x.data(), n + 1, one.data(), n), 0u);
        EXPECT_EQ(Words(x.begin(), x.begin() + n), ones);
        EXPECT_EQ(x[n], 5u);

        x = ones;
        EXPECT_EQ(AddWordsInPlace(x.data(), n, ones.data(), n), 1u);
        Words doubled = ones;
        doubled[0] = ~Word(1);
        EXPECT_EQ(x, doubled);
        Words zeros(n, 0);
        EXPECT_EQ(SubWordsInPlace(zeros.data(), n, one.data(), n), 1u);
        EXPECT_EQ(zeros, ones);
    }
}

} // namespace
} // namespace tavlo::detail
