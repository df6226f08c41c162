// The verifying road over arbitrary signed documents against small fixed public keys: the first
// byte picks the key, the rest is read as a document file, as explain verify reads it. The road
// must reach verify's verdict of the same bytes, with the same refusal, or raise verify's error
// with its message; its blocks must be what it says (the token's value modulo n, its digits
// joined into the code digits), none when it refused; and the document part it shows, read from
// the file's bytes, must be that of the normalised text.

#include "FuzzInput.h"
#include "TavloKeys.h"
#include "UMD5.h"
#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"
#include "uSignatureRoad.h"

#include <optional>
#include <string>
#include <typeinfo>

namespace {

// What a check says, or the kind and text of what it raised.
std::string Outcome(const auto& check) {
    try {
        const tavlo::SignatureCheck result = check();
        return std::to_string(result.Holds) + std::to_string(result.DigestShaped) +
               std::to_string(static_cast<int>(result.Refusal));
    } catch (const std::exception& error) {
        return std::string(typeid(error).name()) + ": " + error.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const fuzz::RsaKeyPair& key = fuzz::SmallKeys[input.Byte() % std::size(fuzz::SmallKeys)];
    const std::string_view bytes = input.Rest();
    const tavlo::SignedFileParts parts(bytes);
    std::optional<tavlo::VerifyingRoad> road;
    const std::string fromRoad = Outcome([&] {
        road = tavlo::ExplainVerifyingPart(parts.Signature(), key.e, key.n,
                                           [&] { return parts.DocumentDigestHex(); });
        return road->check;
    });
    fuzz::Require(fromRoad == Outcome([&] { return tavlo::CheckSignedFile(bytes, key.e, key.n); }));

    const std::string text = tavlo::NormalizeDocument(bytes);
    const std::string_view document = tavlo::DocumentPartOf(text);
    fuzz::Require(parts.DocumentBytes() == document.size());
    fuzz::Require(parts.DocumentFirstLines(3, 200) == tavlo::FirstLines(document, 3, 200));
    if (!road) {
        return 0;
    }

    // Over the normalised text the road is the same but for the signature's line breaks.
    const tavlo::VerifyingRoad ofText = tavlo::ExplainVerifying(text, key.e, key.n);
    fuzz::Require(ofText.check.Holds == road->check.Holds && ofText.refusal == road->refusal &&
                  ofText.codeDigits == road->codeDigits && ofText.expected == road->expected &&
                  ofText.tokenCount == road->tokenCount);

    const bool refused = road->refusal != tavlo::SignatureRefusal::None;
    fuzz::Require(refused == road->blocks.empty());
    if (refused) {
        fuzz::Require(road->codeDigits.empty() && road->expected.empty() && !road->check.Holds);
        return 0;
    }
    fuzz::Require(road->blocks.size() == road->tokenCount - 1);
    fuzz::Require(road->lastBlockDigits == road->signedLastBlockDigits);
    std::string joined;
    for (const tavlo::VerifiedBlock& block : road->blocks) {
        fuzz::Require(tavlo::BigCompare(block.value, key.n) < 0);
        if (block.token.size() <= 64) {
            const tavlo::DigitString value = tavlo::HexToDec(block.token);
            fuzz::Require(block.reduced == (tavlo::BigCompare(value, key.n) >= 0));
            fuzz::Require(tavlo::BigCompare(tavlo::BigMod(value, key.n), block.value) == 0);
        }
        joined += block.digits;
    }
    fuzz::Require(joined == road->codeDigits);
    fuzz::Require(road->recovered == tavlo::CodeDigitsToText(road->codeDigits));
    fuzz::Require(road->expected ==
                  tavlo::UpperCasedDigest(tavlo::Md5ToHex(tavlo::Md5OfText(document))));
    fuzz::Require(road->check.Holds == (road->recovered == road->expected));
    fuzz::Require(road->firstDifference.has_value() == !road->check.Holds);
    return 0;
}
