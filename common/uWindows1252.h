#pragma once

// Windows-1252, the code page of Western European text: one byte a character. It differs from
// Latin-1 only in the bytes 80 to 9F. Header only and without Qt, so that the windowless
// libraries use it as well as the windows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kt {

// Unicode code points of the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) stand for the C1 controls of the same value, as Windows itself converts
// them, so every byte has a character and back; the other C1 controls have no byte.
inline constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of a byte.
constexpr char16_t Windows1252Character(std::uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t{byte};
}

// True for the five bytes that the code page leaves undefined.
constexpr bool Windows1252Undefined(std::uint8_t byte) {
    const char16_t character = Windows1252Character(byte);
    return character >= 0x80 && character < 0xA0;
}

// The byte of a character; nothing when Windows-1252 has no byte for it.
constexpr std::optional<std::uint8_t> Windows1252Byte(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<std::uint8_t>(character);
    for (std::size_t index = 0; index < Windows1252High.size(); ++index) {
        if (Windows1252High[index] == character)
            return static_cast<std::uint8_t>(0x80 + index);
    }
    return std::nullopt;
}

} // namespace kt
