#pragma once

// Any file's bytes drawn as a picture: three bytes a pixel (red, green, blue), width pixels a
// row, the first skip bytes left out so that a header does not shift the rows. The last pixel and
// the last row are filled with black. Encrypted in code-book mode, equal plain blocks give equal
// cipher blocks, so a picture with large plain areas keeps its outline; chaining mode does not.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kalvor {

// More than this many pixels would make a PNG too large to hold in memory while it is encoded.
inline constexpr std::uint64_t MaxPicturePixels = std::uint64_t{1} << 26;
inline constexpr std::uint32_t MaxPictureWidth = 1 << 16;

// The bytes give no pixel, the width is out of range, or the picture would be too large; what()
// says which.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refuses with PictureError a skip that leaves none of a file of fileSize bytes to draw.
void CheckPictureSkip(std::uint64_t fileSize, std::uint64_t skip);

// The PNG file of the picture, as bytes.
std::string BytePicturePng(std::span<const std::uint8_t> bytes, std::uint32_t width,
                           std::uint64_t skip);

} // namespace kalvor
