#include "uDocumentRoads.h"

#include "uDocumentFiles.h"
#include "uWindows1252.h"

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

SigningWalk WalkSigning(std::string_view text, const DigitString& d, const DigitString& n) {
    SigningWalk walk;
    walk.road = ExplainSigning(text, d, n);
    walk.shownLines = ShownLinesOf(FirstLines(text, ShownLines, MaxShownLineBytes));
    walk.firstPower = ExplainModPow(walk.road.blocks.front().input, d, n);
    return walk;
}

std::string SigningWalkPage(const SigningWalk& walk, const DigitString& d, const DigitString& n,
                            std::string_view documentName, std::uint64_t documentBytes,
                            std::string_view keyName) {
    return SigningRoadPage(walk.road, d, n,
                           {std::string(documentName), documentBytes, walk.shownLines},
                           keyName, walk.firstPower);
}

VerifyingWalk WalkVerifying(std::string_view signedBytes, const DigitString& e,
                            const DigitString& n) {
    const SignedFileParts parts(signedBytes);
    VerifyingWalk walk;
    walk.road = ExplainVerifyingPart(parts.Signature(), e, n,
                                     [&] { return parts.DocumentDigestHex(); });
    walk.documentBytes = parts.DocumentBytes();
    walk.shownLines = ShownLinesOf(parts.DocumentFirstLines(ShownLines, MaxShownLineBytes));
    if (!walk.road.blocks.empty()) {
        walk.firstPower = ExplainModPow(walk.road.blocks.front().value, e, n);
    }
    return walk;
}

std::string VerifyingWalkPage(const VerifyingWalk& walk, const DigitString& e, const DigitString& n,
                              std::string_view signedName, std::string_view keyName) {
    return VerifyingRoadPage(walk.road, e, n,
                             {std::string(signedName), walk.documentBytes, walk.shownLines},
                             keyName, walk.firstPower);
}

} // namespace tavlo
