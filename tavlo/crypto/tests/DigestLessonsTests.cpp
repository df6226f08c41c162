#include "uDigestLessons.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(DigestBitsThatDiffer, CountsFromTheFirstBytesHighBit) {
    Md5Digest a{};
    Md5Digest b{};
    b[0] = 0x80;
    b[15] = 0x01;
    EXPECT_EQ(DigestBitsThatDiffer(a, b), (std::vector<int>{0, 127}));
    EXPECT_TRUE(DigestBitsThatDiffer(a, a).empty());
}

// Each row is the digest of the message with that one bit changed, however far the change sits
// from a block boundary, and the changes spread over the whole message.
TEST(MeasureAvalanche, EachRowIsTheDigestOfTheChangedMessage) {
    std::string text;
    for (int i = 0; i < 150; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    const Avalanche avalanche = MeasureAvalanche(Bytes(text), 40);
    ASSERT_EQ(avalanche.rows.size(), 40u);
    EXPECT_EQ(avalanche.digest, Md5OfText(text));
    EXPECT_EQ(avalanche.rows.front().byte, 0u);
    EXPECT_GE(avalanche.rows.back().byte, 140u);
    for (const AvalancheRow& row : avalanche.rows) {
        std::string changed = text;
        changed[row.byte] = static_cast<char>(changed[row.byte] ^ (1 << row.bit));
        EXPECT_EQ(row.digest, Md5OfText(changed)) << "byte " << row.byte << " bit " << row.bit;
        EXPECT_EQ(row.bitsChanged,
                  static_cast<int>(DigestBitsThatDiffer(avalanche.digest, row.digest).size()));
    }
    EXPECT_NEAR(avalanche.mean, 64, 6);
    EXPECT_GT(avalanche.spread, 2);
    EXPECT_LT(avalanche.spread, 10);
}

TEST(MeasureAvalanche, AShortMessageHasAsManyChangesAsBits) {
    EXPECT_EQ(MeasureAvalanche(Bytes("ab"), 1000).rows.size(), 16u);
    const Avalanche empty = MeasureAvalanche({}, 10);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.mean, 0);
}

TEST(FindBirthdayPair, TwoDocumentsShareTheDigestsFirstBits) {
    for (const int bits : {8, 20, 32}) {
        const auto pair = FindBirthdayPair(bits, {}, {});
        ASSERT_TRUE(pair) << bits;
        EXPECT_NE(pair->first, pair->second);
        EXPECT_EQ(DigestPrefix(Md5OfText(BirthdayDocument(pair->first)), bits),
                  DigestPrefix(Md5OfText(BirthdayDocument(pair->second)), bits))
            << bits;
        // About 2^(bits/2) tries; far fewer than the 2^bits of a search for one given digest.
        EXPECT_LT(pair->tries, std::uint64_t{1} << (bits / 2 + 5)) << bits;
    }
}

TEST(FindBirthdayPair, AStopGivesNothing) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(FindBirthdayPair(40, stop.get_token(), {}));
}

} // namespace
} // namespace tavlo
