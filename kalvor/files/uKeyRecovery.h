#pragma once

// The known-plaintext attack on Kalvor's cipher. A cipher block is the plain block (XORed with the
// IV or the previous cipher block in chaining mode) XORed with the key and rotated left by one
// bit, so rotating a cipher block back and XORing it with the known block it came from gives the
// key: the key is DecryptBlock of the cipher block under the known (chained) block as the key.
//
// The file does not store the key's length n. It follows from the file's size, which is
// 8 + ceil(L / n) * n bytes in code-book mode and 8 + n + ceil(L / n) * n in chaining mode, up to
// a few candidates; each candidate key must also turn the next known block into the next cipher
// block. A length under which the whole file is one block leaves nothing to check with: such a key
// is reported, marked unchecked, only when no checked one fits. The known text covers the plain
// text from its start; when it reaches the plain length L, the zero bytes that pad the last block
// are known too.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kalvor {

struct RecoveredKey {
    std::string key;              // the key's bytes
    std::uint64_t knownBytesUsed; // the known bytes the recovery and its check read
    bool checked;                 // a second block confirmed it
};

struct KeyRecovery {
    std::vector<RecoveredKey> keys; // every checked length that fits, shortest first; else the
                                    // unchecked ones
    // When keys is empty, why:
    std::uint64_t lengthsRefused = 0; // lengths tried whose key did not turn the known text into
                                      // the file's blocks: the known text was not encrypted so
    // The shortest length that fits the file's size but needs more known bytes than the known text
    // has (0 when none).
    std::uint64_t shortestLength = 0;
    // The shortest length that fits the file's size but needs more of the encrypted file than
    // encryptedFront holds, so that it was not tried (0 when none).
    std::uint64_t shortestUnread = 0;
    // No length was tried and refused, and the known text was too short for one that fits.
    bool knownTooShort = false;
};

// encryptedFront: the encrypted file's first bytes (header and at least the first two blocks that
// are to be tried); encryptedSize: its whole size. The file must pass LooksEncrypted.
KeyRecovery RecoverKey(std::span<const std::uint8_t> known,
                       std::span<const std::uint8_t> encryptedFront, std::uint64_t encryptedSize);

} // namespace kalvor
