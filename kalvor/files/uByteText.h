#pragma once

// Bytes as the roads of Kalvor write them: hexadecimal, printable characters, bits.

#include <cstdint>
#include <span>
#include <string>

namespace kalvor {

// Upper-case hexadecimal, two digits a byte, with a blank between bytes when spaced.
std::string HexText(std::span<const std::uint8_t> bytes, bool spaced);
std::string HexText(const std::string& bytes, bool spaced);
// As a hex view shows them: printable ASCII as it is, anything else as a dot.
std::string PrintableText(std::span<const std::uint8_t> bytes);
// Eight bits a byte, most significant first, a blank between bytes.
std::string BitText(std::span<const std::uint8_t> bytes);

} // namespace kalvor
