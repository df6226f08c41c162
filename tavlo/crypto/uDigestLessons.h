#pragma once

// Two lessons on MD5 that need no collision search: the avalanche (one bit of the message
// changed turns about half of the digest's 128 bits), and the birthday bound (two messages whose
// digests agree in their first K bits turn up after about 2^(K/2) tries, not 2^K).

#include "UMD5.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace tavlo {

// The positions (0 = the first digest byte's high bit) where two digests differ.
std::vector<int> DigestBitsThatDiffer(const Md5Digest& a, const Md5Digest& b);

struct AvalancheRow {
    std::uint64_t byte = 0; // the byte changed
    int bit = 0;            // its bit, 0 the lowest
    Md5Digest digest{};     // of the changed message
    int bitsChanged = 0;    // of 128
};

struct Avalanche {
    Md5Digest digest{}; // of the message as it is
    std::vector<AvalancheRow> rows;
    double mean = 0;   // bits changed, over the rows
    double spread = 0; // their standard deviation; a random 128-bit value gives 64 and sqrt(32)
};

// changes: how many one-bit changes, spread evenly over the message's bits (all of them when it
// has fewer). An empty message has none to change.
Avalanche MeasureAvalanche(std::span<const std::uint8_t> message, std::size_t changes);

// The text of try number x of a birthday search: the same sentence with the try's number.
std::string BirthdayDocument(std::uint64_t x);

struct BirthdayPair {
    std::uint64_t first = 0;  // BirthdayDocument(first) and BirthdayDocument(second) differ
    std::uint64_t second = 0; // and their digests agree in the first bits bits
    std::uint64_t tries = 0;  // digests computed, the walks retraced included
    std::uint64_t distinguishedPoints = 0;
};

struct BirthdayProgress {
    std::uint64_t tries = 0;
    double seconds = 0;
};

inline constexpr int MinBirthdayBits = 8;
inline constexpr int MaxBirthdayBits = 56;

// Parallel collision search with distinguished points (van Oorschot and Wiener, "Parallel
// Collision Search with Cryptanalytic Applications", 1999), in one thread: walks x -> the first
// bits bits of MD5(BirthdayDocument(x)) stop at a point whose low bits are zero, and only those
// points are kept, so memory stays at about 2^(bits/2) / 2^d entries. Two walks that reach the
// same point are retraced from their starts to the step where they merge: the pair before it
// collides. Nothing when stop is requested first.
std::optional<BirthdayPair>
FindBirthdayPair(int bits, std::stop_token stop,
                 const std::function<void(const BirthdayProgress&)>& progress);

// The first bits bits of a digest, as a number.
std::uint64_t DigestPrefix(const Md5Digest& digest, int bits);

} // namespace tavlo
