#include "uKeyRecovery.h"

#include "uCrypto.h"
#include "uEncHeader.h"
#include "uFileCommands.h"

#include <algorithm>

namespace kalvor {
namespace {

using Block = std::vector<std::uint8_t>;

// Byte i of the known plain text, with the padding zeros when the text reaches plainLength;
// nothing past what is known.
struct KnownText {
    std::span<const std::uint8_t> bytes;
    std::uint64_t plainLength;

    std::uint64_t KnownThrough(std::uint64_t n) const {
        if (bytes.size() >= plainLength) {
            return (plainLength + n - 1) / n * n;
        }
        return bytes.size();
    }
    std::uint8_t At(std::uint64_t i) const {
        return i < bytes.size() && i < plainLength ? bytes[i] : 0;
    }
};

std::string AsKey(const Block& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

KeyRecovery RecoverKey(std::span<const std::uint8_t> known,
                       std::span<const std::uint8_t> encryptedFront, std::uint64_t encryptedSize) {
    KeyRecovery result;
    if (encryptedFront.size() < FixedHeaderLength || encryptedSize < FixedHeaderLength) {
        return result;
    }
    const EncHeader header = ReadEncHeader(encryptedFront);
    const bool chaining = header.Chaining;
    const std::uint64_t plainLength = *header.PlainLength;
    const KnownText text{known, plainLength};
    const std::uint64_t body = encryptedSize - FixedHeaderLength;

    // A key longer than the bytes at hand could be neither recovered nor checked.
    const std::uint64_t longest = std::min<std::uint64_t>(body, encryptedFront.size());
    std::vector<RecoveredKey> unchecked;
    for (std::uint64_t n = MinimumKeyLength; n <= longest; ++n) {
        const std::uint64_t blocks = (plainLength + n - 1) / n;
        if (body != blocks * n + (chaining ? n : 0) || blocks == 0) {
            continue;
        }
        const std::uint64_t first = header.Length(n);
        const bool checkable = blocks > 1;
        const std::uint64_t needed = checkable ? 2 * n : n;
        if (encryptedFront.size() < first + needed) {
            if (result.shortestUnread == 0) {
                result.shortestUnread = n;
            }
            continue;
        }
        if (text.KnownThrough(n) < needed) {
            if (result.shortestLength == 0) {
                result.shortestLength = n;
            }
            continue;
        }
        const auto cipherAt = [&](std::uint64_t block) {
            return encryptedFront.data() + first + block * n;
        };
        const auto chained = [&](std::uint64_t block) {
            Block mixed(n);
            for (std::uint64_t i = 0; i < n; ++i) {
                const std::uint8_t before = !chaining    ? 0
                                            : block == 0 ? encryptedFront[InitialVectorOffset + i]
                                                         : cipherAt(block - 1)[i];
                mixed[i] = text.At(block * n + i) ^ before;
            }
            return mixed;
        };
        const Block firstMixed = chained(0);
        Block key(n);
        DecryptBlock(AsKey(firstMixed), cipherAt(0), key.data());
        if (checkable) {
            const Block secondMixed = chained(1);
            Block cipher(n);
            EncryptBlock(AsKey(key), secondMixed.data(), cipher.data());
            if (!std::equal(cipher.begin(), cipher.end(), cipherAt(1))) {
                ++result.lengthsRefused;
                continue;
            }
        }
        (checkable ? result.keys : unchecked).push_back({AsKey(key), needed, checkable});
    }
    if (result.keys.empty()) {
        result.keys = std::move(unchecked);
    }
    result.knownTooShort =
        result.keys.empty() && result.lengthsRefused == 0 && result.shortestLength != 0;
    return result;
}

} // namespace kalvor
