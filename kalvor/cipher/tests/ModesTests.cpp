#include "RandomBytes.h"
#include "uCBC.h"
#include "uCrypto.h"
#include "uECB.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kalvor {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::RandomKey;

Bytes EcbRun(const std::string& key, const Bytes& input, bool encrypt) {
    const std::size_t n = key.size();
    Bytes output(input.size());
    ECBInit(key);
    for (std::size_t pos = 0; pos < input.size(); pos += n) {
        if (encrypt) {
            ECBEncryptBlock(input.data() + pos, output.data() + pos);
        } else {
            ECBDecryptBlock(input.data() + pos, output.data() + pos);
        }
    }
    ECBDone();
    return output;
}

Bytes CbcRun(const std::string& key, const Bytes& iv, const Bytes& input, bool encrypt) {
    const std::size_t n = key.size();
    Bytes output(input.size());
    CBCInit(key, iv);
    for (std::size_t pos = 0; pos < input.size(); pos += n) {
        if (encrypt) {
            CBCEncryptBlock(input.data() + pos, output.data() + pos);
        } else {
            CBCDecryptBlock(input.data() + pos, output.data() + pos);
        }
    }
    CBCDone();
    return output;
}

Bytes Block(const Bytes& bytes, std::size_t index, std::size_t n) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(index * n),
            bytes.begin() + static_cast<std::ptrdiff_t>((index + 1) * n)};
}

TEST(Chaining, FollowsTheWorkedExample) {
    const std::string key = "\x5A\xC3";
    const Bytes iv = {0x01, 0x02};
    const Bytes plain = {0x48, 0x69, 0x21, 0x21};

    Bytes c1(2);
    const Bytes firstInput = {0x49, 0x6B};
    EncryptBlock(key, firstInput.data(), c1.data());
    Bytes c2(2);
    const Bytes secondInput = {static_cast<std::uint8_t>(0x21 ^ c1[0]),
                               static_cast<std::uint8_t>(0x21 ^ c1[1])};
    EncryptBlock(key, secondInput.data(), c2.data());

    const Bytes cipher = CbcRun(key, iv, plain, true);
    EXPECT_EQ(Block(cipher, 0, 2), c1);
    EXPECT_EQ(Block(cipher, 1, 2), c2);
    EXPECT_EQ(CbcRun(key, iv, cipher, false), plain);
}

TEST(Chaining, EncryptsInPlaceAsOutOfPlace) {
    std::mt19937 random(7);
    const std::string key = RandomKey(random, 13);
    const Bytes iv = RandomBytes(random, 13);
    const Bytes plain = RandomBytes(random, 13 * 5);
    const Bytes expected = CbcRun(key, iv, plain, true);

    Bytes inPlace = plain;
    CBCInit(key, iv);
    for (std::size_t pos = 0; pos < inPlace.size(); pos += 13) {
        CBCEncryptBlock(inPlace.data() + pos, inPlace.data() + pos);
    }
    CBCDone();
    EXPECT_EQ(inPlace, expected);
}

TEST(Modes, EqualPlainBlocksGiveEqualCipherBlocksOnlyInCodeBook) {
    const std::string key = "Kalvor-8";
    const Bytes plain(8 * 3, 0xE1);
    const Bytes ecb = EcbRun(key, plain, true);
    EXPECT_EQ(Block(ecb, 0, 8), Block(ecb, 1, 8));
    EXPECT_EQ(Block(ecb, 1, 8), Block(ecb, 2, 8));

    const Bytes cbc = CbcRun(key, Bytes(8, 0x33), plain, true);
    EXPECT_NE(Block(cbc, 0, 8), Block(cbc, 1, 8));
    EXPECT_NE(Block(cbc, 1, 8), Block(cbc, 2, 8));
}

TEST(Modes, ChainingWithZeroIvStartsLikeCodeBook) {
    std::mt19937 random(11);
    const std::string key = RandomKey(random, 9);
    const Bytes plain = RandomBytes(random, 9 * 3);
    EXPECT_EQ(Block(CbcRun(key, Bytes(9, 0), plain, true), 0, 9),
              Block(EcbRun(key, plain, true), 0, 9));
}

TEST(Modes, WrongIvSpoilsOnlyTheFirstBlock) {
    std::mt19937 random(12);
    const std::string key = RandomKey(random, 8);
    const Bytes plain = RandomBytes(random, 8 * 4);
    const Bytes cipher = CbcRun(key, RandomBytes(random, 8), plain, true);
    const Bytes decrypted = CbcRun(key, RandomBytes(random, 8), cipher, false);
    EXPECT_NE(Block(decrypted, 0, 8), Block(plain, 0, 8));
    for (std::size_t block = 1; block < 4; ++block) {
        EXPECT_EQ(Block(decrypted, block, 8), Block(plain, block, 8)) << block;
    }
}

TEST(Modes, WrongKeySpoilsEveryBlockInBothModes) {
    std::mt19937 random(13);
    const std::string key = RandomKey(random, 10);
    std::string wrongKey = key;
    wrongKey[4] ^= 0x01;
    const Bytes iv = RandomBytes(random, 10);
    const Bytes plain = RandomBytes(random, 10 * 4);

    const Bytes fromEcb = EcbRun(wrongKey, EcbRun(key, plain, true), false);
    const Bytes fromCbc = CbcRun(wrongKey, iv, CbcRun(key, iv, plain, true), false);
    for (std::size_t block = 0; block < 4; ++block) {
        EXPECT_NE(Block(fromEcb, block, 10), Block(plain, block, 10)) << block;
        EXPECT_NE(Block(fromCbc, block, 10), Block(plain, block, 10)) << block;
    }
}

TEST(Modes, DecryptionInvertsEncryptionForEveryKeyLength) {
    std::mt19937 random(14);
    for (std::size_t n = 1; n <= 40; ++n) {
        for (std::size_t blocks : {1u, 2u, 5u}) {
            const std::string key = RandomKey(random, n);
            const Bytes iv = RandomBytes(random, n);
            const Bytes plain = RandomBytes(random, n * blocks);
            EXPECT_EQ(EcbRun(key, EcbRun(key, plain, true), false), plain) << n;
            EXPECT_EQ(CbcRun(key, iv, CbcRun(key, iv, plain, true), false), plain) << n;
        }
    }
}

// A run of blocks continues the register exactly like single calls, whatever mix of the two a
// caller uses.
TEST(Modes, BlockRunsContinueTheRunLikeSingleCalls) {
    std::mt19937 random(15);
    for (std::size_t n : {5u, 8u, 13u, 16u, 21u}) {
        const std::string key = RandomKey(random, n);
        const Bytes iv = RandomBytes(random, n);
        const Bytes input = RandomBytes(random, n * 7);
        const std::size_t firstRun = 3;

        for (const bool encrypt : {true, false}) {
            Bytes mixed(input.size());
            CBCInit(key, iv);
            (encrypt ? CBCEncryptBlock : CBCDecryptBlock)(input.data(), mixed.data());
            (encrypt ? CBCEncryptBlocks : CBCDecryptBlocks)(input.data() + n, mixed.data() + n,
                                                            firstRun);
            (encrypt ? CBCEncryptBlock : CBCDecryptBlock)(input.data() + (1 + firstRun) * n,
                                                          mixed.data() + (1 + firstRun) * n);
            (encrypt ? CBCEncryptBlocks : CBCDecryptBlocks)(input.data() + (2 + firstRun) * n,
                                                            mixed.data() + (2 + firstRun) * n, 2);
            CBCDone();
            EXPECT_EQ(mixed, CbcRun(key, iv, input, encrypt)) << n;

            Bytes ecb(input.size());
            ECBInit(key);
            (encrypt ? ECBEncryptBlocks : ECBDecryptBlocks)(input.data(), ecb.data(), 7);
            ECBDone();
            EXPECT_EQ(ecb, EcbRun(key, input, encrypt)) << n;
        }
    }
}

} // namespace
} // namespace kalvor
