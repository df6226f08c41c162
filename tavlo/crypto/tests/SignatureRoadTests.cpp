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
    EXPECT_EQ(road.signedText, SignText(Document, D, N));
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
    EXPECT_EQ(road.signedText, "<ds>" + signature + road.countToken + "</ds>\r\n" + Document);
}

TEST(SigningRoad, RefusesWhatSignTextRefuses) {
    EXPECT_THROW(ExplainSigning(Document, D, "7"), RsaError);
    EXPECT_THROW(ExplainSigning(Document, "x", N), InvalidInteger);
}

struct VerifyCase {
    const char* name;
    std::string signedText;
    bool holds;
};

TEST(VerifyingRoad, ReachesTheVerdictOfVerifyText) {
    const std::string good = SignText(Document, D, N);
    std::string changedDocument = good;
    changedDocument.back() = 'X';
    std::string changedSignature = good;
    changedSignature[4] = changedSignature[4] == '1' ? '2' : '1';
    const VerifyCase cases[] = {
        {"intact", good, true},
        {"document changed", changedDocument, false},
        {"signature changed", changedSignature, false},
    };
    for (const VerifyCase& row : cases) {
        const VerifyingRoad road = ExplainVerifying(row.signedText, E, N);
        EXPECT_EQ(road.holds, row.holds) << row.name;
        EXPECT_EQ(road.holds, VerifyText(row.signedText, E, N)) << row.name;
        EXPECT_EQ(road.firstDifference.has_value(), !row.holds) << row.name;
        EXPECT_EQ(road.documentPart, EkstraksiDok(row.signedText)) << row.name;
        EXPECT_EQ(road.signaturePart, EkstraksiSign(row.signedText)) << row.name;

        DigitString joined;
        for (const RoadBlock& block : road.blocks) {
            joined += block.output;
        }
        EXPECT_EQ(joined, road.codeDigits) << row.name;
        EXPECT_EQ(road.codeDigits, RsaDecrypt(E, N, road.signaturePart)) << row.name;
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
}

} // namespace
} // namespace tavlo
