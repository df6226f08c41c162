// The plainest replay of the clock generator over the integer library, on one thread: for each
// reading, seed, draw the digits of a prime, take one remainder of n. It is the yardstick of
// tavlo-cli crack --method clock, whose rate per core is compared with it.
//
//     clock-reference N READINGS    prints: readings seconds rate_per_second

#include "Unit_new_int.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: clock-reference N READINGS\n");
        return 2;
    }
    const tavlo::DigitString n = argv[1];
    const auto readings = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const int digits = static_cast<int>((n.size() + 1) / 2);
    std::uint32_t divides = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t reading = 0; reading < readings; ++reading) {
        const tavlo::DigitString draw = tavlo::ClockDigits(reading, digits);
        divides += tavlo::BigMod(n, draw) == "0" ? 1 : 0;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%u %.6f %.1f %u\n", readings, seconds, readings / seconds, divides);
    return 0;
}
