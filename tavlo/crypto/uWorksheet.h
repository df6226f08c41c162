#pragma once

// A worksheet of RSA signing exercises for one student: small numbers drawn from the student's
// seed, worked by hand. The seed drives a generator of its own (never the random source of key
// generation), so that one seed gives the same sheet on every machine and every run; the values
// come from the same routines as signing, verifying and key generation.

#include "uRsaSteps.h"
#include "uSignatureRoad.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace tavlo {

// Primes of three digits, above 251, the largest prime of the trial division, so that the trial
// division alone tells them (every three-digit number has a prime factor below 32) and a key made
// of them passes the primality test of key generation.
inline constexpr int WorksheetPrimeLow = 252;
inline constexpr int WorksheetPrimeHigh = 999;

struct TavloWorksheet {
    std::uint64_t seed = 0;
    DigitString p;
    DigitString q;
    DigitString n;
    DigitString phi;
    DigitString e;
    EuclidSteps euclid;
    std::string document;       // one line, as the editor holds it
    SigningRoad signing;        // of document with (n, d)
    SquareMultiplySteps power;  // the first block raised to d
    std::string signedDocument; // what sign writes
    std::string tamperedDocument;
    std::string tamperedSigned;  // signedDocument with the tampered text in place of the document
    std::string recoveredDigest; // from the signature, upper-case
    std::string tamperedDigest;  // of the tampered text, upper-case
    std::size_t firstDifference = 0;
    bool holds = false; // the tampered document's verdict: false
};

TavloWorksheet DrawTavloWorksheet(std::uint64_t seed);

// The exercises whose values can be left blank.
inline constexpr std::string_view WorksheetBlanks[] = {"euclid", "d", "squares", "tokens",
                                                       "verdict"};

// blanks: names from WorksheetBlanks; answers: fill every blank in.
std::string TavloWorksheetPage(const TavloWorksheet& sheet, const std::set<std::string>& blanks,
                               bool answers);

} // namespace tavlo
