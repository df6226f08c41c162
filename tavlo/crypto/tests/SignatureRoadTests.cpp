#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"
#include "uSignatureRoad.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

// p = 101, q = 113: n = 11413, phi = 100 * 112 = 11200, and 3 * 7467 = 2 * 11200 + 1.
const DigitString N = "11413";
const DigitString E = "3";
const DigitString D = "7467";
const std::string Document = "Surat untuk Ibu\r\nBaris kedua";

TEST(SigningRoad, IsTheSignatureThatSignTextWrites) {
    const SigningRoad road = ExplainSigning(Document, D, N);
    EXPECT_EQ(road.signatureBlock + Document, SignText(Document, D, N));
    EXPECT_EQ(road.digestHex.size(), 32u);
    EXPECT_EQ(road.codeDigits, TextToCodeDigits(road.digestHex));
    EXPECT_EQ(road.blockWidth, 4u);
    ASSERT_EQ(road.blocks.size(), 16u); // 64 digits in blocks of 4, the last one full
    EXPECT_EQ(road.countToken, "4");

    std::string signature;
    DigitString slices;
    for (const RoadBlock& block : road.blocks) {
        signature += block.token + " ";
        slices += block.input;
        // Each block opens again under the public exponent.
        const DigitString opened = BigModPow(block.output, E, N);
        EXPECT_EQ(std::string(block.input.size() - opened.size(), '0') + opened, block.input);
    }
    EXPECT_EQ(slices, road.codeDigits);
    EXPECT_EQ(road.signatureBlock, "<ds>" + signature + road.countToken + "</ds>\r\n");
}

TEST(SigningRoad, RefusesWhatSignTextRefuses) {
    EXPECT_THROW(ExplainSigning(Document, D, "7"), RsaError);
    EXPECT_THROW(ExplainSigning(Document, "x", N), InvalidInteger);
}

struct VerifyCase {
    const char* name;
    std::string signedText;
    bool holds;
    SignatureRefusal refusal;
};

// The last token replaced by count.
std::string WithCount(const std::string& signedText, const std::string& count) {
    const std::size_t tag = signedText.find("</ds>");
    const std::size_t countStart = signedText.rfind(' ', tag) + 1;
    return signedText.substr(0, countStart) + count + signedText.substr(tag);
}

TEST(VerifyingRoad, IsTheVerificationOfCheckSignature) {
    const std::string good = SignText(Document, D, N);
    std::string changedDocument = good;
    changedDocument.back() = 'X';
    std::string changedSignature = good;
    changedSignature[4] = changedSignature[4] == '1' ? '2' : '1';
    // A first token of n + 1: it is reduced to 1 before the power is taken.
    const std::string reducedToken = "<ds>2C96" + good.substr(good.find(' '));
    std::string manyTokens = "<ds>";
    for (int i = 0; i < 16; ++i) {
        manyTokens += "1 ";
    }
    const VerifyCase cases[] = {
        {"intact", good, true, SignatureRefusal::None},
        {"document changed", changedDocument, false, SignatureRefusal::None},
        {"signature changed", changedSignature, false, SignatureRefusal::None},
        {"token of n or more", reducedToken, false, SignatureRefusal::None},
        {"count changed", WithCount(good, "3"), false, SignatureRefusal::CountNotSigned},
        {"too many tokens", manyTokens + "1 4</ds>\r\nText", false,
         SignatureRefusal::TooManyTokens},
    };
    for (const VerifyCase& row : cases) {
        const VerifyingRoad road = ExplainVerifying(row.signedText, E, N);
        const SignatureCheck check = CheckSignature(row.signedText, E, N);
        EXPECT_EQ(road.check.Holds, row.holds) << row.name;
        EXPECT_EQ(road.check.Holds, check.Holds) << row.name;
        EXPECT_EQ(road.check.DigestShaped, check.DigestShaped) << row.name;
        EXPECT_EQ(road.refusal, row.refusal) << row.name;
        EXPECT_EQ(road.check.Refusal, row.refusal) << row.name;
        EXPECT_EQ(road.signaturePart, EkstraksiSign(row.signedText)) << row.name;
        EXPECT_EQ(road.blockWidth, 4u);
        EXPECT_EQ(road.signedLastBlockDigits, 4u);
        if (row.refusal != SignatureRefusal::None) {
            EXPECT_TRUE(road.blocks.empty()) << row.name;
            EXPECT_TRUE(road.codeDigits.empty() && road.expected.empty()) << row.name;
            continue;
        }
        EXPECT_EQ(road.firstDifference.has_value(), !row.holds) << row.name;
        EXPECT_EQ(road.blocks.size(), road.tokenCount - 1) << row.name;
        DigitString joined;
        for (const VerifiedBlock& block : road.blocks) {
            joined += block.digits;
            EXPECT_EQ(block.value, BigMod(HexToDec(block.token), N)) << row.name;
            EXPECT_EQ(block.reduced, BigCompare(HexToDec(block.token), N) >= 0) << row.name;
        }
        EXPECT_EQ(road.blocks.front().reduced, row.signedText == reducedToken) << row.name;
        EXPECT_EQ(joined, road.codeDigits) << row.name;
        EXPECT_EQ(road.codeDigits, RsaDecrypt(E, N, road.signaturePart)) << row.name;
        EXPECT_EQ(road.expected,
                  UpperCasedDigest(Md5ToHex(Md5OfText(EkstraksiDok(row.signedText)))))
            << row.name;
        if (road.firstDifference) {
            const std::size_t at = *road.firstDifference;
            EXPECT_EQ(road.recovered.substr(0, at), road.expected.substr(0, at)) << row.name;
            EXPECT_TRUE(at == road.recovered.size() || at == road.expected.size() ||
                        road.recovered[at] != road.expected[at])
                << row.name;
        } else {
            EXPECT_EQ(road.recovered, road.expected) << row.name;
        }
    }
}

TEST(VerifyingRoad, RefusesWhatVerifyTextRefuses) {
    EXPECT_THROW(ExplainVerifying("<ds>1A</ds>\r\nText", E, N), ListIndexOutOfBounds);
    EXPECT_THROW(ExplainVerifying("<ds>1a 2</ds>\r\nText", E, N), RsaError);
    EXPECT_THROW(ExplainVerifying("<ds>1 2</ds>\r\nText", E, "9"), RsaError);
}

} // namespace
} // namespace tavlo
