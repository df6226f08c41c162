#include "Unit_new_int.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavlo {
namespace {

struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const BinaryCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

TEST(BigAdd, GivesTheSumPaddedToTheLongerOperand) {
    const BinaryCase cases[] = {
        {"999", "1", "1000"},
        {"12", "34", "46"},
        {"0", "0", "0"},
        {"007", "5", "012"},
        {"5", "007", "012"},
        {"-5", "-7", "-12"},
        {"-5", "3", "-2"},
        {"5", "-5", "0"},
        // The sign flip looks at the value, so a padded negative sum keeps its sign.
        {"-007", "-5", "-012"},
        {"-000", "-0", "0"},
        {"-0", "5", "5"},
        {"-3", "0005", "2"},
        {"0001", "999", "1000"}};
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigAdd(c.a, c.b), c.expected);
    }
}

TEST(BigSub, GivesTheCanonicalDifferenceOfNonNegativeOperands) {
    const BinaryCase cases[] = {
        {"1000", "1", "999"},
        {"100", "1", "99"},
        {"5", "7", "-2"},
        {"12", "34", "-22"},
        {"0", "5", "-5"},
        {"7", "7", "0"},
        {"0", "0", "0"},
        {"007", "5", "2"},
        {"5", "007", "-2"},
        {"5", "003", "2"},
        {"0005", "0005", "0"},
        {"-5", "3", "-8"},
        {"-5", "-7", "2"},
        {"5", "-3", "8"},
        // A negative minuend adds the magnitudes, padded, then flips by value.
        {"-007", "5", "-012"},
        {"-0", "00", "0"},
        {"5", "-007", "012"}};
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigSub(c.a, c.b), c.expected);
    }
}

TEST(BigMul, GivesTheProductWithAtLeastTheSchoolbookWidth) {
    const BinaryCase cases[] = {
        {"12", "34", "408"},
        {"99", "99", "9801"},
        {"123", "0", "000"},
        {"0", "45", "00"},
        {"0", "0", "0"},
        {"123", "05", "0615"},
        {"05", "1", "05"},
        {"1", "05", "05"},
        {"07", "11", "077"},
        {"07", "3", "21"},
        {"-3", "4", "-12"},
        {"-3", "-4", "12"},
        // A mixed sign is prefixed to whatever the magnitudes give, zeros included.
        {"3", "-00", "-00"}};
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigMul(c.a, c.b), c.expected);
    }
}

TEST(BigMulDigit, GivesTheProductAsWideAsTheMultiplicand) {
    const BinaryCase cases[] = {{"7", "25", "175"},
                                {"0", "25", "00"},
                                {"9", "0", "0"},
                                {"3", "0033", "0099"},
                                // Only the first character is the multiplier.
                                {"21", "4", "8"}};
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigMulDigit(c.a, c.b), c.expected);
    }
}

TEST(InvalidOperand, IsRejectedWithItsTextByEveryRoutine) {
    const char* const cases[] = {"", "-", "--5", "+5", " 5", "5 ", "1a", "12-3", "0x1F", "\n"};
    for (const char* c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const std::string bad = c;
        const std::string message = "'" + bad + "' is not a valid integer value";
        const auto expectRejected = [&](auto call) {
            try {
                call();
                ADD_FAILURE() << "accepted '" << bad << "'";
            } catch (const InvalidInteger& error) {
                EXPECT_EQ(error.what(), message);
            }
        };
        expectRejected([&] { BigAdd(bad, "1"); });
        expectRejected([&] { BigAdd("1", bad); });
        expectRejected([&] { BigSub(bad, "1"); });
        expectRejected([&] { BigMul("1", bad); });
        expectRejected([&] { BigDivMod(bad, "1"); });
        expectRejected([&] { BigMod("7", bad); });
        expectRejected([&] { BigModPow("2", bad, "7"); });
        expectRejected([&] { BigModPow("2", "3", bad); });
        expectRejected([&] { BigGcd(bad, "3"); });
        expectRejected([&] { BigToBinary(bad); });
        expectRejected([&] { DecToHex(bad); });
        expectRejected([&] { PassesTrialDivision(bad); });
        expectRejected([&] { CheckDigitString(bad); });
    }
}

TEST(CheckDigitString, AcceptsDigitsWithOneLeadingMinus) {
    EXPECT_NO_THROW(CheckDigitString("0"));
    EXPECT_NO_THROW(CheckDigitString("-0"));
    EXPECT_NO_THROW(CheckDigitString("000123"));
    EXPECT_NO_THROW(CheckDigitString("-987654321098765432109876543210"));
}

TEST(BigMulDigit, RejectsAMultiplierThatIsNoDigitAndASignedMultiplicand) {
    EXPECT_THROW(BigMulDigit("", "5"), InvalidInteger);
    EXPECT_THROW(BigMulDigit("x", "5"), InvalidInteger);
    EXPECT_THROW(BigMulDigit("5", "-5"), InvalidInteger);
}

} // namespace
} // namespace tavlo
