#pragma once

// Integers of any length held as decimal digit strings.
//
// A DigitString is the characters "0" to "9", most significant first, with an optional "-" in
// front; never empty. Canonical means no leading zeros, zero written "0", never "-0". Every routine
// accepts leading zeros and computes with the value; which results are canonical is said with each
// routine: BigAdd, BigMul and BigMulDigit pad their results to a length that follows from their
// operands' lengths, while BigSub (of non-negative operands), quotients and remainders are always
// canonical.
//
// Operands that are empty or hold other characters raise InvalidInteger ("'%s' is not a valid
// integer value"); a zero divisor or modulus raises DivisionByZero.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavlo {

using DigitString = std::string;

class InvalidInteger : public std::runtime_error {
public:
    explicit InvalidInteger(std::string_view text);
};

class DivisionByZero : public std::runtime_error {
public:
    DivisionByZero();
};

// Throws InvalidInteger unless text is a DigitString.
void CheckDigitString(std::string_view text);

DigitString BigAdd(const DigitString& a, const DigitString& b);
DigitString BigSub(const DigitString& a, const DigitString& b);
DigitString BigMul(const DigitString& a, const DigitString& b);
// d: a string whose first character is the one-digit multiplier; a: a DigitString without sign.
DigitString BigMulDigit(const DigitString& d, const DigitString& a);

struct DivModResult {
    DigitString quotient;
    DigitString remainder;
};
DivModResult BigDivMod(const DigitString& a, const DigitString& b);
DigitString BigDiv(const DigitString& a, const DigitString& b);
DigitString BigMod(const DigitString& a, const DigitString& b);

DigitString BigToBinary(const DigitString& a);
DigitString BigModPow(const DigitString& base, const DigitString& exp, const DigitString& m);
DigitString BigGcd(const DigitString& a, const DigitString& b);
bool IsCoprime(const DigitString& a, const DigitString& b);

DigitString DecToHex(const DigitString& a);
DigitString HexToDec(std::string_view h);
DigitString TextToCodeDigits(std::string_view s);
std::string CodeDigitsToText(std::string_view d);

// Random digit strings and primality.
extern const std::array<DigitString, 54> SmallPrimes;

// The clock that seeds the generator: milliseconds since midnight UTC. Tests replace it.
using ClockMilliseconds = std::function<std::uint32_t()>;
void SetRandomClock(ClockMilliseconds clock); // an empty function restores the real clock

DigitString RandomDigits(int n);
bool PassesTrialDivision(const DigitString& n);
bool PassesLehmannTest(const DigitString& n);
bool IsProbablePrime(const DigitString& n);

} // namespace tavlo
