#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignatureStream.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

using namespace std::string_literals;

// What a verification makes of a signature text with a digest's room: the digits, "none" when the
// tokens are too many for a digest, or the error's text.
std::string Decrypted(const DigitString& e, const DigitString& n, std::string_view text) {
    try {
        const SignatureTokens tokens = ReadSignatureTokens(e, n, text);
        if (DecryptedDigitsAtLeast(tokens, n.size() - 1) > 64) {
            return "none";
        }
        return RsaDecryptTokens(e, n, text, tokens);
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    }
}

std::string Collected(const DigitString& n, std::string_view text, std::size_t pieceLength) {
    SignaturePartCollector collector(n);
    for (std::size_t start = 0; start < text.size(); start += pieceLength) {
        collector.Append(text.substr(start, pieceLength));
    }
    return collector.Text();
}

// A key with a block length of 9 digits: the 64 digits of a digest are 7 full blocks and 1 digit.
const DigitString N = "1000000007";
const DigitString E = "3";
const DigitString D = "1";

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(SignaturePartCollector, KeepsAShortPartAsItIs) {
    for (const std::string& text : {""s, "7B 1C8 7 1"s, "  7B\r\n1C8  7 1 \n"s, "xyz"s}) {
        EXPECT_EQ(Collected(N, text, 1), text);
        EXPECT_EQ(Collected(N, text, 1000), text);
    }
}

// Parts beyond the raw limit, each decrypted as the whole part would be, fed in pieces that cut
// tokens anywhere. A count beyond a 32-bit integer is refused as before, but shown by its first
// significant digits: its own decimal text would take the conversion of the whole token.
TEST(SignaturePartCollector, ALongPartDecryptsAsTheWholePart) {
    const std::string signature = RsaEncrypt(D, N, std::string(64, '7'));
    const std::size_t beyond = SignaturePartCollector::RawLimit + 1000;
    const std::string zeros(beyond, '0');
    const std::size_t space = signature.find(' ');
    const struct {
        std::string text;
        bool countBeyond32Bits = false;
    } cases[] = {
        // As many tokens as fit, then a count: more tokens than any digest has.
        {Repeated("1 ", beyond / 2) + "40"},
        // One block token of a megabyte, then a count.
        {std::string(beyond, 'F') + " 40"},
        // A real signature whose first block and whose count have a megabyte of leading zeros.
        {zeros + signature},
        {signature.substr(0, signature.rfind(' ') + 1) + zeros + "1"},
        // A long token that is not hexadecimal, among many and among few.
        {Repeated("1 ", 1000) + std::string(5000, 'A') + "x" + std::string(beyond, 'B') + " 1 1"},
        {std::string(beyond, 'a') + " 1"},
        // Many short tokens with one that is not hexadecimal far in.
        {Repeated("A ", beyond / 2) + "Q " + Repeated("B ", 1000) + "1 1"},
        // Long counts beyond any 32-bit integer.
        {signature.substr(0, space + 1) + zeros + "1" + std::string(20, 'F'), true},
        {signature.substr(0, space + 1) + std::string(beyond, 'F'), true},
    };
    const std::string refused = " is not a valid integer value";
    for (const auto& [text, countBeyond32Bits] : cases) {
        const std::string expected = Decrypted(D, N, text);
        for (const std::size_t pieceLength : {std::size_t{4093}, std::size_t{1} << 20}) {
            const std::string collected = Collected(N, text, pieceLength);
            EXPECT_LT(collected.size(), std::size_t{64} << 10);
            if (countBeyond32Bits) {
                EXPECT_TRUE(expected.ends_with(refused)) << expected;
                EXPECT_TRUE(Decrypted(D, N, collected).ends_with(refused));
            } else {
                EXPECT_EQ(Decrypted(D, N, collected), expected) << text.substr(0, 60);
            }
        }
    }
    EXPECT_EQ(Decrypted(D, N, zeros + signature), std::string(64, '7'));
}

// The editor's text, written out plainly: every break becomes CR LF, the text ends at a NUL.
std::string Normalized(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') {
            continue;
        }
        text += bytes[i] == '\r' || bytes[i] == '\n' ? "\r\n" : std::string(1, bytes[i]);
    }
    return text;
}

TEST(DocumentNormalizer, GivesTheEditorsTextWhereverThePiecesAreCut) {
    const std::string texts[] = {"a\r\nb\rc\nd\n\r\r\n\n", "\r", "\n", "x\r", "ab\0cd\r\n"s, ""};
    for (const std::string& text : texts) {
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            DocumentNormalizer normalizer;
            std::string out;
            std::string joined;
            if (normalizer.Append(std::string_view(text).substr(0, cut), out)) {
                joined += out;
                normalizer.Append(std::string_view(text).substr(cut), out);
            }
            joined += out;
            EXPECT_EQ(joined, Normalized(text)) << text << " cut at " << cut;
            EXPECT_EQ(normalizer.Length(), joined.size());
        }
    }
}

// The search for line breaks and NULs takes sixteen bytes at a time, then eight, then one: each
// kind of byte at every place of runs longer than both.
TEST(DocumentNormalizer, FindsEveryBreakAndNulWhereverItStands) {
    for (const char special : {'\r', '\n', '\0'}) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string text(40, 'x');
            text[at] = special;
            DocumentNormalizer normalizer;
            std::string out;
            normalizer.Append(text, out);
            EXPECT_EQ(out, Normalized(text)) << int(special) << " at " << at;
        }
    }
}

TEST(NormalizedDigest, HashesTheTextLessItsSkippedStart) {
    const std::string bytes = "xy\nline one\rline two\r\nend\0after"s;
    for (std::size_t skip : {0, 2, 3, 5}) {
        NormalizedDigest digest(skip);
        digest.Append(std::string_view(bytes).substr(0, 3));
        digest.Append(std::string_view(bytes).substr(3));
        EXPECT_EQ(digest.Hex(), Md5ToHex(Md5OfText(Normalized(bytes).substr(skip))));
    }
}

} // namespace
} // namespace tavlo
