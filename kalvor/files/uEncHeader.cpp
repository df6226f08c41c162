#include "uEncHeader.h"

#include <algorithm>

namespace kalvor {

std::array<std::uint8_t, FixedHeaderLength> EncHeaderBytes(CipherMode mode,
                                                           std::uint32_t plainLength) {
    std::array<std::uint8_t, FixedHeaderLength> header{};
    std::copy(EncSignature.begin(), EncSignature.end(), header.begin());
    header[ModeOffset] = static_cast<std::uint8_t>(mode);
    for (std::size_t i = 0; i < 4; ++i) {
        header[PlainLengthOffset + i] = static_cast<std::uint8_t>(plainLength >> (8 * i));
    }
    return header;
}

EncHeader ReadEncHeader(std::span<const std::uint8_t> front) {
    EncHeader header;
    header.Chaining = front.size() > ModeOffset && front[ModeOffset] != 0;
    if (front.size() >= FixedHeaderLength) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length |= static_cast<std::uint32_t>(front[PlainLengthOffset + i]) << (8 * i);
        }
        header.PlainLength = length;
    }
    return header;
}

bool LooksEncrypted(std::span<const std::uint8_t> source) {
    return source.size() > ModeOffset &&
           std::equal(EncSignature.begin(), EncSignature.end(), source.begin()) &&
           source[ModeOffset] <= 1;
}

} // namespace kalvor
