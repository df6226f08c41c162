#pragma once

// Documents and key files as bytes on disk, without windows.
//
// A document is read as the editor loads it: every line break (CR LF, a lone CR, a lone LF)
// becomes CR LF and the text ends at the first NUL byte. Key files are two lines, each followed
// by CR LF: the modulus n, then the exponent. Files are written whole or not at all. Paths are
// UTF-8 text, turned into the system's own form at the call (uSystemText.h).

#include "uCatalogue.h"
#include "uInputFile.h"
#include "uSignature.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// More than an editor shows with ease, and more than any key needs: such files are refused
// before they are read.
inline constexpr std::uintmax_t MaxDocumentBytes = std::uintmax_t{256} << 20;
using kt::MaxKeyFileBytes;
inline constexpr kt::TText MsgDocumentTooLarge =
    kt::Tx("TAVLO", "Dokumen terlalu besar untuk dibuka (lebih dari 256 MiB).");
inline constexpr kt::TText MsgKeyFileTooLarge =
    kt::Tx("TAVLO", "File kunci terlalu besar (lebih dari 1 MiB).");

std::string NormalizeDocument(std::string_view fileBytes);
// NormalizeDocument(ReadFileBytes(path)), holding the document only once: a document of 256 MiB
// needs no more memory than its normalised text.
std::string ReadDocument(const std::string& path);
// The same, with what the normalising leaves out of sight.
struct DocumentFile {
    std::string text;            // ReadDocument(path)
    std::uint64_t fileBytes = 0; // the file's size
    bool cutAtNul = false;       // the file holds a NUL, where the text ends
};
DocumentFile ReadDocumentFile(const std::string& path);

// The first `count` lines of a document's text, split at CR LF as the editor splits it, each cut
// after maxLineBytes + 1 bytes, so that a longer line is told by its length. A text that ends in
// CR LF has no empty line after it.
std::vector<std::string> FirstLines(std::string_view text, std::size_t count,
                                    std::size_t maxLineBytes);

// A signed document's file bytes split as the editor's text of them splits, without that text:
// line breaks are no part of any token, so the signature part is read from the bytes as they are,
// and the document part is normalised piece by piece when it is hashed or shown. The views point
// into the bytes, which must outlive the parts.
class SignedFileParts {
public:
    explicit SignedFileParts(std::string_view fileBytes);
    // EkstraksiSign of the normalised text, but for line breaks, which stay as they are in the
    // file.
    std::string_view Signature() const { return signature_; }
    // Of EkstraksiDok of the normalised text: its MD5 digest in hexadecimal and its size.
    std::string DocumentDigestHex() const;
    std::uint64_t DocumentBytes() const;
    // FirstLines of the document part.
    std::vector<std::string> DocumentFirstLines(std::size_t count, std::size_t maxLineBytes) const;

private:
    std::string_view text_;      // the bytes up to the first NUL
    std::string_view signature_; // within text_
    std::string_view document_;  // the document part's bytes, with documentSkip_ characters more
    std::size_t documentSkip_ = 0;
};

// CheckSignature(NormalizeDocument(fileBytes), e, n), without the normalised text: a signed
// document of 256 MiB made of line breaks alone is verified in the memory of its file, not of
// twice its size.
SignatureCheck CheckSignedFile(std::string_view fileBytes, const DigitString& e,
                               const DigitString& n);

// What a road shows of a document, without its text: the counts of ReadDocumentFile, the text's
// line breaks and FirstLines, and the MD5 digest of the text in hexadecimal.
struct DocumentSummary {
    std::uint64_t fileBytes = 0;
    std::uint64_t textBytes = 0;
    std::uint64_t lineBreaks = 0;
    bool cutAtNul = false;
    std::vector<std::string> firstLines;
    std::string digestHex;
};
DocumentSummary SummarizeDocument(std::string_view fileBytes, std::size_t lineCount,
                                  std::size_t maxLineBytes);
// The same of the document at path, read in pieces as SignDocumentFile reads it: the errors of
// ReadFileBytes, without its size limit.
DocumentSummary SummarizeDocumentFile(const std::string& path, std::size_t lineCount,
                                      std::size_t maxLineBytes);

// Signing and verifying in pieces, in memory that does not grow with the document and without its
// size limit: the file is read two megabytes at a time.

// Writes the signed document of the document at documentPath to outputPath as SignText of
// ReadDocument would: its digest from a first reading, then the signature block and the text
// from a second. A document whose size or time of change differs between the two readings raises
// std::runtime_error(MsgDocumentChanged) and writes nothing. The errors of ReadFileBytes (but the
// size), of RsaEncrypt, and CannotCreateFile.
inline constexpr kt::TText MsgDocumentChanged =
    kt::Tx("TAVLO", "Dokumen berubah selama ditandatangani; tidak ada yang ditulis.");
void SignDocumentFile(const std::string& documentPath, const std::string& outputPath,
                      const DigitString& d, const DigitString& n);

// A signed document read from its file as CheckSignedFile reads its bytes: the signature part
// first, then, when asked, the digest of the document part, reading on from where the signature
// part ended.
class SignedDocumentFile {
public:
    // Opens the file: the errors of ReadFileBytes, without its size limit.
    explicit SignedDocumentFile(const std::string& path);
    ~SignedDocumentFile();
    SignedDocumentFile(const SignedDocumentFile&) = delete;
    SignedDocumentFile& operator=(const SignedDocumentFile&) = delete;

    // The signature part (SignaturePartOf the document's text), read up to the first "</ds>"; one
    // beyond a megabyte as the shorter text of SignaturePartCollector with the modulus n, which
    // must have passed CheckKeyAndModulus. Call once, before DocumentDigestHex.
    std::string SignaturePart(const DigitString& n);
    // The first line of the text (up to CR or LF), at most 64 characters of it.
    const std::string& FirstLine() const { return firstLine_; }
    // Md5ToHex of the MD5 digest of DocumentPartOf the document's text.
    std::string DocumentDigestHex();
    // The same reading, with the document part's size and its FirstLines. Call once, in place
    // of DocumentDigestHex.
    struct DocumentPart {
        std::string digestHex;
        std::uint64_t bytes = 0;
        std::vector<std::string> firstLines;
    };
    DocumentPart ReadDocumentPart(std::size_t lineCount, std::size_t maxLineBytes);

private:
    class Reader;
    bool ReadText(std::string& out);
    std::unique_ptr<Reader> reader_;
    std::string path_;
    std::string firstLine_;
    bool firstLineDone_ = false;
    bool more_ = true;
    bool tagFound_ = false;
    std::string afterTag_; // bytes read after the tag, not yet hashed
};

// CheckSignedFile of the file at path, read as SignedDocumentFile reads it; the key is checked
// once the file is open.
SignatureCheck CheckSignedDocumentFile(SignedDocumentFile& file, const DigitString& e,
                                       const DigitString& n);

// Reads the file's bytes; throws std::runtime_error("Cannot open file <path>") when it cannot be
// read or is not a regular file (a device or a pipe might never end), and MsgDocumentTooLarge
// beyond MaxDocumentBytes.
std::string ReadFileBytes(const std::string& path);
// "Cannot create file <path>", the program's text, with the cause a user can act on kept apart
// ("Permission denied", "No space left on device", "is a directory").
class CannotCreateFile : public std::runtime_error {
public:
    CannotCreateFile(const std::string& path, std::string cause);
    std::string Cause;
};

// Writes bytes exactly, through symbolic links; throws CannotCreateFile on failure, and before
// writing anything when an existing target is not a regular file or is one the user may not
// write.
void WriteFileBytes(const std::string& path, std::string_view bytes);
// WriteFileBytes for a secret: the file is readable and writable by its owner only, as a private
// key file is.
void WritePrivateFileBytes(const std::string& path, std::string_view bytes);
// The pieces one after another, as one file, written as WriteFileBytes writes.
void WriteFilePieces(const std::string& path, std::span<const std::string_view> pieces);

struct KeyFile {
    std::string modulus;  // line 1
    std::string exponent; // line 2
};
// Lines end at LF or CR LF; a missing line reads as empty; later lines are ignored. Refuses what
// ReadFileBytes refuses, and a file beyond MaxKeyFileBytes with MsgKeyFileTooLarge.
KeyFile ReadKeyFile(const std::string& path);
// Raises std::runtime_error naming path and the line when a line is not a decimal integer: the
// library's "'%s' is not a valid integer value" with the text shown by ShownLine.
void CheckKeyFile(const KeyFile& key, const std::string& path);
// ShownText (the start of a long text) with every control character written as \xNN: a NUL or a
// line break in a file cannot cut or break a one-line message.
std::string ShownLine(std::string_view text);
// ownerOnly: the file is readable and writable by its owner alone (a private key).
void WriteKeyFile(const std::string& path, const KeyFile& key, bool ownerOnly);
// Both key files, the private one readable by its owner alone, written completely before either
// replaces an old file; when one cannot be written, both old files stay as they were.
void WriteKeyPair(const std::string& privatePath, const KeyFile& privateKey,
                  const std::string& publicPath, const KeyFile& publicKey);

} // namespace tavlo
