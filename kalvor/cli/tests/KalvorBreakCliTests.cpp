#include "CliRun.h"
#include "RandomBytes.h"
#include "SampleTexts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

using testing::Bytes;
using testing::Outcome;
using kt::testing::ReadBytes;
using testing::RunCli;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

constexpr int NotSure = 4;

Bytes Of(std::string_view text) {
    return {text.begin(), text.end()};
}

// plain encrypted under key in mode into folder/name.enc.
std::string EncryptedFile(const TempFolder& folder, const std::string& name, const Bytes& plain,
                          const std::string& key, const std::string& mode) {
    WriteBytes(folder / name, plain);
    WriteBytes(folder / "key", Of(key + "\n"));
    const Outcome encrypted =
        RunCli(folder, {"encrypt", "--mode", mode, "--key-file", folder / "key", "-o",
                        folder / (name + ".enc"), folder / name});
    EXPECT_EQ(encrypted.status, 0) << encrypted.err;
    return folder / (name + ".enc");
}

// A letter comes back whole in both modes: the key in the text, the JSON and the page, and the
// plain file with -o.
TEST(KalvorBreakCli, RestoresALetterAndShowsItsKeyInEveryView) {
    TempFolder folder;
    const std::string key = "Lantern & Quill 1887";
    for (const std::string mode : {"ecb", "cbc"}) {
        SCOPED_TRACE(mode);
        const std::string encrypted =
            EncryptedFile(folder, "letter.txt", Of(testing::IndonesianSample), key, mode);
        const Outcome text = RunCli(folder, {"break", encrypted, "-o", folder / "restored.txt",
                                             "--html", folder / "road.html"});
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find("Key: \"" + key + "\", 20 characters, confidence 1.000"),
                  std::string::npos)
            << text.out;
        EXPECT_NE(text.out.find("Indonesian text"), std::string::npos);
        EXPECT_EQ(ReadBytes(folder / "restored.txt"), Of(testing::IndonesianSample));
        const std::string page([&] {
            const Bytes bytes = ReadBytes(folder / "road.html");
            return std::string(bytes.begin(), bytes.end());
        }());
        EXPECT_NE(page.find("Lantern &amp; Quill 1887"), std::string::npos);
        EXPECT_NE(page.find("Confidence 1.000: sure."), std::string::npos);

        const Outcome json = RunCli(folder, {"break", "--json", encrypted});
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_NE(json.out.find("\"key_text\":\"Lantern & Quill 1887\""), std::string::npos)
            << json.out;
        EXPECT_NE(json.out.find("\"sure\":true"), std::string::npos);
        EXPECT_NE(json.out.find("\"mode\":\"" + mode + "\""), std::string::npos);
        EXPECT_NE(json.out.find("\"text_model\":\"indonesian\""), std::string::npos);
        EXPECT_NE(json.out.find("\"output\":null"), std::string::npos);
    }
}

// Too little text to tell a long key: status 4 on stderr with the candidates shown, and the
// plain file is still written, decrypted with the most probable key.
TEST(KalvorBreakCli, SaysItIsNotSureOfAShortFile) {
    TempFolder folder;
    const std::string encrypted =
        EncryptedFile(folder, "note.txt", Of(testing::EnglishSample.substr(0, 90)),
                      "a key of thirty-two characters!!", "cbc");
    const Outcome broken = RunCli(folder, {"break", encrypted, "-o", folder / "note.out"});
    EXPECT_EQ(broken.status, NotSure) << broken.err;
    EXPECT_NE(broken.err.find("kalvor-cli: not sure of the key of"), std::string::npos)
        << broken.err;
    EXPECT_NE(broken.out.find("(not sure)"), std::string::npos);
    EXPECT_NE(broken.out.find("runners-up"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "note.out").size(), 90u);
}

// Errors say what was wrong and write nothing.
TEST(KalvorBreakCli, RefusesWhatItCannotBreak) {
    TempFolder folder;
    WriteBytes(folder / "plain.txt", Of("not encrypted at all"));
    WriteBytes(folder / "empty.enc", Of(std::string("ENC\0\0\0\0\0", 8)));
    const std::string encrypted =
        EncryptedFile(folder, "letter.txt", Of(testing::EnglishSample), "Twelve chars", "ecb");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"break", folder / "plain.txt"}, 1, "is not an encrypted file"},
        {{"break", folder / "missing.enc"}, 1, "cannot open"},
        {{"break", folder / "empty.enc"}, 1, "nothing to break in"},
        {{"break", encrypted, "-o", encrypted}, 1, "is the encrypted file"},
        {{"break"}, 2, "no FILE file given"},
        {{"break", encrypted, "--key-file", folder / "key"}, 2, "--key-file"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.arguments.back());
        const Outcome outcome = RunCli(folder, row.arguments);
        EXPECT_EQ(outcome.status, row.status) << outcome.err;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
    EXPECT_EQ(ReadBytes(encrypted).size(), 8u + 2228u / 12u * 12u + 12u);
}

} // namespace
} // namespace kalvor
