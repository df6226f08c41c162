#include "uCBC.h"

#include "uCrypto.h"

#include <cstring>
#include <memory>
#include <string>

namespace kalvor {

namespace {
std::string CBCKey;
std::int32_t CBCKeyLen = 0;
std::unique_ptr<std::uint8_t[]> CBCRegister;

// XOR is bytewise, so the byte order inside a word does not matter: the words are moved with
// memcpy, which compiles to plain loads and stores.
void XorInto(std::uint8_t* target, const std::uint8_t* with, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t left;
        std::uint64_t right;
        std::memcpy(&left, target + i, 8);
        std::memcpy(&right, with + i, 8);
        left ^= right;
        std::memcpy(target + i, &left, 8);
    }
    for (; i < count; ++i) {
        target[i] ^= with[i];
    }
}
} // namespace

void CBCInit(std::string_view key, std::span<const std::uint8_t> iv) {
    CBCKey.assign(key);
    CBCKeyLen = static_cast<std::int32_t>(key.size());
    CBCRegister = std::make_unique_for_overwrite<std::uint8_t[]>(key.size());
    std::memcpy(CBCRegister.get(), iv.data(), key.size());
}

void CBCEncryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    std::uint8_t* chain = CBCRegister.get();
    XorInto(chain, src, static_cast<std::size_t>(CBCKeyLen));
    EncryptBlock(CBCKey, chain, dst);
    std::memcpy(chain, dst, static_cast<std::size_t>(CBCKeyLen));
}

void CBCDecryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    std::uint8_t* chain = CBCRegister.get();
    DecryptBlock(CBCKey, src, dst);
    XorInto(dst, chain, static_cast<std::size_t>(CBCKeyLen));
    std::memcpy(chain, src, static_cast<std::size_t>(CBCKeyLen));
}

void CBCDone() {
    CBCRegister.reset();
}

} // namespace kalvor
