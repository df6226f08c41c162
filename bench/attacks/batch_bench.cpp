// The batch gcd of many moduli against the gcd of every pair, on the same moduli in the same run.
// The moduli are products of two random primes of 19 digits (38 or 37 digits), and every tenth
// modulus takes its first prime from an earlier one, as a generator that repeats itself would.
//
//     batch-bench COUNT [pairs]    prints: count seconds_batch [seconds_pairs] found

#include "uBatchGcd.h"
#include "uFactor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A random prime of 19 digits: odd numbers from a random start, small factors ruled out in word
// arithmetic before Miller-Rabin.
tavlo::DigitString Prime19() {
    std::uint64_t value = std::stoull(tavlo::RandomDigits(19)) | 1;
    value = std::max<std::uint64_t>(value, 1000000000000000001ULL);
    for (;; value += 2) {
        bool rough = true;
        for (std::uint64_t divisor = 3; divisor < 200 && rough; divisor += 2) {
            rough = value % divisor != 0;
        }
        if (rough && tavlo::IsPrimeMillerRabin(std::to_string(value))) {
            return std::to_string(value);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch-bench COUNT [pairs]\n");
        return 2;
    }
    const auto count = static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10));
    const bool pairs = argc > 2 && std::string(argv[2]) == "pairs";
    std::vector<tavlo::DigitString> firsts;
    std::vector<tavlo::DigitString> moduli;
    for (std::size_t i = 0; i < count; ++i) {
        firsts.push_back(i % 10 == 9 ? firsts[i - 5] : Prime19());
        moduli.push_back(tavlo::BigMul(firsts.back(), Prime19()));
    }
    std::size_t found = 0;
    const double batch = SecondsOf([&] {
        for (const tavlo::DigitString& gcd : tavlo::BatchGcd(moduli)) {
            found += gcd != "1" ? 1 : 0;
        }
    });
    std::printf("%zu %.6f", count, batch);
    if (pairs) {
        std::size_t pairFound = 0;
        const double pairwise = SecondsOf([&] {
            std::vector<bool> shares(count);
            for (std::size_t i = 0; i < count; ++i) {
                for (std::size_t j = i + 1; j < count; ++j) {
                    if (tavlo::BigGcd(moduli[i], moduli[j]) != "1") {
                        shares[i] = shares[j] = true;
                    }
                }
            }
            for (const bool one : shares) {
                pairFound += one ? 1 : 0;
            }
        });
        std::printf(" %.6f", pairwise);
        if (pairFound != found) {
            std::fprintf(stderr, "batch found %zu sharing moduli, the pairs %zu\n", found,
                         pairFound);
            return 1;
        }
    }
    std::printf(" %zu\n", found);
    return 0;
}
