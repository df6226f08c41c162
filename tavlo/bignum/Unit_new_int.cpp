#include "Unit_new_int.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace tavlo {

InvalidInteger::InvalidInteger(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

DivisionByZero::DivisionByZero() : std::runtime_error("Division by zero") {}

namespace {

// ---------------------------------------------------------------------------------------------
// Magnitudes.
//
// A Nat is a non-negative integer held in limbs of nine decimal digits (base 10^9), least
// significant limb first, with no zero limb at the top; zero is the empty vector. Nine digits per
// limb make reading and writing digit strings linear, while the products of two limbs still fit in
// 64 bits.

using Limb = std::uint32_t;
using Nat = std::vector<Limb>;

constexpr Limb kBase = 1000000000;
constexpr int kLimbDigits = 9;

void Trim(Nat& x) {
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An operand split into its sign and its digits (leading zeros kept, so their count is known).
struct Operand {
    bool negative = false;
    std::string_view digits;
};

Operand Split(std::string_view text) {
    if (text.empty())
        throw InvalidInteger(text);
    Operand op;
    op.negative = text.front() == '-';
    op.digits = op.negative ? text.substr(1) : text;
    if (op.digits.empty() || !std::all_of(op.digits.begin(), op.digits.end(), IsDigit))
        throw InvalidInteger(text);
    return op;
}

Nat ParseDigits(std::string_view digits) {
    Nat x((digits.size() + kLimbDigits - 1) / kLimbDigits);
    std::size_t end = digits.size();
    for (auto& limb : x) {
        std::size_t begin = end >= kLimbDigits ? end - kLimbDigits : 0;
        Limb v = 0;
        for (std::size_t i = begin; i < end; ++i)
            v = v * 10 + Limb(digits[i] - '0');
        limb = v;
        end = begin;
    }
    Trim(x);
    return x;
}

std::size_t DigitCount(const Nat& x) {
    if (x.empty())
        return 1;
    std::size_t count = (x.size() - 1) * kLimbDigits;
    for (Limb top = x.back(); top != 0; top /= 10)
        ++count;
    return count;
}

// The value written with at least minWidth characters, zeros filling the front.
std::string ToDigits(const Nat& x, std::size_t minWidth = 1) {
    std::size_t width = std::max(DigitCount(x), minWidth);
    std::string text(width, '0');
    std::size_t end = width;
    for (Limb limb : x) {
        for (int i = 0; i < kLimbDigits && limb != 0; ++i) {
            text[end - 1 - i] = char('0' + limb % 10);
            limb /= 10;
        }
        end -= kLimbDigits;
    }
    return text;
}

int Compare(const Nat& a, const Nat& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Nat Add(const Nat& a, const Nat& b) {
    const Nat& longer = a.size() >= b.size() ? a : b;
    const Nat& shorter = a.size() >= b.size() ? b : a;
    Nat sum(longer.size() + 1);
    Limb carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        Limb s = longer[i] + (i < shorter.size() ? shorter[i] : 0) + carry;
        carry = s >= kBase;
        sum[i] = carry ? s - kBase : s;
    }
    sum.back() = carry;
    Trim(sum);
    return sum;
}

// a - b for a >= b.
Nat Sub(const Nat& a, const Nat& b) {
    Nat diff(a.size());
    Limb borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        Limb subtrahend = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < subtrahend;
        diff[i] = borrow ? a[i] + kBase - subtrahend : a[i] - subtrahend;
    }
    Trim(diff);
    return diff;
}

Nat MulSmall(const Nat& a, Limb factor) {
    Nat product(a.size() + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t p = std::uint64_t(a[i]) * factor + carry;
        product[i] = Limb(p % kBase);
        carry = p / kBase;
    }
    product.back() = Limb(carry);
    Trim(product);
    return product;
}

// out[0 .. na + nb) := a * b, the schoolbook way.
void MulSchoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    std::fill(out, out + na + nb, 0);
    for (std::size_t i = 0; i < na; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < nb; ++j) {
            std::uint64_t p = std::uint64_t(a[i]) * b[j] + out[i + j] + carry;
            out[i + j] = Limb(p % kBase);
            carry = p / kBase;
        }
        out[i + nb] = Limb(carry);
    }
}

// x[0 .. n) += y[0 .. ny), ny <= n; returns the carry out of the top.
Limb AddInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
    Limb carry = 0;
    for (std::size_t i = 0; i < n && (i < ny || carry != 0); ++i) {
        Limb s = x[i] + (i < ny ? y[i] : 0) + carry;
        carry = s >= kBase;
        x[i] = carry ? s - kBase : s;
    }
    return carry;
}

// x[0 .. n) -= y[0 .. ny), ny <= n, where the difference is known not to be negative.
void SubInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
    Limb borrow = 0;
    for (std::size_t i = 0; i < n && (i < ny || borrow != 0); ++i) {
        Limb subtrahend = (i < ny ? y[i] : 0) + borrow;
        borrow = x[i] < subtrahend;
        x[i] = borrow ? x[i] + kBase - subtrahend : x[i] - subtrahend;
    }
}

constexpr std::size_t kKaratsubaThreshold = 32;

// out[0 .. na + nb) := a * b by Karatsuba's method: with a = a1·B^h + a0 and b = b1·B^h + b0, the
// product is z2·B^2h + z1·B^h + z0 where z0 = a0·b0, z2 = a1·b1 and z1 = (a0 + a1)(b0 + b1) - z0 -
// z2, three half-size products instead of four. Each level halves the operands, so the recursion
// is only logarithmically deep; a much shorter b is handled as a row of square blocks.
void MulKaratsuba(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < kKaratsubaThreshold) {
        MulSchoolbook(a, na, b, nb, out);
        return;
    }
    const std::size_t h = (na + 1) / 2;
    if (nb <= h) {
        std::fill(out, out + na + nb, 0);
        std::vector<Limb> block(2 * nb);
        for (std::size_t offset = 0; offset < na; offset += nb) {
            std::size_t length = std::min(nb, na - offset);
            MulKaratsuba(a + offset, length, b, nb, block.data());
            AddInPlace(out + offset, na + nb - offset, block.data(), length + nb);
        }
        return;
    }
    MulKaratsuba(a, h, b, h, out);
    MulKaratsuba(a + h, na - h, b + h, nb - h, out + 2 * h);
    std::vector<Limb> sumA(a, a + h);
    sumA.push_back(AddInPlace(sumA.data(), h, a + h, na - h));
    std::vector<Limb> sumB(b, b + h);
    sumB.push_back(AddInPlace(sumB.data(), h, b + h, nb - h));
    std::vector<Limb> middle(2 * h + 2);
    MulKaratsuba(sumA.data(), h + 1, sumB.data(), h + 1, middle.data());
    SubInPlace(middle.data(), middle.size(), out, 2 * h);
    SubInPlace(middle.data(), middle.size(), out + 2 * h, na + nb - 2 * h);
    std::size_t used = middle.size();
    while (used > 0 && middle[used - 1] == 0)
        --used;
    AddInPlace(out + h, na + nb - h, middle.data(), used);
}

Nat Mul(const Nat& a, const Nat& b) {
    if (a.empty() || b.empty())
        return {};
    Nat product(a.size() + b.size());
    MulKaratsuba(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
}

// Quotient by a one-limb divisor; the remainder goes to rest.
Nat DivSmall(const Nat& a, Limb divisor, Limb& rest) {
    Nat quotient(a.size());
    std::uint64_t r = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        std::uint64_t t = r * kBase + a[i];
        quotient[i] = Limb(t / divisor);
        r = t % divisor;
    }
    rest = Limb(r);
    Trim(quotient);
    return quotient;
}

struct NatDivMod {
    Nat quotient;
    Nat remainder;
};

// Long division (Knuth, TAOCP vol. 2, 4.3.1, algorithm D) in base 10^9. Both operands are first
// scaled so that the divisor's top limb is at least half the base; then the quotient limb guessed
// from the top two limbs of the running remainder and the top two of the divisor is at most one too
// large, and the rare overshoot is repaired by adding the divisor back once.
NatDivMod DivMod(const Nat& a, const Nat& b) {
    if (b.empty())
        throw DivisionByZero();
    if (Compare(a, b) < 0)
        return {{}, a};
    if (b.size() == 1) {
        Limb rest = 0;
        Nat quotient = DivSmall(a, b[0], rest);
        return {std::move(quotient), rest == 0 ? Nat{} : Nat{rest}};
    }
    const Limb scale = kBase / (b.back() + 1);
    Nat u = MulSmall(a, scale);
    Nat v = MulSmall(b, scale);
    const std::size_t n = v.size();
    u.resize(a.size() + 1, 0);
    const std::size_t m = u.size() - n - 1;
    Nat quotient(m + 1);
    for (std::size_t j = m + 1; j-- > 0;) {
        std::uint64_t top = std::uint64_t(u[j + n]) * kBase + u[j + n - 1];
        std::uint64_t qhat = top / v[n - 1];
        std::uint64_t rhat = top % v[n - 1];
        while (qhat >= kBase || qhat * v[n - 2] > rhat * kBase + u[j + n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase)
                break;
        }
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t p = qhat * v[i] + carry;
            carry = p / kBase;
            std::int64_t d = std::int64_t(u[i + j]) - std::int64_t(p % kBase) - borrow;
            borrow = d < 0;
            u[i + j] = Limb(d < 0 ? d + kBase : d);
        }
        std::int64_t d = std::int64_t(u[j + n]) - std::int64_t(carry) - borrow;
        if (d < 0) {
            u[j + n] = Limb(d + kBase);
            --qhat;
            Limb c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                Limb s = u[i + j] + v[i] + c;
                c = s >= kBase;
                u[i + j] = c ? s - kBase : s;
            }
            u[j + n] = (u[j + n] + c) % kBase;
        } else {
            u[j + n] = Limb(d);
        }
        quotient[j] = Limb(qhat);
    }
    Trim(quotient);
    u.resize(n);
    Trim(u);
    Limb rest = 0;
    Nat remainder = DivSmall(u, scale, rest);
    return {std::move(quotient), std::move(remainder)};
}

Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus) {
    Nat x = DivMod(Nat{1}, modulus).remainder;
    Nat b = DivMod(base, modulus).remainder;
    // Left to right over the binary digits of the exponent.
    Nat e = exponent;
    std::vector<bool> bits;
    while (!e.empty()) {
        Limb rest = 0;
        e = DivSmall(e, 2, rest);
        bits.push_back(rest != 0);
    }
    for (std::size_t i = bits.size(); i-- > 0;) {
        x = DivMod(Mul(x, x), modulus).remainder;
        if (bits[i])
            x = DivMod(Mul(x, b), modulus).remainder;
    }
    return x;
}

// ---------------------------------------------------------------------------------------------
// Written forms.

std::string Negated(std::string text) {
    return "-" + text;
}

// The sign flip of a result t: zero stays unsigned, whatever leading zeros t has.
std::string Flipped(const std::string& t, bool isZero) {
    if (isZero)
        return "0";
    if (t.front() == '-')
        return t.substr(1);
    return Negated(t);
}

// x + y for magnitudes, written as wide as the longer operand, or wider if the value needs it.
std::string AddMagnitudes(std::string_view x, std::string_view y, bool& isZero) {
    Nat sum = Add(ParseDigits(x), ParseDigits(y));
    isZero = sum.empty();
    return ToDigits(sum, std::max(x.size(), y.size()));
}

// x - y for magnitudes, canonical, with "-" when y is the larger.
std::string SubMagnitudes(std::string_view x, std::string_view y) {
    Nat a = ParseDigits(x);
    Nat b = ParseDigits(y);
    if (Compare(a, b) >= 0)
        return ToDigits(Sub(a, b));
    return Negated(ToDigits(Sub(b, a)));
}

// x * y for magnitudes, written with at least length(x) + length(y) - 1 characters.
std::string MulMagnitudes(std::string_view x, std::string_view y) {
    return ToDigits(Mul(ParseDigits(x), ParseDigits(y)), x.size() + y.size() - 1);
}

NatDivMod DivideMagnitudes(const Operand& a, const Operand& b) {
    Nat divisor = ParseDigits(b.digits);
    if (divisor.empty())
        throw DivisionByZero();
    return DivMod(ParseDigits(a.digits), divisor);
}

bool IsExactlyZero(const DigitString& text) {
    return text == "0";
}

} // namespace

void CheckDigitString(std::string_view text) {
    Split(text);
}

DigitString BigAdd(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    bool isZero = false;
    if (x.negative && y.negative) {
        std::string sum = AddMagnitudes(x.digits, y.digits, isZero);
        return Flipped(sum, isZero);
    }
    if (x.negative)
        return SubMagnitudes(y.digits, x.digits);
    if (y.negative)
        return SubMagnitudes(x.digits, y.digits);
    return AddMagnitudes(x.digits, y.digits, isZero);
}

DigitString BigSub(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    bool isZero = false;
    if (x.negative && y.negative)
        return SubMagnitudes(y.digits, x.digits);
    if (x.negative) {
        std::string sum = AddMagnitudes(y.digits, x.digits, isZero);
        return Flipped(sum, isZero);
    }
    if (y.negative)
        return AddMagnitudes(x.digits, y.digits, isZero);
    return SubMagnitudes(x.digits, y.digits);
}

DigitString BigMul(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    std::string product = MulMagnitudes(x.digits, y.digits);
    return x.negative != y.negative ? Negated(product) : product;
}

DigitString BigMulDigit(const DigitString& d, const DigitString& a) {
    if (d.empty() || !IsDigit(d.front()))
        throw InvalidInteger(d);
    Operand x = Split(a);
    if (x.negative)
        throw InvalidInteger(a);
    return ToDigits(MulSmall(ParseDigits(x.digits), Limb(d.front() - '0')), x.digits.size());
}

DivModResult BigDivMod(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    NatDivMod result = DivideMagnitudes(x, y);
    DivModResult written{ToDigits(result.quotient), ToDigits(result.remainder)};
    if (x.negative != y.negative && !result.quotient.empty())
        written.quotient = Negated(written.quotient);
    return written;
}

DigitString BigDiv(const DigitString& a, const DigitString& b) {
    return BigDivMod(a, b).quotient;
}

DigitString BigMod(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    return ToDigits(DivideMagnitudes(x, y).remainder);
}

DigitString BigToBinary(const DigitString& a) {
    Operand x = Split(a);
    if (IsExactlyZero(a))
        return {};
    Nat t = ParseDigits(x.digits);
    if (t.empty())
        return "0";
    std::string bits;
    while (!t.empty()) {
        Limb rest = 0;
        t = DivSmall(t, 2, rest);
        bits.push_back(char('0' + rest));
    }
    std::reverse(bits.begin(), bits.end());
    return bits;
}

DigitString BigModPow(const DigitString& base, const DigitString& exp, const DigitString& m) {
    Operand b = Split(base);
    Operand e = Split(exp);
    Operand modulus = Split(m);
    Nat mod = ParseDigits(modulus.digits);
    if (mod.empty())
        throw DivisionByZero();
    if (IsExactlyZero(exp))
        return "1";
    return ToDigits(ModPow(ParseDigits(b.digits), ParseDigits(e.digits), mod));
}

DigitString BigGcd(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    Nat u = ParseDigits(x.digits);
    Nat v = ParseDigits(y.digits);
    if (v.empty())
        return a;
    Nat r = DivMod(u, v).remainder;
    if (r.empty())
        return b;
    // Euclid's algorithm as a loop: from here on every value is a canonical remainder.
    u = std::move(v);
    v = std::move(r);
    while (true) {
        r = DivMod(u, v).remainder;
        if (r.empty())
            return ToDigits(v);
        u = std::move(v);
        v = std::move(r);
    }
}

bool IsCoprime(const DigitString& a, const DigitString& b) {
    return BigGcd(a, b) == "1";
}

DigitString DecToHex(const DigitString& a) {
    Operand x = Split(a);
    Nat t = ParseDigits(x.digits);
    if (t.empty())
        return "0";
    std::string hex;
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    while (!t.empty()) {
        Limb rest = 0;
        t = DivSmall(t, 16, rest);
        hex.push_back(kHexDigits[rest]);
    }
    std::reverse(hex.begin(), hex.end());
    return hex;
}

DigitString HexToDec(std::string_view h) {
    if (h.empty())
        return "0";
    Nat value;
    Nat power{1};
    for (std::size_t i = h.size(); i-- > 0;) {
        auto code = static_cast<unsigned char>(h[i]);
        if (code < '0')
            throw InvalidInteger(h);
        Limb digit = code >= 'A' && code <= 'F' ? Limb(code - 'A' + 10) : Limb(code - '0');
        value = Add(value, MulSmall(power, digit));
        if (i > 0)
            power = MulSmall(power, 16);
    }
    return ToDigits(value, DigitCount(power));
}

DigitString TextToCodeDigits(std::string_view s) {
    std::string digits;
    for (char c : s) {
        unsigned code = static_cast<unsigned char>(c);
        if (code >= 'a' && code <= 'z')
            code -= 'a' - 'A';
        digits += std::to_string(code);
    }
    return digits;
}

std::string CodeDigitsToText(std::string_view d) {
    std::string text;
    for (std::size_t i = 0; i < d.size(); i += 2) {
        std::string_view pair = d.substr(i, 2);
        if (!std::all_of(pair.begin(), pair.end(), IsDigit))
            throw InvalidInteger(pair);
        int code = 0;
        for (char c : pair)
            code = code * 10 + (c - '0');
        text.push_back(static_cast<char>(code));
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Random digit strings and primality.

const std::array<DigitString, 54> SmallPrimes = {
    "2",   "3",   "5",   "7",   "11",  "13",  "17",  "19",  "23",  "29",  "31",
    "37",  "41",  "43",  "47",  "53",  "59",  "61",  "67",  "71",  "73",  "79",
    "83",  "89",  "97",  "101", "103", "107", "109", "113", "127", "131", "137",
    "139", "149", "151", "157", "163", "167", "173", "179", "181", "191", "193",
    "197", "199", "211", "223", "227", "229", "233", "239", "241", "251"};

namespace {

ClockMilliseconds& RandomClock() {
    static ClockMilliseconds clock;
    return clock;
}

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return std::uint32_t(sinceEpoch % (24LL * 60 * 60 * 1000));
}

// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014):
// small, fully specified, and the same sequence on every platform.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. bound - 1: draws above the largest multiple of bound are rejected.
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t draw = 0;
        do {
            draw = Next();
        } while (draw >= limit);
        return std::uint32_t(draw % bound);
    }

private:
    std::uint64_t state_;
};

} // namespace

void SetRandomClock(ClockMilliseconds clock) {
    RandomClock() = std::move(clock);
}

DigitString RandomDigits(int n) {
    const ClockMilliseconds& clock = RandomClock();
    SplitMix64 generator(clock ? clock() : MillisecondsSinceMidnightUtc());
    std::string digits;
    while (digits.size() < static_cast<std::size_t>(std::max(n, 0)))
        digits += std::to_string(generator.Below(10000));
    digits.resize(static_cast<std::size_t>(std::max(n, 0)));
    return digits;
}

bool PassesTrialDivision(const DigitString& n) {
    Operand x = Split(n);
    Nat value = ParseDigits(x.digits);
    for (const DigitString& prime : SmallPrimes) {
        Limb rest = 0;
        DivSmall(value, Limb(std::stoul(prime)), rest);
        if (rest == 0)
            return false;
    }
    return true;
}

bool PassesLehmannTest(const DigitString& n) {
    for (int iteration = 0; iteration < 5; ++iteration) {
        // Bases 0 and 1 are drawn again: 1 would accept every candidate.
        DigitString a = RandomDigits(1);
        while (a == "0" || a == "1")
            a = RandomDigits(1);
        DigitString h = BigDiv(BigSub(n, "1"), "2");
        DigitString x = BigModPow(a, h, n);
        if (BigMod(BigSub(x, "1"), n).front() == '0')
            continue;
        if (BigMod(BigAdd(x, "1"), n).front() == '0')
            continue;
        return false;
    }
    return true;
}

bool IsProbablePrime(const DigitString& n) {
    return PassesTrialDivision(n) && PassesLehmannTest(n);
}

} // namespace tavlo
