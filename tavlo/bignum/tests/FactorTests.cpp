#include "uFactor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace tavlo {
namespace {

struct FactorCase {
    const char* n;
    std::vector<DigitString> primes;
    bool usesRho;
};

// Rows for each road: small factors only, a prime square, a prime beyond trial division, both
// arithmetics of rho (below 2^127, and above it where the digit strings compute).
const FactorCase FactorCases[] = {
    {"2", {"2"}, false},
    {"391", {"17", "23"}, false},
    {"1000000", {"2", "2", "2", "2", "2", "2", "5", "5", "5", "5", "5", "5"}, false},
    {"65537", {"65537"}, false},
    {"4295098369", {"65537", "65537"}, true}, // the square of the first prime past trial division
    {"10000000000000061", {"10000000000000061"}, false},
    {"999999000001", {"999999000001"}, false},
    {"1000036000099", {"1000003", "1000033"}, true},
    {"100000980001501", {"10000019", "10000079"}, true},
    {"12345678910111213141516171819",
     {"13", "43", "79", "281", "1193", "833929457045867563"},
     false},
    {"10000030000000000000000000000000193000579", // past 2^127: rho over digit strings
     {"1000003", "10000000000000000000000000000000193"},
     true},
};

TEST(FactorTest, FindsEveryPrimeFactor) {
    for (const FactorCase& row : FactorCases) {
        const std::optional<Factorisation> found = Factor(row.n);
        ASSERT_TRUE(found) << row.n;
        EXPECT_EQ(found->primes, row.primes) << row.n;
        EXPECT_EQ(found->usedRho, row.usesRho) << row.n;
    }
}

// Products of two random primes of 6 to 10 digits against the primes they were made of.
TEST(FactorTest, SplitsRandomSemiprimesIntoTheirPrimes) {
    std::mt19937_64 random(12);
    for (int digits = 6; digits <= 10; digits += 2) {
        std::uniform_int_distribution<std::uint64_t> draw(
            static_cast<std::uint64_t>(std::pow(10.0, digits - 1)),
            static_cast<std::uint64_t>(std::pow(10.0, digits)) - 1);
        const auto nextPrime = [&] {
            std::uint64_t candidate = draw(random) | 1;
            while (!IsPrimeMillerRabin(std::to_string(candidate))) {
                candidate += 2;
            }
            return std::to_string(candidate);
        };
        const DigitString p = nextPrime();
        const DigitString q = nextPrime();
        const std::optional<Factorisation> found = Factor(BigMul(p, q));
        ASSERT_TRUE(found);
        std::vector<DigitString> expected = {p, q};
        if (expected[0].size() > expected[1].size() ||
            (expected[0].size() == expected[1].size() && expected[0] > expected[1])) {
            std::swap(expected[0], expected[1]);
        }
        EXPECT_EQ(found->primes, expected) << p << " * " << q;
    }
}

TEST(FactorTest, StopsWhenTheWatchSaysSo) {
    std::uint64_t lastSteps = 0;
    const auto found = Factor("1000000016000000063", [&](std::uint64_t steps) {
        lastSteps = steps;
        return steps < 1000;
    });
    EXPECT_FALSE(found);
    EXPECT_GE(lastSteps, 1000u);
}

struct PrimalityCase {
    const char* n;
    bool prime;
};

// Strong pseudoprimes to the first bases and Carmichael numbers must be told from primes, on
// both sides of 2^127; the last pseudoprime passes the bases 2 to 37 and needs 41.
const PrimalityCase PrimalityCases[] = {
    {"0", false},
    {"1", false},
    {"2", true},
    {"37", true},
    {"561", false},
    {"3215031751", false},                             // strong pseudoprime to 2, 3, 5, 7
    {"3825123056546413051", false},                    // strong pseudoprime to the bases 2 to 23
    {"318665857834031151167461", false},               // strong pseudoprime to the bases 2 to 37
    {"170141183460469231731687303715884105727", true}, // 2^127 - 1
    {"170141183460469231731687303715884105729", false},
    {"2305843009213693951", true},         // 2^61 - 1
    {"618970019642690137449562111", true}, // 2^89 - 1
};

TEST(PrimalityMillerRabinTest, TellsPrimesFromComposites) {
    for (const PrimalityCase& row : PrimalityCases) {
        EXPECT_EQ(IsPrimeMillerRabin(row.n), row.prime) << row.n;
    }
}

} // namespace
} // namespace tavlo
