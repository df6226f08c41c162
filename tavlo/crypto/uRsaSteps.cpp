#include "uRsaSteps.h"

#include "Unit_RSA.h"

#include <cassert>

namespace tavlo {

EuclidSteps ExplainPrivateExponent(const DigitString& phi, const DigitString& e) {
    // Refuses what key generation refuses, with its errors; the sanitizer build also checks
    // that the table ends at its d.
    [[maybe_unused]] const DigitString generated = RsaMakePrivateKey(phi, e);
    const DigitString canonicalPhi = BigCanonical(phi);
    const DigitString canonicalE = BigCanonical(e);
    EuclidSteps steps;
    steps.rows.push_back({"", canonicalPhi, "1", "0"});
    steps.rows.push_back({"", canonicalE, "0", "1"});
    DigitString inverse;
    while (steps.rows.back().r != "0") {
        const EuclidRow& before = steps.rows[steps.rows.size() - 2];
        const EuclidRow& last = steps.rows.back();
        const DivModResult division = BigDivMod(before.r, last.r);
        EuclidRow next{BigCanonical(division.quotient), BigCanonical(division.remainder),
                       BigCanonical(BigSub(before.s, BigMul(division.quotient, last.s))),
                       BigCanonical(BigSub(before.t, BigMul(division.quotient, last.t)))};
        steps.rows.push_back(std::move(next));
    }
    // The remainder before 0 is gcd(phi, e) = 1; its t is the inverse, up to a multiple of phi.
    const DigitString t = steps.rows[steps.rows.size() - 2].t;
    // phi = 0 admits only e = 1, whose t is 1. BigMod takes magnitudes, so a negative t is
    // brought up from below.
    if (canonicalPhi == "0") {
        steps.inverse = t;
    } else {
        const DigitString magnitude = BigCanonical(BigMod(t, canonicalPhi));
        steps.inverse = !t.starts_with("-") || magnitude == "0"
                            ? magnitude
                            : BigCanonical(BigSub(canonicalPhi, magnitude));
    }
    // e * d - 1 must be a positive multiple of phi (phi = 0 allows only e = d = 1).
    steps.d = steps.inverse;
    while (canonicalPhi != "0" && BigCompare(BigMul(canonicalE, steps.d), "1") <= 0) {
        steps.d = BigCanonical(BigAdd(steps.d, canonicalPhi));
    }
    assert(steps.d == BigCanonical(generated));
    return steps;
}

SquareMultiplySteps ExplainModPow(const DigitString& base, const DigitString& exponent,
                                  const DigitString& n) {
    SquareMultiplySteps steps;
    const DigitString modulus = BigCanonical(n);
    steps.base = BigCanonical(BigMod(base, modulus));
    const DigitString canonicalExponent = BigCanonical(exponent);
    steps.bits = canonicalExponent == "0" ? "" : BigCanonical(BigToBinary(canonicalExponent));
    DigitString value = BigCanonical(BigMod("1", modulus));
    for (const char bit : steps.bits) {
        SquareMultiplyRow row;
        row.bit = bit;
        row.square = BigCanonical(BigMod(BigMul(value, value), modulus));
        if (bit == '1') {
            row.multiply = BigCanonical(BigMod(BigMul(row.square, steps.base), modulus));
        }
        row.value = bit == '1' ? row.multiply : row.square;
        value = row.value;
        steps.rows.push_back(std::move(row));
    }
    steps.value = value;
    return steps;
}

std::optional<SquareMultiplySteps>
ExplainModPowWhenShown(const DigitString& base, const DigitString& exponent, const DigitString& n) {
    if (exponent.size() * n.size() > MaxSquareMultiplyDigits) {
        return std::nullopt;
    }
    return ExplainModPow(base, exponent, n);
}

} // namespace tavlo
