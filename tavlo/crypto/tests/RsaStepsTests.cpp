#include "Unit_RSA.h"
#include "uRsaSteps.h"
#include "uWorksheet.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace tavlo {
namespace {

struct PrivateExponentCase {
    const char* phi;
    const char* e;
};

// e = 1 (d = phi + 1), phi = 1 and phi = 0 (e * inverse <= 1), e above phi (primes typed by hand
// shorter than the digit count), leading zeros, and a key of the window's default size.
constexpr PrivateExponentCase PrivateExponentCases[] = {{"697296", "1"},
                                                        {"1", "1"},
                                                        {"1", "2"},
                                                        {"0", "1"},
                                                        {"4", "7"},
                                                        {"20", "3"},
                                                        {"0040", "07"},
                                                        {"697296", "635"},
                                                        {"3120", "17"},
                                                        {"60", "59"},
                                                        {"1000000016000000063", "65537"}};

TEST(ExplainPrivateExponent, GivesTheDOfKeyGeneration) {
    for (const auto& [phi, e] : PrivateExponentCases) {
        const EuclidSteps steps = ExplainPrivateExponent(phi, e);
        EXPECT_EQ(steps.d, RsaMakePrivateKey(phi, e)) << phi << " " << e;
    }
}

TEST(ExplainPrivateExponent, EveryRowKeepsRAsSPhiPlusTE) {
    std::mt19937_64 generator(27);
    for (int round = 0; round < 300; ++round) {
        const std::string phi = std::to_string(2 + generator() % 1000000);
        std::string e = std::to_string(1 + generator() % 5000);
        if (!IsCoprime(e, phi)) {
            continue;
        }
        const EuclidSteps steps = ExplainPrivateExponent(phi, e);
        ASSERT_EQ(steps.d, RsaMakePrivateKey(phi, e)) << phi << " " << e;
        for (const EuclidRow& row : steps.rows) {
            EXPECT_EQ(BigCanonical(BigAdd(BigMul(row.s, phi), BigMul(row.t, e))), row.r);
        }
        EXPECT_EQ(steps.rows.back().r, "0");
    }
}

TEST(ExplainPrivateExponent, RefusesWhatKeyGenerationRefuses) {
    for (const auto& [phi, e] : {std::pair{"20", "4"}, std::pair{"20", "0"}, std::pair{"7", "x"}}) {
        EXPECT_THROW(ExplainPrivateExponent(phi, e), std::exception) << phi << " " << e;
    }
}

TEST(ExplainModPow, EndsAtBigModPowAndSquaresEveryBit) {
    std::mt19937_64 generator(5);
    for (int round = 0; round < 200; ++round) {
        const std::string n = std::to_string(2 + generator() % 1000000);
        const std::string base = std::to_string(generator() % 2000000);
        const std::string exponent = std::to_string(generator() % 100000);
        const SquareMultiplySteps steps = ExplainModPow(base, exponent, n);
        EXPECT_EQ(steps.value, BigModPow(base, exponent, n)) << base << "^" << exponent;
        EXPECT_EQ(steps.rows.size(), steps.bits.size());
        for (const SquareMultiplyRow& row : steps.rows) {
            EXPECT_EQ(row.multiply.empty(), row.bit == '0');
        }
    }
    EXPECT_TRUE(ExplainModPow("5", "0", "7").rows.empty());
    EXPECT_EQ(ExplainModPow("5", "0", "7").value, "1");
}

// The roads show the table up to a key from primes of 309 digits, and leave out a longer one.
TEST(ExplainModPow, IsShownUpToTheDigitsOfAKeyFromPrimesOf309Digits) {
    const std::string n = "1" + std::string(616, '0') + "7";
    const std::string d = std::string(618, '9');
    const std::optional<SquareMultiplySteps> shown = ExplainModPowWhenShown("12", d, n);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->value, BigModPow("12", d, n));
    EXPECT_FALSE(ExplainModPowWhenShown("12", d + std::string(30, '9'), n).has_value());
    EXPECT_FALSE(ExplainModPowWhenShown("12", std::string(1000, '7'), n).has_value());
}

TEST(TavloWorksheet, OneSeedGivesOneSheetAndTwoSeedsTwo) {
    const TavloWorksheet first = DrawTavloWorksheet(11);
    const TavloWorksheet again = DrawTavloWorksheet(11);
    const TavloWorksheet other = DrawTavloWorksheet(12);
    EXPECT_EQ(TavloWorksheetPage(first, {}, true), TavloWorksheetPage(again, {}, true));
    EXPECT_NE(first.n, other.n);
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const TavloWorksheet sheet = DrawTavloWorksheet(seed);
        for (const DigitString& prime : {sheet.p, sheet.q}) {
            EXPECT_EQ(prime.size(), 3u);
            EXPECT_GT(std::stoi(prime), 251);
            EXPECT_TRUE(IsProbablePrime(prime));
        }
        EXPECT_NE(sheet.p, sheet.q);
        EXPECT_EQ(sheet.euclid.d, RsaMakePrivateKey(sheet.phi, sheet.e));
        EXPECT_FALSE(sheet.holds);
        EXPECT_EQ(sheet.power.value, sheet.signing.blocks.front().output);
    }
}

TEST(TavloWorksheet, BlanksHideTheAnswersThatAnswersShow) {
    const TavloWorksheet sheet = DrawTavloWorksheet(3);
    // The Euclid table gives d away, so d is blank with it.
    const std::set<std::string> chosen{"euclid", "d", "tokens"};
    const std::string blank = TavloWorksheetPage(sheet, chosen, false);
    const std::string answers = TavloWorksheetPage(sheet, chosen, true);
    EXPECT_EQ(answers.find("class=\"blank\""), std::string::npos);
    EXPECT_NE(blank.find("class=\"blank\""), std::string::npos);
    EXPECT_NE(answers.find(">" + sheet.euclid.d + "<"), std::string::npos);
    EXPECT_EQ(blank.find(">" + sheet.euclid.d + "<"), std::string::npos);
    EXPECT_EQ(blank.find(">" + sheet.signing.blocks[1].token + "<"), std::string::npos);
    EXPECT_NE(answers.find(">" + sheet.signing.blocks[1].token + "<"), std::string::npos);
}

} // namespace
} // namespace tavlo
