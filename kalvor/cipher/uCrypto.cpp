#include "uCrypto.h"

#include <cstddef>

namespace kalvor {

namespace {

// The block is a big-endian bit string, so its bytes are gathered into words most significant
// first; a one-bit rotation of the block is then a one-bit shift of each word plus the one bit
// that crosses in from the neighbouring byte.
std::uint64_t LoadBe64(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i) {
        word = (word << 8) | bytes[i];
    }
    return word;
}

void StoreBe64(std::uint8_t* bytes, std::uint64_t word) {
    for (int i = 7; i >= 0; --i) {
        bytes[i] = static_cast<std::uint8_t>(word);
        word >>= 8;
    }
}

const std::uint8_t* KeyBytes(std::string_view key) {
    return reinterpret_cast<const std::uint8_t*>(key.data());
}

} // namespace

// Blocks of 8 bytes or more run word by word. Word k (bytes 8k..8k+7) shifted left by one takes
// its low bit from bit 7 of the byte after it. The tail of a block whose length is not a multiple
// of 8 is covered by one more word over the last 8 bytes, computed from the input before anything
// is written: its bytes that overlap the previous word get the same values again, and its last
// byte takes the wrapped bit 7 of byte 0. Reading the input ahead of the writes keeps the
// transform correct in place.
void EncryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst) {
    const std::uint8_t* keyBytes = KeyBytes(key);
    const std::size_t n = key.size();
    const unsigned wrappedBit = static_cast<std::uint8_t>(src[0] ^ keyBytes[0]) >> 7;

    if (n < 8) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const unsigned current = src[i] ^ keyBytes[i];
            const unsigned next = src[i + 1] ^ keyBytes[i + 1];
            dst[i] = static_cast<std::uint8_t>((current << 1) | (next >> 7));
        }
        const unsigned last = src[n - 1] ^ keyBytes[n - 1];
        dst[n - 1] = static_cast<std::uint8_t>((last << 1) | wrappedBit);
        return;
    }

    const std::uint64_t lastWord = LoadBe64(src + n - 8) ^ LoadBe64(keyBytes + n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        const std::uint64_t word = LoadBe64(src + i) ^ LoadBe64(keyBytes + i);
        const unsigned next = static_cast<std::uint8_t>(src[i + 8] ^ keyBytes[i + 8]) >> 7;
        StoreBe64(dst + i, (word << 1) | next);
    }
    StoreBe64(dst + n - 8, (lastWord << 1) | wrappedBit);
}

// The mirror image: each word shifted right by one takes its top bit from bit 0 of the byte
// before it (for byte 0, the last byte of the block). The overlapping last word again rewrites
// equal values, which is safe because src and dst are distinct.
void DecryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst) {
    const std::uint8_t* keyBytes = KeyBytes(key);
    const std::size_t n = key.size();

    if (n < 8) {
        dst[0] = static_cast<std::uint8_t>((src[n - 1] << 7) | (src[0] >> 1)) ^ keyBytes[0];
        for (std::size_t i = 1; i < n; ++i) {
            dst[i] = static_cast<std::uint8_t>((src[i - 1] << 7) | (src[i] >> 1)) ^ keyBytes[i];
        }
        return;
    }

    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        const std::uint64_t carried = src[i == 0 ? n - 1 : i - 1] & 1u;
        const std::uint64_t word = (LoadBe64(src + i) >> 1) | (carried << 63);
        StoreBe64(dst + i, word ^ LoadBe64(keyBytes + i));
    }
    if (n % 8 != 0) {
        const std::uint64_t carried = src[n - 9] & 1u;
        const std::uint64_t word = (LoadBe64(src + n - 8) >> 1) | (carried << 63);
        StoreBe64(dst + n - 8, word ^ LoadBe64(keyBytes + n - 8));
    }
}

} // namespace kalvor
