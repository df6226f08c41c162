#include "uCrypto.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kalvor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string AsKey(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The transform transcribed byte by byte, step by step, as the independent oracle.
Bytes OracleEncrypt(const std::string& key, Bytes block) {
    const std::size_t n = key.size();
    for (std::size_t i = 0; i < n; ++i) {
        block[i] ^= static_cast<std::uint8_t>(key[i]);
    }
    const std::uint8_t first = block[0];
    for (std::size_t i = 0; i + 1 < n; ++i) {
        block[i] = static_cast<std::uint8_t>(((block[i] << 1) & 0xFF) | (block[i + 1] >> 7));
    }
    block[n - 1] = static_cast<std::uint8_t>(((block[n - 1] << 1) & 0xFF) | (first >> 7));
    return block;
}

Bytes OracleDecrypt(const std::string& key, const Bytes& src) {
    const std::size_t n = key.size();
    Bytes dst(n);
    for (std::size_t i = n - 1; i >= 1; --i) {
        dst[i] = static_cast<std::uint8_t>((src[i] >> 1) | ((src[i - 1] << 7) & 0xFF));
    }
    dst[0] = static_cast<std::uint8_t>(((src[n - 1] << 7) & 0xFF) | (src[0] >> 1));
    for (std::size_t i = 0; i < n; ++i) {
        dst[i] ^= static_cast<std::uint8_t>(key[i]);
    }
    return dst;
}

struct RotationCase {
    const char* afterXor;
    const char* rotated;
};

constexpr RotationCase Rotations[] = {
    {"290B", "5216"},
    {"A90B", "5217"}, // bit 7 of byte 0 enters bit 0 of the last byte
    {"29070F080A4A471F", "520E1E1014948E3E"},
    {"80", "01"},
};

TEST(BlockTransform, RotatesTheWorkedExamplesBothWays) {
    for (const auto& row : Rotations) {
        const Bytes afterXor = FromHex(row.afterXor);
        const Bytes rotated = FromHex(row.rotated);
        // A key whose XOR turns the plain block into the left column.
        const Bytes keyBytes = FromHex(std::string(afterXor.size() * 2, 'C'));
        const std::string key = AsKey(keyBytes);
        Bytes plain(afterXor.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            plain[i] = afterXor[i] ^ keyBytes[i];
        }

        Bytes encrypted(plain.size());
        EncryptBlock(key, plain.data(), encrypted.data());
        EXPECT_EQ(encrypted, rotated) << row.afterXor;

        Bytes decrypted(plain.size());
        DecryptBlock(key, rotated.data(), decrypted.data());
        EXPECT_EQ(decrypted, plain) << row.afterXor;
    }
}

TEST(BlockTransform, BlockEqualToKeyEncryptsToZeros) {
    for (std::size_t n : {1u, 7u, 8u, 13u, 64u}) {
        std::string key(n, '\0');
        for (std::size_t i = 0; i < n; ++i) {
            key[i] = static_cast<char>(0x80 + 7 * i);
        }
        const Bytes block(key.begin(), key.end());
        Bytes encrypted(n, 0xAA);
        EncryptBlock(key, block.data(), encrypted.data());
        EXPECT_EQ(encrypted, Bytes(n, 0)) << n;

        const Bytes zeros(n, 0);
        Bytes decrypted(n);
        DecryptBlock(key, zeros.data(), decrypted.data());
        EXPECT_EQ(decrypted, block) << n;
    }
}

// Every length from 1, so that both the byte path and the word path with every tail length
// (0 to 7 bytes past the last whole word) are checked against the oracle, in place and out of
// place, with bytes that have bit 7 set.
TEST(BlockTransform, MatchesTheOracleAndInvertsForEveryLength) {
    std::mt19937 random(20260101);
    for (std::size_t n = 1; n <= 70; ++n) {
        for (int round = 0; round < 20; ++round) {
            std::string key(n, '\0');
            Bytes block(n);
            for (std::size_t i = 0; i < n; ++i) {
                key[i] = static_cast<char>(random() & 0xFF);
                block[i] = static_cast<std::uint8_t>(random() & 0xFF);
            }
            const Bytes expected = OracleEncrypt(key, block);

            Bytes encrypted(n);
            EncryptBlock(key, block.data(), encrypted.data());
            ASSERT_EQ(encrypted, expected) << "n = " << n;

            Bytes inPlace = block;
            EncryptBlock(key, inPlace.data(), inPlace.data());
            ASSERT_EQ(inPlace, expected) << "in place, n = " << n;

            Bytes decrypted(n);
            const Bytes cipherCopy = encrypted;
            DecryptBlock(key, encrypted.data(), decrypted.data());
            ASSERT_EQ(decrypted, block) << "n = " << n;
            ASSERT_EQ(encrypted, cipherCopy) << "decryption changed its source, n = " << n;
            ASSERT_EQ(OracleDecrypt(key, block),
                      [&] {
                          Bytes out(n);
                          DecryptBlock(key, block.data(), out.data());
                          return out;
                      }())
                << "n = " << n;
        }
    }
}

// The run routines have their own two-word path for keys of 8 to 16 bytes: every length around
// it, and runs of every small count, against the single-block calls; chained runs against the
// chaining written out with the single-block calls.
TEST(BlockRuns, MatchTheSingleBlockTransform) {
    std::mt19937 random(777);
    for (std::size_t n = 1; n <= 40; ++n) {
        for (std::size_t count = 0; count <= 6; ++count) {
            std::string key(n, '\0');
            for (auto& byte : key) {
                byte = static_cast<char>(random() >> 24);
            }
            Bytes input(n * count);
            for (auto& byte : input) {
                byte = static_cast<std::uint8_t>(random() >> 24);
            }
            Bytes iv(n);
            for (auto& byte : iv) {
                byte = static_cast<std::uint8_t>(random() >> 24);
            }

            Bytes encrypted(input.size());
            Bytes decrypted(input.size());
            Bytes chainedEncrypted(input.size());
            Bytes chainedDecrypted(input.size());
            Bytes encryptChain = iv;
            Bytes decryptChain = iv;
            for (std::size_t block = 0; block < count; ++block) {
                const std::uint8_t* in = input.data() + block * n;
                EncryptBlock(key, in, encrypted.data() + block * n);
                DecryptBlock(key, in, decrypted.data() + block * n);

                Bytes mixed(in, in + n);
                for (std::size_t i = 0; i < n; ++i) {
                    mixed[i] ^= encryptChain[i];
                }
                EncryptBlock(key, mixed.data(), encryptChain.data());
                std::copy(encryptChain.begin(), encryptChain.end(),
                          chainedEncrypted.begin() + static_cast<std::ptrdiff_t>(block * n));

                DecryptBlock(key, in, chainedDecrypted.data() + block * n);
                for (std::size_t i = 0; i < n; ++i) {
                    chainedDecrypted[block * n + i] ^= decryptChain[i];
                }
                decryptChain.assign(in, in + n);
            }

            Bytes runOut(input.size());
            EncryptBlocks(key, input.data(), runOut.data(), count);
            ASSERT_EQ(runOut, encrypted) << "n = " << n << ", count = " << count;
            Bytes inPlace = input;
            EncryptBlocks(key, inPlace.data(), inPlace.data(), count);
            ASSERT_EQ(inPlace, encrypted) << "in place, n = " << n;
            DecryptBlocks(key, input.data(), runOut.data(), count);
            ASSERT_EQ(runOut, decrypted) << "n = " << n << ", count = " << count;

            Bytes chain = iv;
            EncryptBlocksChained(key, chain.data(), input.data(), runOut.data(), count);
            ASSERT_EQ(runOut, chainedEncrypted) << "n = " << n << ", count = " << count;
            ASSERT_EQ(chain, encryptChain) << "n = " << n << ", count = " << count;
            chain = iv;
            DecryptBlocksChained(key, chain.data(), input.data(), runOut.data(), count);
            ASSERT_EQ(runOut, chainedDecrypted) << "n = " << n << ", count = " << count;
            ASSERT_EQ(chain, decryptChain) << "n = " << n << ", count = " << count;
        }
    }
}

} // namespace
} // namespace kalvor
