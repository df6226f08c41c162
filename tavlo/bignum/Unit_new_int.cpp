#include "Unit_new_int.h"

#include "uDivision.h"
#include "uHexMod.h"
#include "uLimbs.h"
#include "uModPow.h"
#include "uProducts.h"
#include "uRadixConversion.h"
#include "uSystemRandom.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace tavlo {

std::string ShownText(std::string_view text) {
    constexpr std::size_t shownLength = 40;
    std::string shown(text.substr(0, shownLength));
    if (text.size() > shownLength)
        shown.append("...");
    return shown;
}

InvalidInteger::InvalidInteger(std::string_view text)
    : std::runtime_error("'" + ShownText(text) + "' is not a valid integer value") {}

DivisionByZero::DivisionByZero() : std::runtime_error("Division by zero") {}

namespace {

using namespace detail;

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
    Nat sum = Add<DecimalRadix>(ParseDigits(x), ParseDigits(y));
    isZero = sum.empty();
    return ToDigits(sum, std::max(x.size(), y.size()));
}

// x - y for magnitudes, canonical, with "-" when y is the larger.
std::string SubMagnitudes(std::string_view x, std::string_view y) {
    Nat a = ParseDigits(x);
    Nat b = ParseDigits(y);
    if (Compare(a, b) >= 0)
        return ToDigits(Sub<DecimalRadix>(a, b));
    return Negated(ToDigits(Sub<DecimalRadix>(b, a)));
}

// x * y for magnitudes, written with at least length(x) + length(y) - 1 characters.
std::string MulMagnitudes(std::string_view x, std::string_view y) {
    return ToDigits(Mul(ParseDigits(x), ParseDigits(y)), x.size() + y.size() - 1);
}

LimbsDivMod<Limb> DivideMagnitudes(const Operand& a, const Operand& b) {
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

DigitString BigCanonical(const DigitString& a) {
    const Operand x = Split(a);
    const std::size_t first = x.digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return "0";
    const DigitString magnitude(x.digits.substr(first));
    return x.negative ? Negated(magnitude) : magnitude;
}

int BigCompare(const DigitString& a, const DigitString& b) {
    const DigitString x = BigCanonical(a);
    const DigitString y = BigCanonical(b);
    const bool xNegative = x.front() == '-';
    const bool yNegative = y.front() == '-';
    if (xNegative != yNegative)
        return xNegative ? -1 : 1;
    // Canonical magnitudes compare by length first, then digit by digit.
    int byMagnitude = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
    byMagnitude = byMagnitude < 0 ? -1 : byMagnitude > 0 ? 1 : 0;
    return xNegative ? -byMagnitude : byMagnitude;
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
    return ToDigits(MulSmall<DecimalRadix>(ParseDigits(x.digits), Limb(d.front() - '0')),
                    x.digits.size());
}

DivModResult BigDivMod(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    LimbsDivMod<Limb> result = DivideMagnitudes(x, y);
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
    Words value = ToWords(ParseDigits(x.digits));
    if (value.empty())
        return "0";
    std::string bits;
    for (std::size_t i = BitLength(value); i-- > 0;)
        bits.push_back(Bit(value, i) ? '1' : '0');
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
    const Words value = ToWords(ParseDigits(x.digits));
    if (value.empty())
        return "0";
    // The two characters of every byte, written from the end; the top word gives only its
    // significant digits.
    static constexpr auto HexPairs = [] {
        std::array<char, 512> pairs{};
        for (int i = 0; i < 256; ++i) {
            pairs[std::size_t(2 * i)] = "0123456789ABCDEF"[i >> 4];
            pairs[std::size_t(2 * i + 1)] = "0123456789ABCDEF"[i & 15];
        }
        return pairs;
    }();
    const std::size_t topDigits = (BitLength(value) + 3) / 4 - 16 * (value.size() - 1);
    std::string hex(topDigits + 16 * (value.size() - 1), '0');
    std::size_t end = hex.size();
    for (std::size_t i = 0; i + 1 < value.size(); ++i)
        for (int shift = 0; shift < 64; shift += 8) {
            end -= 2;
            std::copy_n(&HexPairs[2 * ((value[i] >> shift) & 255)], 2, &hex[end]);
        }
    for (Word top = value.back(); end > 0; top >>= 4)
        hex[--end] = "0123456789ABCDEF"[top & 15];
    return hex;
}

DigitString HexToDec(std::string_view h) {
    if (h.empty())
        return "0";
    const std::size_t width = h.front() == '0' ? DigitsOfPowerOf16(h.size() - 1) : 1;
    return ToDigits(ToDecimal(HexWords(h, h)), width);
}

DigitString HexMod(std::string_view h, const DigitString& m) {
    Operand modulus = Split(m);
    const Nat mod = ParseDigits(modulus.digits);
    if (mod.empty())
        throw DivisionByZero();
    return ToDigits(ToDecimal(HexModWords(h, ToWords(mod))));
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

// The same primes as numbers, so that the trial division of a candidate parses none of them.
constexpr auto SmallPrimeValues = std::to_array<Limb>(
    {2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
     67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
     157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251});
static_assert(SmallPrimeValues.size() == std::tuple_size_v<decltype(SmallPrimes)>);

namespace {

std::atomic<RandomSource>& ChosenSource() {
    static std::atomic<RandomSource> source{RandomSource::System};
    return source;
}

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

// Fills digits with the decimal text of uniform draws from 0 to 9999, each without leading
// zeros, cutting the last draw's text where digits end.
template <class Draws>
void FillDigits(Draws& draws, std::span<char> digits) {
    std::size_t filled = 0;
    while (filled < digits.size()) {
        std::uint32_t value = draws.Below(10000);
        char reversed[4];
        std::size_t length = 0;
        do {
            reversed[length++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (length > 0 && filled < digits.size()) {
            digits[filled++] = reversed[--length];
        }
    }
}

} // namespace

void SetRandomSource(RandomSource source) {
    ChosenSource().store(source);
}

RandomSource CurrentRandomSource() {
    return ChosenSource().load();
}

void SetRandomClock(ClockMilliseconds clock) {
    RandomClock() = std::move(clock);
}

void AwaitNextClockReading() {
    if (CurrentRandomSource() == RandomSource::System || RandomClock()) {
        return;
    }
    using namespace std::chrono;
    // Relative sleeps until the reading changes, so that a clock set back meanwhile cannot
    // stretch the wait; more than one, since a sleep may end early (on Windows one shorter than
    // the timer's period returns at once).
    const milliseconds start = floor<milliseconds>(system_clock::now().time_since_epoch());
    for (;;) {
        const nanoseconds now = system_clock::now().time_since_epoch();
        if (floor<milliseconds>(now) != start) {
            return;
        }
        std::this_thread::sleep_for(start + milliseconds(1) - now);
    }
}

void ClockDigitsInto(std::uint32_t reading, std::span<char> digits) {
    SplitMix64 generator(reading);
    FillDigits(generator, digits);
}

DigitString ClockDigits(std::uint32_t reading, int n) {
    std::string digits(static_cast<std::size_t>(std::max(n, 0)), '0');
    ClockDigitsInto(reading, digits);
    return digits;
}

DigitString RandomDigits(int n) {
    if (CurrentRandomSource() == RandomSource::Clock) {
        const ClockMilliseconds& clock = RandomClock();
        return ClockDigits(clock ? clock() : MillisecondsSinceMidnightUtc(), n);
    }
    // One buffer of system bytes a thread for all the draws, rather than one for each call: the
    // prime search calls this for every candidate and every base.
    thread_local kt::SystemRandomDraws draws;
    std::string digits(static_cast<std::size_t>(std::max(n, 0)), '0');
    FillDigits(draws, digits);
    return digits;
}

DigitString FreshRandomDigits(int n, DigitString& previous) {
    DigitString digits = RandomDigits(n);
    while (CurrentRandomSource() == RandomSource::Clock && digits == previous) {
        AwaitNextClockReading();
        digits = RandomDigits(n);
    }
    previous = digits;
    return digits;
}

bool PassesTrialDivision(const DigitString& n) {
    Operand x = Split(n);
    const Nat value = ParseDigits(x.digits);
    for (const Limb divisor : SmallPrimeValues) {
        std::uint64_t rest = 0;
        for (std::size_t i = value.size(); i-- > 0;)
            rest = (rest * Base + value[i]) % divisor;
        if (rest == 0)
            return false;
    }
    return true;
}

namespace {

// The primes from 257 to 16381 in groups whose products stay below 2^32, each product with its
// reciprocal floor(2^64 / m): a remainder modulo m then costs two products and a subtraction, not
// a division.
struct PrimeGroup {
    std::uint64_t product;
    std::uint64_t reciprocal;
    std::vector<std::uint32_t> primes;
};

const std::vector<PrimeGroup>& WidePrimeGroups() {
    static const std::vector<PrimeGroup> groups = [] {
        std::vector<bool> composite(WideSievePrimeBound + 1, false);
        std::vector<PrimeGroup> made;
        PrimeGroup group{1, 0, {}};
        for (std::uint32_t p = 2; p <= WideSievePrimeBound; ++p) {
            if (composite[p])
                continue;
            for (std::uint32_t multiple = p * p; multiple <= WideSievePrimeBound; multiple += p)
                composite[multiple] = true;
            if (p <= SmallPrimeValues.back())
                continue;
            if (group.product * p >= (std::uint64_t(1) << 32)) {
                made.push_back(std::move(group));
                group = {1, 0, {}};
            }
            group.product *= p;
            group.primes.push_back(p);
        }
        made.push_back(std::move(group));
        for (PrimeGroup& each : made)
            each.reciprocal = ~std::uint64_t(0) / each.product;
        return made;
    }();
    return groups;
}

// x mod m for x < 2^64 and m < 2^32 with reciprocal floor(2^64 / m) (Barrett): the estimated
// quotient is at most one short.
std::uint64_t ReducedByGroup(std::uint64_t x, const PrimeGroup& group) {
    Word quotient = 0;
    MulAddWords(x, group.reciprocal, 0, 0, quotient);
    const std::uint64_t rest = x - quotient * group.product;
    return rest >= group.product ? rest - group.product : rest;
}

} // namespace

bool PassesWideTrialDivision(const DigitString& n) {
    Operand x = Split(n);
    const Nat value = ParseDigits(x.digits);
    const std::vector<PrimeGroup>& groups = WidePrimeGroups();
    // Four groups at a time, so that their chains of remainders overlap in the processor.
    std::size_t g = 0;
    std::uint64_t rests[4];
    const auto test = [&](std::size_t count) {
        std::fill(rests, rests + count, 0);
        for (std::size_t i = value.size(); i-- > 0;)
            for (std::size_t k = 0; k < count; ++k)
                rests[k] = ReducedByGroup(rests[k] * Base + value[i], groups[g + k]);
        for (std::size_t k = 0; k < count; ++k)
            for (const std::uint32_t p : groups[g + k].primes)
                if (rests[k] % p == 0)
                    return false;
        return true;
    };
    for (; g + 4 <= groups.size(); g += 4)
        if (!test(4))
            return false;
    return test(groups.size() - g);
}

bool PassesLehmannTest(const DigitString& n) {
    const DigitString h = BigDiv(BigSub(n, "1"), "2");
    for (int iteration = 0; iteration < 5; ++iteration) {
        // Bases 0 and 1 are drawn again, under the clock from its next reading: 1 would accept
        // every candidate, and a draw within the same millisecond would repeat.
        DigitString a = RandomDigits(1);
        while (a == "0" || a == "1") {
            AwaitNextClockReading();
            a = RandomDigits(1);
        }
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
