#pragma once

// File types told by their fixed bytes, as known plain text for a ciphertext-only break: the bytes
// that every file of a type holds at the same offsets from its start or from its end (signatures,
// the first chunk or header, trailers), and those that its structure makes likely (a picture
// narrower than 65536 pixels, the usual next chunk). A type comes in variants, each one full list
// of parts; the break weighs the variants of one type as one guess shared among them.

#include <cstdint>
#include <string>
#include <vector>

namespace kalvor {

struct KnownPart {
    std::string label;        // what the bytes are, as the evidence names them (in English)
    std::uint64_t offset = 0; // of the first byte in the plain text
    std::vector<std::uint8_t> bytes;
    bool fromEnd = false; // placed by the plain length: a trailer
};

struct KnownFileType {
    std::string family;  // "PNG", "PDF", ...: the variants of one family share its weight
    std::string variant; // which choices of the family this is, for the reader (in English)
    std::string words;   // "family (variant)" in the run's language, for people
    std::vector<KnownPart> parts;
};

// Every variant of every recognised type, for a plain text of plainLength bytes: parts counted
// from the end are placed before plainLength, and a part that does not fit is left out, as is a
// variant left with none.
std::vector<KnownFileType> KnownFileTypes(std::uint64_t plainLength);

// A part's label in the run's language. The labels and the English names stay what --json gives,
// whatever the language.
std::string KnownPartWords(const std::string& label);

} // namespace kalvor
