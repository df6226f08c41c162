// Breaks arbitrary encrypted files without their key. Whatever the file holds, the break must end
// with a key of a length it tried, or tell that there is nothing to break; every probability lies
// between 0 and 1, and it is never sure of a key whose bytes it is not sure of.

#include "FuzzInput.h"
#include "uCiphertextBreak.h"
#include "uFileCommands.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    if (!kalvor::LooksEncrypted(file)) {
        return 0;
    }
    kalvor::CiphertextBreak broken;
    try {
        broken = kalvor::BreakCiphertext(file);
    } catch (const kalvor::NothingToBreak&) {
        return 0;
    }
    fuzz::Require(!broken.guesses.empty() && !broken.lengths.empty());
    const kalvor::KeyGuess& taken = broken.Taken();
    fuzz::Require(taken.key.size() == broken.bytes.size());
    fuzz::Require(taken.key.size() >= kalvor::MinimumKeyLength);
    fuzz::Require(broken.confidence >= 0 && broken.confidence <= 1);
    double lengths = 0;
    for (const kalvor::LengthCandidate& length : broken.lengths) {
        fuzz::Require(length.probability >= 0 && length.probability <= 1);
        lengths += length.probability;
    }
    fuzz::Require(lengths <= 1.000001);
    for (std::size_t p = 0; p < broken.bytes.size(); ++p) {
        const kalvor::KeyByteFinding& finding = broken.bytes[p];
        fuzz::Require(finding.value == static_cast<std::uint8_t>(taken.key[p]));
        fuzz::Require(finding.confidence >= 0 && finding.confidence <= 1);
        fuzz::Require(!broken.sure || finding.confidence >= kalvor::SureConfidence * 0.99);
    }
    return 0;
}
