#include "uKnownFileTypes.h"

#include "uCatalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kalvor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes joined;
    for (const Bytes& piece : pieces) {
        joined.insert(joined.end(), piece.begin(), piece.end());
    }
    return joined;
}

// A family's name in the run's language: the names of formats stay as they are.
std::string FamilyWords(const std::string& family) {
    return kt::Tr("Kalvor", family.c_str());
}

Bytes Le16(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

// Collects the variants, placing the parts counted from the end before the plain length and
// leaving out what does not fit.
class TypeList {
public:
    explicit TypeList(std::uint64_t plainLength) : plainLength_(plainLength) {}

    class Variant {
    public:
        // A variant told by words, with values in their %1 placeholders.
        Variant(TypeList& list, std::string family, kt::TText variant,
                std::initializer_list<std::string_view> values)
            : list_(list) {
            type_.family = std::move(family);
            type_.variant = kt::Format(variant.source, values);
            type_.words =
                FamilyWords(type_.family) + " (" + kt::Format(kt::Tr(variant), values) + ")";
        }
        // A variant told by a name, the same in every language.
        Variant(TypeList& list, std::string family, std::string variant) : list_(list) {
            type_.family = std::move(family);
            type_.variant = std::move(variant);
            type_.words = FamilyWords(type_.family) + " (" + type_.variant + ")";
        }
        Variant& At(kt::TText label, std::uint64_t offset, Bytes bytes) {
            if (offset + bytes.size() <= list_.plainLength_) {
                type_.parts.push_back({label.source, offset, std::move(bytes)});
            }
            return *this;
        }
        // bytes that end fromEnd bytes before the end of the plain text
        Variant& BeforeEnd(kt::TText label, std::uint64_t fromEnd, Bytes bytes) {
            if (bytes.size() + fromEnd <= list_.plainLength_) {
                const std::uint64_t offset = list_.plainLength_ - fromEnd - bytes.size();
                type_.parts.push_back({label.source, offset, std::move(bytes), true});
            }
            return *this;
        }
        ~Variant() {
            if (!type_.parts.empty()) {
                list_.types_.push_back(std::move(type_));
            }
        }
        Variant(const Variant&) = delete;
        Variant& operator=(const Variant&) = delete;

    private:
        TypeList& list_;
        KnownFileType type_;
    };

    Variant Add(std::string family, kt::TText variant,
                std::initializer_list<std::string_view> values = {}) {
        return Variant(*this, std::move(family), variant, values);
    }
    Variant Add(std::string family, std::string variant) {
        return Variant(*this, std::move(family), std::move(variant));
    }
    std::uint64_t PlainLength() const { return plainLength_; }
    std::vector<KnownFileType> Take() { return std::move(types_); }

private:
    std::uint64_t plainLength_;
    std::vector<KnownFileType> types_;
};

// PNG (ISO/IEC 15948): the signature, the IHDR chunk's length and type, and the IEND chunk with
// its fixed CRC at the end. Its structure makes likely: width and height below 65536, compression
// and filter method 0, no interlace, and a short chunk of a common type after IHDR.
void AddPng(TypeList& list) {
    const Bytes head = Joined(
        {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, {0x00, 0x00, 0x00, 0x0D}, Of("IHDR")});
    const Bytes end = Joined({{0, 0, 0, 0}, Of("IEND"), {0xAE, 0x42, 0x60, 0x82}});
    constexpr std::array<std::uint8_t, 5> colourTypes{2, 6, 3, 0, 4};
    constexpr std::array<std::string_view, 10> nextChunks{"IDAT", "sRGB", "gAMA", "pHYs", "PLTE",
                                                          "iCCP", "cHRM", "bKGD", "tEXt", "iTXt"};
    for (const std::uint8_t colour : colourTypes) {
        for (const std::string_view next : nextChunks) {
            list.Add("PNG", kt::Tx("Kalvor", "colour type %1, then %2"),
                     {std::to_string(colour), next})
                .At(kt::Tx("Kalvor", "PNG signature and IHDR chunk"), 0, head)
                .At(kt::Tx("Kalvor", "IHDR width below 65536"), 16, {0, 0})
                .At(kt::Tx("Kalvor", "IHDR height below 65536"), 20, {0, 0})
                .At(kt::Tx("Kalvor", "IHDR bit depth, colour type, compression, filter, interlace"),
                    24, {8, colour, 0, 0, 0})
                .At(kt::Tx("Kalvor", "length of the chunk after IHDR below 65536"), 33, {0, 0})
                .At(kt::Tx("Kalvor", "type of the chunk after IHDR"), 37, Of(next))
                .BeforeEnd(kt::Tx("Kalvor", "IEND chunk"), 0, end);
        }
    }
    list.Add("PNG", kt::Tx("Kalvor", "other first chunks"))
        .At(kt::Tx("Kalvor", "PNG signature and IHDR chunk"), 0, head)
        .BeforeEnd(kt::Tx("Kalvor", "IEND chunk"), 0, end);
}

// PDF (ISO 32000): "%PDF-" and the version on the first line; at the end "startxref", the offset
// of the cross-reference table on a line of its own, and "%%EOF", with or without a line break
// after it. The offset's digits are not known, only how many there may be.
void AddPdf(TypeList& list) {
    constexpr std::array<std::string_view, 9> versions{"1.4", "1.5", "1.6", "1.7", "1.3",
                                                       "1.2", "1.1", "1.0", "2.0"};
    constexpr std::array<std::string_view, 3> breaks{"\n", "\r\n", "\r"};
    // The table lies inside the file, so its offset has no more digits than the file's length.
    const std::size_t longestOffset = std::to_string(list.PlainLength()).size();
    for (const std::string_view version : versions) {
        for (const std::string_view lineBreak : breaks) {
            const std::string breakName = lineBreak == "\n"   ? "LF"
                                          : lineBreak == "\r" ? "CR"
                                                              : "CR LF";
            for (std::size_t digits = 1; digits <= longestOffset; ++digits) {
                for (const bool breakAtEnd : {true, false}) {
                    const std::string eol(lineBreak);
                    const std::string tail = eol + "%%EOF" + (breakAtEnd ? eol : "");
                    list.Add("PDF",
                             breakAtEnd ? kt::Tx("Kalvor", "version %1, %2 line breaks, startxref "
                                                           "of %3 digits")
                                        : kt::Tx("Kalvor", "version %1, %2 line breaks, startxref "
                                                           "of %3 digits, no final line break"),
                             {version, breakName, std::to_string(digits)})
                        .At(kt::Tx("Kalvor", "PDF header"), 0,
                            Of("%PDF-" + std::string(version) + eol))
                        .BeforeEnd(kt::Tx("Kalvor", "line break and end-of-file marker"), 0,
                                   Of(tail))
                        .BeforeEnd(kt::Tx("Kalvor", "startxref keyword on a line of its own"),
                                   tail.size() + digits, Of(eol + "startxref" + eol));
                }
            }
        }
    }
}

// ZIP (APPNOTE): the local header of the first entry ("PK\3\4", the version needed) and the end
// of central directory record without a comment ("PK\5\6", both disk numbers 0, comment length
// 0). Its offspring are told by the first entry's name: an uncompressed "mimetype" with its media
// type (EPUB, OpenDocument), "[Content_Types].xml" (Office Open XML), the manifest of a JAR.
void AddZip(TypeList& list) {
    const Bytes local = Of("PK\x03\x04");
    const Bytes endRecord = Joined({Of("PK\x05\x06"), {0, 0, 0, 0}});
    const auto withEnd = [&](TypeList::Variant& variant) {
        variant.BeforeEnd(kt::Tx("Kalvor", "end of central directory record"), 14, endRecord)
            .BeforeEnd(kt::Tx("Kalvor", "comment length of the end record"), 0, {0, 0});
    };
    for (const std::uint16_t version : {20, 10, 45}) {
        auto variant = list.Add("ZIP", kt::Tx("Kalvor", "version needed %1.%2"),
                                {std::to_string(version / 10), std::to_string(version % 10)});
        variant.At(kt::Tx("Kalvor", "ZIP local file header"), 0, Joined({local, Le16(version)}));
        withEnd(variant);
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> mediaTypes{{
        {"EPUB", "application/epub+zip"},
        {kt::Tx("Kalvor", "OpenDocument text").source, "application/vnd.oasis.opendocument.text"},
        {kt::Tx("Kalvor", "OpenDocument spreadsheet").source,
         "application/vnd.oasis.opendocument.spreadsheet"},
        {kt::Tx("Kalvor", "OpenDocument presentation").source,
         "application/vnd.oasis.opendocument.presentation"},
        {kt::Tx("Kalvor", "OpenDocument drawing").source,
         "application/vnd.oasis.opendocument.graphics"},
    }};
    for (const auto& [name, mediaType] : mediaTypes) {
        for (const std::uint16_t version : {10, 20}) {
            auto variant = list.Add(std::string(name), kt::Tx("Kalvor", "version needed %1.%2"),
                                    {std::to_string(version / 10), std::to_string(version % 10)});
            variant
                .At(kt::Tx("Kalvor", "ZIP local file header, stored"), 0,
                    Joined({local, Le16(version), {0, 0, 0, 0}}))
                .At(kt::Tx("Kalvor", "name and extra field lengths"), 26,
                    Joined({Le16(8), Le16(0)}))
                .At(kt::Tx("Kalvor", "first entry \"mimetype\" and its content"), 30,
                    Of("mimetype" + std::string(mediaType)));
            withEnd(variant);
        }
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> firstNames{{
        {"Office Open XML", "[Content_Types].xml"},
        {"JAR", "META-INF/MANIFEST.MF"},
        {"JAR", "META-INF/"},
    }};
    for (const auto& [name, entry] : firstNames) {
        for (const std::uint16_t version : {20, 10}) {
            auto variant = list.Add(std::string(name), kt::Tx("Kalvor", "first entry %1"), {entry});
            variant.At(kt::Tx("Kalvor", "ZIP local file header"), 0, Joined({local, Le16(version)}))
                .At(kt::Tx("Kalvor", "name length"), 26,
                    Le16(static_cast<std::uint16_t>(entry.size())))
                .At(kt::Tx("Kalvor", "first entry's name"), 30, Of(entry));
            withEnd(variant);
        }
    }
}

// JPEG (ITU T.81): start of image and the first marker, a JFIF or Exif application segment;
// end of image at the end.
void AddJpeg(TypeList& list) {
    const Bytes end{0xFF, 0xD9};
    for (const std::uint8_t minor : {1, 2}) {
        list.Add("JPEG", "JFIF 1.0" + std::to_string(minor))
            .At(kt::Tx("Kalvor", "JPEG start of image and JFIF segment"), 0,
                Joined({{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}, Of("JFIF"), {0x00, 0x01, minor}}))
            .BeforeEnd(kt::Tx("Kalvor", "JPEG end of image"), 0, end);
    }
    for (const std::string_view order :
         {std::string_view("II*\0", 4), std::string_view("MM\0*", 4)}) {
        list.Add("JPEG", order[0] == 'I' ? kt::Tx("Kalvor", "Exif, little-endian")
                                         : kt::Tx("Kalvor", "Exif, big-endian"))
            .At(kt::Tx("Kalvor", "JPEG start of image and Exif marker"), 0,
                {0xFF, 0xD8, 0xFF, 0xE1})
            .At(kt::Tx("Kalvor", "Exif identifier and byte order"), 6,
                Joined({Of("Exif"), {0, 0}, Of(order)}))
            .BeforeEnd(kt::Tx("Kalvor", "JPEG end of image"), 0, end);
    }
}

// GIF: the signature with its version, and at the end the last data block's terminator and the
// trailer byte.
void AddGif(TypeList& list) {
    for (const std::string_view version : {"89a", "87a"}) {
        list.Add("GIF", std::string(version))
            .At(kt::Tx("Kalvor", "GIF signature"), 0, Of("GIF" + std::string(version)))
            .At(kt::Tx("Kalvor", "screen width and height below 256 times 256"), 7, {0})
            .At(kt::Tx("Kalvor", "screen height below 256 times 256"), 9, {0})
            .BeforeEnd(kt::Tx("Kalvor", "block terminator and GIF trailer"), 0, {0x00, 0x3B});
    }
}

// A file that Kalvor itself encrypted, encrypted once more: "ENC", its mode byte, and the high
// bytes of its plain length, which is at most 8 bytes less than this plain text (its header) and
// loses at most two blocks of an inner key of up to 4096 bytes.
void AddEnc(TypeList& list) {
    const std::uint64_t length = list.PlainLength();
    for (const std::uint8_t mode : {0, 1}) {
        auto variant =
            list.Add(kt::Tx("Kalvor", "Kalvor encrypted file").source,
                     mode == 0 ? kt::Tx("Kalvor", "code book") : kt::Tx("Kalvor", "chaining"));
        variant.At(kt::Tx("Kalvor", "\"ENC\" signature and mode byte"), 0,
                   Joined({Of("ENC"), {mode}}));
        const std::uint64_t longest = length >= 8 ? length - 8 : 0;
        const std::uint64_t shortest = longest > 8192 ? longest - 8192 : 0;
        if (longest > 0 && longest >> 16 == shortest >> 16) {
            const std::uint64_t inner = longest;
            variant.At(
                kt::Tx("Kalvor", "high bytes of the inner plain length"), 6,
                {static_cast<std::uint8_t>(inner >> 16), static_cast<std::uint8_t>(inner >> 24)});
        }
    }
}

} // namespace

std::string KnownPartWords(const std::string& label) {
    return kt::Tr("Kalvor", label.c_str());
}

std::vector<KnownFileType> KnownFileTypes(std::uint64_t plainLength) {
    TypeList list(plainLength);
    AddPng(list);
    AddPdf(list);
    AddZip(list);
    AddJpeg(list);
    AddGif(list);
    list.Add(kt::Tx("Kalvor", "UTF-8 text").source, kt::Tx("Kalvor", "byte order mark"))
        .At(kt::Tx("Kalvor", "UTF-8 byte order mark"), 0, {0xEF, 0xBB, 0xBF});
    AddEnc(list);
    return list.Take();
}

} // namespace kalvor
