#include "UMD5.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace tavlo {
namespace {

std::uint32_t LoadLe32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void StoreLe32(std::uint8_t* bytes, std::uint32_t word) {
    bytes[0] = static_cast<std::uint8_t>(word);
    bytes[1] = static_cast<std::uint8_t>(word >> 8);
    bytes[2] = static_cast<std::uint8_t>(word >> 16);
    bytes[3] = static_cast<std::uint8_t>(word >> 24);
}

// The auxiliary functions of RFC 1321, section 3.4, in forms with fewer operations on the value
// just computed: F picks y or z by the bits of x; G's two terms have no bit in common, so their
// sum is their union and the additions around it can be reordered. All equal the RFC's
// expressions bit for bit.
constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return z ^ (x & (y ^ z));
}
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return (x & z) + (y & ~z);
}
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return x ^ y ^ z;
}
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return y ^ (x | ~z);
}

template <std::uint32_t (*Function)(std::uint32_t, std::uint32_t, std::uint32_t), int Shift>
inline void Step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                 std::uint32_t word, std::uint32_t constant) {
    a = b + std::rotl(a + Function(b, c, d) + word + constant, Shift);
}

// Compresses whole 64-byte blocks, keeping the chaining words in locals across blocks. The 64
// steps, their message-word order, rotations and constants (the integer part of
// 2^32 * |sin(i)|) are those of RFC 1321, section 3.4.
void TransformBlocks(std::array<std::uint32_t, 4>& state, const std::uint8_t* blocks,
                     std::size_t blockCount) {
    std::uint32_t a = state[0];
    std::uint32_t b = state[1];
    std::uint32_t c = state[2];
    std::uint32_t d = state[3];
    for (; blockCount > 0; --blockCount, blocks += 64) {
        std::uint32_t x[16];
        for (int i = 0; i < 16; ++i) {
            x[i] = LoadLe32(blocks + 4 * i);
        }
        const std::uint32_t aa = a, bb = b, cc = c, dd = d;

        Step<F, 7>(a, b, c, d, x[0], 0xd76aa478);
        Step<F, 12>(d, a, b, c, x[1], 0xe8c7b756);
        Step<F, 17>(c, d, a, b, x[2], 0x242070db);
        Step<F, 22>(b, c, d, a, x[3], 0xc1bdceee);
        Step<F, 7>(a, b, c, d, x[4], 0xf57c0faf);
        Step<F, 12>(d, a, b, c, x[5], 0x4787c62a);
        Step<F, 17>(c, d, a, b, x[6], 0xa8304613);
        Step<F, 22>(b, c, d, a, x[7], 0xfd469501);
        Step<F, 7>(a, b, c, d, x[8], 0x698098d8);
        Step<F, 12>(d, a, b, c, x[9], 0x8b44f7af);
        Step<F, 17>(c, d, a, b, x[10], 0xffff5bb1);
        Step<F, 22>(b, c, d, a, x[11], 0x895cd7be);
        Step<F, 7>(a, b, c, d, x[12], 0x6b901122);
        Step<F, 12>(d, a, b, c, x[13], 0xfd987193);
        Step<F, 17>(c, d, a, b, x[14], 0xa679438e);
        Step<F, 22>(b, c, d, a, x[15], 0x49b40821);

        Step<G, 5>(a, b, c, d, x[1], 0xf61e2562);
        Step<G, 9>(d, a, b, c, x[6], 0xc040b340);
        Step<G, 14>(c, d, a, b, x[11], 0x265e5a51);
        Step<G, 20>(b, c, d, a, x[0], 0xe9b6c7aa);
        Step<G, 5>(a, b, c, d, x[5], 0xd62f105d);
        Step<G, 9>(d, a, b, c, x[10], 0x02441453);
        Step<G, 14>(c, d, a, b, x[15], 0xd8a1e681);
        Step<G, 20>(b, c, d, a, x[4], 0xe7d3fbc8);
        Step<G, 5>(a, b, c, d, x[9], 0x21e1cde6);
        Step<G, 9>(d, a, b, c, x[14], 0xc33707d6);
        Step<G, 14>(c, d, a, b, x[3], 0xf4d50d87);
        Step<G, 20>(b, c, d, a, x[8], 0x455a14ed);
        Step<G, 5>(a, b, c, d, x[13], 0xa9e3e905);
        Step<G, 9>(d, a, b, c, x[2], 0xfcefa3f8);
        Step<G, 14>(c, d, a, b, x[7], 0x676f02d9);
        Step<G, 20>(b, c, d, a, x[12], 0x8d2a4c8a);

        Step<H, 4>(a, b, c, d, x[5], 0xfffa3942);
        Step<H, 11>(d, a, b, c, x[8], 0x8771f681);
        Step<H, 16>(c, d, a, b, x[11], 0x6d9d6122);
        Step<H, 23>(b, c, d, a, x[14], 0xfde5380c);
        Step<H, 4>(a, b, c, d, x[1], 0xa4beea44);
        Step<H, 11>(d, a, b, c, x[4], 0x4bdecfa9);
        Step<H, 16>(c, d, a, b, x[7], 0xf6bb4b60);
        Step<H, 23>(b, c, d, a, x[10], 0xbebfbc70);
        Step<H, 4>(a, b, c, d, x[13], 0x289b7ec6);
        Step<H, 11>(d, a, b, c, x[0], 0xeaa127fa);
        Step<H, 16>(c, d, a, b, x[3], 0xd4ef3085);
        Step<H, 23>(b, c, d, a, x[6], 0x04881d05);
        Step<H, 4>(a, b, c, d, x[9], 0xd9d4d039);
        Step<H, 11>(d, a, b, c, x[12], 0xe6db99e5);
        Step<H, 16>(c, d, a, b, x[15], 0x1fa27cf8);
        Step<H, 23>(b, c, d, a, x[2], 0xc4ac5665);

        Step<I, 6>(a, b, c, d, x[0], 0xf4292244);
        Step<I, 10>(d, a, b, c, x[7], 0x432aff97);
        Step<I, 15>(c, d, a, b, x[14], 0xab9423a7);
        Step<I, 21>(b, c, d, a, x[5], 0xfc93a039);
        Step<I, 6>(a, b, c, d, x[12], 0x655b59c3);
        Step<I, 10>(d, a, b, c, x[3], 0x8f0ccc92);
        Step<I, 15>(c, d, a, b, x[10], 0xffeff47d);
        Step<I, 21>(b, c, d, a, x[1], 0x85845dd1);
        Step<I, 6>(a, b, c, d, x[8], 0x6fa87e4f);
        Step<I, 10>(d, a, b, c, x[15], 0xfe2ce6e0);
        Step<I, 15>(c, d, a, b, x[6], 0xa3014314);
        Step<I, 21>(b, c, d, a, x[13], 0x4e0811a1);
        Step<I, 6>(a, b, c, d, x[4], 0xf7537e82);
        Step<I, 10>(d, a, b, c, x[11], 0xbd3af235);
        Step<I, 15>(c, d, a, b, x[2], 0x2ad7d2bb);
        Step<I, 21>(b, c, d, a, x[9], 0xeb86d391);

        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
    state = {a, b, c, d};
}

} // namespace

void Md5Init(Md5Context& context) {
    context.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    context.count = {0, 0};
    context.buffer.fill(0);
}

void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes) {
    std::size_t index = (context.count[0] >> 3) & 63;

    const std::uint64_t bitCount = (std::uint64_t{context.count[1]} << 32 | context.count[0]) +
                                   std::uint64_t{bytes.size()} * 8;
    context.count = {static_cast<std::uint32_t>(bitCount),
                     static_cast<std::uint32_t>(bitCount >> 32)};

    if (index != 0) {
        const std::size_t fill = std::min(bytes.size(), 64 - index);
        std::copy_n(bytes.begin(), fill, context.buffer.begin() + index);
        bytes = bytes.subspan(fill);
        index += fill;
        if (index < 64) {
            return;
        }
        TransformBlocks(context.state, context.buffer.data(), 1);
    }
    const std::size_t wholeBlocks = bytes.size() / 64;
    TransformBlocks(context.state, bytes.data(), wholeBlocks);
    bytes = bytes.subspan(wholeBlocks * 64);
    std::copy(bytes.begin(), bytes.end(), context.buffer.begin());
}

Md5Digest Md5Final(Md5Context& context) {
    // RFC 1321, sections 3.1 and 3.2: a 0x80 byte, zeros up to 56 modulo 64, then the bit count
    // as it stood before the padding, low word first.
    std::array<std::uint8_t, 8> length;
    StoreLe32(length.data(), context.count[0]);
    StoreLe32(length.data() + 4, context.count[1]);

    const std::size_t index = (context.count[0] >> 3) & 63;
    const std::size_t padLength = index < 56 ? 56 - index : 120 - index;
    static constexpr std::array<std::uint8_t, 64> padding{0x80};
    Md5Update(context, std::span(padding).first(padLength));
    Md5Update(context, length);

    Md5Digest digest;
    for (int i = 0; i < 4; ++i) {
        StoreLe32(digest.data() + 4 * i, context.state[i]);
    }
    context.buffer.fill(0);
    return digest;
}

void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block) {
    TransformBlocks(state, block.data(), 1);
}

Md5Digest Md5OfText(std::string_view text) {
    Md5Context context;
    Md5Init(context);
    Md5Update(context, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return Md5Final(context);
}

std::string Md5ToHex(const Md5Digest& digest) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        hex += hexDigits[byte >> 4];
        hex += hexDigits[byte & 15];
    }
    return hex;
}

} // namespace tavlo
