#pragma once

// The roads of signing a document and of verifying a signed one as values, with what they show of
// the document: what tavlo-cli explain prints, writes as JSON and as a page, and what the window
// shows after Pemberian Tanda Tangan and Pengujian Otentikasi. One walk, several views.

#include "uDocumentFiles.h"
#include "uRoadPages.h"
#include "uRsaSteps.h"
#include "uSignatureRoad.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// A road shows at most three lines of a document, each cut after this many bytes: a document of
// one line of 256 MiB is not copied into the output.
inline constexpr std::size_t ShownLines = 3;
inline constexpr std::size_t MaxShownLineBytes = 200;

// The lines as FirstLines gives them, as the editor shows them (UTF-8 when they are, else
// Windows-1252), a longer one cut with "..." at a character's end.
std::vector<std::string> ShownLinesOf(const std::vector<std::string>& lines);

struct SigningWalk {
    SigningRoad road;
    std::vector<std::string> shownLines;
    std::optional<SquareMultiplySteps> firstPower; // of the first block, when its table is shown
};
// document: SummarizeDocument or SummarizeDocumentFile with ShownLines and MaxShownLineBytes.
SigningWalk WalkSigning(const DocumentSummary& document, const DigitString& d,
                        const DigitString& n);

// documentName, keyName: as the user reads them (UTF-8).
std::string SigningWalkPage(const SigningWalk& walk, const DigitString& d, const DigitString& n,
                            std::string_view documentName, std::uint64_t documentBytes,
                            std::string_view keyName);

struct VerifyingWalk {
    VerifyingRoad road;
    std::uint64_t documentBytes = 0;
    std::vector<std::string> shownLines;
    std::optional<SquareMultiplySteps> firstPower; // when a block was decrypted and is shown
};
// The walk of a road already made, with its document part's size and first lines.
VerifyingWalk VerifyingWalkOf(VerifyingRoad road, std::uint64_t documentBytes,
                              const std::vector<std::string>& firstLines, const DigitString& e,
                              const DigitString& n);
// Of a signed document's bytes held in memory (the window's text, standard input), verified as
// verify does; the road's views point into signedBytes. A text without a signature part raises
// ListIndexOutOfBounds, as verification does.
VerifyingWalk WalkVerifying(std::string_view signedBytes, const DigitString& e,
                            const DigitString& n);

std::string VerifyingWalkPage(const VerifyingWalk& walk, const DigitString& e, const DigitString& n,
                              std::string_view signedName, std::string_view keyName);

} // namespace tavlo
