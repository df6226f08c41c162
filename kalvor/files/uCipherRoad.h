#pragma once

// The road of the Encrypt and Decrypt commands step by step, for learners: the header that is
// written or read, and for a few blocks each stage of the block transform with its bytes.
//
// The stages come from the cipher's own block functions, so they are the bytes the commands
// write: the cipher block is EncryptBlock's, and the block before the rotation is DecryptBlock
// under a key of zero bytes (a rotation right with nothing XORed).

#include "uFileCommands.h"
#include "uFileMappingStream.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

using ByteVector = std::vector<std::uint8_t>;

struct HeaderField {
    std::string name;
    std::uint64_t offset = 0;
    ByteVector bytes;
};

struct BlockStage {
    std::uint64_t index = 0;
    std::uint64_t plainBytes = 0;    // how many bytes of plain come from the file; the rest padding
    ByteVector plain;                // the plain block, padded with zero bytes
    std::optional<ByteVector> chain; // chaining mode: the IV or the previous cipher block
    ByteVector mixed;                // plain XOR chain; plain itself in code-book mode
    ByteVector keyed;                // mixed XOR key: the cipher block before the rotation
    ByteVector cipher;               // keyed rotated left by one bit
};

struct CipherRoad {
    CipherMode mode = CipherMode::ElectronicCodeBook;
    std::string key;
    std::vector<HeaderField> header;
    std::uint64_t plainLength = 0;             // after the clamp, when decrypting
    std::optional<std::uint64_t> statedLength; // decrypting: the length field, when it was clamped
    std::uint64_t blockCount = 0;
    std::vector<BlockStage> blocks; // the first blocks and the last one, in order
    // Decrypting a file that holds its last block whole: whether the bytes that pad it decrypted
    // to zero, as DecryptOutcome checks them; true when there are none.
    bool paddingIsZero = true;
};

// Encrypting source under key: the header and the first shownBlocks blocks and the last one. iv is
// used in chaining mode (as long as the key).
CipherRoad ExplainEncryption(std::string_view key, CipherMode mode,
                             const TFileMappingStream& source, std::size_t shownBlocks,
                             std::span<const std::uint8_t> iv);

// Decrypting the encrypted source: the header read and checked (LooksEncrypted must hold), the
// length clamped as DecryptFile clamps it, and the blocks undone stage by stage.
CipherRoad ExplainDecryption(std::string_view key, const TFileMappingStream& source,
                             std::size_t shownBlocks);

} // namespace kalvor
