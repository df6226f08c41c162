#include "uCBC.h"

#include "uCrypto.h"

#include <cassert>
#include <cstring>
#include <memory>
#include <string>

namespace kalvor {

namespace {
std::string CBCKey;
std::int32_t CBCKeyLen = 0;
std::unique_ptr<std::uint8_t[]> CBCRegister;

// XOR and copying are bytewise, so the byte order inside a word does not matter: bytes are
// moved with memcpy, which compiles to plain loads and stores. A block is covered as the block
// transform covers it: whole words from its start, then pieces of 4, 2 and 1 bytes, so that every
// load of the register matches the store that last wrote those bytes and is served from it.
template <typename Word>
void XorPiece(std::uint8_t* target, const std::uint8_t* with) {
    Word left;
    Word right;
    std::memcpy(&left, target, sizeof left);
    std::memcpy(&right, with, sizeof right);
    left ^= right;
    std::memcpy(target, &left, sizeof left);
}

template <typename Word>
void CopyPiece(std::uint8_t* target, const std::uint8_t* from) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(target, &word, sizeof word);
}

template <template <typename> class Piece>
inline void ForEachPiece(std::uint8_t* target, const std::uint8_t* other, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        Piece<std::uint64_t>::Apply(target + i, other + i);
    }
    if (count & 4) {
        Piece<std::uint32_t>::Apply(target + i, other + i);
        i += 4;
    }
    if (count & 2) {
        Piece<std::uint16_t>::Apply(target + i, other + i);
        i += 2;
    }
    if (count & 1) {
        Piece<std::uint8_t>::Apply(target + i, other + i);
    }
}

template <typename Word>
struct XorWith {
    static void Apply(std::uint8_t* target, const std::uint8_t* with) {
        XorPiece<Word>(target, with);
    }
};

template <typename Word>
struct CopyFrom {
    static void Apply(std::uint8_t* target, const std::uint8_t* from) {
        CopyPiece<Word>(target, from);
    }
};

void XorInto(std::uint8_t* target, const std::uint8_t* with, std::size_t count) {
    ForEachPiece<XorWith>(target, with, count);
}

void CopyBlock(std::uint8_t* target, const std::uint8_t* from, std::size_t count) {
    ForEachPiece<CopyFrom>(target, from, count);
}
} // namespace

void CBCInit(std::string_view key, std::span<const std::uint8_t> iv) {
    assert(!key.empty() && iv.size() == key.size());
    CBCKey.assign(key);
    CBCKeyLen = static_cast<std::int32_t>(key.size());
    CBCRegister = std::make_unique_for_overwrite<std::uint8_t[]>(key.size());
    std::memcpy(CBCRegister.get(), iv.data(), key.size());
}

// The register is transformed in place and then copied out: the same bytes as transforming into
// dst and copying back, but the next block, which waits for the register, no longer waits for
// the copy as well.
void CBCEncryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    assert(CBCRegister); // inside a run
    std::uint8_t* chain = CBCRegister.get();
    XorInto(chain, src, static_cast<std::size_t>(CBCKeyLen));
    EncryptBlock(CBCKey, chain, chain);
    CopyBlock(dst, chain, static_cast<std::size_t>(CBCKeyLen));
}

void CBCDecryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    assert(CBCRegister); // inside a run
    std::uint8_t* chain = CBCRegister.get();
    DecryptBlock(CBCKey, src, dst);
    XorInto(dst, chain, static_cast<std::size_t>(CBCKeyLen));
    CopyBlock(chain, src, static_cast<std::size_t>(CBCKeyLen));
}

void CBCEncryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    assert(CBCRegister); // inside a run
    EncryptBlocksChained(CBCKey, CBCRegister.get(), src, dst, count);
}

void CBCDecryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    assert(CBCRegister); // inside a run
    DecryptBlocksChained(CBCKey, CBCRegister.get(), src, dst, count);
}

void CBCDone() {
    CBCRegister.reset();
}

} // namespace kalvor
