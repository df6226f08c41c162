#pragma once

// What tavlo-cli's commands share: key files read and checked, and the verdict of a signed
// document with its failures told in the same words by verify and explain verify.

#include "uDocumentFiles.h"
#include "uSignature.h"

#include <string>

namespace tavlo::cli {

std::string Quoted(const std::string& text);

// ReadKeyFile, then CheckKeyFile.
KeyFile ReadCheckedKeyFile(const std::string& path);

// CheckSignedFile of a signed document's bytes; one without a signature part is refused with the
// list error, the file's name and its first line.
SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath);
// The same for the signed document at signedPath, read in pieces (CheckSignedDocumentFile).
SignatureCheck CheckSignedDocument(const std::string& signedPath, const KeyFile& key);

// After a failed verdict whose signature did not even decrypt to a digest: a second line on
// stderr that says the key, not the document, is the likely cause.
void WarnWhenNoDigest(const SignatureCheck& check);

} // namespace tavlo::cli
