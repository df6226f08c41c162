#pragma once

// The header of an encrypted file, the one place that knows its layout: "ENC" at offset 0, the
// mode byte at 3 (0 code book, 1 chaining), the plain length L at 4 as an unsigned 32-bit
// little-endian number, and in chaining mode the n bytes of the initial vector at 8, n being the
// key's length. The cipher blocks follow the header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kalvor {

enum class CipherMode : std::uint8_t { ElectronicCodeBook = 0, CipherBlockChaining = 1 };

inline constexpr std::string_view EncSignature = "ENC";
inline constexpr std::size_t ModeOffset = 3;
inline constexpr std::size_t PlainLengthOffset = 4;
// The signature, the mode byte and the plain length: the header of every mode.
inline constexpr std::size_t FixedHeaderLength = 8;
inline constexpr std::size_t InitialVectorOffset = FixedHeaderLength;

// The fixed part of the header of a file that holds plainLength bytes encrypted in mode.
std::array<std::uint8_t, FixedHeaderLength> EncHeaderBytes(CipherMode mode,
                                                           std::uint32_t plainLength);

// The header as decryption reads the front of a file, which may end inside it.
struct EncHeader {
    // Any mode byte but 0 is taken as chaining; a file that ends before the mode byte as code
    // book.
    bool Chaining = false;
    // Nothing when the file ends before the field.
    std::optional<std::uint32_t> PlainLength;
    // The header's length, initial vector included, for a key of keyLength bytes.
    std::uint64_t Length(std::size_t keyLength) const {
        return FixedHeaderLength + (Chaining ? keyLength : 0);
    }
};

// front: the first bytes of the file, as many as it holds up to FixedHeaderLength or more.
EncHeader ReadEncHeader(std::span<const std::uint8_t> front);

// "ENC" and a mode byte of 0 or 1 at the front: the rule that enables Decrypt.
bool LooksEncrypted(std::span<const std::uint8_t> source);

} // namespace kalvor
