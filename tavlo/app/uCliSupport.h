#pragma once

// What tavlo-cli's commands share: key files read and checked, and the verdict of a signed
// document with its failures told in the same words by verify and explain verify.

#include "uDocumentFiles.h"
#include "uSignature.h"

#include <string>

namespace tavlo::cli {

std::string Quoted(const std::string& text);

// Writes text to standard output as it is.
void Print(const std::string& text);
// Progress is shown only on a terminal.
bool StderrIsTerminal();

// ReadKeyFile, then CheckKeyFile.
KeyFile ReadCheckedKeyFile(const std::string& path);

// CheckSignedFile of a signed document's bytes; one without a signature part is refused with the
// list error, the file's name and its first line.
SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath);

// After a failed verdict whose signature did not even decrypt to a digest: a second line on
// stderr that says the key, not the document, is the likely cause.
void WarnWhenNoDigest(const SignatureCheck& check);

} // namespace tavlo::cli
