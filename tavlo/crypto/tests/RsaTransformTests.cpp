#include "ErrorText.h"
#include "Unit_RSA.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tavlo {
namespace {

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

// The 64 code digits of an upper-cased MD5 digest.
const DigitString digestDigits = TextToCodeDigits("900150983cd24fb0d6963f7d28e17f72");

struct PackingCase {
    const char* message;
    const char* text;
};

// With the exponent 1 every block maps to itself, so these show the packing alone (modulus of
// four digits: blocks of three).
const PackingCase packingCases[] = {
    {"1234567", "7B 1C8 7 1"},
    {"0012050", "1 CD 0 1"},
    {"123456", "7B 1C8 3"}, // a full last block
    {"000", "0 3"},         // exactly two tokens, zeros restored by the count
    {"000000", "0 0 3"},    // a full block of zeros
    {"5", "5 1"},
    {"0", "0 1"},
};

TEST(RsaTransform, PacksBlocksTheLastBlockAndItsDigitCount) {
    for (const auto& [message, text] : packingCases) {
        EXPECT_EQ(RsaEncrypt("1", "9973", message), text) << message;
        EXPECT_EQ(RsaDecrypt("1", "9973", text), message) << text;
    }
}

struct ShapeCase {
    std::size_t modulusLength;
    std::size_t tokenCount;
    const char* countToken;
};

const ShapeCase shapeCases[] = {
    {5, 17, "4"}, {6, 14, "4"}, {7, 12, "4"}, {8, 11, "1"}, {11, 8, "4"}, {65, 2, "40"},
};

TEST(RsaTransform, ShapesTheDigestDigitsByTheModulusLength) {
    ASSERT_EQ(digestDigits.size(), 64u);
    for (const auto& [modulusLength, tokenCount, countToken] : shapeCases) {
        const DigitString modulus(modulusLength, '9');
        const std::string text = RsaEncrypt("1", modulus, digestDigits);
        const std::vector<std::string> tokens = Tokens(text);
        EXPECT_EQ(tokens.size(), tokenCount) << modulusLength;
        EXPECT_EQ(tokens.back(), countToken) << modulusLength;
        EXPECT_EQ(text.find("  "), std::string::npos);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(RsaDecrypt("1", modulus, text), digestDigits);
    }
}

TEST(RsaTransform, WritesTheCountTokenInHexadecimal) {
    const std::string text = RsaEncrypt("1", "10000000019", "12345678901234567890");
    EXPECT_EQ(Tokens(text).size(), 3u);
    EXPECT_EQ(Tokens(text).back(), "A");
}

TEST(RsaTransform, RoundTripsUnderARealKeyPairAroundEveryBlockLength) {
    // n = 61 * 53 with e = 17 and d = 2753: blocks of three digits.
    std::mt19937 random(7);
    for (std::size_t length = 1; length <= 20; ++length) {
        DigitString message;
        for (std::size_t i = 0; i < length; ++i) {
            message += static_cast<char>('0' + random() % 10);
        }
        message[0] = length % 3 == 0 ? '0' : message[0];
        EXPECT_EQ(RsaDecrypt("17", "3233", RsaEncrypt("2753", "3233", message)), message)
            << message;
    }
}

TEST(RsaDecrypt, SplitsTokensAtBlanksAndLineBreaksAndReadsLeadingZeros) {
    for (const char* text : {"7B 1C8 7 1", "  7B   1C8 7 1  ", "7B\r\n1C8\n7\r1",
                             "\n7B 1C8\r\n\r\n7 1\r\n", "07B 01C8 7 01"}) {
        EXPECT_EQ(RsaDecrypt("1", "9973", text), "1234567") << text;
    }
}

TEST(RsaDecrypt, KeepsDecryptedValuesLongerThanTheBlockWhole) {
    // Under the exponent 1 a token above the block width stands for itself.
    EXPECT_EQ(RsaDecrypt("1", "99991", "2710 1 1"), "100001");
}

TEST(RsaDecrypt, ReportsFewerThanTwoTokensAsAListIndexError) {
    EXPECT_EQ(MessageOf<ListIndexOutOfBounds>([] { RsaDecrypt("1", "9973", "7B"); }),
              "List index out of bounds (-1)");
    for (const char* text : {"", "   ", "\r\n"}) {
        EXPECT_EQ(MessageOf<ListIndexOutOfBounds>([&] { RsaDecrypt("1", "9973", text); }),
                  "List index out of bounds (-2)");
    }
}

TEST(RsaDecrypt, RefusesACountTokenBeyondASigned32BitInteger) {
    EXPECT_EQ(MessageOf<InvalidInteger>([] { RsaDecrypt("1", "9973", "7B 80000000"); }),
              "'2147483648' is not a valid integer value");
    EXPECT_EQ(MessageOf<InvalidInteger>([] { RsaDecrypt("1", "9973", "7B FFFFFFFFFFFF"); }),
              "'281474976710655' is not a valid integer value");
    // A count of thousands of digits is named by its start only.
    const std::string huge = "7B " + std::string(2000, 'F');
    const std::string message = MessageOf<InvalidInteger>([&] { RsaDecrypt("1", "9973", huge); });
    EXPECT_EQ(message, "'" + HexToDec(std::string(2000, 'F')).substr(0, 40) +
                           "...' is not a valid integer value");
}

// A count above the block length pads the last block to it; only a count that would pad it
// beyond reason is refused.
TEST(RsaDecrypt, PadsTheLastBlockToACountAboveTheBlockLength) {
    EXPECT_EQ(RsaDecrypt("1", "9973", "7B 00003"), "123");
    EXPECT_EQ(RsaDecrypt("1", "9973", "7B 4"), "0123");
    EXPECT_EQ(RsaDecrypt("1", "9973", "1C8 7B 5"), "45600123");
    EXPECT_EQ(RsaDecrypt("1", "9973", "7B F4240"),
              std::string(MaxLastBlockDigits - 3, '0') + "123");
    for (const char* text : {"7B F4241", "7B 7FFFFFFF"}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt("1", "9973", text); }),
                  kt::Tr(MsgLastBlockTooLong))
            << text;
    }
}

TEST(RsaDecrypt, RefusesTokensThatAreNotUpperCaseHexadecimal) {
    for (const char* token : {"7b", "G1", "-1", "1.5", "1\t2", "\xC9"}) {
        const std::string expected = kt::Format(kt::Tr(MsgTokenNotHexadecimal), {token});
        EXPECT_EQ(
            MessageOf<RsaError>([&] { RsaDecrypt("1", "9973", std::string(token) + " 1 1"); }),
            expected)
            << token;
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt("1", "9973", std::string("1 ") + token); }),
                  expected)
            << token;
    }
}

TEST(RsaDecrypt, ShowsOnlyTheStartOfALongMalformedToken) {
    const std::string token = std::string(40, 'A') + "z" + std::string(1000, 'B');
    const std::string message =
        MessageOf<RsaError>([&] { RsaDecrypt("1", "9973", "1 " + token + " 1"); });
    EXPECT_NE(message.find("'" + std::string(40, 'A') + "...'"), std::string::npos) << message;
    EXPECT_LT(message.size(), 120u);
}

TEST(RsaTransform, RefusesAModulusOfFewerThanTwoDigits) {
    for (const char* modulus : {"7", "1"}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaEncrypt("1", modulus, digestDigits); }),
                  kt::Tr(MsgModulusTooShort));
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt("1", modulus, "1 1"); }),
                  kt::Tr(MsgModulusTooShort));
    }
}

TEST(RsaTransform, RefusesKeysAndModuliThatAreNotNumbers) {
    for (const char* text : {"", "12 3", "x", "0x1F"}) {
        const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaEncrypt(text, "3233", "42"); }), expected);
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaEncrypt("17", text, "42"); }), expected);
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaDecrypt(text, "3233", "1 1"); }), expected);
        EXPECT_EQ(MessageOf<InvalidInteger>([&] { RsaDecrypt("17", text, "1 1"); }), expected);
    }
    EXPECT_EQ(MessageOf<RsaError>([] { RsaEncrypt("-17", "3233", "42"); }), kt::Tr(MsgNegativeKey));
    EXPECT_EQ(MessageOf<RsaError>([] { RsaDecrypt("17", "-3233", "1 1"); }),
              kt::Tr(MsgNegativeKey));
}

TEST(RsaTransform, RefusesAZeroModulusInItsOwnWords) {
    for (const char* modulus : {"0", "00", "0000"}) {
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaEncrypt("17", modulus, "42"); }),
                  kt::Tr(MsgModulusZero));
        EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt("17", modulus, "1 1"); }),
                  kt::Tr(MsgModulusZero));
    }
}

// One modular power of a 30,000-digit modulus takes hours; leading zeros do not count.
TEST(RsaTransform, RefusesKeysAndModuliOfMoreThanTwoThousandDigits) {
    const std::string longest = "1" + std::string(MaxKeyDigits - 1, '0');
    const std::string tooLong = longest + "0";
    EXPECT_EQ(MessageOf<RsaError>([&] { RsaEncrypt(tooLong, "3233", "42"); }),
              kt::Tr(MsgKeyTooLong));
    EXPECT_EQ(MessageOf<RsaError>([&] { RsaEncrypt("17", tooLong, "42"); }), kt::Tr(MsgKeyTooLong));
    EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt(tooLong, "3233", "1 1"); }),
              kt::Tr(MsgKeyTooLong));
    EXPECT_EQ(MessageOf<RsaError>([&] { RsaDecrypt("17", tooLong, "1 1"); }),
              kt::Tr(MsgKeyTooLong));
    EXPECT_EQ(RsaDecrypt("1", longest, "7B 3"), "123");
    EXPECT_EQ(RsaEncrypt("000" + longest.substr(1), "3233", "1"), "1 1");
}

TEST(RsaTransform, CountsALeadingZeroOfTheModulusInTheBlockLength) {
    // Blocks of three digits under a modulus of value 999: the block 999 does not come back.
    EXPECT_EQ(RsaEncrypt("1", "0999", "999"), "0 3");
    EXPECT_EQ(RsaDecrypt("1", "0999", "0 3"), "000");
}

// The bound is known from the token count and the last block's digit count alone: every block but
// the last gives at least a block's length of digits, the last at least its count. The checks are
// RsaDecrypt's, and the decryption of what was read is RsaDecrypt's, block by block.
TEST(ReadSignatureTokens, KnowsFromTheTokensAloneHowLongTheResultIsAtLeast) {
    const DigitString n = "3233";
    const DigitString e = "17";
    // Three blocks of three digits and a last block of 2: at least 11 digits (here 13, as two
    // blocks decrypt to values of four digits).
    const std::string text = "7B 3E8 1 9 2";
    const SignatureTokens tokens = ReadSignatureTokens(e, n, text);
    EXPECT_EQ(tokens.count, 5u);
    EXPECT_EQ(tokens.lastBlock, "9");
    EXPECT_EQ(tokens.countToken, "2");
    EXPECT_EQ(tokens.lastBlockDigits, 2u);
    EXPECT_EQ(DecryptedDigitsAtLeast(tokens, 3), 11u);
    ASSERT_EQ(RsaDecrypt(e, n, text).size(), 13u);

    std::vector<std::string> visited;
    DigitString joined;
    const DigitString digits = RsaDecryptTokens(
        e, n, text, tokens,
        [&](std::string_view token, const DigitString& value, const DigitString& blockDigits) {
            EXPECT_EQ(value, BigMod(HexToDec(token), n)) << token;
            visited.emplace_back(token);
            joined += blockDigits;
        });
    EXPECT_EQ(digits, RsaDecrypt(e, n, text));
    EXPECT_EQ(joined, digits);
    EXPECT_EQ(visited, (std::vector<std::string>{"7B", "3E8", "1", "9"}));

    std::string manyTokens;
    for (int i = 0; i < 1000; ++i) {
        manyTokens += "1 ";
    }
    EXPECT_THROW(ReadSignatureTokens(e, n, manyTokens + "1b 2"), RsaError);
    EXPECT_THROW(ReadSignatureTokens(e, n, manyTokens + "F4241"), RsaError);
    EXPECT_THROW(ReadSignatureTokens(e, n, manyTokens + "80000000"), InvalidInteger);
    EXPECT_THROW(ReadSignatureTokens(e, n, " \r\n"), ListIndexOutOfBounds);
    EXPECT_THROW(ReadSignatureTokens("17", "7", "1 1"), RsaError);
    EXPECT_EQ(DecryptedDigitsAtLeast(ReadSignatureTokens(e, n, manyTokens + "2"), 3), 2999u);
}

} // namespace
} // namespace tavlo
