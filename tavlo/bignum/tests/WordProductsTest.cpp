#include "uProducts.h"
#include "uWordRows.h"

#include <gtest/gtest.h>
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

// Lengths on both sides of the schoolbook threshold, of a Karatsuba level (odd halves) and of the
// four-word turns of the add loops; all-ones words carry through every column.
TEST(MulWords, SquaresAgreeWithTheSchoolbookProduct) {
    std::mt19937_64 random(13);
    for (const std::size_t n : {1, 2, 3, 5, 47, 48, 49, 95, 96, 97, 191, 193, 777}) {
        for (const bool ones : {false, true}) {
            Words a(n, ~Word(0));
            if (!ones)
                for (Word& w : a)
                    w = random();
            a.back() |= 1;
            SCOPED_TRACE(std::to_string(n) + (ones ? " words of ones" : " random words"));
            EXPECT_EQ(MulWords(a, a), Schoolbook(a, a));
        }
    }
}

// The same for words of eighteen decimal digits, against the product of two separate copies: on
// both sides of the schoolbook threshold and of the three-way split; all nines carry through every
// column.
TEST(MulWideDecimal, SquaresAgreeWithTheProductOfTwoCopies) {
    constexpr Word kNines = WideDecimalRadix::kWordBase - 1;
    std::mt19937_64 random(18);
    for (const std::size_t n : {1, 2, 63, 64, 65, 129, 599, 600, 1201}) {
        for (const bool nines : {false, true}) {
            Words a(n, kNines);
            if (!nines)
                for (Word& w : a)
                    w = random() % WideDecimalRadix::kWordBase;
            a.back() |= 1;
            const Words copy = a;
            SCOPED_TRACE(std::to_string(n) + (nines ? " words of nines" : " random words"));
            EXPECT_EQ(MulWideDecimal(a, a), MulWideDecimal(a, copy));
        }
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
