#pragma once

// The two steps of RSA that a learner works by hand: the extended Euclidean algorithm that gives
// the private exponent, and square-and-multiply that raises a block to a power.

#include "Unit_new_int.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

// One row of the extended Euclidean algorithm on (phi, e): r = s * phi + t * e holds in every
// row; q is the quotient that made this row from the two before it (empty in the first two).
struct EuclidRow {
    DigitString q;
    DigitString r;
    DigitString s;
    DigitString t;
};

struct EuclidSteps {
    std::vector<EuclidRow> rows; // from (phi, 1, 0) and (e, 0, 1) down to the remainder 0
    DigitString inverse;         // t of the row whose remainder is 1, brought into 0 .. phi - 1
    DigitString d;               // RsaMakePrivateKey's d: the inverse, or inverse + phi (see below)
};

// RsaMakePrivateKey gives d = (k * phi + 1) / e for the least k >= 1. Every solution of
// e * d = 1 mod phi is inverse + j * phi, and k grows with d, so the least one with k >= 1 is the
// least whose e * d - 1 is above 0: the inverse itself, unless e * inverse <= 1, and then the
// inverse plus phi as often as that takes (once for e = 1, giving phi + 1 as key generation does;
// twice for phi = 1 and e = 1). phi and e must be coprime, e at least 1, as RsaMakePrivateKey
// requires, with its errors.
EuclidSteps ExplainPrivateExponent(const DigitString& phi, const DigitString& e);

// One bit of the exponent, from the most significant: the value squared, then multiplied by the
// base when the bit is 1, each modulo n.
struct SquareMultiplyRow {
    char bit = '0';
    DigitString square;   // value^2 mod n (the base itself for the first bit)
    DigitString multiply; // square * base mod n when the bit is 1; empty when it is 0
    DigitString value;    // what the row leaves
};

struct SquareMultiplySteps {
    DigitString base; // reduced modulo n
    std::string bits; // the exponent in binary
    std::vector<SquareMultiplyRow> rows;
    DigitString value; // base^exponent mod n, as BigModPow gives it
};

// base^exponent mod n by the left-to-right binary method. The first row starts from 1, so its
// square is 1 and its multiply the base. An exponent of 0 gives no rows and the value 1 mod n.
SquareMultiplySteps ExplainModPow(const DigitString& base, const DigitString& exponent,
                                  const DigitString& n);

// A table of square-and-multiply grows as the exponent's digits times the modulus's; beyond this
// it is no table anyone reads, and it would hold more memory than the signature it explains
// (keys from primes of 309 digits stay within it, 618 by 618 digits).
inline constexpr std::size_t MaxSquareMultiplyDigits = 400'000;
// ExplainModPow when its table stays within MaxSquareMultiplyDigits, else nothing.
std::optional<SquareMultiplySteps>
ExplainModPowWhenShown(const DigitString& base, const DigitString& exponent, const DigitString& n);

} // namespace tavlo
