#include "uDocumentRoads.h"

#include "uWindows1252.h"

#include <utility>

namespace tavlo {

namespace {

std::string ShownLineStart(std::string_view line) {
    if (line.size() <= MaxShownLineBytes) {
        return kt::ShownAsUtf8(line);
    }
    // A UTF-8 character that the cut falls into is left out whole.
    const std::string_view start = line.substr(0, MaxShownLineBytes);
    for (std::size_t dropped = 0; dropped < 4; ++dropped) {
        const std::string_view whole = start.substr(0, start.size() - dropped);
        if (kt::IsUtf8(whole)) {
            return std::string(whole) + "...";
        }
    }
    return kt::Windows1252ToUtf8(start) + "...";
}

} // namespace

std::vector<std::string> ShownLinesOf(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        shown.push_back(ShownLineStart(line));
    }
    return shown;
}

SigningWalk WalkSigning(const DocumentSummary& document, const DigitString& d,
                        const DigitString& n) {
    SigningWalk walk;
    walk.road = ExplainSigningDigest(document.digestHex, d, n);
    walk.shownLines = ShownLinesOf(document.firstLines);
    walk.firstPower = ExplainModPowWhenShown(walk.road.blocks.front().input, d, n);
    return walk;
}

std::string SigningWalkPage(const SigningWalk& walk, const DigitString& d, const DigitString& n,
                            std::string_view documentName, std::uint64_t documentBytes,
                            std::string_view keyName) {
    return SigningRoadPage(walk.road, d, n,
                           {std::string(documentName), documentBytes, walk.shownLines}, keyName,
                           walk.firstPower);
}

VerifyingWalk VerifyingWalkOf(VerifyingRoad road, std::uint64_t documentBytes,
                              const std::vector<std::string>& firstLines, const DigitString& e,
                              const DigitString& n) {
    VerifyingWalk walk;
    walk.road = std::move(road);
    walk.documentBytes = documentBytes;
    walk.shownLines = ShownLinesOf(firstLines);
    if (!walk.road.blocks.empty()) {
        walk.firstPower = ExplainModPowWhenShown(walk.road.blocks.front().value, e, n);
    }
    return walk;
}

VerifyingWalk WalkVerifying(std::string_view signedBytes, const DigitString& e,
                            const DigitString& n) {
    const SignedFileParts parts(signedBytes);
    VerifyingRoad road =
        ExplainVerifyingPart(parts.Signature(), e, n, [&] { return parts.DocumentDigestHex(); });
    return VerifyingWalkOf(std::move(road), parts.DocumentBytes(),
                           parts.DocumentFirstLines(ShownLines, MaxShownLineBytes), e, n);
}

std::string VerifyingWalkPage(const VerifyingWalk& walk, const DigitString& e, const DigitString& n,
                              std::string_view signedName, std::string_view keyName) {
    return VerifyingRoadPage(walk.road, e, n,
                             {std::string(signedName), walk.documentBytes, walk.shownLines},
                             keyName, walk.firstPower);
}

} // namespace tavlo
