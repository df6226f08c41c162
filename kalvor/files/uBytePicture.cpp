#include "uBytePicture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace kalvor {
namespace {

void AppendToString(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

} // namespace

void CheckPictureSkip(std::uint64_t fileSize, std::uint64_t skip) {
    if (skip >= fileSize) {
        throw PictureError("nothing is left to draw after skipping " + std::to_string(skip) +
                           " bytes of a file of " + std::to_string(fileSize) + " bytes");
    }
}

std::string BytePicturePng(std::span<const std::uint8_t> bytes, std::uint32_t width,
                           std::uint64_t skip) {
    if (width == 0 || width > MaxPictureWidth) {
        throw PictureError("the width must be from 1 to " + std::to_string(MaxPictureWidth) +
                           " pixels");
    }
    CheckPictureSkip(bytes.size(), skip);
    const std::uint64_t drawn = bytes.size() - skip;
    const std::uint64_t pixels = (drawn + 2) / 3;
    const std::uint64_t rows = (pixels + width - 1) / width;
    if (rows * width > MaxPicturePixels) {
        throw PictureError("the picture would have more than " + std::to_string(MaxPicturePixels) +
                           " pixels; skip bytes or draw a smaller file");
    }
    const std::size_t stride = std::size_t{width} * 3;
    std::vector<std::uint8_t> raster(static_cast<std::size_t>(rows) * stride, 0);
    std::memcpy(raster.data(), bytes.data() + skip, static_cast<std::size_t>(drawn));

    std::string png;
    const int written =
        stbi_write_png_to_func(AppendToString, &png, static_cast<int>(width),
                               static_cast<int>(rows), 3, raster.data(), static_cast<int>(stride));
    if (written == 0) {
        throw PictureError("the picture could not be encoded");
    }
    return png;
}

} // namespace kalvor
