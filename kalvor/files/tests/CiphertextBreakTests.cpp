#include "EncryptedFile.h"
#include "RandomBytes.h"
#include "SampleFiles.h"
#include "SampleTexts.h"
#include "TempFolder.h"
#include "uCiphertextBreak.h"
#include "uFileCommands.h"

#include <cctype>
#include <gtest/gtest.h>

namespace kalvor {
namespace {

using kt::testing::TempFolder;
using testing::Bytes;
using testing::Encrypted;

Bytes Of(std::string_view text) {
    return {text.begin(), text.end()};
}

// A key of n characters as a user types them: letters, digits and signs, drawn from seed.
std::string TypedKey(std::size_t n, std::uint32_t seed) {
    constexpr std::string_view characters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !#$%&*+-./:;=?@_~";
    std::mt19937 random(seed);
    std::string key;
    for (std::size_t i = 0; i < n; ++i) {
        key.push_back(characters[random() % characters.size()]);
    }
    return key;
}

struct Sample {
    const char* name;
    Bytes plain;
    std::size_t longestSure; // keys up to this length must come back, sure
};

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = [] {
        std::mt19937 random(29);
        return std::vector<Sample>{
            {"English", Of(testing::EnglishSample), 32},
            {"Indonesian", Of(testing::IndonesianSample), 32},
            {"English with CR LF and a byte order mark",
             [] {
                 Bytes text{0xEF, 0xBB, 0xBF};
                 for (const char c : testing::EnglishSample) {
                     if (c == '\n') {
                         text.push_back('\r');
                     }
                     text.push_back(static_cast<std::uint8_t>(c));
                 }
                 return text;
             }(),
             32},
            {"PNG", testing::SamplePng(20, 12, 7), 16},
            {"PDF", testing::SamplePdf("Kalvor keeps no secret"), 16},
            {"short English", Of(testing::EnglishSample.substr(0, 200)), 0},
            {"noise", testing::RandomBytes(random, 3000), 0},
            // Under a unigram table these read best as spaces or as a few letters, every key
            // byte turned the same wrong way.
            {"zeros", Bytes(3000, 0), 0},
            {"three letters repeated", Of(std::string(3000, 'a').replace(1, 1, "b")), 0},
        };
    }();
    return samples;
}

class CiphertextBreakOfSample : public ::testing::TestWithParam<std::size_t> {};

// Each sample under keys of several lengths in both modes: the key comes back whole, or the break
// says it is not sure; it is never sure of a wrong key. The targets must come back sure.
TEST_P(CiphertextBreakOfSample, RecoversTheKeyOrSaysItIsUnsure) {
    const Sample& sample = Samples()[GetParam()];
    TempFolder folder;
    std::uint32_t seed = static_cast<std::uint32_t>(GetParam()) * 100;
    for (const CipherMode mode :
         {CipherMode::ElectronicCodeBook, CipherMode::CipherBlockChaining}) {
        for (const std::size_t n : {8, 11, 16, 23, 32}) {
            const std::string key = TypedKey(n, ++seed);
            SCOPED_TRACE(std::string(sample.name) + ", key of " + std::to_string(n) +
                         (mode == CipherMode::ElectronicCodeBook ? ", ecb" : ", cbc"));
            const Bytes encrypted = Encrypted(folder, key, mode, sample.plain);
            const CiphertextBreak broken = BreakCiphertext(encrypted);
            ASSERT_FALSE(broken.guesses.empty());
            if (broken.sure) {
                EXPECT_EQ(broken.Taken().key, key) << broken.confidence;
            }
            if (n <= sample.longestSure) {
                EXPECT_TRUE(broken.sure) << broken.confidence;
                EXPECT_EQ(broken.Taken().key, key);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, CiphertextBreakOfSample,
                         ::testing::Range(std::size_t{0}, Samples().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char c : std::string_view(Samples()[info.param].name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace kalvor
