#pragma once

// The roads of signing a document and of verifying a signed one as values, with what they show of
// the document: what tavlo-cli explain prints, writes as JSON and as a page, and what the window
// shows after Pemberian Tanda Tangan and Pengujian Otentikasi. One walk, several views.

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
    SquareMultiplySteps firstPower; // of the first block
};
// text: the document as the editor holds it (line breaks CR LF).
SigningWalk WalkSigning(std::string_view text, const DigitString& d, const DigitString& n);

// documentName, keyName: as the user reads them (UTF-8).
std::string SigningWalkPage(const SigningWalk& walk, const DigitString& d, const DigitString& n,
                            std::string_view documentName, std::uint64_t documentBytes,
                            std::string_view keyName);

struct VerifyingWalk {
    VerifyingRoad road;
    std::uint64_t documentBytes = 0;
    std::vector<std::string> shownLines;
    std::optional<SquareMultiplySteps> firstPower; // when a block was decrypted
};
// signedBytes: the signed document's bytes as its file or the editor holds them. Verifies as
// verify does: what verify refuses, this refuses before the same work. A text without a signature
// part raises ListIndexOutOfBounds, as verification does.
VerifyingWalk WalkVerifying(std::string_view signedBytes, const DigitString& e,
                            const DigitString& n);

std::string VerifyingWalkPage(const VerifyingWalk& walk, const DigitString& e, const DigitString& n,
                              std::string_view signedName, std::string_view keyName);

} // namespace tavlo
