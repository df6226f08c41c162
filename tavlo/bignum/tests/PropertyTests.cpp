// Random operands against two oracles: algebraic properties on large values, and a plain
// transcription of the schoolbook digit-by-digit steps on small ones, which fixes the exact written
// forms (padding, leading zeros, signs) that the fast limb arithmetic must reproduce.

#include "Unit_new_int.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tavlo {
namespace {

// ------------------------------------------------------------------------------------------
// The schoolbook steps, one character at a time.

namespace schoolbook {

bool IsZero(const std::string& t) {
    return t.find_first_not_of("-0") == std::string::npos;
}

std::string Flip(const std::string& t) {
    if (IsZero(t))
        return "0";
    return t.front() == '-' ? t.substr(1) : "-" + t;
}

std::string Sub(std::string a, std::string b);

std::string Add(std::string a, std::string b) {
    if (a.front() == '-' && b.front() == '-')
        return Flip(Add(a.substr(1), b.substr(1)));
    if (a.front() == '-')
        return Sub(b, a.substr(1));
    if (b.front() == '-')
        return Sub(a, b.substr(1));
    if (a.size() < b.size())
        std::swap(a, b);
    std::string result;
    int carry = 0;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int s = a[a.size() - i] - '0' + (i <= b.size() ? b[b.size() - i] - '0' : 0) + carry;
        carry = s >= 10;
        result.insert(result.begin(), char('0' + s % 10));
    }
    return carry ? "1" + result : result;
}

std::string Sub(std::string a, std::string b) {
    if (a.front() == '-' && b.front() == '-')
        return Sub(b.substr(1), a.substr(1));
    if (a.front() == '-')
        return Flip(Add(b, a.substr(1)));
    if (b.front() == '-')
        return Add(a, b.substr(1));
    if (a.size() < b.size())
        return Flip(Sub(b, a));
    std::string r;
    std::string power = "1";
    int borrow = 0;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int d = a[a.size() - i] - '0' - (i <= b.size() ? b[b.size() - i] - '0' : 0) - borrow;
        borrow = d < 0;
        r.insert(r.begin(), char('0' + (d + 10) % 10));
        power += "0";
    }
    if (borrow)
        r = "-" + Sub(power, r);
    std::size_t start = r.front() == '-' ? 1 : 0;
    std::size_t firstNonZero = r.find_first_not_of('0', start);
    r = r.substr(0, start) + (firstNonZero == std::string::npos ? "" : r.substr(firstNonZero));
    return r.empty() || r == "-" ? "0" : r;
}

std::string MulDigit(const std::string& d, const std::string& a) {
    int v = d.front() - '0';
    int carry = 0;
    std::string result;
    for (std::size_t i = a.size(); i-- > 0;) {
        int c = v * (a[i] - '0') + carry;
        carry = c / 10;
        result.insert(result.begin(), char('0' + c % 10));
    }
    return carry > 0 ? std::to_string(carry) + result : result;
}

std::string Mul(const std::string& a, const std::string& b) {
    if (a.front() == '-' && b.front() == '-')
        return Mul(a.substr(1), b.substr(1));
    if (a.front() == '-')
        return "-" + Mul(a.substr(1), b);
    if (b.front() == '-')
        return "-" + Mul(a, b.substr(1));
    std::string r = "0";
    std::string shift;
    for (std::size_t i = b.size(); i-- > 0;) {
        r = Add(r, MulDigit(std::string(1, b[i]), a) + shift);
        shift += "0";
    }
    return r;
}

DivModResult DivMod(const std::string& a, const std::string& b) {
    if (a.front() == '-' && b.front() == '-')
        return DivMod(a.substr(1), b.substr(1));
    if (a.front() == '-' || b.front() == '-') {
        DivModResult r =
            DivMod(a.front() == '-' ? a.substr(1) : a, b.front() == '-' ? b.substr(1) : b);
        if (r.quotient != "0")
            r.quotient = "-" + r.quotient;
        return r;
    }
    std::string carry = "0";
    std::string digits;
    for (char c : a) {
        std::string t = carry == "0" ? std::string(1, c) : carry + c;
        std::string remainder = t;
        int count = 0;
        for (int n = 1; n <= 10; ++n) {
            std::string d = Sub(t, Mul(std::to_string(n), b));
            if (d.front() == '-')
                break;
            ++count;
            remainder = d;
        }
        digits += char('0' + count);
        carry = remainder;
    }
    std::size_t firstNonZero = digits.find_first_not_of('0');
    return {firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero), carry};
}

std::string ToBinary(std::string t) {
    std::string bits;
    while (t != "0") {
        DivModResult r = DivMod(t, "2");
        t = r.quotient;
        bits = r.remainder + bits;
    }
    return bits;
}

std::string ModPow(const std::string& base, const std::string& exp, const std::string& m) {
    std::string x = "1";
    for (char bit : ToBinary(exp)) {
        x = DivMod(Mul(x, x), m).remainder;
        if (bit == '1')
            x = DivMod(Mul(x, base), m).remainder;
    }
    return x;
}

std::string Gcd(const std::string& a, const std::string& b) {
    return b == "0" ? a : Gcd(b, DivMod(a, b).remainder);
}

std::string DecToHex(std::string t) {
    if (t == "0")
        return "0";
    std::string hex;
    while (t != "0") {
        DivModResult r = DivMod(t, "16");
        t = r.quotient;
        hex.insert(hex.begin(), "0123456789ABCDEF"[std::stoi(r.remainder)]);
    }
    return hex;
}

std::string HexToDec(const std::string& h) {
    std::string power = "1";
    std::string result = "0";
    for (std::size_t i = h.size(); i-- > 0;) {
        std::string value =
            h[i] >= 'A' && h[i] <= 'F' ? std::to_string(h[i] - 'A' + 10) : std::string(1, h[i]);
        result = Add(result, Mul(value, power));
        power = Mul(power, "16");
    }
    return result;
}

} // namespace schoolbook

// ------------------------------------------------------------------------------------------

std::string CanonicalForm(const std::string& written) {
    bool negative = written.front() == '-';
    std::size_t first = written.find_first_not_of('0', negative ? 1 : 0);
    if (first == std::string::npos)
        return "0";
    return (negative ? "-" : "") + written.substr(first);
}

class RandomOperands : public testing::Test {
protected:
    std::mt19937_64 random_{20261216};

    std::size_t Below(std::size_t bound) { return random_() % bound; }

    // Digits drawn from alphabet_; runs of nines and zeros stress the quotient estimates.
    std::string Digits(std::size_t length) {
        std::string digits(length, '0');
        for (char& c : digits)
            c = alphabet_[Below(alphabet_.size())];
        return digits;
    }

    std::string alphabet_ = "0123456789";

    // A canonical non-negative value of 1 to maxDigits digits.
    std::string Canonical(std::size_t maxDigits) {
        std::string digits = Digits(1 + Below(maxDigits));
        std::size_t first = digits.find_first_not_of('0');
        return first == std::string::npos ? "0" : digits.substr(first);
    }

    // Small, often with leading zeros, sometimes zero, sometimes negative.
    std::string Written(std::size_t maxDigits, bool allowSign = true) {
        std::string digits = Below(8) == 0 ? std::string(1 + Below(3), '0') : Canonical(maxDigits);
        if (Below(3) == 0)
            digits.insert(0, 1 + Below(3), '0');
        return allowSign && Below(3) == 0 ? "-" + digits : digits;
    }

    std::string NonZero(std::size_t maxDigits, bool allowSign = true) {
        std::string written;
        do {
            written = Written(maxDigits, allowSign);
        } while (written.find_first_not_of("-0") == std::string::npos);
        return written;
    }
};

TEST_F(RandomOperands, RingOperationsWriteTheSchoolbookForms) {
    for (int round = 0; round < 400; ++round) {
        std::string a = Written(14);
        std::string b = Written(14);
        ASSERT_EQ(BigAdd(a, b), schoolbook::Add(a, b)) << a << " + " << b;
        ASSERT_EQ(BigSub(a, b), schoolbook::Sub(a, b)) << a << " - " << b;
        ASSERT_EQ(BigMul(a, b), schoolbook::Mul(a, b)) << a << " * " << b;
        std::string unsignedA = Written(14, false);
        std::string digit(1, char('0' + Below(10)));
        ASSERT_EQ(BigMulDigit(digit, unsignedA), schoolbook::MulDigit(digit, unsignedA))
            << digit << " * " << unsignedA;
    }
}

TEST_F(RandomOperands, DivisionAndItsUsersWriteTheSchoolbookForms) {
    for (int round = 0; round < 150; ++round) {
        std::string a = Written(16);
        std::string b = NonZero(6);
        DivModResult fast = BigDivMod(a, b);
        DivModResult slow = schoolbook::DivMod(a, b);
        ASSERT_EQ(fast.quotient, slow.quotient) << a << " / " << b;
        ASSERT_EQ(fast.remainder, slow.remainder) << a << " / " << b;
        ASSERT_EQ(BigDiv(a, b), slow.quotient);

        std::string n = Written(12, false);
        ASSERT_EQ(BigToBinary(n), schoolbook::ToBinary(n)) << n;
        ASSERT_EQ(DecToHex(n), schoolbook::DecToHex(n)) << n;
        std::string m = NonZero(5, false);
        std::string exp = Written(2, false);
        std::string base = Written(8, false);
        ASSERT_EQ(BigModPow(base, exp, m), schoolbook::ModPow(base, exp, m))
            << base << " ^ " << exp << " mod " << m;
        std::string g = Written(10, false);
        std::string h = Written(8, false);
        if (h == "0" || h.find_first_not_of('0') != std::string::npos) {
            ASSERT_EQ(BigGcd(g, h), schoolbook::Gcd(g, h)) << g << " , " << h;
        }
    }
}

TEST_F(RandomOperands, HexToDecWritesTheSchoolbookForm) {
    static constexpr char Characters[] = "0123456789ABCDEFabz";
    for (int round = 0; round < 300; ++round) {
        std::string hex(Below(12), '0');
        for (char& c : hex)
            c = Characters[Below(Below(4) == 0 ? sizeof Characters - 1 : 16)];
        if (Below(3) == 0)
            hex.insert(0, 1 + Below(3), '0');
        ASSERT_EQ(HexToDec(hex), schoolbook::HexToDec(hex)) << hex;
    }
}

TEST_F(RandomOperands, QuotientTimesDivisorPlusRemainderIsTheDividend) {
    for (int round = 0; round < 200; ++round) {
        alphabet_ = std::vector<std::string>{"0123456789", "09", "9", "019"}[round % 4];
        std::string a = Canonical(3000);
        std::string b = NonZero(Below(2) == 0 ? 40 : 3000, false);
        DivModResult r = BigDivMod(a, b);
        ASSERT_EQ(CanonicalForm(BigAdd(BigMul(r.quotient, b), r.remainder)), a);
        ASSERT_EQ(BigSub(r.remainder, b).front(), '-') << "remainder not below divisor";
        ASSERT_NE(r.remainder.front(), '-');
        ASSERT_EQ(BigMod(a, b), r.remainder);
    }
}

TEST_F(RandomOperands, AdditionAndSubtractionUndoEachOther) {
    for (int round = 0; round < 200; ++round) {
        std::string a = Canonical(3000);
        std::string b = Canonical(3000);
        if (Below(2) == 0)
            a = "-" + a;
        if (a == "-0")
            a = "0";
        ASSERT_EQ(BigSub(BigAdd(a, b), b), a);
        ASSERT_EQ(CanonicalForm(BigAdd(BigSub(a, b), b)), a);
    }
}

TEST_F(RandomOperands, HexadecimalRoundTripGivesTheCanonicalValue) {
    for (int round = 0; round < 100; ++round) {
        std::string a = Canonical(3000);
        ASSERT_EQ(HexToDec(DecToHex("00" + a)), a);
    }
}

TEST_F(RandomOperands, ModularPowerEqualsRepeatedMultiplication) {
    for (int round = 0; round < 40; ++round) {
        std::string base = Canonical(Below(2) == 0 ? 30 : 400);
        std::string m = NonZero(Below(2) == 0 ? 30 : 400, false);
        std::string expected = BigMod("1", m);
        for (int exp = 1; exp <= 12; ++exp) {
            expected = BigMod(BigMul(expected, base), m);
            ASSERT_EQ(BigModPow(base, std::to_string(exp), m), expected)
                << base << " ^ " << exp << " mod " << m;
        }
    }
}

// The product in groups of four digits, columns summed in 64 bits: quadratic, but fast enough for
// tens of thousands of digits.
std::string ColumnProduct(const std::string& a, const std::string& b) {
    const auto groups = [](const std::string& digits) {
        std::vector<std::uint64_t> g;
        for (std::size_t end = digits.size(); end > 0; end -= std::min<std::size_t>(end, 4)) {
            const std::size_t begin = end >= 4 ? end - 4 : 0;
            g.push_back(std::stoull(digits.substr(begin, end - begin)));
        }
        return g;
    };
    const std::vector<std::uint64_t> x = groups(a);
    const std::vector<std::uint64_t> y = groups(b);
    std::vector<std::uint64_t> columns(x.size() + y.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < y.size(); ++j)
            columns[i + j] += x[i] * y[j];
    std::string digits(4 * columns.size(), '0');
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        std::uint64_t t = columns[k] + carry;
        carry = t / 10000;
        t %= 10000;
        for (std::size_t d = 0; d < 4; ++d, t /= 10)
            digits[digits.size() - 1 - 4 * k - d] = char('0' + t % 10);
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Long products change method at several lengths (eighteen-digit words from 576 digits, their
// halving from 1,728, column sums of at most 96 words, the transforms from 16,200 digits in the
// shorter operand): lengths on both sides of each, balanced and not, random and all nines (every
// column at its largest).
TEST_F(RandomOperands, LongProductsAgreeWithColumnSums) {
    const std::pair<std::size_t, std::size_t> lengths[] = {
        {567, 567},     {576, 576},     {585, 600},     {1143, 1143},   {1152, 1161},  {1161, 1169},
        {1719, 1719},   {1728, 1737},   {1800, 1800},   {3000, 700},    {4000, 1727},  {577, 2600},
        {10791, 10791}, {16191, 16191}, {16200, 16200}, {16209, 20000}, {40000, 16200}};
    for (const auto& [m, n] : lengths) {
        for (const bool nines : {false, true}) {
            std::string a = nines ? std::string(m, '9') : "1" + Digits(m - 1);
            std::string b = nines ? std::string(n, '9') : "9" + Digits(n - 1);
            SCOPED_TRACE(std::to_string(m) + " by " + std::to_string(n) + " digits");
            EXPECT_TRUE(BigMul(a, b) == ColumnProduct(a, b));
        }
    }
}

// Nothing recurses as deep as the operands are long, so a million digits fit on any stack.
TEST(MillionDigits, AddSubMulAndDivModKeepTheStack) {
    std::string a(1000000, '7');
    std::string b = "1" + std::string(999999, '3');
    // Compared with EXPECT_TRUE: a failure must not print a million digits.
    EXPECT_TRUE(BigAdd(a, b) == "9" + std::string(999998, '1') + "0");
    EXPECT_TRUE(BigSub(b, a) == "-6" + std::string(999999, '4'));
    std::string factor = "9" + std::string(998, '0') + "1";
    std::string product = BigMul(a, factor);
    EXPECT_EQ(product.size(), 1001000u);
    DivModResult byFactor = BigDivMod(BigAdd(product, "5"), factor);
    EXPECT_TRUE(byFactor.quotient == a);
    EXPECT_EQ(byFactor.remainder, "5");
    DivModResult byNearlyAsLong = BigDivMod(product, product.substr(0, 1000990));
    EXPECT_EQ(byNearlyAsLong.quotient.size(), 11u);
    DivModResult bySmall = BigDivMod(a, "7");
    EXPECT_TRUE(bySmall.quotient == std::string(1000000, '1'));
    EXPECT_EQ(bySmall.remainder, "0");
}

} // namespace
} // namespace tavlo
