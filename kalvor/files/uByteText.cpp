#include "uByteText.h"

namespace kalvor {

std::string HexText(std::span<const std::uint8_t> bytes, bool spaced) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (spaced && !text.empty()) {
            text += ' ';
        }
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::string HexText(const std::string& bytes, bool spaced) {
    return HexText({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, spaced);
}

std::string PrintableText(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
    }
    return text;
}

std::string BitText(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        for (int bit = 7; bit >= 0; --bit) {
            text += (byte >> bit & 1) ? '1' : '0';
        }
    }
    return text;
}

} // namespace kalvor
