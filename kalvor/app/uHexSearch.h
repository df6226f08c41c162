#pragma once

// What the hex views' Find and Go to commands read from the user, and the search itself: plain
// functions that need no window.

#include "uHexView.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalvor {

// Hexadecimal bytes as pairs of digits, in either case, with or without blanks between the pairs:
// "45 4E 43", "454e43". Nothing for an empty text, an odd digit, a pair split by a blank or any
// other character.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(const QString& text);

// An offset in decimal ("4096") or in hexadecimal after "0x" or "0X" ("0x1000"), blanks around it
// allowed. Nothing for anything else or a value beyond 64 bits.
std::optional<std::uint64_t> ParseOffset(const QString& text);

// The first place at or after from where pattern lies wholly within the bytes the source can read
// now; the search goes on from the start up to from when nothing lies after it. Nothing for an
// empty pattern or one found nowhere.
std::optional<std::uint64_t> FindBytes(const THexByteSource& source,
                                       std::span<const std::uint8_t> pattern, std::uint64_t from);

// A byte as the Go to dialog describes it: "4E hex, 78 decimal, character N".
QString ByteDescription(std::uint8_t byte);

} // namespace kalvor
