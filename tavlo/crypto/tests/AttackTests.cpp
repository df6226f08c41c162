#include "uBatchGcd.h"
#include "uCrack.h"
#include "uKeyAttacks.h"
#include "uWeakKeys.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

// What a recovered key must do: be the key, and sign what the public key verifies.
void ExpectRecovered(const std::optional<CrackedKey>& cracked, const WeakKey& key,
                     CrackMethod method, const std::string& what) {
    ASSERT_TRUE(cracked) << what;
    EXPECT_EQ(cracked->method, method) << what;
    EXPECT_EQ(BigMul(cracked->p, cracked->q), key.n) << what;
    EXPECT_EQ(cracked->d, key.d) << what;
    const DigitString message(64, '3');
    EXPECT_EQ(RsaDecrypt(key.e, key.n, RsaEncrypt(cracked->d, key.n, message)), message) << what;
}

struct WeakCase {
    WeakKind kind;
    CrackMethod method;
    const char* name;
};

const WeakCase WeakCases[] = {
    {WeakKind::Close, CrackMethod::Fermat, "close"},
    {WeakKind::Smooth, CrackMethod::PMinusOne, "smooth"},
    {WeakKind::SmallD, CrackMethod::Wiener, "small-d"},
};

std::optional<CrackedKey> Attack(CrackMethod method, const WeakKey& key) {
    switch (method) {
    case CrackMethod::Fermat:
        return CrackByFermat(key.n, key.e);
    case CrackMethod::PMinusOne:
        return CrackByPMinusOne(key.n, key.e);
    default:
        return CrackByWiener(key.n, key.e);
    }
}

TEST(WeakKeys, EachKindFallsToItsAttackAndToTheAutomaticChoice) {
    for (const WeakCase& row : WeakCases) {
        for (const int digits : {6, 20, 60}) {
            const WeakKey key = MakeWeakKey(row.kind, digits);
            const std::string what = std::string(row.name) + " " + std::to_string(digits);
            EXPECT_EQ(key.p.size(), std::size_t(digits)) << what;
            EXPECT_EQ(key.q.size(), std::size_t(digits)) << what;
            EXPECT_EQ(BigMod(BigMul(key.e, key.d), key.phi), "1") << what;
            ExpectRecovered(Attack(row.method, key), key, row.method, what);
            // Primes of 6 digits lie close enough for Fermat whatever else they are.
            if (digits >= 20) {
                ExpectRecovered(CrackPublicKey(key.n, key.e), key, row.method, what + " auto");
            }
        }
    }
}

// Two safe primes ((p - 1) / 2 prime) of 20 digits, far apart, with an exponent of 20 digits:
// none of the bounded attacks may claim it.
TEST(WeakKeys, AStrongKeyWithstandsTheBoundedAttacks) {
    const DigitString n = "2256548915493980969799379665662314642201";
    const DigitString e = "12345678901234567891";
    EXPECT_FALSE(CrackByFermat(n, e));
    EXPECT_FALSE(CrackByPMinusOne(n, e));
    std::vector<WienerRow> rows;
    EXPECT_FALSE(CrackByWiener(n, e, &rows));
    EXPECT_GT(rows.size(), 10u);
    EXPECT_FALSE(CrackByPublicKeyAlone(n, e));
}

TEST(CrackByWiener, ShowsEveryConvergentUpToTheOneThatBreaks) {
    const WeakKey key = MakeWeakKey(WeakKind::SmallD, 20);
    std::vector<WienerRow> rows;
    const std::optional<CrackedKey> cracked = CrackByWiener(key.n, key.e, &rows);
    ASSERT_TRUE(cracked);
    ASSERT_EQ(rows.size(), cracked->steps);
    EXPECT_TRUE(rows.back().roots);
    EXPECT_EQ(rows.back().d, key.d);
    EXPECT_EQ(rows.back().phi, key.phi);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].roots) << i;
    }
}

TEST(CrackByPMinusOne, StopsWhenTheWatchSaysSo) {
    const WeakKey key = MakeWeakKey(WeakKind::Smooth, 20);
    EXPECT_FALSE(
        CrackByPMinusOne(key.n, key.e, DefaultPMinusOneBound, [](std::uint64_t) { return false; }));
}

// The batch finds exactly the keys that share a prime with another, as every pair's gcd shows.
TEST(BatchGcd, FindsEverySharedPrimeAndNoFalsePair) {
    const SharedKeys made = MakeSharedKeys(14, 9);
    std::vector<DigitString> moduli;
    for (const WeakKey& key : made.keys) {
        moduli.push_back(key.n);
    }
    // The same key twice: only a prime it shares with a third key can split it.
    moduli.push_back(moduli[3]);
    const std::vector<std::optional<SharedSplit>> splits = SplitSharedPrimes(moduli);
    ASSERT_EQ(splits.size(), moduli.size());
    std::size_t shared = 0;
    for (std::size_t i = 0; i + 1 < moduli.size(); ++i) {
        bool sharesAPrime = false;
        for (std::size_t j = 0; j + 1 < moduli.size(); ++j) {
            const DigitString g = BigGcd(moduli[i], moduli[j]);
            sharesAPrime = sharesAPrime || (j != i && g != "1" && g != moduli[i]);
        }
        EXPECT_EQ(splits[i].has_value(), sharesAPrime) << i;
        if (splits[i]) {
            EXPECT_EQ(BigMul(splits[i]->p, splits[i]->q), moduli[i]);
            ++shared;
        }
    }
    EXPECT_GE(shared, 2u);
    EXPECT_EQ(BatchGcd({"15"}), std::vector<DigitString>{"1"});
    EXPECT_EQ(BatchGcd({"15", "77", "35"}), (std::vector<DigitString>{"5", "7", "35"}));
}

} // namespace
} // namespace tavlo
