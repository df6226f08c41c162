#pragma once

// What tavlo-cli's commands share: key files read and checked, and the verdict of a signed
// document with its failures told in the same words by verify and explain verify.

#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <string>

namespace tavlo::cli {

std::string Quoted(const std::string& text);

// ReadKeyFile, then CheckKeyFile.
KeyFile ReadCheckedKeyFile(const std::string& path);

// The list error of a signed document without a signature part, with the file's name and its
// first line.
[[noreturn]] void ThrowNoSignaturePart(const ListIndexOutOfBounds& error, const std::string& bytes,
                                       const std::string& signedPath);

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

// CheckSignedFile of a signed document's bytes, with its errors told as WithSignedFileErrors
// tells them.
SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath);

// After a failed verdict whose signature did not even decrypt to a digest: a second line on
// stderr that says the key, not the document, is the likely cause.
void WarnWhenNoDigest(const SignatureCheck& check);

} // namespace tavlo::cli
