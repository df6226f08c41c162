// Verifies arbitrary signed documents against small fixed public keys. The first byte picks the
// key; the rest is read as a document file. The verdict must come without a crash and within the
// run's time and memory limits, and for inputs short enough to decrypt the plain way it must equal
// that way's verdict: the count compared with the one signing writes, every token converted to
// decimal, raised to the power, padded and compared.

#include "FuzzInput.h"
#include "TavloKeys.h"
#include "UMD5.h"
#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    constexpr std::string_view separators = " \r\n";
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

// The plain verdict for a signature of well-formed tokens, or false when the transcription below
// does not apply (errors are the library's to report, and compared by kind elsewhere).
std::optional<bool> PlainVerdict(std::string_view signedText, const fuzz::RsaKeyPair& key) {
    const std::string signature = tavlo::EkstraksiSign(signedText);
    const auto tokens = Tokens(signature);
    if (tokens.size() < 2 || tokens.back().size() > 6) {
        return std::nullopt;
    }
    for (const auto token : tokens) {
        if (token.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) {
            return std::nullopt;
        }
    }
    const std::size_t lastLength = std::stoul(tavlo::HexToDec(tokens.back()));
    const std::size_t blockLength = key.n.size() - 1;
    // Signing cuts 64 code digits into blocks: the last holds the rest, or a whole block.
    const std::size_t signedLength = 64 % blockLength == 0 ? blockLength : 64 % blockLength;
    if (lastLength != signedLength) {
        return false;
    }
    std::string digits;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string block = tavlo::BigModPow(tavlo::HexToDec(tokens[i]), key.e, key.n);
        const std::size_t width = i + 2 == tokens.size() ? lastLength : blockLength;
        digits += std::string(block.size() < width ? width - block.size() : 0, '0') + block;
    }
    std::string expected = tavlo::Md5ToHex(tavlo::Md5OfText(tavlo::EkstraksiDok(signedText)));
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return tavlo::CodeDigitsToText(digits) == expected;
}

// The file's bytes must raise the same error, with the same message.
void RequireSameError(const std::optional<tavlo::SignatureCheck>& fromFile, std::string_view bytes,
                      const fuzz::RsaKeyPair& key, const std::exception& error) {
    fuzz::Require(!fromFile);
    try {
        tavlo::CheckSignedFile(bytes, key.e, key.n);
    } catch (const std::exception& again) {
        fuzz::Require(typeid(again) == typeid(error) &&
                      std::string_view(again.what()) == error.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const fuzz::RsaKeyPair& key = fuzz::SmallKeys[input.Byte() % std::size(fuzz::SmallKeys)];
    const std::string text = tavlo::NormalizeDocument(input.Rest());
    // The file's bytes verified without their normalised text give the same verdict, or the same
    // kind of error.
    std::optional<tavlo::SignatureCheck> fromFile;
    try {
        fromFile = tavlo::CheckSignedFile(input.Rest(), key.e, key.n);
    } catch (const std::exception&) {
    }
    try {
        const tavlo::SignatureCheck check = tavlo::CheckSignature(text, key.e, key.n);
        fuzz::Require(fromFile && fromFile->Holds == check.Holds &&
                      fromFile->DigestShaped == check.DigestShaped);
        fuzz::Require(!check.Holds || check.DigestShaped);
        fuzz::Require(check.Holds == tavlo::VerifyText(text, key.e, key.n));
        if (text.size() < 4096) {
            if (const auto plain = PlainVerdict(text, key)) {
                fuzz::Require(*plain == check.Holds);
            }
        }
    } catch (const tavlo::RsaError& error) {
        RequireSameError(fromFile, input.Rest(), key, error);
    } catch (const tavlo::ListIndexOutOfBounds& error) {
        RequireSameError(fromFile, input.Rest(), key, error);
    } catch (const tavlo::InvalidInteger& error) {
        RequireSameError(fromFile, input.Rest(), key, error);
    }
    return 0;
}
