#pragma once

// Windows-1252, the code page of Western European text: one byte a character. It differs from
// Latin-1 only in the bytes 80 to 9F. Header only and without Qt, so that the windowless
// libraries use it as well as the windows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Each byte's character, as UTF-8 text.
inline std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const char16_t c = Windows1252Character(static_cast<std::uint8_t>(byte));
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// True when bytes are well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
inline bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > bytes.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Text for a terminal or JSON, as TAVLO's editor shows a document: UTF-8 when it is, else
// Windows-1252.
inline std::string ShownAsUtf8(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

} // namespace kt
