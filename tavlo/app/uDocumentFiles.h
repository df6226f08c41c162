#pragma once

// Documents and key files as bytes on disk, without windows.
//
// A document is read as the editor loads it: every line break (CR LF, a lone CR, a lone LF)
// becomes CR LF and the text ends at the first NUL byte. Key files are two lines, each followed
// by CR LF: the modulus n, then the exponent. Files are written whole or not at all.

#include <string>
#include <string_view>

namespace tavlo {

std::string NormalizeDocument(std::string_view fileBytes);

// Reads the file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Writes bytes exactly; throws std::runtime_error("Cannot create file <path>") on failure.
void WriteFileBytes(const std::string& path, std::string_view bytes);

struct KeyFile {
    std::string modulus;  // line 1
    std::string exponent; // line 2
};
// Lines end at LF or CR LF; a missing line reads as empty; later lines are ignored.
KeyFile ReadKeyFile(const std::string& path);
// ownerOnly: the file is readable and writable by its owner alone (a private key).
void WriteKeyFile(const std::string& path, const KeyFile& key, bool ownerOnly);

} // namespace tavlo
