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

class BigAddTable : public testing::TestWithParam<BinaryCase> {};

TEST_P(BigAddTable, GivesTheSumPaddedToTheLongerOperand) {
    EXPECT_EQ(BigAdd(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigAddTable,
    testing::Values(BinaryCase{"999", "1", "1000"}, BinaryCase{"12", "34", "46"},
                    BinaryCase{"0", "0", "0"}, BinaryCase{"007", "5", "012"},
                    BinaryCase{"5", "007", "012"}, BinaryCase{"-5", "-7", "-12"},
                    BinaryCase{"-5", "3", "-2"}, BinaryCase{"5", "-5", "0"},
                    // The sign flip looks at the value, so a padded negative sum keeps its sign.
                    BinaryCase{"-007", "-5", "-012"}, BinaryCase{"-000", "-0", "0"},
                    BinaryCase{"-0", "5", "5"}, BinaryCase{"-3", "0005", "2"},
                    BinaryCase{"0001", "999", "1000"}));

class BigSubTable : public testing::TestWithParam<BinaryCase> {};

TEST_P(BigSubTable, GivesTheCanonicalDifferenceOfNonNegativeOperands) {
    EXPECT_EQ(BigSub(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigSubTable,
    testing::Values(BinaryCase{"1000", "1", "999"}, BinaryCase{"100", "1", "99"},
                    BinaryCase{"5", "7", "-2"}, BinaryCase{"12", "34", "-22"},
                    BinaryCase{"0", "5", "-5"}, BinaryCase{"7", "7", "0"},
                    BinaryCase{"0", "0", "0"}, BinaryCase{"007", "5", "2"},
                    BinaryCase{"5", "007", "-2"}, BinaryCase{"5", "003", "2"},
                    BinaryCase{"0005", "0005", "0"}, BinaryCase{"-5", "3", "-8"},
                    BinaryCase{"-5", "-7", "2"}, BinaryCase{"5", "-3", "8"},
                    // A negative minuend adds the magnitudes, padded, then flips by value.
                    BinaryCase{"-007", "5", "-012"}, BinaryCase{"-0", "00", "0"},
                    BinaryCase{"5", "-007", "012"}));

class BigMulTable : public testing::TestWithParam<BinaryCase> {};

TEST_P(BigMulTable, GivesTheProductWithAtLeastTheSchoolbookWidth) {
    EXPECT_EQ(BigMul(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigMulTable,
    testing::Values(BinaryCase{"12", "34", "408"}, BinaryCase{"99", "99", "9801"},
                    BinaryCase{"123", "0", "000"}, BinaryCase{"0", "45", "00"},
                    BinaryCase{"0", "0", "0"}, BinaryCase{"123", "05", "0615"},
                    BinaryCase{"05", "1", "05"}, BinaryCase{"1", "05", "05"},
                    BinaryCase{"07", "11", "077"}, BinaryCase{"07", "3", "21"},
                    BinaryCase{"-3", "4", "-12"}, BinaryCase{"-3", "-4", "12"},
                    // A mixed sign is prefixed to whatever the magnitudes give, zeros included.
                    BinaryCase{"3", "-00", "-00"}));

class BigMulDigitTable : public testing::TestWithParam<BinaryCase> {};

TEST_P(BigMulDigitTable, GivesTheProductAsWideAsTheMultiplicand) {
    EXPECT_EQ(BigMulDigit(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigMulDigitTable,
                         testing::Values(BinaryCase{"7", "25", "175"}, BinaryCase{"0", "25", "00"},
                                         BinaryCase{"9", "0", "0"}, BinaryCase{"3", "0033", "0099"},
                                         // Only the first character is the multiplier.
                                         BinaryCase{"21", "4", "8"}));

class InvalidOperand : public testing::TestWithParam<const char*> {};

TEST_P(InvalidOperand, IsRejectedWithItsTextByEveryRoutine) {
    const std::string bad = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Cases, InvalidOperand,
                         testing::Values("", "-", "--5", "+5", " 5", "5 ", "1a", "12-3", "0x1F",
                                         "\n"));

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
