#include "Unit_new_int.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavlo {
namespace {

struct DivModCase {
    const char* a;
    const char* b;
    const char* quotient;
    const char* remainder;
};

void PrintTo(const DivModCase& c, std::ostream* os) {
    *os << c.a << " / " << c.b;
}

class BigDivModTable : public testing::TestWithParam<DivModCase> {};

TEST_P(BigDivModTable, GivesCanonicalQuotientAndUnsignedRemainder) {
    const DivModCase& c = GetParam();
    DivModResult result = BigDivMod(c.a, c.b);
    EXPECT_EQ(result.quotient, c.quotient);
    EXPECT_EQ(result.remainder, c.remainder);
    EXPECT_EQ(BigDiv(c.a, c.b), c.quotient);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigDivModTable,
    testing::Values(DivModCase{"7", "2", "3", "1"}, DivModCase{"100", "7", "14", "2"},
                    DivModCase{"1000", "10", "100", "0"}, DivModCase{"99", "100", "0", "99"},
                    DivModCase{"5", "7", "0", "5"}, DivModCase{"0", "7", "0", "0"},
                    DivModCase{"007", "3", "2", "1"}, DivModCase{"-7", "2", "-3", "1"},
                    DivModCase{"7", "-2", "-3", "1"}, DivModCase{"-7", "-2", "3", "1"},
                    DivModCase{"-1", "2", "0", "1"}, DivModCase{"1", "2", "0", "1"},
                    DivModCase{"00", "2", "0", "0"}, DivModCase{"0099", "0010", "9", "9"},
                    // Multi-limb divisors, where the quotient guess needs its correction.
                    DivModCase{"1000000000000000000000000000", "999999999999999999", "1000000000",
                               "1000000000"},
                    DivModCase{"123456789012345678901234567890", "1234567890123",
                               "100000000000036999", "1123867907013"},
                    DivModCase{"999999999999999999999999999999999999", "999999999000000001",
                               "1000000000999999999", "999999998000000000"}));

struct ModCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const ModCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

class BigModTable : public testing::TestWithParam<ModCase> {};

TEST_P(BigModTable, GivesTheCanonicalRemainder) {
    EXPECT_EQ(BigMod(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigModTable,
                         testing::Values(ModCase{"7", "2", "1"}, ModCase{"007", "3", "1"},
                                         ModCase{"00", "7", "0"}, ModCase{"0", "5", "0"},
                                         // Signed operands give the remainder of the magnitudes.
                                         ModCase{"-7", "2", "1"}, ModCase{"7", "-5", "2"}));

TEST(Division, ByZeroInAnyWritingIsAnError) {
    for (const char* zero : {"0", "00", "-0"}) {
        EXPECT_THROW(BigDivMod("7", zero), DivisionByZero);
        EXPECT_THROW(BigDiv("7", zero), DivisionByZero);
        EXPECT_THROW(BigMod("0", zero), DivisionByZero);
        EXPECT_THROW(BigModPow("2", "5", zero), DivisionByZero);
        EXPECT_THROW(BigModPow("2", "0", zero), DivisionByZero);
    }
    try {
        BigMod("1", "0");
    } catch (const DivisionByZero& error) {
        EXPECT_STREQ(error.what(), "Division by zero");
    }
}

struct UnaryCase {
    const char* input;
    const char* expected;
};

void PrintTo(const UnaryCase& c, std::ostream* os) {
    *os << "'" << c.input << "'";
}

class BigToBinaryTable : public testing::TestWithParam<UnaryCase> {};

TEST_P(BigToBinaryTable, GivesTheBinaryDigits) {
    EXPECT_EQ(BigToBinary(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigToBinaryTable,
                         testing::Values(UnaryCase{"0", ""}, UnaryCase{"00", "0"},
                                         UnaryCase{"1", "1"}, UnaryCase{"5", "101"},
                                         UnaryCase{"05", "101"}, UnaryCase{"16", "10000"},
                                         UnaryCase{"1000000000", "111011100110101100101000000000"},
                                         UnaryCase{"-5", "101"}));

struct ModPowCase {
    const char* base;
    const char* exp;
    const char* m;
    const char* expected;
};

void PrintTo(const ModPowCase& c, std::ostream* os) {
    *os << c.base << " ^ " << c.exp << " mod " << c.m;
}

class BigModPowTable : public testing::TestWithParam<ModPowCase> {};

TEST_P(BigModPowTable, GivesThePowerReducedByTheModulus) {
    const ModPowCase& c = GetParam();
    EXPECT_EQ(BigModPow(c.base, c.exp, c.m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigModPowTable,
    testing::Values(ModPowCase{"4", "13", "497", "445"}, ModPowCase{"3", "1", "7", "3"},
                    ModPowCase{"10", "2", "7", "2"}, ModPowCase{"05", "3", "7", "6"},
                    ModPowCase{"2", "0", "7", "1"}, ModPowCase{"0", "0", "7", "1"},
                    ModPowCase{"2", "0", "1", "1"}, ModPowCase{"2", "5", "1", "0"},
                    // Zero written otherwise than "0" is an exponent with one bit: 1 mod m.
                    ModPowCase{"2", "00", "1", "0"}, ModPowCase{"2", "00", "7", "1"},
                    // Even moduli, moduli with the factor 5, and a base above the modulus.
                    ModPowCase{"3", "100", "1000", "1"}, ModPowCase{"7", "222", "10", "9"},
                    ModPowCase{"123456789", "65537", "1000000007", "560583526"},
                    ModPowCase{"98765432109876543210", "12345678901234567890",
                               "340282366920938463463374607431768211457",
                               "179038657501848783794756636019765486405"}));

struct GcdCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const GcdCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

class BigGcdTable : public testing::TestWithParam<GcdCase> {};

TEST_P(BigGcdTable, GivesTheGreatestCommonDivisor) {
    EXPECT_EQ(BigGcd(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigGcdTable,
    testing::Values(GcdCase{"12", "18", "6"}, GcdCase{"18", "12", "6"}, GcdCase{"7", "0", "7"},
                    GcdCase{"0", "7", "7"}, GcdCase{"17", "5", "1"}, GcdCase{"07", "0", "07"},
                    // The operand that ends the recursion is returned as it was written.
                    GcdCase{"12", "06", "06"}, GcdCase{"0", "007", "007"}, GcdCase{"7", "00", "7"},
                    GcdCase{"832040", "514229", "1"},
                    GcdCase{"600000000000000000000000000006", "900000000000000000000000000009",
                            "300000000000000000000000000003"}));

struct CoprimeCase {
    const char* a;
    const char* b;
    bool expected;
};

void PrintTo(const CoprimeCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

class IsCoprimeTable : public testing::TestWithParam<CoprimeCase> {};

TEST_P(IsCoprimeTable, IsTrueExactlyWhenTheDivisorIsOne) {
    EXPECT_EQ(IsCoprime(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsCoprimeTable,
                         testing::Values(CoprimeCase{"17", "5", true},
                                         CoprimeCase{"12", "18", false},
                                         CoprimeCase{"1", "6", true}, CoprimeCase{"0", "1", true},
                                         CoprimeCase{"1", "0", true}, CoprimeCase{"01", "0", false},
                                         CoprimeCase{"0", "0", false}));

} // namespace
} // namespace tavlo
