#pragma once

// The file work of the Encrypt and Decrypt commands, without windows.
//
// The encrypted file: its header (uEncHeader.h), then ceil(L / n) cipher blocks of n bytes, L being
// the plain length and n the key's length; the last plain block is padded with zero bytes.
//
// Output is written whole or not at all: into a temporary file beside the target, renamed over
// it only when complete. Paths are UTF-8 text (uSystemText.h).

#include "uEncHeader.h"
#include "uFileMappingStream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// The output file could not be created (no access, a bad name, or the open source itself), so
// nothing was written and any file already at that path is untouched; what() is "Error writing
// to file.", and Cause says why ("Permission denied", "is a directory", "is the source").
class OutputCreateError : public std::runtime_error {
public:
    explicit OutputCreateError(std::string cause);
    std::string Cause;
};

// The source is too large for the 32-bit plain-length field (4 GiB or more).
class SourceTooLargeError : public std::runtime_error {
public:
    explicit SourceTooLargeError(std::uint64_t size);
};

// Any other failure of reading or writing; what() names the file and the cause, or is "The source
// file changed while it was read." when another program cut the source short while it was open.
class FileIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "The source file changed while it was read." in the run's language.
std::string SourceChangedText();

// The key dialogs and kalvor-cli refuse shorter keys: the key's length is the cipher's block
// length.
constexpr std::size_t MinimumKeyLength = 8;

// The key typed by the user as bytes: each character's Windows-1252 code, one byte a character.
// Characters without such a code yield std::nullopt.
std::optional<std::string> KeyBytesFromText(std::u16string_view text);

// A fresh initial vector from the system's secure random source: every chaining encryption draws
// a new one, so the same file under the same key never gives the same cipher bytes twice, and a
// watcher cannot tell that two encrypted files hold the same plain text.
std::vector<std::uint8_t> NewInitialVector(std::size_t length);

// The names the save dialog proposes: the source path followed by ".enc"; for decryption the path
// before its last dot after the first character, or nothing when there is no such dot.
std::string ProposedEncryptName(const std::string& sourcePath);
std::optional<std::string> ProposedDecryptName(const std::string& sourcePath);
// The output a decryption writes when no name is given (the command-line tool): the path without
// the last extension of the file's own name, or nothing when that name has no dot after its first
// character. It differs from the dialog's proposal on purpose: a proposal is only shown, and the
// user sees and corrects it when the last dot lies in a folder's name ("/data.d/file" would
// propose "/data"), while a script's output is written unseen, so it must stay beside the source.
std::optional<std::string> DefaultDecryptOutput(const std::string& sourcePath);

// Encrypts the open source into outputPath under key (at least one byte; its length is the block
// length). In chaining mode the IV is initialVector, which must then be as long as the key, or a
// NewInitialVector when it is empty; a given one keeps worksheets and tests reproducible.
void EncryptFile(std::string_view key, CipherMode mode, const TFileMappingStream& source,
                 const std::string& outputPath, std::span<const std::uint8_t> initialVector = {});

// What a decryption restored against what the header announced. A file cut short ends inside its
// header (initial vector included) or holds fewer cipher bytes than the announced plain length
// needs; then the bytes restored may be fewer than announced, and the last of them wrong.
//
// The zero bytes that pad the last plain block are the only check of the key the format allows:
// the right key gives them back as zeros, a wrong one almost never does. A plain length that is a
// multiple of the key's length leaves no padding, and then nothing tells a wrong key.
struct DecryptOutcome {
    std::uint64_t Announced = 0; // the header's plain length; 0 when the file ends before it
    std::uint64_t Restored = 0;  // the bytes written
    bool Whole = true;           // the file holds the whole header and every cipher block
    // Whole files only: how many bytes padded the last block, and whether all of them decrypted
    // to zero (true when there were none).
    std::size_t PaddingBytes = 0;
    bool PaddingIsZero = true;
    bool Complete() const { return Whole; }
};

// Whether the bytes of a decrypted last block past its plainBytes bytes are all zero.
bool PaddingIsZero(std::span<const std::uint8_t> plainBlock, std::size_t plainBytes);

// Decrypts the open source (mode from its byte 3) into outputPath; a plain length larger than the
// blocks that follow is cut down to them.
DecryptOutcome DecryptFile(std::string_view key, const TFileMappingStream& source,
                           const std::string& outputPath);

} // namespace kalvor
