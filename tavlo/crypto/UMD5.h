#pragma once

// The MD5 message digest of RFC 1321.
//
// A context holds the four chaining words, the number of message bits fed in so far (modulo 2^64,
// low word first) and the bytes of the block not yet complete. Every byte sequence, the empty one
// included, has a digest: nothing here fails.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavlo {

using Md5Digest = std::array<std::uint8_t, 16>;

struct Md5Context {
    std::array<std::uint32_t, 4> state; // A, B, C, D
    std::array<std::uint32_t, 2> count; // message bits, low word first
    std::array<std::uint8_t, 64> buffer;
};

void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes);
// Pads, appends the bit count and returns the digest; the buffer is left zeroed.
Md5Digest Md5Final(Md5Context& context);
// The compression function: one 64-byte block into the chaining words.
void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block);

// The digest of the text's characters as bytes, one byte each, in order.
Md5Digest Md5OfText(std::string_view text);
// 32 lower-case hexadecimal digits, the high half of each byte first.
std::string Md5ToHex(const Md5Digest& digest);

} // namespace tavlo
