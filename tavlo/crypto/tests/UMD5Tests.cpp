#include "UMD5.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct DigestCase {
    std::string text;
    const char* hex;
};

// RFC 1321, appendix A.5, then messages of 'a' whose lengths sit around the block boundary: 55
// bytes still leave room for the bit count in the first block, 56 need a second one.
const DigestCase digestCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
};

TEST(Md5OfText, MatchesPublishedDigests) {
    for (const auto& [text, hex] : digestCases) {
        EXPECT_EQ(Md5ToHex(Md5OfText(text)), hex) << "length " << text.size();
    }
}

TEST(Md5Update, TwoPiecesSplitAtEveryOffsetGiveTheWholeDigest) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += static_cast<char>(i * 37 + 11);
    }
    const Md5Digest whole = Md5OfText(text);
    for (std::size_t split = 0; split <= text.size(); ++split) {
        Md5Context context;
        Md5Init(context);
        Md5Update(context, Bytes(text).first(split));
        Md5Update(context, Bytes(text).subspan(split));
        EXPECT_EQ(Md5Final(context), whole) << "split at " << split;
    }
}

TEST(Md5Update, ByteByByteGivesTheWholeDigest) {
    const std::string text(300, 'x');
    Md5Context context;
    Md5Init(context);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Md5Update(context, Bytes(text).subspan(i, 1));
    }
    EXPECT_EQ(Md5Final(context), Md5OfText(text));
}

TEST(Md5Update, BitCountCarriesIntoTheHighWord) {
    Md5Context context;
    Md5Init(context);
    context.count = {0xfffffff8, 0};
    const std::uint8_t byte = 0;
    Md5Update(context, {&byte, 1});
    EXPECT_EQ(context.count[0], 0u);
    EXPECT_EQ(context.count[1], 1u);
}

TEST(Md5Final, ZeroesTheBuffer) {
    Md5Context context;
    Md5Init(context);
    Md5Update(context, Bytes("some bytes left in the buffer"));
    Md5Final(context);
    for (const std::uint8_t byte : context.buffer) {
        EXPECT_EQ(byte, 0);
    }
}

TEST(Md5Transform, OneBlockFromTheInitialStateMatchesUpdate) {
    // The 64-byte message compresses once, then Md5Final adds a block of padding alone.
    const std::string block(64, 'a');
    Md5Context context;
    Md5Init(context);
    Md5Transform(context.state, std::span<const std::uint8_t, 64>(Bytes(block).data(), 64));
    Md5Context fed;
    Md5Init(fed);
    Md5Update(fed, Bytes(block));
    EXPECT_EQ(context.state, fed.state);
}

TEST(Md5OfText, LineBreaksAreHashedAsTheyStand) {
    EXPECT_EQ(Md5ToHex(Md5OfText("line one\r\nline two\r\n")), "a775daabdb44c57a65eaadeef4edfe51");
    EXPECT_EQ(Md5ToHex(Md5OfText("line one\nline two\n")), "987929d61c9b69f0c6406b840aa77fd8");
}

TEST(Md5OfText, HashesCharactersAboveOneHundredTwentySevenAsSingleBytes) {
    const std::string text = "\xe9t\xe9";
    Md5Context context;
    Md5Init(context);
    const std::uint8_t bytes[] = {0xe9, 't', 0xe9};
    Md5Update(context, bytes);
    EXPECT_EQ(Md5OfText(text), Md5Final(context));
}

TEST(Md5ToHex, WritesTwoLowerCaseDigitsPerByteKeepingLeadingZeros) {
    const Md5Digest digest{0x00, 0x01, 0x0f, 0x10, 0xab, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x09};
    EXPECT_EQ(Md5ToHex(digest), "00010f10abff00000000000000000009");
}

} // namespace
} // namespace tavlo
