// Every integer routine against a simple oracle. The first byte picks the routine, the rest is two
// operands split at the first byte 0xFF; each byte of an operand becomes a digit (its value modulo
// 10), and a byte 0xFE at an operand's front makes it negative, so leading zeros and signs occur.
// Operands of up to 30 digits are checked against 128-bit arithmetic, written forms included;
// longer ones through identities (q·b + r = a, (a + b) - b = a, hexadecimal round trips, powers
// against repeated products and against the power modulo a divisor of the modulus, products of
// operands repeated to tens of thousands of digits against their residues, and round trips of such
// operands through hexadecimal).

#include "FuzzInput.h"
#include "Unit_new_int.h"

#include <algorithm>
#include <optional>

namespace {

using tavlo::DigitString;
using Int = __int128;

DigitString Digits(std::string_view bytes) {
    DigitString text;
    if (!bytes.empty() && static_cast<unsigned char>(bytes.front()) == 0xFE) {
        text = "-";
        bytes.remove_prefix(1);
    }
    for (const char byte : bytes) {
        text.push_back(static_cast<char>('0' + static_cast<unsigned char>(byte) % 10));
    }
    return text;
}

bool IsNegative(const DigitString& x) {
    return x.starts_with('-');
}

std::string_view Magnitude(const DigitString& x) {
    return std::string_view(x).substr(IsNegative(x) ? 1 : 0);
}

// The value of a digit string of at most 36 digits.
Int Value(const DigitString& x) {
    Int value = 0;
    for (const char c : Magnitude(x)) {
        value = value * 10 + (c - '0');
    }
    return IsNegative(x) ? -value : value;
}

std::string Written(Int value, std::size_t width = 1) {
    const bool negative = value < 0;
    std::string digits;
    for (Int v = negative ? -value : value; v != 0; v /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    }
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

DigitString Canonical(std::string_view magnitude) {
    const std::size_t first = magnitude.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : DigitString(magnitude.substr(first));
}

// Compares canonical magnitudes.
bool Less(const DigitString& a, const DigitString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void CheckShort(int routine, const DigitString& a, const DigitString& b) {
    const Int x = Value(a);
    const Int y = Value(b);
    const Int ax = x < 0 ? -x : x;
    const Int ay = y < 0 ? -y : y;
    switch (routine) {
    case 0:
        fuzz::Require(Value(tavlo::BigAdd(a, b)) == x + y);
        break;
    case 1:
        fuzz::Require(Value(tavlo::BigSub(a, b)) == x - y);
        break;
    case 2:
        if (Magnitude(a).size() + Magnitude(b).size() <= 36) {
            fuzz::Require(Value(tavlo::BigMul(a, b)) == x * y);
        }
        break;
    case 3:
        if (ay != 0) {
            const auto result = tavlo::BigDivMod(a, b);
            const Int quotient = ax / ay;
            const bool negative = (x < 0) != (y < 0) && quotient != 0;
            fuzz::Require(result.quotient == Written(negative ? -quotient : quotient));
            fuzz::Require(result.remainder == Written(ax % ay));
        }
        break;
    case 4:
        if (ay != 0 && ay < (Int(1) << 62) && Magnitude(b).size() <= 18) {
            Int power = 1 % ay;
            const Int base = ax % ay;
            for (Int e = std::min<Int>(ax, 300); e > 0; --e) {
                power = power * base % ay;
            }
            // An exponent written exactly "0" gives "1", whatever the modulus.
            const std::string exponent = Written(std::min<Int>(ax, 300));
            fuzz::Require(tavlo::BigModPow(a, exponent, b) ==
                          (exponent == "0" ? "1" : Written(power)));
        }
        break;
    default:
        if (ax != 0 || ay != 0) {
            Int u = ax;
            Int v = ay;
            while (v != 0) {
                const Int r = u % v;
                u = v;
                v = r;
            }
            fuzz::Require(Value(tavlo::BigGcd(a, b)) == u || Value(tavlo::BigGcd(a, b)) == -u);
        }
        if (ay != 0) {
            fuzz::Require(tavlo::HexMod(tavlo::DecToHex(a), b) == Written(ax % ay));
        }
        break;
    }
}

// x written out as many times as it takes to reach at least minDigits digits.
DigitString Repeated(const DigitString& x, std::size_t minDigits) {
    DigitString text;
    while (text.size() < minDigits) {
        text += x;
    }
    return text;
}

void CheckLong(int routine, const DigitString& a, const DigitString& b) {
    const DigitString ma = Canonical(Magnitude(a));
    const DigitString mb = Canonical(Magnitude(b));
    switch (routine) {
    case 0:
    case 1: {
        const DigitString sum = tavlo::BigAdd(ma, mb);
        fuzz::Require(tavlo::BigSub(sum, mb) == ma);
        fuzz::Require(Canonical(tavlo::BigAdd(mb, ma)) == Canonical(sum));
        break;
    }
    case 2: {
        fuzz::Require(Canonical(tavlo::BigMul(ma, mb)) == Canonical(tavlo::BigMul(mb, ma)));
        // Both operands written out again and again past the 16,200 digits from which products
        // are taken by transforms, their product checked modulo a short number.
        const DigitString wideA = Repeated(ma, 17000);
        const DigitString wideB = Repeated(mb, 17000);
        const DigitString m = tavlo::BigAdd(mb.substr(0, 30), "2");
        const DigitString residues =
            tavlo::BigMul(tavlo::BigMod(wideA, m), tavlo::BigMod(wideB, m));
        fuzz::Require(Canonical(tavlo::BigMod(tavlo::BigMul(wideA, wideB), m)) ==
                      Canonical(tavlo::BigMod(residues, m)));
        break;
    }
    case 3:
        if (mb != "0") {
            const auto [quotient, remainder] = tavlo::BigDivMod(ma, mb);
            fuzz::Require(Less(remainder, mb));
            fuzz::Require(Canonical(tavlo::BigAdd(tavlo::BigMul(quotient, mb), remainder)) == ma);
        }
        break;
    case 4:
        if (mb != "0") {
            // a^3 mod b by products and one remainder.
            const DigitString cube = tavlo::BigMul(tavlo::BigMul(ma, ma), ma);
            fuzz::Require(tavlo::BigModPow(ma, "3", mb) == tavlo::BigMod(cube, mb));
        }
        if (mb != "0" && mb.size() <= 2000) {
            // The modulus times a power of two, whose powers are joined from two residues: a
            // power agrees with the power modulo b, and one more factor of a is one more product.
            DigitString twoPower = "1";
            for (std::size_t k = mb.size() * 37 % 140; k > 0; --k)
                twoPower = tavlo::BigAdd(twoPower, twoPower);
            const DigitString even = tavlo::BigMul(mb, twoPower);
            const DigitString exponent = Canonical(std::string_view(mb).substr(0, 40));
            const DigitString power = tavlo::BigModPow(ma, exponent, even);
            fuzz::Require(tavlo::BigMod(power, mb) == tavlo::BigModPow(ma, exponent, mb));
            fuzz::Require(tavlo::BigModPow(ma, tavlo::BigAdd(exponent, "1"), even) ==
                          tavlo::BigMod(tavlo::BigMul(power, ma), even));
        }
        break;
    default: {
        fuzz::Require(tavlo::HexToDec(tavlo::DecToHex(ma)) == ma);
        // Long enough for the binary products of the conversion to take Toom's split.
        const DigitString wide = Repeated(ma, 40000);
        fuzz::Require(tavlo::HexToDec(tavlo::DecToHex(wide)) == Canonical(wide));
        if (mb != "0") {
            const DigitString hex = tavlo::DecToHex(ma);
            fuzz::Require(tavlo::HexMod(hex, mb) == tavlo::BigMod(ma, mb));
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int routine = input.Byte() % 6;
    const std::string_view rest = input.Rest();
    const std::size_t split = std::min(rest.find('\xFF'), rest.size());
    const DigitString a = Digits(rest.substr(0, split));
    const DigitString b = Digits(split < rest.size() ? rest.substr(split + 1) : "");
    if (Magnitude(a).empty() || Magnitude(b).empty()) {
        return 0;
    }
    if (Magnitude(a).size() <= 30 && Magnitude(b).size() <= 30) {
        CheckShort(routine, a, b);
    } else {
        CheckLong(routine, a, b);
    }
    return 0;
}
