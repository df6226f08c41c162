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

TEST(BigDivMod, GivesCanonicalQuotientAndUnsignedRemainder) {
    const DivModCase cases[] = {
        {"7", "2", "3", "1"},
        {"100", "7", "14", "2"},
        {"1000", "10", "100", "0"},
        {"99", "100", "0", "99"},
        {"5", "7", "0", "5"},
        {"0", "7", "0", "0"},
        {"007", "3", "2", "1"},
        {"-7", "2", "-3", "1"},
        {"7", "-2", "-3", "1"},
        {"-7", "-2", "3", "1"},
        {"-1", "2", "0", "1"},
        {"1", "2", "0", "1"},
        {"00", "2", "0", "0"},
        {"0099", "0010", "9", "9"},
        // Multi-limb divisors, where the quotient guess needs its correction.
        {"1000000000000000000000000000", "999999999999999999", "1000000000", "1000000000"},
        {"123456789012345678901234567890", "1234567890123", "100000000000036999", "1123867907013"},
        {"999999999999999999999999999999999999", "999999999000000001", "1000000000999999999",
         "999999998000000000"}};
    for (const DivModCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        DivModResult result = BigDivMod(c.a, c.b);
        EXPECT_EQ(result.quotient, c.quotient);
        EXPECT_EQ(result.remainder, c.remainder);
        EXPECT_EQ(BigDiv(c.a, c.b), c.quotient);
    }
}

struct ModCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const ModCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

// A dividend of limbs 999999999 by a divisor just above a power of the base: an estimate one low
// leaves the next quotient limb near twice the base, which the long division must hold without
// overflow. Checked as q * b + r = a with 0 <= r < b.
TEST(BigDivMod, HoldsQuotientLimbsNearTwiceTheBase) {
    const DigitString nines(300, '9');
    const DigitString a = BigMul(nines, nines);
    for (const DigitString& b :
         {DigitString("1000000000000000199999996000000079999998400000031999999360000012799999744000"
                      "0051199998976000020479999590400008191999836160003276799934464001310719973785"
                      "6005242879895142402097151958056960838860783222784335544313289113734217725315"
                      "6454936870901262581974748360505032789899344202013115959737680805246383894"),
          BigAdd("1" + std::string(300, '0'), "1"), BigAdd("1" + std::string(150, '0'), "7")}) {
        const DivModResult result = BigDivMod(a, b);
        EXPECT_EQ(BigAdd(BigMul(result.quotient, b), result.remainder), a);
        EXPECT_LT(BigCompare(result.remainder, b), 0);
        EXPECT_NE(result.remainder.front(), '-');
    }
}

TEST(BigMod, GivesTheCanonicalRemainder) {
    const ModCase cases[] = {{"7", "2", "1"},
                             {"007", "3", "1"},
                             {"00", "7", "0"},
                             {"0", "5", "0"},
                             // Signed operands give the remainder of the magnitudes.
                             {"-7", "2", "1"},
                             {"7", "-5", "2"}};
    for (const ModCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigMod(c.a, c.b), c.expected);
    }
}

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

TEST(BigToBinary, GivesTheBinaryDigits) {
    const UnaryCase cases[] = {{"0", ""},
                               {"00", "0"},
                               {"1", "1"},
                               {"5", "101"},
                               {"05", "101"},
                               {"16", "10000"},
                               {"1000000000", "111011100110101100101000000000"},
                               {"-5", "101"}};
    for (const UnaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigToBinary(c.input), c.expected);
    }
}

struct ModPowCase {
    const char* base;
    const char* exp;
    const char* m;
    const char* expected;
};

void PrintTo(const ModPowCase& c, std::ostream* os) {
    *os << c.base << " ^ " << c.exp << " mod " << c.m;
}

TEST(BigModPow, GivesThePowerReducedByTheModulus) {
    const ModPowCase cases[] = {
        {"4", "13", "497", "445"},
        {"3", "1", "7", "3"},
        {"10", "2", "7", "2"},
        {"05", "3", "7", "6"},
        {"2", "0", "7", "1"},
        {"0", "0", "7", "1"},
        {"2", "0", "1", "1"},
        {"2", "5", "1", "0"},
        // Zero written otherwise than "0" is an exponent with one bit: 1 mod m.
        {"2", "00", "1", "0"},
        {"2", "00", "7", "1"},
        // Even moduli, moduli with the factor 5, and a base above the modulus.
        {"3", "100", "1000", "1"},
        {"7", "222", "10", "9"},
        {"123456789", "65537", "1000000007", "560583526"},
        {"98765432109876543210", "12345678901234567890", "340282366920938463463374607431768211457",
         "179038657501848783794756636019765486405"}};
    for (const ModPowCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigModPow(c.base, c.exp, c.m), c.expected);
    }
}

struct GcdCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const GcdCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

TEST(BigGcd, GivesTheGreatestCommonDivisor) {
    const GcdCase cases[] = {{"12", "18", "6"},
                             {"18", "12", "6"},
                             {"7", "0", "7"},
                             {"0", "7", "7"},
                             {"17", "5", "1"},
                             {"07", "0", "07"},
                             // The operand that ends the recursion is returned as it was written.
                             {"12", "06", "06"},
                             {"0", "007", "007"},
                             {"7", "00", "7"},
                             {"832040", "514229", "1"},
                             {"600000000000000000000000000006", "900000000000000000000000000009",
                              "300000000000000000000000000003"}};
    for (const GcdCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(BigGcd(c.a, c.b), c.expected);
    }
}

struct CoprimeCase {
    const char* a;
    const char* b;
    bool expected;
};

void PrintTo(const CoprimeCase& c, std::ostream* os) {
    *os << c.a << " , " << c.b;
}

TEST(IsCoprime, IsTrueExactlyWhenTheDivisorIsOne) {
    const CoprimeCase cases[] = {{"17", "5", true}, {"12", "18", false}, {"1", "6", true},
                                 {"0", "1", true},  {"1", "0", true},    {"01", "0", false},
                                 {"0", "0", false}};
    for (const CoprimeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(IsCoprime(c.a, c.b), c.expected);
    }
}

} // namespace
} // namespace tavlo
