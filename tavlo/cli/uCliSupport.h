#pragma once

// What tavlo-cli's commands share: key files read and checked, and the verdict of a signed
// document with its failures told in the same words by verify and explain verify.

#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavlo::cli {

// A command line that the tool does not accept: told in one line with a pointer to the --help of
// Command, the command it was given to, and exit status 2 like every other failure.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string Command = "tavlo-cli";
};

std::string Quoted(const std::string& text);

// Writes text to standard output as it is.
void Print(const std::string& text);
// Progress is shown only on a terminal, and not with -q.
bool StderrIsTerminal();

// The bytes of a document or signed document: the file, or standard input for "-", under the
// same cap.
std::string ReadInputBytes(const std::string& path);

// ReadKeyFile, then CheckKeyFile.
KeyFile ReadCheckedKeyFile(const std::string& path);

// The list error of a signed document without a signature part, with the file's name and its
// first line.
[[noreturn]] void ThrowNoSignaturePart(const ListIndexOutOfBounds& error, const std::string& bytes,
                                       const std::string& signedPath);

// The same, with the first line as SignedDocumentFile keeps it.
[[noreturn]] void ThrowNoSignaturePartOf(const ListIndexOutOfBounds& error,
                                         const std::string& signedPath, std::string_view firstLine);

// verify() on a signed document's bytes, with its list error told as ThrowNoSignaturePart tells
// it.
template <class Verify>
auto WithSignedFileErrors(const std::string& bytes, const std::string& signedPath,
                          const Verify& verify) {
    try {
        return verify();
    } catch (const ListIndexOutOfBounds& error) {
        ThrowNoSignaturePart(error, bytes, signedPath);
    }
}
// The same for a signed document read in pieces from file.
template <class Verify>
auto WithSignedDocumentErrors(const SignedDocumentFile& file, const std::string& signedPath,
                              const Verify& verify) {
    try {
        return verify();
    } catch (const ListIndexOutOfBounds& error) {
        ThrowNoSignaturePartOf(error, signedPath, file.FirstLine());
    }
}

// CheckSignedFile of a signed document's bytes, with its errors told as WithSignedFileErrors
// tells them.
SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath);
// The same for the signed document at signedPath, read in pieces (CheckSignedDocumentFile).
SignatureCheck CheckSignedDocument(const std::string& signedPath, const KeyFile& key);

// After a failed verdict whose signature did not even decrypt to a digest: a second line on
// stderr that says the key, not the document, is the likely cause.
void WarnWhenNoDigest(const SignatureCheck& check);

enum class KeyHalf { Public, Private };

// A hint when the key file given seems to hold the other half than the command needs, or
// nothing. Both halves have one format (n, then an exponent), so only the file's name (".pub",
// ".pri") and the sizes of the numbers can tell: key generation draws e with as many digits as
// each prime, about half as many as n has, while d is about as long as n.
std::optional<std::string> OtherHalfHint(const KeyFile& key, const std::string& path,
                                         KeyHalf wanted);

} // namespace tavlo::cli
