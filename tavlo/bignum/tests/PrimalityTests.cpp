#include "Unit_new_int.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tavlo {
namespace {

// Chooses the clock generator, holds its clock at chosen readings, and restores the real clock and
// the system's source afterwards.
class PrimalityTest : public testing::Test {
protected:
    void SetUp() override { SetRandomSource(RandomSource::Clock); }
    void TearDown() override {
        SetRandomClock({});
        SetRandomSource(RandomSource::System);
    }

    static void HoldClockAt(std::uint32_t reading) {
        SetRandomClock([reading] { return reading; });
    }

    // A clock reading whose one-digit draw is each base from 0 to 9, found by trying readings.
    static const std::map<char, std::uint32_t>& ReadingForBase() {
        static const std::map<char, std::uint32_t> readings = [] {
            std::map<char, std::uint32_t> found;
            for (std::uint32_t reading = 0; found.size() < 10; ++reading) {
                HoldClockAt(reading);
                found.emplace(RandomDigits(1).front(), reading);
            }
            SetRandomClock({});
            return found;
        }();
        return readings;
    }

    static void HoldBase(char base) { HoldClockAt(ReadingForBase().at(base)); }
};

TEST_F(PrimalityTest, SmallPrimesAreThePrimesUpTo251InOrder) {
    std::vector<DigitString> expected;
    for (int candidate = 2; candidate <= 251; ++candidate) {
        bool prime = true;
        for (int d = 2; d * d <= candidate; ++d)
            prime = prime && candidate % d != 0;
        if (prime)
            expected.push_back(std::to_string(candidate));
    }
    EXPECT_EQ(std::vector<DigitString>(SmallPrimes.begin(), SmallPrimes.end()), expected);
}

TEST_F(PrimalityTest, RandomDigitsGivesExactlyTheRequestedDigits) {
    EXPECT_EQ(RandomDigits(0), "");
    EXPECT_EQ(RandomDigits(-3), "");
    for (int n = 1; n <= 40; ++n) {
        DigitString digits = RandomDigits(n);
        ASSERT_EQ(digits.size(), std::size_t(n));
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    }
}

TEST_F(PrimalityTest, RandomDigitsRepeatsWhileTheClockReadingStays) {
    HoldClockAt(45296789);
    const DigitString first = RandomDigits(40);
    EXPECT_EQ(RandomDigits(40), first);
    EXPECT_EQ(RandomDigits(10), first.substr(0, 10));
    HoldClockAt(45296790);
    EXPECT_NE(RandomDigits(40), first);
}

TEST_F(PrimalityTest, RandomDigitsFollowsOneSequenceOnEveryPlatform) {
    HoldClockAt(0);
    EXPECT_EQ(RandomDigits(24), "753557005679244447472090");
    EXPECT_EQ(ClockDigits(0, 24), "753557005679244447472090");
    HoldClockAt(86399999);
    EXPECT_EQ(RandomDigits(155), ClockDigits(86399999, 155));
}

TEST_F(PrimalityTest, RandomDigitsUsesEveryDigitAsAFirstCharacter) {
    EXPECT_EQ(ReadingForBase().size(), 10u);
}

TEST(TrialDivision, RejectsMultiplesOfTheSmallPrimes) {
    const std::pair<const char*, bool> cases[] = {
        std::pair{"0", false},
        std::pair{"1", true},
        std::pair{"2", false},
        std::pair{"7", false},
        std::pair{"97", false},
        std::pair{"101", false},
        std::pair{"251", false},
        std::pair{"253", false},
        std::pair{"961", false},
        std::pair{"257", true},
        std::pair{"65537", true},
        std::pair{"66049", true},
        std::pair{"0257", true},
        std::pair{"63001", false},
        std::pair{"170141183460469231731687303715884105727", true}};
    for (const std::pair<const char*, bool>& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(PassesTrialDivision(c.first), c.second) << c.first;
    }
    // A prime has no other prime divisor: each is rejected only if the division tries it.
    for (const DigitString& prime : SmallPrimes) {
        EXPECT_FALSE(PassesTrialDivision(prime)) << prime;
    }
}

// Each prime from 257 to 16381 in every group of the wider trial division, times a prime of 13
// digits; a prime, primes beyond the bound and the primes to 251, which it leaves to
// PassesTrialDivision, pass.
TEST_F(PrimalityTest, WideTrialDivisionRefusesEveryPrimeFrom257To16381) {
    const DigitString large = "1000000000039";
    std::size_t refused = 0;
    for (std::uint32_t p = 252; p <= WideSievePrimeBound; ++p) {
        bool prime = true;
        for (std::uint32_t d = 2; d * d <= p; ++d)
            prime = prime && p % d != 0;
        if (prime) {
            EXPECT_FALSE(PassesWideTrialDivision(BigMul(std::to_string(p), large))) << p;
            ++refused;
        }
    }
    EXPECT_EQ(refused, 1900u - 54u);
    EXPECT_TRUE(PassesWideTrialDivision(large));
    EXPECT_TRUE(PassesWideTrialDivision("170141183460469231731687303715884105727"));
    EXPECT_TRUE(PassesWideTrialDivision(BigMul("16411", "16417")));
    EXPECT_TRUE(PassesWideTrialDivision(BigMul("251", large)));
}

TEST_F(PrimalityTest, LehmannTestPassesPrimesWithEveryBase) {
    for (char base = '2'; base <= '9'; ++base) {
        HoldBase(base);
        for (const char* prime : {"257", "263", "997", "65537", "1000000007",
                                  "170141183460469231731687303715884105727"})
            EXPECT_TRUE(PassesLehmannTest(prime)) << prime << " with base " << base;
    }
}

TEST_F(PrimalityTest, LehmannTestRejectsCompositesWithEveryBase) {
    for (char base = '2'; base <= '9'; ++base) {
        HoldBase(base);
        for (const char* composite : {"66049", "67591", "1000000016000000063"})
            EXPECT_FALSE(PassesLehmannTest(composite)) << composite << " with base " << base;
    }
}

TEST_F(PrimalityTest, LehmannTestPassesOneAndTwoWhoseHalfExponentIsZero) {
    for (char base = '2'; base <= '9'; ++base) {
        HoldBase(base);
        EXPECT_TRUE(PassesLehmannTest("1"));
        EXPECT_TRUE(PassesLehmannTest("2"));
    }
}

// Base 1 would pass every candidate; a draw of 0 or 1 is drawn again at the next clock reading.
TEST_F(PrimalityTest, LehmannTestDrawsAgainOnBaseZeroAndOne) {
    const std::vector<std::uint32_t> readings = {ReadingForBase().at('1'), ReadingForBase().at('0'),
                                                 ReadingForBase().at('1'),
                                                 ReadingForBase().at('3')};
    std::size_t calls = 0;
    SetRandomClock([&] { return readings[std::min(calls++, readings.size() - 1)]; });
    EXPECT_FALSE(PassesLehmannTest("66049"));
    EXPECT_EQ(calls, 4u);

    calls = 0;
    EXPECT_TRUE(PassesLehmannTest("65537"));
    EXPECT_EQ(calls, 8u);
}

// A redraw waits for the next millisecond instead of spinning through the same one.
TEST_F(PrimalityTest, AwaitNextClockReadingEndsInALaterMillisecond) {
    using namespace std::chrono;
    for (int round = 0; round < 20; ++round) {
        const auto before = floor<milliseconds>(system_clock::now());
        AwaitNextClockReading();
        EXPECT_GT(floor<milliseconds>(system_clock::now()), before);
    }

    // Under a test clock the next reading is the test's to give: no sleep, no reading taken.
    std::size_t calls = 0;
    SetRandomClock([&] { return static_cast<std::uint32_t>(calls++); });
    AwaitNextClockReading();
    EXPECT_EQ(calls, 0u);
}

TEST_F(PrimalityTest, IsProbablePrimeCombinesBothTests) {
    for (char base = '2'; base <= '9'; ++base) {
        HoldBase(base);
        EXPECT_TRUE(IsProbablePrime("1"));
        EXPECT_FALSE(IsProbablePrime("7"));
        EXPECT_FALSE(IsProbablePrime("101"));
        EXPECT_TRUE(IsProbablePrime("257"));
        EXPECT_FALSE(IsProbablePrime("66049"));
        EXPECT_FALSE(IsProbablePrime("0"));
    }
}

TEST_F(PrimalityTest, IsProbablePrimeWithTheRealClockFindsTheMersennePrime) {
    EXPECT_TRUE(IsProbablePrime("170141183460469231731687303715884105727"));
    EXPECT_FALSE(IsProbablePrime("170141183460469231731687303715884105729"));
}

} // namespace
} // namespace tavlo
