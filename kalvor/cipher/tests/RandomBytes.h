#pragma once

// Random plain texts and keys for the cipher and file tests, from a seeded generator so that a
// failure repeats.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kalvor::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes RandomBytes(std::mt19937& random, std::size_t count) {
    Bytes bytes(count);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(random() >> 24);
    }
    return bytes;
}

inline std::string RandomKey(std::mt19937& random, std::size_t n) {
    const Bytes bytes = RandomBytes(random, n);
    return {bytes.begin(), bytes.end()};
}

} // namespace kalvor::testing
