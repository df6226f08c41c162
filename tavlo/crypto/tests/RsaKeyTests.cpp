#include "ErrorText.h"
#include "FakeClock.h"
#include "Unit_RSA.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace tavlo {
namespace {

// Plain trial division, as an oracle for candidates of up to 18 digits.
bool IsPrimeByTrialDivision(std::uint64_t n) {
    if (n < 2) {
        return false;
    }
    for (std::uint64_t divisor = 2; divisor <= n / divisor; ++divisor) {
        if (n % divisor == 0) {
            return false;
        }
    }
    return true;
}

// The private exponent by the linear search over k, as a plain transcription for small values.
std::uint64_t PrivateExponentByLinearSearch(std::uint64_t phi, std::uint64_t e) {
    for (std::uint64_t k = 1;; ++k) {
        if ((k * phi + 1) % e == 0) {
            return (k * phi + 1) / e;
        }
    }
}

DigitString ProductOfPrimesUpTo(int limit) {
    DigitString product = "1";
    for (int n = 2; n <= limit; ++n) {
        if (IsPrimeByTrialDivision(static_cast<std::uint64_t>(n))) {
            product = BigMul(product, std::to_string(n));
        }
    }
    return product;
}

TEST(RsaMakePublicKey, DerivesModulusPhiAndACoprimeExponentOfTheDigitCount) {
    FakeClock clock(1000);
    for (int run = 0; run < 20; ++run) {
        const RsaPublicKeyParts key = RsaMakePublicKey("61", "53", 3);
        EXPECT_EQ(key.n, "3233");
        EXPECT_EQ(key.phi, "3120");
        ASSERT_EQ(key.e.size(), 3u);
        EXPECT_NE(key.e.front(), '0');
        EXPECT_TRUE(IsCoprime(key.e, key.phi)) << key.e;
        EXPECT_TRUE(IsCoprime(key.e, key.n)) << key.e;
    }
}

// 101 and 103 as exponents would give the key away; 3-digit draws hit them often enough that
// twenty runs would show it.
TEST(RsaMakePublicKey, NeverDrawsAnExponentThatSharesAFactorWithTheModulus) {
    FakeClock clock(1000);
    for (int run = 0; run < 200; ++run) {
        const RsaPublicKeyParts key = RsaMakePublicKey("101", "103", 3);
        EXPECT_TRUE(IsCoprime(key.e, key.n)) << key.e;
    }
}

TEST(RsaMakePublicKey, AcceptsEqualPrimes) {
    FakeClock clock(7);
    const RsaPublicKeyParts key = RsaMakePublicKey("257", "257", 3);
    EXPECT_EQ(key.n, "66049");
    EXPECT_EQ(key.phi, "65536");
    EXPECT_TRUE(IsCoprime(key.e, key.phi));
}

TEST(RsaMakePublicKey, WritesTheModulusWithoutTheLeadingZerosOfTypedPrimes) {
    FakeClock clock(7);
    const RsaPublicKeyParts key = RsaMakePublicKey("061", "0053", 2);
    EXPECT_EQ(key.n, "3233");
    EXPECT_EQ(key.phi, "3120");
}

TEST(RsaMakePublicKey, DrawsTheExponentOneWithOneDigit) {
    FakeClock clock(0);
    std::set<DigitString> exponents;
    for (int run = 0; run < 200; ++run) {
        exponents.insert(RsaMakePublicKey("11", "13", 1).e);
    }
    EXPECT_TRUE(exponents.count("1"));
    for (const DigitString& e : exponents) {
        EXPECT_TRUE(IsCoprime(e, "120")) << e;
    }
}

TEST(RsaMakePublicKey, FindsTheOnlyCoprimeExponentOfItsLength) {
    // phi is divisible by every prime below 97, and every composite of two digits has a factor
    // below 10, so 97 is the one exponent of two digits left.
    FakeClock clock(3);
    const DigitString p = BigAdd(ProductOfPrimesUpTo(89), "1");
    EXPECT_EQ(RsaMakePublicKey(p, "2", 2).e, "97");
}

TEST(RsaMakePublicKey, RefusesWhenNoExponentOfTheDigitCountIsCoprimeToPhi) {
    FakeClock clock(3);
    const DigitString p = BigAdd(ProductOfPrimesUpTo(97), "1");
    EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePublicKey(p, "2", 2); }),
              kt::Tr(MsgNoPublicExponent));
    EXPECT_EQ(RsaMakePublicKey(p, "2", 3).e.size(), 3u);
    EXPECT_EQ(RsaMakePublicKey(p, "2", 1).e, "1");
}

TEST(RsaMakePublicKey, RefusesFactorsBelowTwoAndDigitCountsOutsideOneToAThousand) {
    FakeClock clock(3);
    for (const char* tooSmall : {"1", "0", "000", "-7", "01"}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePublicKey(tooSmall, "53", 3); }),
                  kt::Tr(MsgPrimeTooSmall))
            << tooSmall;
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePublicKey("61", tooSmall, 3); }),
                  kt::Tr(MsgPrimeTooSmall))
            << tooSmall;
    }
    for (const int digits : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePublicKey("61", "53", digits); }),
                  kt::Tr(MsgExponentDigitsTooFew));
    }
    for (const int digits : {MaxDigits + 1, 2147483647}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePublicKey("61", "53", digits); }),
                  kt::Tr(MsgDigitsTooMany));
    }
}

TEST(RsaMakePublicKey, RefusesTextThatIsNotANumber) {
    for (const char* text : {"", "12a", " 61", "6 1", "+61"}) {
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaMakePublicKey(text, "53", 3); }),
                  "'" + std::string(text) + "' is not a valid integer value");
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaMakePublicKey("61", text, 3); }),
                  "'" + std::string(text) + "' is not a valid integer value");
    }
}

struct PrivateKeyCase {
    const char* phi;
    const char* e;
    const char* d;
};

const PrivateKeyCase privateKeyCases[] = {
    {"3120", "17", "2753"},   {"3120", "1", "3121"}, // e = 1: the search starts at k = 1
    {"0", "1", "1"},          {"1", "1", "2"},
    {"1", "3", "1"},          {"20", "27", "3"}, // e larger than phi
    {"3120", "0017", "2753"}, {"60", "7", "43"},
};

TEST(RsaMakePrivateKey, GivesTheExponentOfTheLeastMultiple) {
    for (const auto& [phi, e, d] : privateKeyCases) {
        EXPECT_EQ(RsaMakePrivateKey(phi, e), d) << phi << " " << e;
    }
}

TEST(RsaMakePrivateKey, AgreesWithTheLinearSearchOnRandomCoprimePairs) {
    std::mt19937_64 random(12345);
    int checked = 0;
    while (checked < 500) {
        const std::uint64_t phi = random() % 1000000;
        const std::uint64_t e = 1 + random() % 5000;
        if (!IsCoprime(std::to_string(e), std::to_string(phi))) {
            continue;
        }
        ++checked;
        EXPECT_EQ(RsaMakePrivateKey(std::to_string(phi), std::to_string(e)),
                  std::to_string(PrivateExponentByLinearSearch(phi, e)))
            << phi << " " << e;
    }
}

TEST(RsaMakePrivateKey, InvertsLargeExponents) {
    const DigitString phi = BigMul(BigSub(ProductOfPrimesUpTo(200), "1"), "999999999989");
    const DigitString e = "1000000000000000000000000000000000000000000000000000000000007";
    ASSERT_TRUE(IsCoprime(e, phi));
    const DigitString d = RsaMakePrivateKey(phi, e);
    EXPECT_EQ(BigMod(BigMul(e, d), phi), "1");
    EXPECT_EQ(BigSub(phi, d).front() != '-', true);
}

TEST(RsaMakePrivateKey, RefusesAZeroOrNonCoprimeExponent) {
    for (const auto& [phi, e] :
         {std::pair{"3120", "0"}, std::pair{"3120", "000"}, std::pair{"3120", "15"},
          std::pair{"0", "7"}, std::pair{"1", "0"}, std::pair{"3120", "-17"}}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaMakePrivateKey(phi, e); }),
                  kt::Tr(MsgNoPrivateExponent))
            << phi << " " << e;
    }
    EXPECT_EQ(MessageOf<InvalidInteger>([] { RsaMakePrivateKey("", "17"); }),
              "'' is not a valid integer value");
    EXPECT_EQ(MessageOf<InvalidInteger>([] { RsaMakePrivateKey("3120", "1e3"); }),
              "'1e3' is not a valid integer value");
}

// Keys as keygen makes them, from either source: e shares no factor with n, and what d signs e
// verifies.
void ExpectSoundKeys(const char* source) {
    for (const int digits : {3, 5, 9, 20, 40}) {
        for (int key = 0; key < 4; ++key) {
            const DigitString p = *GeneratePrime(digits, "");
            const DigitString q = *GeneratePrime(digits, p);
            const RsaPublicKeyParts made = RsaMakePublicKey(p, q, digits);
            const DigitString d = RsaMakePrivateKey(made.phi, made.e);
            EXPECT_EQ(BigGcd(made.e, made.n), "1") << source << " " << p << " " << q;
            EXPECT_NE(made.e, p);
            EXPECT_NE(made.e, q);
            const DigitString message(64, '7');
            EXPECT_EQ(RsaDecrypt(made.e, made.n, RsaEncrypt(d, made.n, message)), message)
                << source << " " << digits;
        }
    }
}

TEST(RsaKeys, MakeSoundPairsFromTheSystemSource) {
    ASSERT_EQ(CurrentRandomSource(), RandomSource::System);
    ExpectSoundKeys("system");
}

TEST(RsaKeys, MakeSoundPairsFromTheClock) {
    FakeClock clock(5000);
    ExpectSoundKeys("clock");
}

// The real clock reads the same millisecond for many draws in a row: the exponent drawn right
// after the last prime candidate was that candidate, q itself, which gave the private key away.
TEST(RsaKeys, ExponentDrawnInTheMillisecondOfTheLastPrimeIsDrawnAgain) {
    const ClockSourceChosen clockSource;
    auto calls = std::make_shared<std::uint32_t>(0);
    SetRandomClock([calls] { return 7000 + (*calls)++ / 50; });
    for (const int digits : {3, 9}) {
        const DigitString p = *GeneratePrime(digits, "");
        const DigitString q = *GeneratePrime(digits, p);
        const RsaPublicKeyParts made = RsaMakePublicKey(p, q, digits);
        EXPECT_NE(made.e, q);
        EXPECT_EQ(BigGcd(made.e, made.n), "1");
    }
}

TEST(RandomDigits, SystemSourceDrawsFreshDigitsOfTheRequestedLength) {
    EXPECT_EQ(RandomDigits(0), "");
    for (int n = 1; n <= 40; ++n) {
        const DigitString digits = RandomDigits(n);
        ASSERT_EQ(digits.size(), std::size_t(n));
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    }
    EXPECT_NE(RandomDigits(40), RandomDigits(40));
}

TEST(GeneratePrime, GivesAPrimeOfExactlyTheDigitCount) {
    FakeClock clock(42);
    for (int digits = MinPrimeDigits; digits <= 12; ++digits) {
        PrimeSearchStats stats;
        const std::optional<DigitString> prime = GeneratePrime(digits, "", {}, &stats);
        ASSERT_TRUE(prime);
        EXPECT_EQ(prime->size(), static_cast<std::size_t>(digits));
        EXPECT_NE(prime->front(), '0');
        EXPECT_TRUE(IsPrimeByTrialDivision(std::stoull(*prime))) << *prime;
        EXPECT_GE(stats.candidates, stats.trialDivisionPassed);
        EXPECT_GE(stats.trialDivisionPassed, 1);
    }
}

TEST(GeneratePrime, RefusesDigitCountsOutsideThreeToAThousand) {
    for (const int digits : {2, 1, 0, -5}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { GeneratePrime(digits, ""); }),
                  kt::Tr(MsgPrimeDigitsTooFew));
    }
    for (const int digits : {MaxDigits + 1, 2147483647}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { GeneratePrime(digits, ""); }),
                  kt::Tr(MsgDigitsTooMany));
    }
}

TEST(GeneratePrime, NeverReturnsTheOtherPrime) {
    // The same clock readings lead the second search to the first prime, which it must pass by.
    FakeClock clock(777);
    for (const int digits : {3, 4, 6}) {
        clock.Restart(777);
        const DigitString first = *GeneratePrime(digits, "");
        clock.Restart(777);
        const DigitString second = *GeneratePrime(digits, first);
        EXPECT_NE(second, first);
        clock.Restart(777);
        EXPECT_NE(*GeneratePrime(digits, "0" + first), first);
    }
}

TEST(GeneratePrime, SkipsACandidateWithALeadingZero) {
    // Finds a clock reading whose draw is "0" followed by a prime of three digits, then starts
    // the search there.
    std::uint32_t reading = 0;
    {
        FakeClock probe(0);
        for (std::uint32_t start = 0;; ++start) {
            probe.Restart(start);
            const DigitString draw = RandomDigits(4);
            if (draw.front() == '0' && IsPrimeByTrialDivision(std::stoull(draw)) &&
                std::stoull(draw) > 251) {
                reading = start;
                break;
            }
        }
    }
    FakeClock clock(reading);
    const DigitString prime = *GeneratePrime(4, "");
    EXPECT_NE(prime.front(), '0');
    EXPECT_EQ(prime.size(), 4u);
}

TEST(GeneratePrime, TakesARepeatedDrawForOneCandidate) {
    const ClockSourceChosen clockSource;
    auto reading = std::make_shared<std::uint32_t>(900);
    SetRandomClock([reading] { return (*reading)++ / 3; });
    PrimeSearchStats stats;
    ASSERT_TRUE(GeneratePrime(5, "", {}, &stats));
    SetRandomClock({});
    const auto readings = static_cast<long long>(*reading - 900);
    EXPECT_LE(stats.candidates, readings / 3 + 1);
}

TEST(GeneratePrime, StopsWhenAsked) {
    const ClockSourceChosen clockSource;
    std::stop_source alreadyStopped;
    alreadyStopped.request_stop();
    EXPECT_FALSE(GeneratePrime(20, "", alreadyStopped.get_token()));

    // The stop arrives with the first draw: the search looks at that candidate (not a prime)
    // and ends.
    std::stop_source source;
    auto reading = std::make_shared<std::uint32_t>(0);
    SetRandomClock([reading, &source] {
        source.request_stop();
        return (*reading)++;
    });
    PrimeSearchStats stats;
    EXPECT_FALSE(GeneratePrime(300, "", source.get_token(), &stats));
    SetRandomClock({});
    EXPECT_EQ(stats.candidates, 1);
}

} // namespace
} // namespace tavlo
