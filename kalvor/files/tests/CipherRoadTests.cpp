#include "RandomBytes.h"
#include "TempFolder.h"
#include "uCipherRoad.h"
#include "uCrypto.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::RandomKey;
using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

struct RoadCase {
    CipherMode mode;
    std::size_t keyLength;
    std::size_t plainLength;
};

// Both modes; a last block that is full, partial, and the only one; a last block far from the
// shown ones, so that the chain before it is carried through the blocks not shown.
const RoadCase RoadCases[] = {
    {CipherMode::ElectronicCodeBook, 8, 13},      {CipherMode::CipherBlockChaining, 8, 13},
    {CipherMode::ElectronicCodeBook, 10, 3},      {CipherMode::CipherBlockChaining, 10, 3},
    {CipherMode::ElectronicCodeBook, 8, 16},      {CipherMode::CipherBlockChaining, 13, 200001},
    {CipherMode::ElectronicCodeBook, 13, 200001},
};

Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t length) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + length)};
}

// The explained blocks against the bytes the Encrypt command writes and the Decrypt command reads.
TEST(CipherRoad, ShowsTheBytesThatTheCommandsWriteAndRead) {
    std::mt19937 random(7);
    for (const RoadCase& row : RoadCases) {
        SCOPED_TRACE(std::to_string(row.keyLength) + " " + std::to_string(row.plainLength));
        TempFolder folder;
        const std::string key = RandomKey(random, row.keyLength);
        const std::size_t n = key.size();
        const Bytes plain = RandomBytes(random, row.plainLength);
        WriteBytes(folder / "plain", plain);
        TFileMappingStream source;
        ASSERT_TRUE(source.Open(folder / "plain"));
        EncryptFile(key, row.mode, source, folder / "plain.enc");
        const Bytes encrypted = ReadBytes(folder / "plain.enc");
        const bool chaining = row.mode == CipherMode::CipherBlockChaining;
        const std::size_t headerLength = 8 + (chaining ? n : 0);
        const Bytes iv = chaining ? Slice(encrypted, 8, n) : Bytes{};

        const CipherRoad forward = ExplainEncryption(key, row.mode, source, 2, iv);
        TFileMappingStream encryptedSource;
        ASSERT_TRUE(encryptedSource.Open(folder / "plain.enc"));
        const CipherRoad backward = ExplainDecryption(key, encryptedSource, 2);

        for (const CipherRoad* road : {&forward, &backward}) {
            EXPECT_EQ(road->mode, row.mode);
            EXPECT_EQ(road->plainLength, row.plainLength);
            EXPECT_EQ(road->blockCount, (row.plainLength + n - 1) / n);
            Bytes header;
            for (const HeaderField& field : road->header) {
                EXPECT_EQ(field.offset, header.size()) << field.name;
                header.insert(header.end(), field.bytes.begin(), field.bytes.end());
            }
            EXPECT_EQ(header, Slice(encrypted, 0, headerLength));
            ASSERT_EQ(road->blocks.size(), std::min<std::uint64_t>(3, road->blockCount));
            EXPECT_EQ(road->blocks.back().index, road->blockCount - 1);
            for (const BlockStage& stage : road->blocks) {
                const std::size_t offset = static_cast<std::size_t>(stage.index) * n;
                EXPECT_EQ(stage.cipher, Slice(encrypted, headerLength + offset, n));
                Bytes padded = Slice(plain, offset, static_cast<std::size_t>(stage.plainBytes));
                padded.resize(n, 0);
                EXPECT_EQ(stage.plain, padded);
                ASSERT_EQ(stage.chain.has_value(), chaining);
                if (chaining) {
                    EXPECT_EQ(*stage.chain, stage.index == 0
                                                ? iv
                                                : Slice(encrypted, headerLength + offset - n, n));
                }
                for (std::size_t i = 0; i < n; ++i) {
                    EXPECT_EQ(stage.mixed[i], stage.plain[i] ^ (chaining ? (*stage.chain)[i] : 0));
                    EXPECT_EQ(stage.keyed[i], stage.mixed[i] ^ static_cast<std::uint8_t>(key[i]));
                    // The rotation: bit 7 of each byte moves to bit 0 of the byte before it.
                    EXPECT_EQ(stage.cipher[i],
                              static_cast<std::uint8_t>(stage.keyed[i] << 1 |
                                                        stage.keyed[(i + 1) % n] >> 7));
                }
            }
        }
    }
}

TEST(CipherRoad, ClampsTheLengthOfAFileCutShort) {
    TempFolder folder;
    const std::string key = "abcdefgh";
    WriteBytes(folder / "plain", Bytes(40, 'x'));
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "plain"));
    EncryptFile(key, CipherMode::ElectronicCodeBook, source, folder / "plain.enc");
    Bytes encrypted = ReadBytes(folder / "plain.enc");
    encrypted.resize(8 + 20);
    WriteBytes(folder / "cut.enc", encrypted);
    TFileMappingStream cut;
    ASSERT_TRUE(cut.Open(folder / "cut.enc"));
    const CipherRoad road = ExplainDecryption(key, cut, 1);
    EXPECT_EQ(road.statedLength, 40u);
    EXPECT_EQ(road.plainLength, 20u);
    ASSERT_EQ(road.blocks.size(), 2u);
    EXPECT_EQ(road.blocks[1].index, 2u);
    EXPECT_EQ(road.blocks[1].plainBytes, 4u);
    EXPECT_EQ(Slice(road.blocks[1].plain, 0, 4), Bytes(4, 'x'));
}

} // namespace
} // namespace kalvor
