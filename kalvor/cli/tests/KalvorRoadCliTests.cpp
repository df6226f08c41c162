#include "CliRun.h"
#include "RandomBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <random>

namespace kalvor {
namespace {

using testing::Bytes;
using testing::Outcome;
using testing::RandomBytes;
using kt::testing::ReadBytes;
using testing::RunCli;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

// The string value of the index-th member called name in a JSON text.
std::string JsonValue(const std::string& json, const std::string& name, std::size_t index = 0) {
    const std::string marker = "\"" + name + "\":\"";
    std::size_t at = 0;
    for (std::size_t i = 0; i <= index; ++i) {
        at = json.find(marker, at);
        if (at == std::string::npos) {
            return {};
        }
        at += marker.size();
    }
    return json.substr(at, json.find('"', at) - at);
}

std::string HexOf(const Bytes& bytes, std::size_t offset, std::size_t length) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = offset; i < offset + length; ++i) {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 15];
    }
    return text;
}

// What explain shows is what encrypt writes, given the same IV; and the road back through the
// encrypted file ends in the plain bytes.
TEST(KalvorRoadCli, ExplainShowsWhatEncryptWritesWithTheSameIv) {
    TempFolder folder;
    std::mt19937 random(3);
    const Bytes plain = RandomBytes(random, 100);
    WriteBytes(folder / "plain.bin", plain);
    WriteBytes(folder / "key", {'S', 'e', 'c', 'r', 'e', 't', '-', '1', '2', '3', '\n'});
    for (const std::string mode : {"ecb", "cbc"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> iv;
        if (mode == "cbc") {
            iv = {"--iv", "F00DFACE0123456789AB"};
        }
        std::vector<std::string> explain = {"explain",    "--json",       "--mode",   mode,
                                            "--key-file", folder / "key", "--blocks", "1"};
        explain.insert(explain.end(), iv.begin(), iv.end());
        explain.push_back(folder / "plain.bin");
        const Outcome explained = RunCli(folder, explain);
        ASSERT_EQ(explained.status, 0) << explained.err;
        EXPECT_EQ(explained.out.find("\"iv_drawn\":true"), std::string::npos);
        std::vector<std::string> encrypt = {
            "encrypt", "--mode", mode, "--key-file", folder / "key", "-o", folder / "plain.enc"};
        encrypt.insert(encrypt.end(), iv.begin(), iv.end());
        encrypt.push_back(folder / "plain.bin");
        const Outcome encrypted = RunCli(folder, encrypt);
        ASSERT_EQ(encrypted.status, 0) << encrypted.err;
        const Bytes file = ReadBytes(folder / "plain.enc");
        const std::size_t header = mode == "cbc" ? 18 : 8;
        EXPECT_EQ(JsonValue(explained.out, "hex", 0), "454E43");
        if (mode == "cbc") {
            EXPECT_EQ(JsonValue(explained.out, "hex", 3), HexOf(file, 8, 10));
        }
        EXPECT_EQ(JsonValue(explained.out, "cipher_hex", 0), HexOf(file, header, 10));
        EXPECT_EQ(JsonValue(explained.out, "cipher_hex", 1), HexOf(file, header + 90, 10));

        const Outcome back = RunCli(folder, {"explain", "--json", "--key-file", folder / "key",
                                             "--blocks", "1", folder / "plain.enc"});
        ASSERT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(JsonValue(back.out, "direction"), "decrypt");
        EXPECT_EQ(JsonValue(back.out, "plain_hex", 0), HexOf(plain, 0, 10));
        EXPECT_EQ(JsonValue(back.out, "plain_hex", 1), HexOf(plain, 90, 10));
    }
}

TEST(KalvorRoadCli, ExplainTellsTheRoadInText) {
    TempFolder folder;
    WriteBytes(folder / "letter.txt", {'H', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o', 'r', 'l', 'd'});
    const Outcome run = RunCli(folder, {"explain", folder / "letter.txt"}, {"KALVOR_KEY=abcdefgh"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* expected :
         {"Key: \"abcdefgh\", 8 characters", "signature     45 4E 43",
          "plain                  48 65 6C 6C 6F 2C 20 77  Hello, w",
          "XOR key                61 62 63 64 65 66 67 68  abcdefgh",
          "= after XOR            29 07 0F 08 0A 4A 47 1F", "    00101001 00000111",
          "  = 01010010 00001110", "is padded with 4 zero bytes"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

// The recovered key, given back to decrypt, opens the file, Windows-1252 characters and all.
TEST(KalvorRoadCli, RecoverKeyFindsAKeyThatDecrypts) {
    TempFolder folder;
    std::mt19937 random(5);
    const Bytes plain = RandomBytes(random, 200);
    WriteBytes(folder / "plain.bin", plain);
    const std::string key = "Schl\xC3\xBCssel \xE2\x82\xAC 12"; // UTF-8 text, 13 characters
    for (const std::string mode : {"ecb", "cbc"}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(
            RunCli(folder,
                   {"encrypt", "--mode", mode, "-o", folder / "plain.enc", folder / "plain.bin"},
                   {"KALVOR_KEY=" + key})
                .status,
            0);
        const Outcome recovered =
            RunCli(folder, {"recover-key", "--json", "--known", folder / "plain.bin", "--encrypted",
                            folder / "plain.enc"});
        ASSERT_EQ(recovered.status, 0) << recovered.err;
        EXPECT_EQ(JsonValue(recovered.out, "key_text"), key);
        EXPECT_EQ(JsonValue(recovered.out, "key_hex"), "5363686CFC7373656C2080203132");
        ASSERT_EQ(RunCli(folder, {"decrypt", "-o", folder / "plain.out", folder / "plain.enc"},
                         {"KALVOR_KEY=" + JsonValue(recovered.out, "key_text")})
                      .status,
                  0);
        EXPECT_EQ(ReadBytes(folder / "plain.out"), plain);
    }
}

TEST(KalvorRoadCli, PictureWritesAPng) {
    TempFolder folder;
    WriteBytes(folder / "raw.rgb", Bytes(3 * 16 * 4, 200));
    const Outcome run =
        RunCli(folder, {"picture", "--width", "16", folder / "raw.rgb", "-o", folder / "raw.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes png = ReadBytes(folder / "raw.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8),
              (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
}

struct BadCase {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* message;
};

// Each bad input ends with one clear line (and a pointer to --help for bad usage), and an output
// that was there stays as it was.
TEST(KalvorRoadCli, RefusesBadInputClearly) {
    TempFolder folder;
    WriteBytes(folder / "plain.bin", Bytes(40, 'a'));
    WriteBytes(folder / "old.png", {'o', 'l', 'd'});
    ASSERT_EQ(RunCli(folder, {"encrypt", "-o", folder / "plain.enc", folder / "plain.bin"},
                     {"KALVOR_KEY=abcdefghij"})
                  .status,
              0);
    const BadCase cases[] = {
        {"unknown mode", {"explain", "--mode", "xyz", folder / "plain.bin"}, 2, "--mode"},
        {"no source", {"explain"}, 2, "no SOURCE file given"},
        {"blocks not a number",
         {"explain", "--blocks", "many", folder / "plain.bin"},
         2,
         "--blocks"},
        {"missing file", {"explain", folder / "none.bin"}, 1, "cannot open"},
        {"known text too short",
         {"recover-key", "--known", folder / "short.txt", "--encrypted", folder / "plain.enc"},
         1,
         "the known text is too short"},
        {"not encrypted",
         {"recover-key", "--known", folder / "plain.bin", "--encrypted", folder / "plain.bin"},
         1,
         "is not an encrypted file"},
        {"no encrypted file", {"recover-key", "--known", folder / "plain.bin"}, 2, "--encrypted"},
        {"width zero",
         {"picture", "--width", "0", folder / "plain.bin", "-o", folder / "old.png"},
         2,
         "--width"},
        {"nothing to draw",
         {"picture", "--skip", "40", folder / "plain.bin", "-o", folder / "old.png"},
         1,
         "nothing is left to draw after skipping 40 bytes of a file of 40 bytes"},
        {"skip past the end",
         {"picture", "--skip", "1000", folder / "plain.bin", "-o", folder / "old.png"},
         1,
         "nothing is left to draw after skipping 1000 bytes of a file of 40 bytes"},
        {"negative skip",
         {"picture", "--skip", "-1", folder / "plain.bin", "-o", folder / "old.png"},
         2,
         "--skip: Value -1 is not a whole number from 0 to 18446744073709551615"},
        {"skip past 64 bits",
         {"picture", "--skip", "18446744073709551616", folder / "plain.bin", "-o",
          folder / "old.png"},
         2,
         "--skip: Value 18446744073709551616 is not a whole number"},
        {"skip not a number",
         {"picture", "--skip", "nan", folder / "plain.bin", "-o", folder / "old.png"},
         2,
         "--skip"},
        {"width not a number",
         {"picture", "--width", "nan", folder / "plain.bin", "-o", folder / "old.png"},
         2,
         "--width"},
        {"blocks past their range",
         {"explain", "--blocks", "1001", folder / "plain.bin"},
         2,
         "--blocks: Value 1001 is not a whole number from 0 to 1000"},
        {"blocks in another notation",
         {"explain", "--blocks", "1e3", folder / "plain.bin"},
         2,
         "--blocks: Value 1e3 is not a whole number from 0 to 1000"},
        {"width past 32 bits",
         {"picture", "--width", "4294967297", folder / "plain.bin", "-o", folder / "old.png"},
         2,
         "--width: Value 4294967297 is not a whole number from 1 to 65536"},

        {"folder as output",
         {"picture", folder / "plain.bin", "-o", folder.Path.string()},
         1,
         "Error writing to file."},
    };
    WriteBytes(folder / "short.txt", {'a', 'a', 'a', 'a', 'a'});
    for (const BadCase& row : cases) {
        const Outcome run = RunCli(folder, row.arguments, {"KALVOR_KEY=abcdefghij"});
        EXPECT_EQ(run.status, row.status) << row.what;
        EXPECT_TRUE(run.err.starts_with("kalvor-cli: ")) << row.what << ": " << run.err;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << row.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << row.what;
    }
    EXPECT_EQ(ReadBytes(folder / "old.png"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(ReadBytes(folder / "plain.bin"), Bytes(40, 'a'));
}

// A file larger than the part that the recovery reads: lengths whose blocks lie past that part are
// not tried, and a wrong known text is told as such, not as one too short.
TEST(KalvorRoadCli, RecoverKeyTellsAWrongKnownTextOnALargeFile) {
    TempFolder folder;
    std::mt19937 random(21);
    const Bytes plain = RandomBytes(random, 6000000);
    WriteBytes(folder / "plain.bin", plain);
    WriteBytes(folder / "other.bin", RandomBytes(random, 6000000));
    ASSERT_EQ(RunCli(folder, {"encrypt", "-o", folder / "plain.enc", folder / "plain.bin"},
                     {"KALVOR_KEY=abcdefgh"})
                  .status,
              0);
    const Outcome wrong = RunCli(folder, {"recover-key", "--known", folder / "other.bin",
                                          "--encrypted", folder / "plain.enc"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("the known text is not what was encrypted"), std::string::npos)
        << wrong.err;
    EXPECT_NE(wrong.err.find("keys of 3000000 characters or more were not tried"),
              std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.err.find("too short"), std::string::npos) << wrong.err;
    const Outcome right = RunCli(folder, {"recover-key", "--known", folder / "plain.bin",
                                          "--encrypted", folder / "plain.enc"});
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_NE(right.out.find("\"abcdefgh\""), std::string::npos) << right.out;
}

#ifndef _WIN32
// A file name that is not UTF-8 is shown as Windows-1252 in the text and in the JSON alike, which
// stays UTF-8. (Windows names are UTF-16 and reach the tool as UTF-8 always.)
TEST(KalvorRoadCli, ExplainShowsANameThatIsNotUtf8AsItsText) {
    TempFolder folder;
    const std::string name = folder / "caf\xE9.txt";
    WriteBytes(name, {'H', 'e', 'l', 'l', 'o'});
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"explain", name},
          std::vector<std::string>{"explain", "--json", name}}) {
        const Outcome run = RunCli(folder, arguments, {"KALVOR_KEY=abcdefgh"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("caf\xC3\xA9.txt"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("caf\xE9.txt"), std::string::npos) << run.out;
    }
}
#endif

TEST(KalvorRoadCli, EachCommandHasItsHelp) {
    TempFolder folder;
    for (const char* command : {"explain", "recover-key", "picture"}) {
        const Outcome run = RunCli(folder, {command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find(std::string("Usage: kalvor-cli ") + command), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Exit status"), std::string::npos) << command;
    }
}

} // namespace
} // namespace kalvor
