// Signs arbitrary documents with small fixed private keys and verifies them with the public ones:
// the first byte picks the key, the rest is read as a document file. Every signature must verify,
// and the two extractions must give back the signature and the document.

#include "FuzzInput.h"
#include "TavloKeys.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const fuzz::RsaKeyPair& key = fuzz::SmallKeys[input.Byte() % std::size(fuzz::SmallKeys)];
    const std::string text = tavlo::NormalizeDocument(input.Rest());
    const std::string signedText = tavlo::SignText(text, key.d, key.n);
    const tavlo::SignatureCheck check = tavlo::CheckSignature(signedText, key.e, key.n);
    fuzz::Require(check.Holds && check.DigestShaped);
    fuzz::Require(tavlo::EkstraksiDok(signedText) == text);
    const std::string signature = tavlo::EkstraksiSign(signedText);
    fuzz::Require(signedText.starts_with("<ds>" + signature + "</ds>\r\n"));
    return 0;
}
