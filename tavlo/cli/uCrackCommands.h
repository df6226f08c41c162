#pragma once

// tavlo-cli crack: one key by the method chosen (the automatic choice by default, or one attack),
// many keys at once by the primes they share, or the table of factoring times.

#include "uKeyAttacks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::cli {

struct CrackOptions {
    std::optional<std::string> key;
    std::vector<std::string> batch; // public key files, or folders of them
    std::optional<std::string> privateOutput;
    std::optional<std::string> privateDir;
    std::string method = "auto"; // auto, fermat, p-1, wiener, rho or clock
    std::uint64_t bound = DefaultPMinusOneBound;
    std::optional<std::string> around;
    int minutes = 10;
    std::optional<double> seconds; // the default: 60, and no limit for the clock
    bool table = false;
    int maxDigits = 12;
    bool json = false;
    std::optional<std::string> html; // the page of the attack, beside the text or JSON output
};

// The exit status: 0 broken (or the table made), 2 an error (one line on stderr), 3 the time
// limit came first, 4 the attack ran to its end and found nothing.
int RunCrack(const CrackOptions& options);

} // namespace tavlo::cli
