#include "uWide.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace tavlo {
namespace {

#if defined(__SIZEOF_INT128__)

// The portable pair of words against the compiler's own 128-bit type, on the values where carries,
// borrows, shifts and quotient estimates turn: around 0, 2^32 and 2^64, and at random.
__extension__ typedef unsigned __int128 BuiltIn;

BuiltIn AsBuiltIn(PortableWide x) {
    return (BuiltIn(x.High()) << 64) | x.Low();
}

PortableWide AsPortable(BuiltIn x) {
    return {std::uint64_t(x >> 64), std::uint64_t(x)};
}

std::vector<std::uint64_t> Words() {
    std::vector<std::uint64_t> words = {0,
                                        1,
                                        2,
                                        3,
                                        0xFFFFFFFFu,
                                        0x100000000u,
                                        0x100000001u,
                                        0x7FFFFFFFFFFFFFFFu,
                                        0x8000000000000000u,
                                        0xFFFFFFFFFFFFFFFEu,
                                        0xFFFFFFFFFFFFFFFFu};
    std::mt19937_64 random(128);
    for (int i = 0; i < 40; ++i) {
        words.push_back(random());
        words.push_back(random() >> (random() % 64));
    }
    return words;
}

TEST(PortableWide, AgreesWithTheBuiltInType) {
    const std::vector<std::uint64_t> words = Words();
    std::mt19937_64 random(64);
    for (const std::uint64_t a : words) {
        for (const std::uint64_t b : words) {
            const BuiltIn x = (BuiltIn(a) << 64) | b;
            const BuiltIn y = (BuiltIn(b) << 64) | words[random() % words.size()];
            const PortableWide px = AsPortable(x), py = AsPortable(y);
            ASSERT_EQ(AsBuiltIn(px + py), x + y);
            ASSERT_EQ(AsBuiltIn(px - py), x - y);
            ASSERT_EQ(AsBuiltIn(px * py), x * y);
            ASSERT_EQ(AsBuiltIn(PortableWide::Multiply(a, b)), BuiltIn(a) * b);
            ASSERT_EQ(AsBuiltIn(px | py), x | y);
            ASSERT_EQ(px < py, x < y);
            ASSERT_EQ(px == py, x == y);
            if (b != 0) {
                ASSERT_EQ(AsBuiltIn(px / b), x / b) << a << ":" << b;
                ASSERT_EQ(AsBuiltIn(px % b), x % b) << a << ":" << b;
            }
        }
    }
    for (const std::uint64_t a : words) {
        const BuiltIn x = (BuiltIn(a) << 64) | ~a;
        for (const int shift : {0, 1, 31, 32, 33, 63, 64, 65, 100, 127}) {
            ASSERT_EQ(AsBuiltIn(AsPortable(x) << shift), x << shift) << shift;
            ASSERT_EQ(AsBuiltIn(AsPortable(x) >> shift), x >> shift) << shift;
        }
    }
}

#endif

} // namespace
} // namespace tavlo
