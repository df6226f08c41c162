#pragma once

// Small files of the types a ciphertext-only break recognises, written here byte by byte: a PNG
// picture whose pixels are stored uncompressed in its zlib stream, and a one-page PDF whose
// cross-reference table gives each object's true offset.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kalvor::testing {

inline std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? crc >> 1 ^ 0xEDB88320u : crc >> 1;
        }
    }
    return ~crc;
}

inline void PushBe32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

inline void PushChunk(std::vector<std::uint8_t>& png, const char* type,
                      const std::vector<std::uint8_t>& data) {
    PushBe32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    PushBe32(png, Crc32(typed));
}

// A width by height RGB picture of noisy pixels, 8 bits a channel, drawn from seed.
inline std::vector<std::uint8_t> SamplePng(std::uint32_t width, std::uint32_t height,
                                           std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        rows.push_back(0); // no filter
        for (std::uint32_t x = 0; x < width * 3; ++x) {
            rows.push_back(static_cast<std::uint8_t>(random() >> 24));
        }
    }
    // zlib (RFC 1950) around stored deflate blocks (RFC 1951, section 3.2.4).
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    for (std::size_t at = 0; at < rows.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, rows.size() - at);
        zlib.push_back(at + length == rows.size() ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), rows.begin() + static_cast<std::ptrdiff_t>(at),
                    rows.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PushBe32(zlib, b << 16 | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    PushBe32(header, width);
    PushBe32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PushChunk(png, "IHDR", header);
    PushChunk(png, "IDAT", zlib);
    PushChunk(png, "IEND", {});
    return png;
}

// A one-page PDF 1.4 that shows text, with LF line breaks.
inline std::vector<std::uint8_t> SamplePdf(const std::string& shownText) {
    const std::string stream = "BT /F1 12 Tf 72 720 Td (" + shownText + ") Tj ET";
    const std::array<std::string, 5> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return {pdf.begin(), pdf.end()};
}

} // namespace kalvor::testing
