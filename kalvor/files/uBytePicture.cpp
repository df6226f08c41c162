#include "uBytePicture.h"

#include "uCatalogue.h"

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
        throw PictureError(kt::Format(
            kt::Tr("Kalvor", "nothing is left to draw after skipping %1 bytes of a file of %2 "
                             "bytes"),
            {std::to_string(skip), std::to_string(fileSize)}));
    }
}

std::string BytePicturePng(std::span<const std::uint8_t> bytes, std::uint32_t width,
                           std::uint64_t skip) {
    if (width == 0 || width > MaxPictureWidth) {
        throw PictureError(kt::Format(kt::Tr("Kalvor", "the width must be from 1 to %1 pixels"),
                                      {std::to_string(MaxPictureWidth)}));
    }
    CheckPictureSkip(bytes.size(), skip);
    const std::uint64_t drawn = bytes.size() - skip;
    const std::uint64_t pixels = (drawn + 2) / 3;
    const std::uint64_t rows = (pixels + width - 1) / width;
    if (rows * width > MaxPicturePixels) {
        throw PictureError(kt::Format(
            kt::Tr("Kalvor", "the picture would have more than %1 pixels; skip bytes or draw a "
                             "smaller file"),
            {std::to_string(MaxPicturePixels)}));
    }
    const std::size_t stride = std::size_t{width} * 3;
    std::vector<std::uint8_t> raster(static_cast<std::size_t>(rows) * stride, 0);
    std::memcpy(raster.data(), bytes.data() + skip, static_cast<std::size_t>(drawn));

    std::string png;
    const int written =
        stbi_write_png_to_func(AppendToString, &png, static_cast<int>(width),
                               static_cast<int>(rows), 3, raster.data(), static_cast<int>(stride));
    if (written == 0) {
        throw PictureError(kt::Tr("Kalvor", "the picture could not be encoded"));
    }
    return png;
}

} // namespace kalvor
