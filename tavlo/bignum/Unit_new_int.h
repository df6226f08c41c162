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
// integer value", with the first 40 characters of a longer text and "..."); a zero divisor or
// modulus, in any writing ("0", "00", "-0"), raises DivisionByZero ("Division by zero"). Inside,
// values are computed in limbs of nine decimal digits (and in 64-bit words for modular powers and
// hexadecimal); no routine recurses as deep as its operands are long, so operands of a million
// digits are safe.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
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

// The canonical form of a DigitString: leading zeros dropped, "-" kept for a value below zero.
DigitString BigCanonical(const DigitString& a);
// -1, 0 or 1 as the value of a is below, equal to or above the value of b, whatever their
// leading zeros and however zero is written.
int BigCompare(const DigitString& a, const DigitString& b);

// The start of a text as a message quotes it: the first 40 characters, then "..." when there are
// more, so that a long token cannot fill a message box.
std::string ShownText(std::string_view text);

// a + b. With both operands non-negative the sum is written as wide as the longer operand, or
// wider if the value needs it ("007" + "5" = "012"). Mixed signs subtract the magnitudes
// (canonical); two negative operands give the padded sum of the magnitudes with "-" in front,
// unless its value is zero ("-007" + "-5" = "-012").
DigitString BigAdd(const DigitString& a, const DigitString& b);
// a - b, canonical when both operands have the same sign ("5" - "007" = "-2"). A negative a and a
// non-negative b give the padded sum of the magnitudes with "-" in front, unless it is zero; a
// non-negative a and a negative b give the padded sum.
DigitString BigSub(const DigitString& a, const DigitString& b);
// a * b, written with at least length(x) + length(y) - 1 characters, x and y being the operands
// without sign ("123" * "05" = "0615", "0" * "45" = "00"); mixed signs put "-" in front of that,
// whatever its value ("3" * "-00" = "-00").
DigitString BigMul(const DigitString& a, const DigitString& b);
// a * d, written as wide as a. d: a string whose first character is the one-digit multiplier (the
// rest is ignored); a: a DigitString without sign.
DigitString BigMulDigit(const DigitString& d, const DigitString& a);

struct DivModResult {
    DigitString quotient;
    DigitString remainder;
};
// Floor quotient and remainder of the magnitudes, both canonical; the quotient takes "-" when
// exactly one operand is negative and it is not zero; the remainder never has a sign.
DivModResult BigDivMod(const DigitString& a, const DigitString& b);
DigitString BigDiv(const DigitString& a, const DigitString& b);
// The remainder of BigDivMod: of the magnitudes, canonical, never signed.
DigitString BigMod(const DigitString& a, const DigitString& b);

// The binary digits of the magnitude of a: "" for exactly "0", "0" for zero written otherwise.
DigitString BigToBinary(const DigitString& a);
// |base|^|exp| mod |m|, canonical: "1" for the exponent written exactly "0" (whatever m is, save
// zero), 1 mod m for an exponent of zero written otherwise. The base need not be below m.
DigitString BigModPow(const DigitString& base, const DigitString& exp, const DigitString& m);
// Euclid's greatest common divisor. A b of value zero returns a as written; otherwise, when b
// divides a, b as written; otherwise the canonical divisor.
DigitString BigGcd(const DigitString& a, const DigitString& b);
// True when BigGcd(a, b) is exactly "1".
bool IsCoprime(const DigitString& a, const DigitString& b);

// The magnitude of a in upper-case hexadecimal digits, without leading zeros.
DigitString DecToHex(const DigitString& a);
// The value of the hexadecimal digits h: "A" to "F" count 10 to 15 and every other character its
// code minus 48 ("a" gives 49). When h begins with "0" the value is written as wide as 16^(n-1)
// is, n being the length of h ("00F" gives "015"); otherwise canonical. "" gives "0". A character
// below "0" (a blank, a sign, a control character) raises InvalidInteger with the whole of h.
DigitString HexToDec(std::string_view h);
// BigMod(HexToDec(h), m), computed piece by piece in time linear in the length of h (for a given
// m) and in memory that does not grow with it; the same errors.
DigitString HexMod(std::string_view h, const DigitString& m);
// The decimal codes of the characters of s, "a" to "z" upper-cased first, concatenated.
DigitString TextToCodeDigits(std::string_view s);
// The characters whose codes are the consecutive pairs of digits of d (a last single digit alone).
// A pair that is not a decimal number raises InvalidInteger with the pair.
std::string CodeDigitsToText(std::string_view d);

// Random digit strings and primality.

// The 54 primes from 2 to 251, ascending.
extern const std::array<DigitString, 54> SmallPrimes;

// Where RandomDigits draws from. System, the default: the operating system's secure random
// source, so that nobody can recompute a key from the moment it was made. Clock: a generator
// seeded anew at every call with the milliseconds since midnight UTC. A day has about 86 million
// such readings, few enough to try them all, so every key the clock makes can be recomputed from
// its public key alone; it stays as a lesson that a learner chooses on purpose. The source is
// process-wide: set it before drawing, not while other threads draw.
enum class RandomSource { System, Clock };
void SetRandomSource(RandomSource source);
RandomSource CurrentRandomSource();

// The clock of the clock source: milliseconds since midnight UTC. Tests replace it.
using ClockMilliseconds = std::function<std::uint32_t()>;
void SetRandomClock(ClockMilliseconds clock); // an empty function restores the real clock

// Under the clock source, waits until the next RandomDigits call seeds from a new clock reading:
// sleeps into the real clock's next millisecond, and returns at once under a test clock, whose
// readings move as the test says. Returns at once under the system source.
void AwaitNextClockReading();
// n digit characters ("" for n <= 0), the decimal text of uniform draws from 0 to 9999 appended
// until there are n. Under the clock source every call seeds the generator (SplitMix64, the same
// sequence on every platform) with the clock reading, so calls within one reading return the same
// digits: ClockDigits of that reading.
DigitString RandomDigits(int n);
// What RandomDigits(n) returns under the clock source while the clock shows reading; safe to call
// from several threads at once.
DigitString ClockDigits(std::uint32_t reading, int n);
// The same into digits, whose length is n: no allocation, for loops that replay many readings.
void ClockDigitsInto(std::uint32_t reading, std::span<char> digits);
// RandomDigits(n), drawn again while it equals previous under the clock source (a draw within the
// same clock reading repeats the last one, which is no new candidate), each time from the next
// reading; previous becomes the draw. Under the system source a draw is never repeated on purpose.
DigitString FreshRandomDigits(int n, DigitString& previous);
// False when one of SmallPrimes divides n (so also for the small primes themselves and for 0).
bool PassesTrialDivision(const DigitString& n);
// False when a prime from 257 to WideSievePrimeBound divides n, for n above that bound. The prime
// search takes it between PassesTrialDivision and Lehmann's test, where it spares some two fifths
// of the candidates a modular power that they would fail: only a composite is refused.
inline constexpr std::uint32_t WideSievePrimeBound = 16383;
bool PassesWideTrialDivision(const DigitString& n);
// Lehmann's test: five iterations, each with a base drawn by RandomDigits(1) from 2 to 9 (0 and 1
// are drawn again), pass when base^((n-1)/2) mod n is 1 or n - 1.
bool PassesLehmannTest(const DigitString& n);
// PassesTrialDivision, then, only if it passes, PassesLehmannTest.
bool IsProbablePrime(const DigitString& n);

} // namespace tavlo
