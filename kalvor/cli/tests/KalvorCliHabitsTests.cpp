// kalvor-cli as a well-behaved tool: "-" for standard input and output, -q and -v, and a --help
// for every command.

#include "CliRun.h"
#include "RandomBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;
using testing::Bytes;
using testing::Outcome;

// The key, and the C locale, which asks for no translation: the tool speaks its own language.
const std::vector<std::string> Key = {"KALVOR_KEY=0123456789", "LC_ALL=C.UTF-8"};

Outcome RunWithInput(const TempFolder& folder, const std::vector<std::string>& arguments,
                     const std::string& input) {
    return kt::testing::RunProgram(KALVOR_CLI_PATH, arguments, folder.Path, Key,
                                   {"KALVOR_KEY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"},
                                   input);
}

// Bytes that a text-mode stream would change on Windows: CR LF, a lone LF, Ctrl-Z and NUL.
const Bytes Awkward = {'a', '\r', '\n', 'b', '\n', 0x1A, 0, 'c', 0xFF, '\r'};

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(KalvorCliStreams, StandardInputAndOutputGiveTheBytesOfFiles) {
    TempFolder folder;
    WriteBytes(folder / "plain", Awkward);
    for (const char* mode : {"ecb", "cbc"}) {
        // Every chaining encryption draws a new IV: both are given the same one.
        const std::string iv = std::string(mode) == "cbc" ? "0123456789ABCDEF0123" : "";
        std::vector<std::string> toFile = {"encrypt", "--mode", mode};
        std::vector<std::string> toStream = toFile;
        if (!iv.empty()) {
            for (auto* arguments : {&toFile, &toStream}) {
                arguments->insert(arguments->end(), {"--iv", iv});
            }
        }
        toFile.insert(toFile.end(), {"-o", folder / "file.enc", folder / "plain"});
        toStream.insert(toStream.end(), {"-o", "-", "-"});
        const Outcome byFile = kalvor::testing::RunCli(folder, toFile, Key);
        ASSERT_EQ(byFile.status, 0) << byFile.err;
        const Outcome byStream = RunWithInput(folder, toStream, folder / "plain");
        ASSERT_EQ(byStream.status, 0) << byStream.err;
        EXPECT_EQ(byStream.out, AsText(ReadBytes(folder / "file.enc"))) << mode;
        EXPECT_EQ(byStream.err, "");

        const Outcome back = RunWithInput(folder, {"decrypt", "-o", "-", "-"}, folder / "file.enc");
        ASSERT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(back.out, AsText(Awkward)) << mode;
    }
    // Only the two files of the test: no copy of standard input is left anywhere near.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"file.enc", "plain"}));
}

TEST(KalvorCliStreams, RefusesWhatStandardStreamsCannotDo) {
    TempFolder folder;
    WriteBytes(folder / "plain", Awkward);
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"encrypt", "-"}, 2, "no output name can be derived"},
        {{"decrypt", "-"}, 2, "no output name can be derived"},
        {{"encrypt", "--key-file", "-", "-o", "out", "plain"}, 2, "not standard input"},
        {{"encrypt", "-q", "-v", "plain"}, 2, "cannot be given together with"},
        {{"decrypt", "-o", "-", "-"}, 1, "standard input is not an encrypted file"},
    };
    for (const auto& row : cases) {
        const Outcome run = RunWithInput(folder, row.arguments, folder / "plain");
        EXPECT_EQ(run.status, row.status) << row.arguments[1];
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plain"}));
}

TEST(KalvorCliVerbosity, VerboseTellsEachStepAndQuietOnlyWhatFails) {
    TempFolder folder;
    WriteBytes(folder / "plain", Awkward);
    const Outcome verbose = kalvor::testing::RunCli(
        folder, {"encrypt", "-v", "-o", folder / "plain.enc", folder / "plain"}, Key);
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    for (const char* step : {"kalvor-cli: reading the key from KALVOR_KEY",
                             "kalvor-cli: the key has 10 characters, so blocks of 10 bytes",
                             "(10 bytes) in Electronic Code Book mode", "kalvor-cli: wrote "}) {
        EXPECT_NE(verbose.err.find(step), std::string::npos) << step << " in " << verbose.err;
    }
    const Outcome quiet = kalvor::testing::RunCli(
        folder, {"decrypt", "--quiet", "-o", folder / "back", folder / "plain.enc"}, Key);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    // A cut-short file is a failure, told even with -q.
    const Bytes whole = ReadBytes(folder / "plain.enc");
    WriteBytes(folder / "cut.enc", Bytes(whole.begin(), whole.end() - 3));
    const Outcome cut = kalvor::testing::RunCli(
        folder, {"decrypt", "-q", "-o", folder / "back", folder / "cut.enc"}, Key);
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.err.find("holds fewer bytes"), std::string::npos);
}

TEST(KalvorCliHelp, EveryCommandListsItsOptionsDefaultsAndStatuses) {
    TempFolder folder;
    const struct {
        const char* command;
        std::vector<std::string> shown;
    } cases[] = {
        {"encrypt", {"--mode ecb|cbc=ecb", "--key-file", "-o,--output OUTPUT=SOURCE.enc", "\"-\""}},
        {"decrypt", {"--key-file", "-o,--output", "3 (decrypt)", "standard output is not"}},
        {"explain", {"--mode", "--blocks", "--json"}},
        {"recover-key", {"--known", "--encrypted"}},
        {"break", {"-o,--output PLAIN", "--json", "--html OUT.html", "4 not sure"}},
        {"picture", {"--width", "--skip"}},
    };
    for (const auto& row : cases) {
        const Outcome run = kalvor::testing::RunCli(folder, {row.command, "--help"});
        EXPECT_EQ(run.status, 0) << row.command;
        EXPECT_EQ(run.err, "") << row.command;
        std::vector<std::string> shown = row.shown;
        for (const char* common :
             {"Usage: kalvor-cli ", "-h,--help", "-q,--quiet", "-v,--verbose", "Exit status"}) {
            shown.push_back(common);
        }
        for (const std::string& text : shown) {
            EXPECT_NE(run.out.find(text), std::string::npos)
                << row.command << " --help lacks " << text << ":\n"
                << run.out;
        }
    }
    const Outcome version = kalvor::testing::RunCli(folder, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("MIT licence"), std::string::npos);
}

// The texts follow --lang; the exit status and the JSON, which scripts read, do not.
TEST(KalvorCliLanguages, TextsFollowTheLanguageAndTheJsonDoesNot) {
    TempFolder folder;
    WriteBytes(folder / "plain", Bytes(20, 'x'));
    const struct {
        const char* language;
        const char* help;
        const char* error;
    } cases[] = {
        {"en", "Encrypts SOURCE into a file", "no SOURCE file given"},
        {"id", "Mengenkripsi SOURCE menjadi file", "berkas SOURCE belum diberikan"},
    };
    std::string json;
    for (const auto& c : cases) {
        const Outcome help =
            kalvor::testing::RunCli(folder, {"--lang", c.language, "encrypt", "--help"}, Key);
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find(c.help), std::string::npos) << help.out;
        const Outcome error =
            kalvor::testing::RunCli(folder, {"encrypt", "--lang", c.language}, Key);
        EXPECT_EQ(error.status, 2);
        EXPECT_NE(error.err.find(c.error), std::string::npos) << error.err;
        const Outcome road = kalvor::testing::RunCli(
            folder, {"--lang", c.language, "explain", "--json", folder / "plain"}, Key);
        EXPECT_EQ(road.status, 0) << road.err;
        if (json.empty())
            json = road.out;
        EXPECT_EQ(road.out, json) << c.language;
    }
    const Outcome unknown = kalvor::testing::RunCli(folder, {"--lang", "fr", "encrypt"}, Key);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown language \"fr\" for --lang: id or en"), std::string::npos)
        << unknown.err;
}

// Every road command speaks the run's language, in its text, its messages and its page, which says
// which language it is in; its exit status and its JSON are the same in both.
TEST(KalvorCliLanguages, RoadCommandsSpeakTheLanguageAndKeepTheirJson) {
    TempFolder folder;
    const std::string letter = "Attack at dawn, then walk back to the hills before noon.\n";
    WriteBytes(folder / "plain", Bytes(letter.begin(), letter.end()));
    ASSERT_EQ(kalvor::testing::RunCli(
                  folder, {"encrypt", "-o", folder / "plain.enc", folder / "plain"}, Key)
                  .status,
              0);
    struct TPhrases {
        const char* text; // on standard output or standard error
        const char* page; // nullptr: the command writes no page
    };
    const struct {
        std::vector<std::string> arguments;
        const char* pageOption; // the page's file follows it; nullptr: no page
        bool json;
        TPhrases english;
        TPhrases indonesian;
    } cases[] = {
        {{"explain", folder / "plain"},
         "--html",
         true,
         {"Encrypting", "The road of encryption"},
         {"Mengenkripsi", "Jalan enkripsi"}},
        {{"explain", folder / "plain.enc"},
         "--html",
         true,
         {"Decrypting", "The road of decryption"},
         {"Mendekripsi", "Jalan dekripsi"}},
        {{"recover-key", "--known", folder / "plain", "--encrypted", folder / "plain.enc"},
         "--html",
         true,
         {"so every length its size allows was tried", "Recovering the key"},
         {"jadi setiap panjang yang dimungkinkan ukurannya dicoba", "Memulihkan kunci"}},
        {{"break", folder / "plain.enc"},
         "--html",
         true,
         {"without its key", "Breaking the key without known text"},
         {"tanpa kuncinya", "Memecahkan kunci tanpa teks yang diketahui"}},
        {{"worksheet", "--seed", "3"},
         "-o",
         false,
         {"", "Block cipher worksheet"},
         {"", "Lembar kerja sandi blok"}},
        {{"picture", "--skip", "1000", folder / "plain", "-o", folder / "plain.png"},
         nullptr,
         false,
         {"nothing is left to draw", nullptr},
         {"tidak ada yang tersisa untuk digambar", nullptr}},
    };
    for (const auto& c : cases) {
        std::string json;
        int status = -1;
        for (const char* language : {"en", "id"}) {
            const TPhrases& phrases = std::string(language) == "id" ? c.indonesian : c.english;
            std::vector<std::string> arguments = {"--lang", language};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const std::string page = folder / (c.arguments[0] + "-" + language + ".html");
            if (c.pageOption)
                arguments.insert(arguments.end(), {c.pageOption, page});
            const Outcome text = kalvor::testing::RunCli(folder, arguments, Key);
            if (status == -1)
                status = text.status;
            EXPECT_EQ(text.status, status) << c.arguments[0] << " " << language;
            EXPECT_NE((text.out + text.err).find(phrases.text), std::string::npos)
                << c.arguments[0] << " " << language << ": " << text.out << text.err;
            if (phrases.page) {
                const std::string written = AsText(ReadBytes(page));
                EXPECT_NE(written.find("<html lang=\"" + std::string(language) + "\""),
                          std::string::npos)
                    << c.arguments[0] << " " << language;
                EXPECT_NE(written.find(phrases.page), std::string::npos)
                    << c.arguments[0] << " " << language;
            }
            if (c.json) {
                arguments.push_back("--json");
                const Outcome values = kalvor::testing::RunCli(folder, arguments, Key);
                EXPECT_EQ(values.status, status) << c.arguments[0] << " " << language;
                if (json.empty())
                    json = values.out;
                EXPECT_EQ(values.out, json) << c.arguments[0] << " " << language;
            }
        }
    }
}

} // namespace
} // namespace kalvor
