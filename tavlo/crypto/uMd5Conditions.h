#pragma once

// The MD5 compression function step by step, the differential path of Wang and Yu's
// identical-prefix collision ("How to Break MD5 and Other Hash Functions", EUROCRYPT 2005) and
// the bit conditions on the state words that make the path hold.
//
// Step t (0 to 63) computes the state word Q[t+1] from Q[t-3..t] and the message word W[t]:
//   Q[t+1] = Q[t] + RL(f_t(Q[t], Q[t-1], Q[t-2]) + Q[t-3] + W[t] + AC[t], RC[t])
// (RFC 1321, section 3.4, written as one recurrence), where the chaining words a, b, c, d are
// Q[-3], Q[0], Q[-1], Q[-2]. A trail holds Q[-3..64].
//
// A path says, for a pair of blocks M and M' = M + (word differences), how every state word and
// every step's boolean function output differ: as signed bits, "plus" where the word of M has 0
// and that of M' has 1, "minus" the other way. Bit 31 is the exception: its sign changes nothing
// modulo 2^32, so only whether it differs counts there.
//
// Bit conditions (M. Stevens, "On Collisions for MD5", 2007, chapter 5) are what the bits of M's
// state words must be for the path to hold: a bit is free, fixed to 0 or 1, or tied to the same
// bit of other state words (equal or different). The conditions here are derived step by step
// from the path itself: for each bit of each step's boolean function, every value of the inputs
// that carry no difference is tried, and the values that give the path's output difference are
// written as fixed bits and ties.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavlo {

using Md5Words = std::array<std::uint32_t, 16>;
using Md5Chain = std::array<std::uint32_t, 4>; // a, b, c, d

inline constexpr int Md5TrailFirst = -3;
inline constexpr int Md5TrailLast = 64;

struct Md5Trail {
    std::array<std::uint32_t, 68> words{};
    std::uint32_t& operator[](int t) { return words[static_cast<std::size_t>(t + 3)]; }
    std::uint32_t operator[](int t) const { return words[static_cast<std::size_t>(t + 3)]; }
};

// RFC 1321, section 3.4: the integer part of 2^32 * |sin(t + 1)|, and the rotations.
inline constexpr std::uint32_t Md5StepConstants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
inline constexpr int Md5StepRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline int Md5StepRotation(int step) {
    return Md5StepRotations[step / 16][step % 4];
}

inline int Md5StepWordIndex(int step) {
    switch (step / 16) {
    case 0:
        return step;
    case 1:
        return (1 + 5 * step) % 16;
    case 2:
        return (5 + 3 * step) % 16;
    default:
        return (7 * step) % 16;
    }
}

inline std::uint32_t Md5StepFunction(int step, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    switch (step / 16) {
    case 0:
        return (x & y) | (~x & z);
    case 1:
        return (x & z) | (y & ~z);
    case 2:
        return x ^ y ^ z;
    default:
        return y ^ (x | ~z);
    }
}

// Q[step+1] from Q[step-3..step] of the trail and the step's message word (Md5StepForward), and
// the message word that takes Q[step-3..step] to the trail's Q[step+1] (Md5StepWord). Kept inline:
// the collision search spends its time in them.
inline std::uint32_t Md5StepForward(int step, const Md5Trail& q, std::uint32_t word) {
    const std::uint32_t sum = Md5StepFunction(step, q[step], q[step - 1], q[step - 2]) +
                              q[step - 3] + word + Md5StepConstants[step];
    return q[step] + std::rotl(sum, Md5StepRotation(step));
}

inline std::uint32_t Md5StepWord(int step, const Md5Trail& q) {
    return std::rotr(q[step + 1] - q[step], Md5StepRotation(step)) -
           Md5StepFunction(step, q[step], q[step - 1], q[step - 2]) - q[step - 3] -
           Md5StepConstants[step];
}

void Md5TrailStart(Md5Trail& q, const Md5Chain& chain);
Md5Trail Md5TrailOf(const Md5Chain& chain, const Md5Words& words);
Md5Chain Md5ChainAfter(const Md5Chain& chain, const Md5Trail& trail);

Md5Words Md5WordsOfBlock(std::span<const std::uint8_t, 64> block);
std::array<std::uint8_t, 64> Md5BlockOfWords(const Md5Words& words);
Md5Words Md5AddWords(const Md5Words& words, const Md5Words& difference);

inline constexpr Md5Chain Md5InitialChain{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// The message differences of the two blocks: +2^31 in words 4 and 14, and +2^15 (first block) or
// -2^15 (second block) in word 11.
Md5Words Md5FirstBlockDifference();
Md5Words Md5SecondBlockDifference();

// The colliding pair that Wang and Yu print (EUROCRYPT 2005) after the standard initial
// value: the first message's two blocks; the second message adds the differences above.
const Md5Words& WangFirstBlock();
const Md5Words& WangSecondBlock();

struct Md5Path {
    Md5Words wordDifference{};
    std::array<std::uint32_t, 68> plus{}; // per state word, index t + 3
    std::array<std::uint32_t, 68> minus{};
    std::array<std::uint32_t, 64> functionPlus{}; // per step
    std::array<std::uint32_t, 64> functionMinus{};

    std::uint32_t Xor(int t) const;
    std::uint32_t Modular(int t) const;
};

// The path that a pair of blocks follows from the chaining values (chain for M, chainPrime for
// M' = M + difference).
Md5Path Md5PathOfPair(const Md5Chain& chain, const Md5Chain& chainPrime, const Md5Words& words,
                      const Md5Words& difference);

// Whether the pair's state words differ as the path says at steps first..last (each Q[t+1]).
bool Md5PairFollows(const Md5Path& path, const Md5Trail& q, const Md5Trail& qPrime, int first,
                    int last);

// Conditions on the bits of Q[-3..64]: each bit is in one class of bits tied together, with its
// parity towards the class's representative; a class may have a fixed value.
class Md5Conditions {
public:
    Md5Conditions();
    // false when the condition contradicts those already held; nothing is changed then.
    bool Fix(int t, int bit, bool value);
    bool Tie(int t, int u, int bit, bool differ);
    // Fixes Q[-3..0] to the chaining words; false when they break a condition.
    bool FixChain(const Md5Chain& chain);

    std::optional<bool> Value(int t, int bit) const;
    // In no tie and not fixed: the bit can take any value.
    bool IsFree(int t, int bit) const;
    // Whether bits (t, bit) and (u, bit) are tied, and if so whether they differ.
    std::optional<bool> TiedParity(int t, int u, int bit) const;
    // Whether every condition on Q[first..last] holds in the trail.
    bool HoldIn(const Md5Trail& q, int first, int last) const;
    int CountOn(int t) const; // the bits of Q[t] that are not free

private:
    struct Root {
        int node;
        bool parity;
    };
    static int Node(int t, int bit);
    Root Find(int node) const;
    std::vector<int> parent_;
    std::vector<std::uint8_t> parity_; // towards the parent
    std::vector<int> size_;
    std::vector<std::int8_t> fixed_; // per class representative: -1, 0 or 1
};

// The conditions that make the boolean functions of steps 0..lastStep give the path's output
// differences, and the state words carry the path's signed bits; example: a trail that follows
// the path, whose values decide where one set of conditions must be picked among several.
Md5Conditions Md5DeriveConditions(const Md5Path& path, const Md5Trail& example, int lastStep);

// How Q[t] is chosen, or checked, once the words before it in an order are known: fixed bits,
// bits copied (or inverted) from earlier words, and free bits.
struct Md5WordRule {
    struct Copy {
        int source = 0;
        std::uint32_t mask = 0;
        std::uint32_t invert = 0;
    };
    int t = 0;
    std::uint32_t fixedMask = 0;
    std::uint32_t fixedValue = 0;
    std::uint32_t freeMask = 0;
    std::array<Copy, 8> copies{};
    int copyCount = 0;

    std::uint32_t Choose(std::uint32_t random, const Md5Trail& q) const {
        std::uint32_t value = (random & freeMask) | fixedValue;
        for (int i = 0; i < copyCount; ++i) {
            value |= (q[copies[i].source] ^ copies[i].invert) & copies[i].mask;
        }
        return value;
    }
};

// One rule for each word of order, in that order; Q[-3..0] count as known.
std::vector<Md5WordRule> Md5PlanRules(const Md5Conditions& conditions, std::span<const int> order);

} // namespace tavlo
