#include "uCrypto.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

#ifdef _MSC_VER
#include <stdlib.h>
#endif

namespace kalvor {

namespace {

// The block is a big-endian bit string, so its bytes are gathered into words most significant
// first; a one-bit rotation of the block is then a one-bit shift of each word plus the one bit
// that crosses in from the neighbouring byte. Bytes are moved with memcpy, which compiles to one
// unaligned load or store, and put in order with one byte swap.
//
// A block is read and written as whole words from its start and then, for the last n mod 8 bytes,
// as pieces of 4, 2 and 1 bytes in that order, never as overlapping words. The chaining mode reads
// back at once what was just written, and a load that matches an earlier store in place and size
// is served from that store without waiting for memory.
template <typename Word>
Word FromBigEndian(Word word) {
    if constexpr (std::endian::native == std::endian::big || sizeof(Word) == 1) {
        return word;
    } else if constexpr (sizeof(Word) == 8) {
#ifdef _MSC_VER
        return _byteswap_uint64(word);
#else
        return __builtin_bswap64(word);
#endif
    } else if constexpr (sizeof(Word) == 4) {
#ifdef _MSC_VER
        return _byteswap_ulong(word);
#else
        return __builtin_bswap32(word);
#endif
    } else {
#ifdef _MSC_VER
        return _byteswap_ushort(word);
#else
        return __builtin_bswap16(word);
#endif
    }
}

template <typename Word>
std::uint64_t LoadBe(const std::uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return FromBigEndian(word);
}

template <typename Word>
void StoreBe(std::uint8_t* bytes, std::uint64_t value) {
    const Word word = FromBigEndian(static_cast<Word>(value));
    std::memcpy(bytes, &word, sizeof word);
}

std::uint64_t LoadBe64(const std::uint8_t* bytes) {
    return LoadBe<std::uint64_t>(bytes);
}

void StoreBe64(std::uint8_t* bytes, std::uint64_t word) {
    StoreBe<std::uint64_t>(bytes, word);
}

// The tail of 1 to 7 bytes as the top bytes of a word, the rest of the word zero.
std::uint64_t LoadBeTail(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    std::size_t offset = 0;
    if (count & 4) {
        value = LoadBe<std::uint32_t>(bytes);
        offset = 4;
    }
    if (count & 2) {
        value = (value << 16) | LoadBe<std::uint16_t>(bytes + offset);
        offset += 2;
    }
    if (count & 1) {
        value = (value << 8) | bytes[offset];
    }
    return value << (64 - 8 * count);
}

// Stores the top count bytes of word as the tail.
void StoreBeTail(std::uint8_t* bytes, std::size_t count, std::uint64_t word) {
    std::size_t offset = 0;
    if (count & 4) {
        StoreBe<std::uint32_t>(bytes, word >> 32);
        word <<= 32;
        offset = 4;
    }
    if (count & 2) {
        StoreBe<std::uint16_t>(bytes + offset, word >> 48);
        word <<= 16;
        offset += 2;
    }
    if (count & 1) {
        bytes[offset] = static_cast<std::uint8_t>(word >> 56);
    }
}

const std::uint8_t* KeyBytes(std::string_view key) {
    return reinterpret_cast<const std::uint8_t*>(key.data());
}

// A block of 8 to 16 bytes held in two words, so that runs of blocks are transformed without
// going through memory between them: High holds bytes 0..7, Low the other n - 8 bytes as the
// top bytes of the word, the rest zero (unused when n is 8). The rotations are those
// of EncryptBlock and DecryptBlock written for this shape.
struct ShortBlock {
    std::uint64_t High;
    std::uint64_t Low;
};

template <bool TwoWords>
class ShortBlockShape {
public:
    explicit ShortBlockShape(std::size_t n) : TailBytes(n - 8), WrapShift(64 - 8 * (n - 8)) {}

    // The last n - 8 bytes are read and written as the 8-byte word that ends the block, which
    // overlaps High: Load reads everything before Store writes, and Store writes High first and
    // then the same values again over the overlap.
    ShortBlock Load(const std::uint8_t* bytes) const {
        if constexpr (TwoWords) {
            return {LoadBe64(bytes), LoadBe64(bytes + TailBytes) << WrapShift};
        } else {
            return {LoadBe64(bytes), 0};
        }
    }

    void Store(std::uint8_t* bytes, ShortBlock block) const {
        StoreBe64(bytes, block.High);
        if constexpr (TwoWords) {
            if (TailBytes == 8) {
                StoreBe64(bytes + 8, block.Low);
            } else {
                StoreBe64(bytes + TailBytes,
                          (block.High << (64 - WrapShift)) | (block.Low >> WrapShift));
            }
        }
    }

    static ShortBlock Xor(ShortBlock left, ShortBlock right) {
        return {left.High ^ right.High, left.Low ^ right.Low};
    }

    ShortBlock RotateLeft(ShortBlock block) const {
        if constexpr (TwoWords) {
            return {(block.High << 1) | (block.Low >> 63),
                    (block.Low << 1) | ((block.High >> 63) << WrapShift)};
        } else {
            return {(block.High << 1) | (block.High >> 63), 0};
        }
    }

    // The bit shifted out below the tail of Low is left there: Store never writes it and the
    // callers only XOR such results and store them.
    ShortBlock RotateRight(ShortBlock block) const {
        if constexpr (TwoWords) {
            return {(block.High >> 1) | (((block.Low >> WrapShift) & 1) << 63),
                    (block.Low >> 1) | (block.High << 63)};
        } else {
            return {(block.High >> 1) | (block.High << 63), 0};
        }
    }

private:
    std::size_t TailBytes;
    unsigned WrapShift;
};

// Runs of blocks stream through memory that is usually not in any cache yet (a mapped file).
// Scalar loads of a few bytes each leave the hardware too few requests in flight to keep up,
// and its own prefetching stops at every page boundary, so the data a few pages ahead is asked
// for explicitly. A prefetch is only a hint: an address past the data is never read.
void PrefetchAhead(const std::uint8_t* bytes) {
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::uintptr_t Distance = 4096;
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(bytes) + Distance));
#else
    (void)bytes;
#endif
}

template <bool TwoWords>
void EncryptShortBlocks(const std::uint8_t* keyBytes, std::size_t n, const std::uint8_t* src,
                        std::uint8_t* dst, std::size_t count) {
    const ShortBlockShape<TwoWords> shape(n);
    const ShortBlock key = shape.Load(keyBytes);
    for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
        PrefetchAhead(src);
        shape.Store(dst, shape.RotateLeft(shape.Xor(shape.Load(src), key)));
    }
}

template <bool TwoWords>
void DecryptShortBlocks(const std::uint8_t* keyBytes, std::size_t n, const std::uint8_t* src,
                        std::uint8_t* dst, std::size_t count) {
    const ShortBlockShape<TwoWords> shape(n);
    const ShortBlock key = shape.Load(keyBytes);
    for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
        PrefetchAhead(src);
        shape.Store(dst, shape.Xor(shape.RotateRight(shape.Load(src)), key));
    }
}

template <bool TwoWords>
void EncryptShortBlocksChained(const std::uint8_t* keyBytes, std::size_t n, std::uint8_t* chain,
                               const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    const ShortBlockShape<TwoWords> shape(n);
    const ShortBlock key = shape.Load(keyBytes);
    ShortBlock previous = shape.Load(chain);
    for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
        PrefetchAhead(src);
        const ShortBlock mixed = shape.Xor(shape.Load(src), key);
        previous = shape.RotateLeft(shape.Xor(mixed, previous));
        shape.Store(dst, previous);
    }
    shape.Store(chain, previous);
}

template <bool TwoWords>
void DecryptShortBlocksChained(const std::uint8_t* keyBytes, std::size_t n, std::uint8_t* chain,
                               const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    const ShortBlockShape<TwoWords> shape(n);
    const ShortBlock key = shape.Load(keyBytes);
    ShortBlock previous = shape.Load(chain);
    for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
        PrefetchAhead(src);
        const ShortBlock cipher = shape.Load(src);
        shape.Store(dst, shape.Xor(shape.Xor(shape.RotateRight(cipher), key), previous));
        previous = cipher;
    }
    shape.Store(chain, previous);
}

// The byte ranges [a, a + na) and [b, b + nb) share no byte.
[[maybe_unused]] bool Disjoint(const std::uint8_t* a, std::size_t na, const std::uint8_t* b,
                               std::size_t nb) {
    const auto first = reinterpret_cast<std::uintptr_t>(a);
    const auto second = reinterpret_cast<std::uintptr_t>(b);
    return first + na <= second || second + nb <= first;
}

// The blocks run in place or into a separate buffer, never into one that overlaps partly.
[[maybe_unused]] bool InPlaceOrDisjoint(const std::uint8_t* src, const std::uint8_t* dst,
                                        std::size_t length) {
    return src == dst || Disjoint(src, length, dst, length);
}

void XorBytes(std::uint8_t* target, const std::uint8_t* with, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        target[i] ^= with[i];
    }
}

} // namespace

// Blocks of 8 bytes or more run word by word: word k (bytes 8k..8k+7) shifted left by one takes
// its low bit from bit 7 of the byte after it, and the last word or tail takes the wrapped bit 7
// of byte 0, read before anything is written. Each step reads the byte after its own bytes
// before it writes them, so the transform is also correct in place.
void EncryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst) {
    const std::uint8_t* keyBytes = KeyBytes(key);
    const std::size_t n = key.size();
    assert(n >= 1 && InPlaceOrDisjoint(src, dst, n));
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

    const std::size_t wordBytes = n / 8 * 8;
    const std::size_t tail = n % 8;
    for (std::size_t i = 0; i < wordBytes; i += 8) {
        const std::uint64_t word = LoadBe64(src + i) ^ LoadBe64(keyBytes + i);
        const unsigned next =
            i + 8 < n ? static_cast<std::uint8_t>(src[i + 8] ^ keyBytes[i + 8]) >> 7 : wrappedBit;
        StoreBe64(dst + i, (word << 1) | next);
    }
    if (tail != 0) {
        const std::uint64_t word =
            LoadBeTail(src + wordBytes, tail) ^ LoadBeTail(keyBytes + wordBytes, tail);
        const std::uint64_t wrapped = std::uint64_t{wrappedBit} << (64 - 8 * tail);
        StoreBeTail(dst + wordBytes, tail, (word << 1) | wrapped);
    }
}

// The mirror image: each word shifted right by one takes its top bit from bit 0 of the byte
// before it (for byte 0, the last byte of the block), then the key is XORed in.
void DecryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst) {
    const std::uint8_t* keyBytes = KeyBytes(key);
    const std::size_t n = key.size();
    assert(n >= 1 && Disjoint(src, n, dst, n));

    if (n < 8) {
        dst[0] = static_cast<std::uint8_t>((src[n - 1] << 7) | (src[0] >> 1)) ^ keyBytes[0];
        for (std::size_t i = 1; i < n; ++i) {
            dst[i] = static_cast<std::uint8_t>((src[i - 1] << 7) | (src[i] >> 1)) ^ keyBytes[i];
        }
        return;
    }

    const std::size_t wordBytes = n / 8 * 8;
    const std::size_t tail = n % 8;
    for (std::size_t i = 0; i < wordBytes; i += 8) {
        const std::uint64_t carried = src[i == 0 ? n - 1 : i - 1] & 1u;
        const std::uint64_t word = (LoadBe64(src + i) >> 1) | (carried << 63);
        StoreBe64(dst + i, word ^ LoadBe64(keyBytes + i));
    }
    if (tail != 0) {
        const std::uint64_t carried = src[wordBytes - 1] & 1u;
        const std::uint64_t word = (LoadBeTail(src + wordBytes, tail) >> 1) | (carried << 63);
        StoreBeTail(dst + wordBytes, tail, word ^ LoadBeTail(keyBytes + wordBytes, tail));
    }
}

// Keys of 8 to 16 bytes, the usual ones, take the two-word path; other lengths repeat the
// single-block transform, whose per-block cost is small beside their length.
void EncryptBlocks(std::string_view key, const std::uint8_t* src, std::uint8_t* dst,
                   std::size_t count) {
    const std::size_t n = key.size();
    assert(n >= 1 && InPlaceOrDisjoint(src, dst, n * count));
    if (n == 8) {
        EncryptShortBlocks<false>(KeyBytes(key), n, src, dst, count);
    } else if (n > 8 && n <= 16) {
        EncryptShortBlocks<true>(KeyBytes(key), n, src, dst, count);
    } else {
        for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
            EncryptBlock(key, src, dst);
        }
    }
}

void DecryptBlocks(std::string_view key, const std::uint8_t* src, std::uint8_t* dst,
                   std::size_t count) {
    const std::size_t n = key.size();
    assert(n >= 1 && Disjoint(src, n * count, dst, n * count));
    if (n == 8) {
        DecryptShortBlocks<false>(KeyBytes(key), n, src, dst, count);
    } else if (n > 8 && n <= 16) {
        DecryptShortBlocks<true>(KeyBytes(key), n, src, dst, count);
    } else {
        for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
            DecryptBlock(key, src, dst);
        }
    }
}

void EncryptBlocksChained(std::string_view key, std::uint8_t* chain, const std::uint8_t* src,
                          std::uint8_t* dst, std::size_t count) {
    const std::size_t n = key.size();
    assert(n >= 1 && InPlaceOrDisjoint(src, dst, n * count));
    assert(Disjoint(chain, n, src, n * count) && Disjoint(chain, n, dst, n * count));
    if (n == 8) {
        EncryptShortBlocksChained<false>(KeyBytes(key), n, chain, src, dst, count);
    } else if (n > 8 && n <= 16) {
        EncryptShortBlocksChained<true>(KeyBytes(key), n, chain, src, dst, count);
    } else {
        for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
            XorBytes(chain, src, n);
            EncryptBlock(key, chain, chain);
            std::memcpy(dst, chain, n);
        }
    }
}

void DecryptBlocksChained(std::string_view key, std::uint8_t* chain, const std::uint8_t* src,
                          std::uint8_t* dst, std::size_t count) {
    const std::size_t n = key.size();
    assert(n >= 1 && Disjoint(src, n * count, dst, n * count));
    assert(Disjoint(chain, n, src, n * count) && Disjoint(chain, n, dst, n * count));
    if (n == 8) {
        DecryptShortBlocksChained<false>(KeyBytes(key), n, chain, src, dst, count);
    } else if (n > 8 && n <= 16) {
        DecryptShortBlocksChained<true>(KeyBytes(key), n, chain, src, dst, count);
    } else {
        for (std::size_t block = 0; block < count; ++block, src += n, dst += n) {
            DecryptBlock(key, src, dst);
            XorBytes(dst, chain, n);
            std::memcpy(chain, src, n);
        }
    }
}

} // namespace kalvor
