#include "uECB.h"

#include "uCrypto.h"

#include <cassert>
#include <string>

namespace kalvor {

namespace {
std::string ECBKey;
} // namespace

void ECBInit(std::string_view key) {
    assert(!key.empty());
    ECBKey.assign(key);
}

void ECBEncryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    EncryptBlock(ECBKey, src, dst);
}

void ECBDecryptBlock(const std::uint8_t* src, std::uint8_t* dst) {
    DecryptBlock(ECBKey, src, dst);
}

void ECBEncryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    EncryptBlocks(ECBKey, src, dst, count);
}

void ECBDecryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
    DecryptBlocks(ECBKey, src, dst, count);
}

// Nothing to release: the call keeps the run's shape the same as in chaining mode.
void ECBDone() {}

} // namespace kalvor
