#include "EncryptedFile.h"
#include "RandomBytes.h"
#include "TempFolder.h"
#include "uFileCommands.h"
#include "uKeyRecovery.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using testing::Bytes;
using testing::Encrypted;
using testing::RandomBytes;
using testing::RandomKey;

// Every key length from 8 to 40 in both modes: the key comes back, and it decrypts the file.
TEST(KeyRecovery, RecoversEveryKeyLengthInBothModes) {
    std::mt19937 random(40);
    TempFolder folder;
    for (const CipherMode mode :
         {CipherMode::ElectronicCodeBook, CipherMode::CipherBlockChaining}) {
        for (std::size_t n = 8; n <= 40; ++n) {
            SCOPED_TRACE(std::to_string(n));
            const std::string key = RandomKey(random, n);
            const Bytes plain = RandomBytes(random, 300);
            const Bytes encrypted = Encrypted(folder, key, mode, plain);
            const KeyRecovery recovery = RecoverKey(Bytes(plain.begin(), plain.begin() + 2 * n),
                                                    encrypted, encrypted.size());
            ASSERT_EQ(recovery.keys.size(), 1u);
            EXPECT_EQ(recovery.keys[0].key, key);
            EXPECT_TRUE(recovery.keys[0].checked);
            EXPECT_EQ(recovery.keys[0].knownBytesUsed, 2 * n);

            TFileMappingStream source;
            ASSERT_TRUE(source.Open(folder / "plain.enc"));
            DecryptFile(recovery.keys[0].key, source, folder / "plain.out");
            EXPECT_EQ(ReadBytes(folder / "plain.out"), plain);
        }
    }
}

// A file of one block: the known text reaches the end, and the padding zeros are known too.
TEST(KeyRecovery, UsesThePaddingOfAShortFile) {
    TempFolder folder;
    const Bytes plain = {'h', 'i', '!'};
    const Bytes encrypted = Encrypted(folder, "0123456789", CipherMode::ElectronicCodeBook, plain);
    const KeyRecovery recovery = RecoverKey(plain, encrypted, encrypted.size());
    ASSERT_EQ(recovery.keys.size(), 1u);
    EXPECT_EQ(recovery.keys[0].key, "0123456789");
}

TEST(KeyRecovery, SaysWhenTheKnownTextIsTooShortOrNothingFits) {
    TempFolder folder;
    const Bytes plain(100, 'a');
    const Bytes encrypted = Encrypted(folder, "keykeykey1", CipherMode::ElectronicCodeBook, plain);

    const KeyRecovery tooShort =
        RecoverKey(Bytes(plain.begin(), plain.begin() + 12), encrypted, encrypted.size());
    EXPECT_TRUE(tooShort.keys.empty());
    EXPECT_TRUE(tooShort.knownTooShort);

    // Not the text that was encrypted; its blocks differ, so no key turns both into the cipher's.
    Bytes other(100);
    for (std::size_t i = 0; i < other.size(); ++i) {
        other[i] = static_cast<std::uint8_t>(i);
    }
    const KeyRecovery wrongText = RecoverKey(other, encrypted, encrypted.size());
    ASSERT_EQ(wrongText.keys.size(), 1u); // the whole file as one block of 100 bytes: unchecked
    EXPECT_FALSE(wrongText.keys[0].checked);
    EXPECT_EQ(wrongText.keys[0].key.size(), 100u);

    // Under the lengths that could be checked the text gives other blocks; with only the start of
    // the file at hand, the longer lengths are not tried.
    EXPECT_EQ(wrongText.lengthsRefused, 4u); // 10, 20, 25 and 50
    const KeyRecovery front =
        RecoverKey(other, Bytes(encrypted.begin(), encrypted.begin() + 60), encrypted.size());
    EXPECT_TRUE(front.keys.empty());
    EXPECT_EQ(front.lengthsRefused, 3u);
    EXPECT_EQ(front.shortestUnread, 50u);
    EXPECT_FALSE(front.knownTooShort);

    // Refused under the lengths it can check, too short for a longer one: not "too short".
    const KeyRecovery both =
        RecoverKey(Bytes(other.begin(), other.begin() + 45), encrypted, encrypted.size());
    EXPECT_TRUE(both.keys.empty());
    EXPECT_EQ(both.lengthsRefused, 2u);
    EXPECT_EQ(both.shortestLength, 25u);
    EXPECT_FALSE(both.knownTooShort);

    // Cut by one byte, the file fits no key length.
    const KeyRecovery cut = RecoverKey(plain, encrypted, encrypted.size() - 1);
    EXPECT_TRUE(cut.keys.empty());
    EXPECT_FALSE(cut.knownTooShort);
}

} // namespace
} // namespace kalvor
