#include "uBytePicture.h"

#include <gtest/gtest.h>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

namespace kalvor {
namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

Decoded Decode(const std::string& png) {
    Decoded picture;
    int channels = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                          static_cast<int>(png.size()), &picture.width,
                                          &picture.height, &channels, 3);
    EXPECT_NE(data, nullptr);
    if (data) {
        picture.pixels.assign(data, data + picture.width * picture.height * 3);
        stbi_image_free(data);
    }
    return picture;
}

TEST(BytePicture, DrawsThreeBytesAPixelAfterTheSkippedOnes) {
    std::vector<std::uint8_t> bytes(8 + 3 * 5 + 1); // a header, five pixels and one byte over
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    const Decoded picture = Decode(BytePicturePng(bytes, 2, 8));
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 3);
    std::vector<std::uint8_t> expected(bytes.begin() + 8, bytes.end());
    expected.resize(2 * 3 * 3, 0); // the sixth pixel's missing bytes are black
    EXPECT_EQ(picture.pixels, expected);
}

TEST(BytePicture, RefusesWhatCannotBeDrawn) {
    const std::vector<std::uint8_t> bytes(30, 1);
    EXPECT_THROW(BytePicturePng(bytes, 0, 0), PictureError);
    EXPECT_THROW(BytePicturePng(bytes, MaxPictureWidth + 1, 0), PictureError);
    EXPECT_THROW(BytePicturePng(bytes, 4, 30), PictureError);
}

} // namespace
} // namespace kalvor
