#include "RandomBytes.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "uFileCommands.h"

#include <gtest/gtest.h>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kalvor {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

using Outcome = kt::testing::ProgramOutcome;

// Runs the built tool with the given environment additions (KALVOR_KEY is never inherited from
// the test's own).
Outcome RunCli(const TempFolder& folder, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}) {
    return kt::testing::RunProgram(KALVOR_CLI_PATH, arguments, folder.Path, environment,
                                   {"KALVOR_KEY"});
}

Bytes SamplePlain() {
    std::mt19937 random(21);
    return RandomBytes(random, 1000);
}

TEST(KalvorCli, EncryptsAndDecryptsUnderTheDefaultNames) {
    TempFolder folder;
    const Bytes plain = SamplePlain();
    WriteBytes(folder / "report.txt", plain);
    WriteBytes(folder / "key.txt",
               {'s', 'e', 'c', 'r', 'e', 't', '-', '1', '3', 'c', 'h', 'a', 'r', '\r', '\n', 'x'});

    for (const char* mode : {"ecb", "cbc"}) {
        const Outcome encrypted = RunCli(folder, {"encrypt", "--mode", mode, "--key-file",
                                                  folder / "key.txt", folder / "report.txt"});
        ASSERT_EQ(encrypted.status, 0) << encrypted.err;
        EXPECT_EQ(encrypted.err, "");
        const Bytes file = ReadBytes(folder / "report.txt.enc");
        EXPECT_EQ(file[3], std::string(mode) == "ecb" ? 0 : 1);
        EXPECT_EQ(file.size(), 8 + (file[3] == 1 ? 13u : 0u) + 1001u); // 77 blocks of 13

        std::filesystem::create_directory(folder / "back");
        std::filesystem::rename(folder / "report.txt.enc", folder / "back/report.txt.enc");
        const Outcome decrypted = RunCli(folder, {"decrypt", folder / "back/report.txt.enc"},
                                         {"KALVOR_KEY=secret-13char"});
        ASSERT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_EQ(ReadBytes(folder / "back/report.txt"), plain);
        std::filesystem::remove_all(folder / "back");
    }
}

// Every chaining encryption draws a new IV from the system's source, so equal files under one key
// give different cipher bytes; --iv gives the same bytes every time, for worksheets and tests.
TEST(KalvorCli, ChainingIvIsNewInEveryRunUnlessGiven) {
    TempFolder folder;
    WriteBytes(folder / "data", SamplePlain());
    const auto encrypt = [&](const char* output, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {"encrypt", "--mode=cbc"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        for (const std::string& argument : {std::string("-o"), folder / output, folder / "data"}) {
            arguments.push_back(argument);
        }
        const Outcome run = RunCli(folder, arguments, {"KALVOR_KEY=0123456789"});
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadBytes(folder / output);
    };
    const Bytes first = encrypt("one.enc", {});
    const Bytes second = encrypt("two.enc", {});
    EXPECT_NE(Bytes(first.begin() + 8, first.begin() + 18),
              Bytes(second.begin() + 8, second.begin() + 18));

    const Bytes given = encrypt("given.enc", {"--iv", "00112233445566778899"});
    EXPECT_EQ(Bytes(given.begin() + 8, given.begin() + 18),
              (Bytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99}));
    EXPECT_EQ(encrypt("again.enc", {"--iv", "00112233445566778899"}), given);
}

TEST(KalvorCli, RefusesAnIvThatIsNoBlockOfChainingMode) {
    TempFolder folder;
    WriteBytes(folder / "data", SamplePlain());
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {{"--iv", "00112233445566778899"}, "--iv is for chaining mode only"},
        {{"--mode", "cbc", "--iv", "0011223344556677"}, "--iv gives 8 bytes, but the key has 10"},
        {{"--mode", "cbc", "--iv", "0011223344556677889"}, "two a byte"},
        {{"--mode", "cbc", "--iv", "00112233445566778g99"}, "two a byte"},
        {{"--mode", "cbc", "--iv="}, "two a byte"},
    };
    for (const Case& row : cases) {
        std::vector<std::string> arguments = {"encrypt"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        arguments.push_back("-o");
        arguments.push_back(folder / "out.enc");
        arguments.push_back(folder / "data");
        const Outcome run = RunCli(folder, arguments, {"KALVOR_KEY=0123456789"});
        EXPECT_EQ(run.status, 2) << row.message;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.enc"));
    }
}

// A chaining file written before the IVs came from the system's source (by the Windows build,
// whose IVs were the first draws of a never-seeded generator) decrypts as before.
TEST(KalvorCli, DecryptsAChainingFileOfTheEarlierGenerator) {
    TempFolder folder;
    const Bytes written = {0x45, 0x4e, 0x43, 0x01, 0x0d, 0x00, 0x00, 0x00, 0xd0, 0x22,
                           0xe7, 0xd5, 0x20, 0xf8, 0xe9, 0x38, 0xa1, 0x4e, 0x50, 0xed,
                           0x73, 0x14, 0xf7, 0xc3, 0xfe, 0xf1, 0xec, 0x0b, 0x19, 0x70,
                           0xc0, 0x4f, 0x87, 0xed, 0x91, 0x8d, 0xa8, 0x64};
    WriteBytes(folder / "old.txt.enc", written);
    const Outcome run =
        RunCli(folder, {"decrypt", folder / "old.txt.enc"}, {"KALVOR_KEY=0123456789"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string plain = "Hello, world!";
    EXPECT_EQ(ReadBytes(folder / "old.txt"), Bytes(plain.begin(), plain.end()));
}

// The key's characters become Windows-1252 bytes exactly as in the windows.
TEST(KalvorCli, KeyCharactersBecomeWindows1252Bytes) {
    TempFolder folder;
    const Bytes plain = SamplePlain();
    WriteBytes(folder / "data", plain);
    const Outcome run = RunCli(folder, {"encrypt", "-o", folder / "cli.enc", folder / "data"},
                               {"KALVOR_KEY=Schl\xC3\xBC"
                                "ssel\xE2\x82\xAC"});
    ASSERT_EQ(run.status, 0) << run.err;

    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "data"));
    const auto key = KeyBytesFromText(u"Schl\u00FCssel\u20AC");
    ASSERT_TRUE(key);
    EncryptFile(*key, CipherMode::ElectronicCodeBook, source, folder / "library.enc");
    EXPECT_EQ(ReadBytes(folder / "cli.enc"), ReadBytes(folder / "library.enc"));

    // The same key in a file saved by an editor that puts a byte-order mark in front.
    const std::string keyLine = "\xEF\xBB\xBFSchl\xC3\xBCssel\xE2\x82\xAC\r\n";
    WriteBytes(folder / "bom.key", Bytes(keyLine.begin(), keyLine.end()));
    const Outcome fromFile = RunCli(folder, {"encrypt", "--key-file", folder / "bom.key", "-o",
                                             folder / "file.enc", folder / "data"});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(ReadBytes(folder / "file.enc"), ReadBytes(folder / "library.enc"));
}

struct ErrorCase {
    const char* what;
    std::vector<std::string> arguments; // "@" stands for the test's folder
    std::vector<std::string> environment;
    int status;
    std::string message;
};

TEST(KalvorCli, ReportsErrorsInOneLineWithItsExitStatus) {
    TempFolder folder;
    WriteBytes(folder / "plain.txt", SamplePlain());
    WriteBytes(folder / "empty", {});
    WriteBytes(folder / "short.key", {'s', 'h', 'o', 'r', 't', '\n'});
    WriteBytes(folder / "noext", {'E', 'N', 'C', 0, 1, 0, 0, 0});
    WriteBytes(folder / "good.key", {'l', 'o', 'n', 'g', ' ', 'k', 'e', 'y', '\n'});
    std::filesystem::create_hard_link(folder / "good.key", folder / "hard.key");
    WriteBytes(folder / "huge.key", Bytes((std::size_t{1} << 20) + 1, 'k'));
    const std::vector<std::string> key = {"KALVOR_KEY=long enough"};
    std::vector<ErrorCase> cases = {
        {"no command", {}, key, 2, "no command given"},
        {"unknown command", {"scramble", "@/plain.txt"}, key, 2, "unknown command"},
        {"key as an argument",
         {"encrypt", "--key", "password", "@/plain.txt"},
         key,
         2,
         "never given as an argument"},
        {"unknown mode", {"encrypt", "--mode", "ofb", "@/plain.txt"}, key, 2, "unknown mode"},
        {"mode when decrypting", {"decrypt", "--mode", "cbc", "@/noext"}, key, 2, "unknown option"},
        {"no source", {"encrypt"}, key, 2, "no SOURCE"},
        {"two sources", {"encrypt", "@/plain.txt", "@/empty"}, key, 2, "more than one SOURCE"},
        {"missing value", {"encrypt", "@/plain.txt", "-o"}, key, 2, "needs a value"},
        {"missing source", {"encrypt", "@/missing"}, key, 1, "No such file or directory"},
        {"empty source", {"encrypt", "@/empty"}, key, 1, "it is empty"},
        {"decrypt a plain file",
         {"decrypt", "-o", "@/out", "@/plain.txt"},
         key,
         1,
         "is not an encrypted file"},
        {"decrypt without a name", {"decrypt", "@/noext"}, key, 1, "give one with -o"},
        {"short key", {"encrypt", "@/plain.txt"}, {"KALVOR_KEY=1234567"}, 1, "at least 8"},
        {"short key file",
         {"encrypt", "--key-file", "@/short.key", "@/plain.txt"},
         key,
         1,
         "at least 8"},
        {"missing key file",
         {"encrypt", "--key-file", "@/nokey", "@/plain.txt"},
         key,
         1,
         "cannot read the key file"},
        {"folder as key file",
         {"encrypt", "--key-file", "@/", "@/plain.txt"},
         key,
         1,
         "it is a folder, not a key file"},
        {"no key at all", {"encrypt", "@/plain.txt"}, {}, 1, "no terminal"},
        {"key beyond Windows-1252",
         {"encrypt", "@/plain.txt"},
         {"KALVOR_KEY=\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"},
         1,
         "Windows-1252"},
        {"source as output",
         {"encrypt", "-o", "@/plain.txt", "@/plain.txt"},
         key,
         1,
         "is the source"},
        {"output folder missing",
         {"encrypt", "-o", "@/no/such/out", "@/plain.txt"},
         key,
         1,
         "Error writing to file. (" + folder / "no/such/out" + "): No such file or directory"},
        {"folder as output", {"encrypt", "-o", "@/", "@/plain.txt"}, key, 1, "): is a directory"},
        // Each output is checked against every input, through any name of the file.
        {"key file as output",
         {"encrypt", "--key-file", "@/good.key", "-o", "@/good.key", "@/plain.txt"},
         key,
         1,
         "is the key file"},
        {"key file as output under a second name",
         {"encrypt", "--key-file", "@/good.key", "-o", "@/hard.key", "@/plain.txt"},
         key,
         1,
         "is the key file"},
        // No key is as long as a megabyte.
        {"huge key file",
         {"encrypt", "--key-file", "@/huge.key", "-o", "@/out", "@/plain.txt"},
         key,
         1,
         "larger than 1 MiB"},
    };
    std::vector<std::string> names = {"empty", "good.key",  "hard.key", "huge.key",
                                      "noext", "plain.txt", "short.key"};
#ifndef _WIN32
    std::filesystem::create_symlink(folder / "good.key", folder / "soft.key");
    names.push_back("soft.key");
    cases.push_back({"key file as output through a link",
                     {"decrypt", "--key-file", "@/soft.key", "-o", "@/good.key", "@/noext"},
                     key,
                     1,
                     "is the key file"});
    // A device or a pipe as key file might never end.
    cases.push_back({"device as key file",
                     {"encrypt", "--key-file", "/dev/zero", "-o", "@/out", "@/plain.txt"},
                     key,
                     1,
                     "not a regular file"});
#endif
    const Bytes plainBefore = ReadBytes(folder / "plain.txt");
    const Bytes keyBefore = ReadBytes(folder / "good.key");
    for (const auto& row : cases) {
        std::vector<std::string> arguments;
        for (const auto& argument : row.arguments) {
            arguments.push_back(argument.starts_with("@") ? folder / argument.substr(2) : argument);
        }
        const Outcome run = RunCli(folder, arguments, row.environment);
        EXPECT_EQ(run.status, row.status) << row.what;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << row.what << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with("kalvor-cli: ")) << row.what;
        const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
        EXPECT_EQ(lines, row.status == 2 ? 2 : 1) << row.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << row.what;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folder.Names(), names);
    EXPECT_EQ(ReadBytes(folder / "plain.txt"), plainBefore);
    EXPECT_EQ(ReadBytes(folder / "good.key"), keyBefore);
}

// A file cut short decrypts as far as it goes, as in the window, but the tool says so and exits
// with a status of its own, so that no script takes the shorter result for the whole.
TEST(KalvorCli, DecryptOfAFileCutShortSaysSoWithStatusThree) {
    TempFolder folder;
    const Bytes plain = SamplePlain();
    WriteBytes(folder / "plain.txt", plain);
    const std::vector<std::string> key = {"KALVOR_KEY=secret-13char"};
    ASSERT_EQ(RunCli(folder, {"encrypt", folder / "plain.txt"}, key).status, 0);
    const Bytes whole = ReadBytes(folder / "plain.txt.enc");

    const struct {
        std::size_t keptBytes;
        std::size_t restored;
    } cases[] = {
        {whole.size() - 13, 1000 - 13 + 1}, // the last block gone: 76 blocks of 13
        {whole.size() - 1, 1000},           // the last block short: every byte, the last wrong
        {8, 0},                             // the header alone
        {6, 0},                             // the header cut
    };
    for (const auto& row : cases) {
        WriteBytes(folder / "cut.enc", Bytes(whole.begin(), whole.begin() + row.keptBytes));
        const Outcome run =
            RunCli(folder, {"decrypt", "-o", folder / "out", folder / "cut.enc"}, key);
        EXPECT_EQ(run.status, 3) << row.keptBytes;
        EXPECT_NE(run.err.find("holds fewer bytes than its header announces"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(std::to_string(row.restored) + " bytes were restored"),
                  std::string::npos)
            << run.err;
        const Bytes out = ReadBytes(folder / "out");
        ASSERT_EQ(out.size(), std::min(row.restored, plain.size())) << row.keptBytes;
        const std::size_t sure = row.restored / 13 * 13; // the whole blocks

        EXPECT_TRUE(std::equal(out.begin(), out.begin() + sure, plain.begin())) << row.keptBytes;
    }
    const Outcome wholeRun =
        RunCli(folder, {"decrypt", "-o", folder / "out", folder / "plain.txt.enc"}, key);
    EXPECT_EQ(wholeRun.status, 0) << wholeRun.err;
    EXPECT_EQ(ReadBytes(folder / "out"), plain);
}

// The zero bytes that pad the last block are the one check of a key: a wrong key of the same
// length gives a warning and status 0; one of another length a warning, or status 3 with both
// causes named when its blocks do not fit the file; a plain length that is a multiple of the key
// leaves nothing to check. explain of the encrypted file warns as decrypt does.
TEST(KalvorCli, DecryptWarnsWhenThePaddingIsNotZero) {
    TempFolder folder;
    std::mt19937 random(5);
    const std::string warning = "bytes that pad the last block";
    const std::string bothCauses = "either the file was cut short or the key is not as long";
    const struct {
        const char* mode;
        std::size_t plainLength;
        const char* key;
        int status;
        const char* told; // in standard error; "" for nothing at all
    } cases[] = {
        {"ecb", 1003, "password", 0, ""},
        {"cbc", 1003, "password", 0, ""},
        {"ecb", 1003, "passwore", 0, "the 5 bytes that pad the last block"},
        {"cbc", 1003, "passwore", 0, "the 5 bytes that pad the last block"},
        {"ecb", 1003, "password-longer", 0, "the 2 bytes that pad the last block"},
        {"ecb", 1003, "password1", 0, "the 5 bytes that pad the last block"},
        {"cbc", 1003, "password1", 3, "either the file was cut short or the key is not as long"},
        {"ecb", 1000, "passwore", 0, ""}, // no padding: a wrong key goes unnoticed
    };
    for (const auto& c : cases) {
        const std::string trace =
            std::string(c.mode) + " " + std::to_string(c.plainLength) + " " + c.key;
        WriteBytes(folder / "plain", RandomBytes(random, c.plainLength));
        ASSERT_EQ(
            RunCli(folder,
                   {"encrypt", "--mode", c.mode, "-o", folder / "plain.enc", folder / "plain"},
                   {"KALVOR_KEY=password"})
                .status,
            0);
        const std::vector<std::string> key = {std::string("KALVOR_KEY=") + c.key};
        const Outcome run =
            RunCli(folder, {"decrypt", "-o", folder / "out", folder / "plain.enc"}, key);
        EXPECT_EQ(run.status, c.status) << trace << run.err;
        const Outcome explained = RunCli(folder, {"explain", folder / "plain.enc"}, key);
        EXPECT_EQ(explained.status, 0) << trace << explained.err;
        if (*c.told == '\0') {
            EXPECT_EQ(run.err, "") << trace;
            EXPECT_EQ(explained.err, "") << trace;
            continue;
        }
        EXPECT_NE(run.err.find(c.told), std::string::npos) << trace << run.err;
        const bool warned = c.status == 0;
        EXPECT_EQ(run.err.find("the key is probably wrong") != std::string::npos, warned) << trace;
        EXPECT_EQ(explained.err.find(warning) != std::string::npos, warned)
            << trace << explained.err;
        EXPECT_EQ(run.err.find(bothCauses) != std::string::npos, !warned) << trace;
    }
}

#ifndef _WIN32
// Whatever signal ends a run (even one that cannot be caught), no temporary file stays beside the
// target, and the old target is as it was: the output has no name until it is complete.
TEST(KalvorCli, AnInterruptedRunLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string source = folder / "large";
    WriteBytes(source, {});
    std::filesystem::resize_file(source, std::uintmax_t{1} << 30);
    WriteBytes(folder / "large.enc", {'o', 'l', 'd'});
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int devNull = ::open("/dev/null", O_RDWR);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::setenv("KALVOR_KEY", "long enough", 1);
            ::execl(KALVOR_CLI_PATH, KALVOR_CLI_PATH, "encrypt", source.c_str(), nullptr);
            ::_exit(127);
        }
        // Waits until the tool writes its output: an open file in the folder besides the source.
        const std::string fds = "/proc/" + std::to_string(child) + "/fd";
        bool writing = false;
        for (int attempt = 0; attempt < 2000 && !writing; ++attempt) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
                const auto named = std::filesystem::read_symlink(entry.path(), error).string();
                writing = writing || (named.starts_with(folder.Path.string()) && named != source);
            }
            ::usleep(5000);
        }
        EXPECT_TRUE(writing) << signalNumber;
        ::kill(child, signalNumber);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"large", "large.enc"})) << signalNumber;
        EXPECT_EQ(ReadBytes(folder / "large.enc"), (Bytes{'o', 'l', 'd'})) << signalNumber;
    }
}

#endif

TEST(KalvorCli, HelpDescribesTheCommands) {
    TempFolder folder;
    const Outcome run = RunCli(folder, {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(
        run.out.find(
            "kalvor-cli encrypt [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [-o OUTPUT] SOURCE"),
        std::string::npos);
    EXPECT_NE(run.out.find("KALVOR_KEY"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace kalvor
