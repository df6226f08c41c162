// kalvor-cli and tavlo-cli tell each kind of usage error in the same words in each language: the
// sentence between the tool's name and its pointer to --help is the same, and the exit status is 2.

#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The first line on stderr (ended by LF, or CR LF on Windows) without "tool: " and without
// tavlo-cli's " (... --help)" after it (kalvor-cli puts its pointer on a line of its own).
std::string Sentence(const std::string& err, const std::string& tool) {
    std::string line = err.substr(0, err.find_first_of("\r\n"));
    if (line.starts_with(tool + ": ")) {
        line.erase(0, tool.size() + 2);
    }
    const std::size_t pointer = line.rfind(" (");
    if (pointer != std::string::npos && line.ends_with(" --help)")) {
        line.erase(pointer);
    }
    return line;
}

// The expected sentences name with %s what the tools call differently (kalvorName, tavloName).
struct UsageCase {
    const char* kind;
    std::vector<std::string> kalvor;
    std::vector<std::string> tavlo;
    const char* kalvorName;
    const char* tavloName;
    const char* english;
    const char* indonesian;
};

const UsageCase Cases[] = {
    {"missing value",
     {"encrypt", "--key-file"},
     {"sign", "--key"},
     "--key-file",
     "--key",
     "option %s needs a value",
     "opsi %s memerlukan nilai"},
    {"unknown option",
     {"encrypt", "--frob", "x"},
     {"sign", "--frob", "--key", "k", "x"},
     "",
     "",
     "unknown option: --frob",
     "opsi tidak dikenal: --frob"},
    {"repeat",
     {"explain", "--key-file", "a", "--key-file", "b", "x"},
     {"verify", "--key", "a", "--key", "b", "x"},
     "--key-file",
     "--key",
     "option %s is given more than once",
     "opsi %s diberikan lebih dari sekali"},
    {"missing operand",
     {"encrypt"},
     {"verify", "--key", "k"},
     "SOURCE",
     "SIGNED",
     "no %s file given",
     "berkas %s belum diberikan"},
    {"no command", {}, {}, "", "", "no command given", "perintah belum diberikan"},
    {"unknown command",
     {"frob"},
     {"frob"},
     "",
     "",
     "unknown command: frob (the commands are ",
     "perintah tidak dikenal: frob (perintahnya "},
    {"excluded options",
     {"encrypt", "-q", "-v", "x"},
     {"sign", "-q", "-v", "--key", "k", "x"},
     "",
     "",
     "option --quiet cannot be given together with --verbose",
     "opsi --quiet tidak dapat dipakai bersama --verbose"},
};

// Whether sentence is expected, with name for its %s; an expected sentence that ends in a space
// is the start of a list that differs between the tools.
bool Agrees(const std::string& sentence, std::string expected, const std::string& name) {
    if (const std::size_t at = expected.find("%s"); at != std::string::npos) {
        expected.replace(at, 2, name);
    }
    return expected.ends_with(' ') ? sentence.starts_with(expected) : sentence == expected;
}

class CliAgreement : public ::testing::TestWithParam<const char*> {};

TEST_P(CliAgreement, BothToolsWordEachUsageErrorAlike) {
    const std::string language = GetParam();
    const kt::testing::TempFolder folder;
    const std::vector<std::string> unset = {"KALVOR_KEY", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                            "LANG"};
    for (const UsageCase& row : Cases) {
        std::vector<std::string> kalvorArguments = {"--lang", language};
        kalvorArguments.insert(kalvorArguments.end(), row.kalvor.begin(), row.kalvor.end());
        std::vector<std::string> tavloArguments = {"--lang", language};
        tavloArguments.insert(tavloArguments.end(), row.tavlo.begin(), row.tavlo.end());
        const auto kalvor = kt::testing::RunProgram(KALVOR_CLI_PATH, kalvorArguments, folder.Path,
                                                    {"LC_ALL=C.UTF-8"}, unset);
        const auto tavlo = kt::testing::RunProgram(TAVLO_CLI_PATH, tavloArguments, folder.Path,
                                                   {"LC_ALL=C.UTF-8"}, unset);
        EXPECT_EQ(kalvor.status, 2) << row.kind;
        EXPECT_EQ(tavlo.status, 2) << row.kind;
        const std::string expected = language == "en" ? row.english : row.indonesian;
        const std::string kalvorSentence = Sentence(kalvor.err, "kalvor-cli");
        const std::string tavloSentence = Sentence(tavlo.err, "tavlo-cli");
        EXPECT_TRUE(Agrees(kalvorSentence, expected, row.kalvorName))
            << row.kind << ": " << kalvor.err;
        EXPECT_TRUE(Agrees(tavloSentence, expected, row.tavloName))
            << row.kind << ": " << tavlo.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, CliAgreement, ::testing::Values("en", "id"));

} // namespace
