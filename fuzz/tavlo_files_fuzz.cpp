// The document and key-file readers and the two extractions over arbitrary file contents: the
// input is written to a file and read back through every reader. The document read in place must
// equal the plain normalisation, which holds no lone CR or LF and changes nothing when repeated;
// the two parts of a signed text must be where the extractions say.

#include "FuzzInput.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <stdexcept>

namespace {

bool HasLoneLineBreak(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            return true;
        }
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::TheFolder().File("document");
    fuzz::WriteFile(path, bytes);

    fuzz::Require(tavlo::ReadFileBytes(path) == bytes);
    const std::string text = tavlo::NormalizeDocument(bytes);
    fuzz::Require(tavlo::ReadDocument(path) == text);
    fuzz::Require(text.find('\0') == std::string::npos && !HasLoneLineBreak(text));
    fuzz::Require(tavlo::NormalizeDocument(text) == text);

    const std::string document = tavlo::EkstraksiDok(text);
    const std::string signature = tavlo::EkstraksiSign(text);
    const std::size_t tag = text.find("</ds>");
    if (tag == std::string::npos) {
        fuzz::Require(document == text && signature.empty());
    } else {
        fuzz::Require(text.ends_with(document) && document.size() + tag + 7 >= text.size());
        fuzz::Require(signature.empty() || text.substr(4, signature.size()) == signature);
    }

    const tavlo::KeyFile key = tavlo::ReadKeyFile(path);
    fuzz::Require(key.modulus.find('\n') == std::string::npos &&
                  key.exponent.find('\n') == std::string::npos);
    try {
        tavlo::CheckKeyFile(key, path);
    } catch (const std::runtime_error& error) {
        // The message names the file, and no byte of the key file can cut or garble it.
        const std::string message = error.what();
        fuzz::Require(message.find(path) != std::string::npos);
        for (std::size_t i = 0; i < message.size(); ++i) {
            fuzz::Require(static_cast<unsigned char>(message[i]) >= 0x20 && message[i] != 0x7F);
        }
    }
    return 0;
}
