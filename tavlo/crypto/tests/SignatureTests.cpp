#include "FakeClock.h"
#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

using namespace std::string_literals;

struct SplitCase {
    std::string text;
    std::string document;
    std::string signature;
};

const SplitCase splitCases[] = {
    {"<ds>AB 2</ds>\r\nHello", "Hello", "AB 2"},
    {"no tags here\r\n", "no tags here\r\n", ""},
    {"", "", ""},
    // Signed twice: the outer signature, and the once-signed document as the document part.
    {"<ds>1 2</ds>\r\n<ds>3 4</ds>\r\nText", "<ds>3 4</ds>\r\nText", "1 2"},
    {"<ds>1 2</ds>", "", "1 2"},
    {"<ds>1 2</ds>\r", "", "1 2"},
    {"<ds>1 2</ds>xyDoc", "Doc", "1 2"}, // any two characters after the tag are dropped
    {"<ds></ds>\r\nDoc", "Doc", ""},
    {"</ds>\r\nDoc", "Doc", ""},
    {"<ds>A</ds>\r\nDoc", "Doc", "A"},
    {"xyzwAB</ds>\r\nDoc", "Doc", "AB"}, // the first four characters are not looked at
    {"<ds>1 2</DS>\r\nDoc", "<ds>1 2</DS>\r\nDoc", ""},
    {"a\0b</ds>\r\nc\0d"s, "c\0d"s, ""},
};

TEST(SignedDocument, SplitsAtTheFirstClosingTag) {
    for (const auto& [text, document, signature] : splitCases) {
        EXPECT_EQ(EkstraksiDok(text), document) << text;
        EXPECT_EQ(EkstraksiSign(text), signature) << text;
    }
}

TEST(SignText, PutsTheSignatureOfTheDigestInFrontOfTheText) {
    // n = 61 * 53, d = 2753.
    const std::string text = "Surat\r\nkedua baris\r\n";
    const std::string signedText = SignText(text, "2753", "3233");
    const std::string expectedSignature =
        RsaEncrypt("2753", "3233", TextToCodeDigits(Md5ToHex(Md5OfText(text))));
    EXPECT_EQ(signedText, "<ds>" + expectedSignature + "</ds>\r\n" + text);
    EXPECT_EQ(EkstraksiDok(signedText), text);
    EXPECT_EQ(EkstraksiSign(signedText), expectedSignature);
}

TEST(SignText, SignsAnEmptyDocument) {
    const std::string signedText = SignText("", "2753", "3233");
    EXPECT_EQ(signedText.substr(0, 4), "<ds>");
    EXPECT_EQ(signedText.substr(signedText.size() - 7), "</ds>\r\n");
    EXPECT_TRUE(VerifyText(signedText, "17", "3233"));
}

struct KeyPair {
    DigitString n;
    DigitString e;
    DigitString d;
};

KeyPair MakeKeyPair(int digits) {
    const DigitString p = *GeneratePrime(digits, "");
    const DigitString q = *GeneratePrime(digits, p);
    const RsaPublicKeyParts key = RsaMakePublicKey(p, q, digits);
    return {key.n, key.e, RsaMakePrivateKey(key.phi, key.e)};
}

TEST(VerifyText, AcceptsWhatTheMatchingKeySignedForKeysOfThreeToFortyDigits) {
    FakeClock clock(31337);
    const std::string text = "Dokumen yang ditandatangani.\r\nBaris kedua \xE9\r\n";
    for (const int digits : {3, 4, 5, 6, 7, 8, 10, 13, 16, 20, 25, 32, 40}) {
        const KeyPair key = MakeKeyPair(digits);
        const std::string signedText = SignText(text, key.d, key.n);
        EXPECT_TRUE(VerifyText(signedText, key.e, key.n)) << digits << " digits, n = " << key.n;

        std::string changedDocument = signedText;
        changedDocument.back() = 'X';
        EXPECT_FALSE(VerifyText(changedDocument, key.e, key.n)) << digits;

        // The first token holds a block: another value decrypts to other digits.
        std::string changedSignature = signedText;
        changedSignature[4] = changedSignature[4] == '1' ? '2' : '1';
        EXPECT_FALSE(VerifyText(changedSignature, key.e, key.n)) << digits;

        EXPECT_FALSE(VerifyText(signedText, key.d, key.n)) << digits;
    }
}

// The signature with its count token replaced by count.
std::string WithCount(const std::string& signedText, const std::string& count) {
    const std::size_t tag = signedText.find("</ds>");
    const std::size_t countStart = signedText.rfind(' ', tag) + 1;
    std::string changed = signedText;
    changed.replace(countStart, tag - countStart, count);
    return changed;
}

// The last block of a signature under n = 11413 holds four digits, the first of them not 0 (every
// code digit pair begins with 4 to 7), so it decrypts to the same digits under every count from 0
// to 4: only the count that signing writes holds. A count that makes the blocks longer than a
// digest is not looked at further. None is an error.
TEST(VerifyText, AcceptsOnlyTheDigitCountThatSigningWrites) {
    const std::string signedText = SignText("Hello", "7467", "11413");
    ASSERT_TRUE(VerifyText(signedText, "3", "11413"));
    ASSERT_EQ(WithCount(signedText, "4"), signedText);
    const struct {
        const char* count;
        SignatureRefusal refusal;
    } cases[] = {
        {"0", SignatureRefusal::CountNotSigned}, {"1", SignatureRefusal::CountNotSigned},
        {"2", SignatureRefusal::CountNotSigned}, {"3", SignatureRefusal::CountNotSigned},
        {"04", SignatureRefusal::None},          {"5", SignatureRefusal::TooManyTokens},
        {"FF", SignatureRefusal::TooManyTokens}, {"F4240", SignatureRefusal::TooManyTokens},
    };
    for (const auto& row : cases) {
        const SignatureCheck check = CheckSignature(WithCount(signedText, row.count), "3", "11413");
        EXPECT_EQ(check.Refusal, row.refusal) << row.count;
        // A count written with a leading zero is still the count: the signature holds.
        EXPECT_EQ(check.Holds, row.refusal == SignatureRefusal::None) << row.count;
    }
}

// Signing writes the count of the last block cut from the 64 code digits by the block width of
// the modulus as written, leading zeros counted; verification derives it the same way. Under the
// exponent 1 every slice is its own block, and a modulus of nines is larger than every slice of
// one digit fewer, with or without a zero in front: every block width from 1 to past the digest's
// 64 digits.
TEST(VerifyText, AcceptsWhatSigningWritesForEveryBlockWidth) {
    for (std::size_t nines = 2; nines <= 70; ++nines) {
        for (const DigitString& n : {std::string(nines, '9'), "0" + std::string(nines, '9')}) {
            const std::string signedText = SignText("Hello", "1", n);
            const SignatureCheck check = CheckSignature(signedText, "1", n);
            EXPECT_TRUE(check.Holds) << n;
            EXPECT_EQ(check.Refusal, SignatureRefusal::None) << n;
        }
    }
    EXPECT_EQ(SignedLastBlockDigits(1), 1u);
    EXPECT_EQ(SignedLastBlockDigits(4), 4u);
    EXPECT_EQ(SignedLastBlockDigits(7), 1u);
    EXPECT_EQ(SignedLastBlockDigits(10), 4u);
    EXPECT_EQ(SignedLastBlockDigits(64), 64u);
    EXPECT_EQ(SignedLastBlockDigits(1999), 64u);
}

// A key whose modulus is written with a leading zero signs with blocks of that length; when every
// slice stays below n (n = 9797 from p = 101 and q = 97, above every slice of four code digits),
// the signature holds, and its count is the one verification derives.
TEST(VerifyText, AcceptsTheSignatureOfAModulusWrittenWithALeadingZero) {
    const DigitString e = "7";
    const DigitString d = RsaMakePrivateKey("9600", e);
    const std::string signedText = SignText("Surat\r\n", d, "09797");
    EXPECT_TRUE(VerifyText(signedText, e, "09797"));
    EXPECT_FALSE(VerifyText(signedText, e, "9797"));
    for (const char* count : {"0", "1", "2", "3"}) {
        EXPECT_FALSE(VerifyText(WithCount(signedText, count), e, "09797")) << count;
    }
}

TEST(VerifyText, ChecksTheOuterSignatureOfADocumentSignedTwice) {
    FakeClock clock(99);
    const KeyPair first = MakeKeyPair(5);
    const KeyPair second = MakeKeyPair(6);
    const std::string once = SignText("Hello", first.d, first.n);
    const std::string twice = SignText(once, second.d, second.n);
    EXPECT_TRUE(VerifyText(twice, second.e, second.n));
    EXPECT_TRUE(VerifyText(EkstraksiDok(twice), first.e, first.n));
    EXPECT_FALSE(VerifyText(twice, first.e, first.n));
}

TEST(VerifyText, RaisesTheTransformErrorsForAMalformedSignature) {
    EXPECT_THROW(VerifyText("no signature at all", "17", "3233"), ListIndexOutOfBounds);
    EXPECT_THROW(VerifyText("<ds>7B</ds>\r\nx", "17", "3233"), ListIndexOutOfBounds);
    EXPECT_THROW(VerifyText("<ds>7b 1</ds>\r\nx", "17", "3233"), RsaError);
    EXPECT_THROW(VerifyText("<ds>7B 1</ds>\r\nx", "", "3233"), InvalidInteger);
    EXPECT_THROW(VerifyText("<ds>7B 1</ds>\r\nx", "17", "3"), RsaError);
}

TEST(SignatureRoad, RefusesAKeyTooLongToComputeWith) {
    const std::string huge = "1" + std::string(30000, '7');
    EXPECT_THROW(SignText("x", "17", huge), RsaError);
    EXPECT_THROW(VerifyText("<ds>7B 1</ds>\r\nx", huge, "3233"), RsaError);
}

TEST(SignatureRoad, RefusesAZeroModulusInItsOwnWords) {
    for (const char* modulus : {"0", "00"}) {
        try {
            SignText("x", "17", modulus);
            ADD_FAILURE() << modulus;
        } catch (const RsaError& error) {
            EXPECT_EQ(error.what(), kt::Tr(MsgModulusZero));
        }
        try {
            VerifyText("<ds>7B 1</ds>\r\nx", "17", modulus);
            ADD_FAILURE() << modulus;
        } catch (const RsaError& error) {
            EXPECT_EQ(error.what(), kt::Tr(MsgModulusZero));
        }
    }
}

// The worst signatures within the document cap give their verdict after reading them once: many
// tokens cannot decrypt to a digest and are not decrypted, and one very long token is reduced
// modulo n while it is read. (Decrypted block by block, the first would take hours.)
TEST(CheckSignature, GivesItsVerdictOnTheWorstSignaturesInOneReading) {
    const DigitString smallModulus = "3233";
    const DigitString largeModulus = "1" + std::string(1998, '0') + "7";
    const DigitString largeExponent = std::string(1000, '7');
    std::string manyOnes;
    for (int i = 0; i < 100000; ++i) {
        manyOnes += "1 ";
    }
    std::string manySmallTokens;
    for (int i = 0; i < 4 << 20; ++i) {
        manySmallTokens += "1 ";
    }
    const std::string longToken(20000000, 'F');
    const struct {
        const char* what;
        std::string signature;
        DigitString e;
        DigitString n;
    } cases[] = {
        {"100,000 tokens, a key of 1000 digits", manyOnes + "40", largeExponent,
         std::string(1000, '9')},
        {"four million tokens, a small key", manySmallTokens + "2", "17", smallModulus},
        {"one token of twenty million digits, a small key", longToken + " 40", "17", smallModulus},
        {"one token of twenty million digits, a key of 2000 digits", longToken + " 40",
         largeExponent, largeModulus},
    };
    for (const auto& row : cases) {
        const SignatureCheck check =
            CheckSignature("<ds>" + row.signature + "</ds>\r\ndocument", row.e, row.n);
        EXPECT_FALSE(check.Holds) << row.what;
        EXPECT_FALSE(check.DigestShaped) << row.what;
    }
}

// A signature checked with the wrong key, or with its modulus written with a leading zero, does
// not decrypt to anything shaped like a digest; a changed document still does.
TEST(CheckSignature, TellsAWrongKeyFromAChangedDocument) {
    FakeClock clock(4242);
    const KeyPair key = MakeKeyPair(12);
    const std::string signedText = SignText("a letter\r\n", key.d, key.n);

    EXPECT_TRUE(CheckSignature(signedText, key.e, key.n).Holds);
    const SignatureCheck changed = CheckSignature(signedText + "x", key.e, key.n);
    EXPECT_FALSE(changed.Holds);
    EXPECT_TRUE(changed.DigestShaped);
    const SignatureCheck leadingZero = CheckSignature(signedText, key.e, "0" + key.n);
    EXPECT_FALSE(leadingZero.Holds);
    EXPECT_FALSE(leadingZero.DigestShaped);
}

} // namespace
} // namespace tavlo
