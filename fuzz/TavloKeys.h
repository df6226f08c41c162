#pragma once

// Small fixed RSA keys for the signature targets: p = 101 and q = 113, a second pair of 20-digit
// primes (10^19 + 51 and 10^19 + 87), so that signatures have many blocks of either length, and
// p = 101 and q = 97 with the modulus written with a leading zero, which counts in the block
// width (9797 lies above every slice of four code digits, so its signatures hold).

#include <string>

namespace fuzz {

struct RsaKeyPair {
    std::string n;
    std::string e;
    std::string d;
};

inline const RsaKeyPair SmallKeys[] = {
    {"11413", "3", "7467"},
    {"100000000000000001380000000000000004437", "65537", "87054640889879000832996322687947270173"},
    {"09797", "7", "2743"},
};

} // namespace fuzz
