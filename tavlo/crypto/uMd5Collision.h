#pragma once

// Identical-prefix MD5 collisions: after a common prefix of whole 64-byte blocks, two different
// pairs of blocks that leave MD5 in one state, so that the prefix followed by either pair has one
// digest, whatever is appended to both.
//
// The pairs follow the two-block differential path of Wang and Yu (EUROCRYPT 2005; see
// uMd5Conditions.h). Each block is searched as M. Stevens describes ("Fast Collision Attack on
// MD5", 2006): the state words Q[1..16] are chosen to meet their bit conditions and the message
// words computed from them; then Q[17] is drawn by its conditions and Q[2] computed back from it
// (where Q[2] has none, as in the first block), or else Q[16] is drawn again, until the second
// round's first steps follow the path; then V. Klima's tunnels ("Tunnels in Hash Functions: MD5
// Collisions Within a Minute", 2006) change bits of Q[10], Q[4] and Q[9] that no earlier step of
// the second round sees, so that each change costs only the steps after them. Every candidate is
// computed for both messages and kept only where the pair differs exactly as the path says up to
// Q[61], and where the chaining values it leaves are those the next block needs (or, after the
// second block, equal); no byte of either message may be 00, 0A or 0D, so that the blocks survive
// a text editor and TAVLO's document rules (line breaks become CR LF, the text ends at the first
// NUL).

#include "uMd5Conditions.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace tavlo {

using Md5Block = std::array<std::uint8_t, 64>;

// Bytes that TAVLO's document rules would change or cut: NUL, LF and CR.
bool Md5BlockIsClean(std::span<const std::uint8_t> bytes);

// The chaining words after the prefix, whose length must be a multiple of 64.
Md5Chain Md5ChainOfPrefix(std::span<const std::uint8_t> prefix);

struct Md5CollisionProgress {
    int block = 1;                 // 1 or 2: the block being searched
    std::uint64_t blocksTried = 0; // candidate blocks whose first round follows the path
    double seconds = 0;            // since the search of this block began
};

struct Md5CollisionOptions {
    unsigned threads = 0; // 0: one a core
    // A first block found before (M's; M' adds the path's differences): the search goes on
    // with the second block.
    std::optional<Md5Block> firstBlock;
    std::function<void(const Md5CollisionProgress&)> progress;
    // Told of the first block (M's) when the search has found it, so that a search stopped in the
    // second block can go on from it later.
    std::function<void(const Md5Block&)> firstBlockFound;
    std::chrono::milliseconds progressEvery{250};
};

struct Md5Collision {
    std::array<std::uint8_t, 128> blocks{};      // the first message's two blocks
    std::array<std::uint8_t, 128> blocksPrime{}; // the second's
    std::array<std::uint64_t, 2> blocksTried{};
    std::array<double, 2> seconds{};
};

// Why a recorded first block cannot continue a search.
class Md5FirstBlockMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs until a collision is found or stop is requested (nothing then). Throws
// Md5FirstBlockMismatch for a first block that does not follow the path after chain.
std::optional<Md5Collision>
FindMd5Collision(const Md5Chain& chain, const Md5CollisionOptions& options, std::stop_token stop);

// Whether block (M's) and block + differences follow the first block's path after chain (up to
// Q[61]) and reach a state that the second block's path can start from.
bool Md5FirstBlockFits(const Md5Chain& chain, const Md5Block& block);

} // namespace tavlo
