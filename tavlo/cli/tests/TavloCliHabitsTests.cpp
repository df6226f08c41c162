// tavlo-cli as a well-behaved tool: "-" for standard input and output, -q and -v, a hint when
// the key seems to be the other half, and a --help for every command.

#include "TavloCliFixture.h"

namespace tavlo {
namespace {

constexpr std::string_view Success = "Otentikasi berhasil!\n";

// Bytes that a text-mode stream would change on Windows: lone line breaks, Ctrl-Z, bytes beyond
// ASCII.
constexpr std::string_view Document = "baris satu\nbaris dua\r\n\x1a\xff akhir";

TEST_F(TavloCliTest, StandardStreamsGiveTheBytesOfFiles) {
    MakeKeys("--digits 5");
    Put("doc.txt", std::string(Document));
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);

    const Outcome signedOut = Run("sign --key key.pri -o - - < doc.txt");
    EXPECT_EQ(signedOut.status, 0) << signedOut.err;
    EXPECT_EQ(signedOut.out, Get("doc.dsf"));

    const Outcome verdict = Run("verify --key key.pub - < doc.dsf");
    EXPECT_EQ(verdict.status, 0) << verdict.err;
    EXPECT_EQ(verdict.out, Success);

    const Outcome explained = Run("explain verify --key key.pub - < doc.dsf");
    EXPECT_EQ(explained.status, 0) << explained.err;
    EXPECT_TRUE(explained.out.ends_with("Otentikasi berhasil!\n")) << explained.out;
    // The same road, under the name "-".
    std::string road = Run("explain sign --key key.pri doc.txt").out;
    road.replace(road.find("\"doc.txt\""), 9, "\"-\"");
    EXPECT_EQ(Run("explain sign --key key.pri - < doc.txt").out, road);

    const Outcome part = Run("extract --document -o - - < doc.dsf");
    EXPECT_EQ(part.status, 0) << part.err;
    EXPECT_EQ(part.out, "baris satu\r\nbaris dua\r\n\x1a\xff akhir");
}

TEST_F(TavloCliTest, RefusesWhatStandardStreamsCannotDo) {
    MakeKeys();
    Put("doc.txt", "x");
    const std::map<std::string, std::string> misuses = {
        {"sign --key key.pri - < doc.txt", "nama keluaran tidak dapat diturunkan"},
        {"sign --key - -o out.dsf doc.txt", "opsi --key memerlukan berkas biasa"},
        {"verify --key - doc.txt < key.pub", "opsi --key memerlukan berkas biasa"},
        {"keygen --private - --public k.pub", "opsi --private memerlukan berkas biasa"},
        {"keygen --private k.pri --public -", "opsi --public memerlukan berkas biasa"},
        {"sign -q -v --key key.pri doc.txt", "opsi --quiet tidak dapat dipakai bersama --verbose"},
    };
    const auto before = Snapshot();
    for (const auto& [arguments, message] : misuses) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_NE(outcome.err.find(message), std::string::npos) << arguments << ": " << outcome.err;
    }
    EXPECT_EQ(Snapshot(), before);
}

// Both halves have one format, so the tool only hints, from the name and the numbers' sizes.
TEST_F(TavloCliTest, HintsWhenTheKeySeemsToBeTheOtherHalf) {
    MakeKeys("--digits 8");
    Put("doc.txt", "Isi dokumen");
    Put("renamed.pri", Get("key.pub"));
    const struct {
        std::string arguments;
        std::string hint; // empty: none
    } cases[] = {
        {"sign --key key.pri -o a.dsf doc.txt", ""},
        {"sign --key key.pub -o b.dsf doc.txt",
         "tavlo-cli: petunjuk: \"key.pub\" tampaknya kunci publik (menurut namanya dan ukuran "
         "bilangannya: eksponennya 8 digit"},
        {"sign --key renamed.pri -o c.dsf doc.txt",
         "tampaknya kunci publik (menurut ukuran bilangannya"},
        {"sign -q --key key.pub -o d.dsf doc.txt", ""},
        {"verify --key key.pub a.dsf", ""},
        {"verify --key key.pri a.dsf", "tampaknya kunci privat (menurut namanya dan ukuran"},
    };
    for (const auto& row : cases) {
        const Outcome outcome = Run(row.arguments);
        // The command goes on: sign writes its output, verify gives its verdict.
        EXPECT_NE(outcome.status, 2) << row.arguments << ": " << outcome.err;
        if (row.hint.empty()) {
            EXPECT_EQ(outcome.err, "") << row.arguments;
        } else {
            EXPECT_NE(outcome.err.find(row.hint), std::string::npos)
                << row.arguments << ": " << outcome.err;
            EXPECT_TRUE(outcome.err.starts_with("tavlo-cli: petunjuk: ")) << outcome.err;
        }
    }
    EXPECT_EQ(Run("verify --key key.pub a.dsf").out, Success);
}

// The texts follow --lang, and the environment's language when it is one of ours; the exit
// status and the JSON, which scripts read, do not.
TEST_F(TavloCliTest, TextsFollowTheLanguageAndTheStatusAndJsonDoNot) {
    MakeKeys();
    Put("doc.txt", "a\nb");
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);
    const struct {
        const char* language;
        const char* verdict;
        const char* help;
        const char* error;
    } cases[] = {
        {"--lang id", "Otentikasi berhasil!\n", "Penggunaan:", "perintah tidak dikenal: frob"},
        {"--lang en", "Authentication succeeded!\n", "Usage:", "unknown command: frob"},
        {"", "Otentikasi berhasil!\n", "Penggunaan:", "perintah tidak dikenal: frob"},
    };
    std::string json;
    for (const auto& c : cases) {
        const std::string language = c.language;
        const Outcome verdict = Run(language + " verify --key key.pub doc.dsf");
        EXPECT_EQ(verdict.status, 0) << c.language;
        EXPECT_EQ(verdict.out, c.verdict);
        EXPECT_EQ(Run(language + " --help").out.find(c.help), 0u) << c.language;
        const Outcome error = Run(language + " frob");
        EXPECT_EQ(error.status, 2);
        EXPECT_NE(error.err.find(c.error), std::string::npos) << error.err;
        const Outcome road = Run(language + " explain verify --json --key key.pub doc.dsf");
        EXPECT_EQ(road.status, 0) << road.err;
        if (json.empty())
            json = road.out;
        EXPECT_EQ(road.out, json) << c.language;
    }
    EXPECT_EQ(Run("verify --key key.pub doc.dsf", {"LC_ALL=", "LANG=en_GB.UTF-8"}).out,
              "Authentication succeeded!\n");
    EXPECT_EQ(Run("verify --key key.pub doc.dsf", {"LC_ALL=de_DE.UTF-8"}).out,
              "Otentikasi berhasil!\n");
}

TEST_F(TavloCliTest, VerboseTellsEachStep) {
    MakeKeys();
    Put("doc.txt", "a\nb");
    const Outcome outcome = Run("sign -v --key key.pri -o doc.dsf doc.txt");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    for (const char* step :
         {"tavlo-cli: membaca kunci dari \"key.pri\"\n",
          "tavlo-cli: menandatangani \"doc.txt\" (3 byte", "tavlo-cli: menulis "}) {
        EXPECT_NE(outcome.err.find(step), std::string::npos) << step << " in " << outcome.err;
    }
    EXPECT_EQ(Run("verify --verbose --key key.pub doc.dsf").out, Success);
}

TEST_F(TavloCliTest, EveryCommandHasItsHelpWithOptionsDefaultsAndStatuses) {
    const std::map<std::string, std::vector<std::string>> cases = {
        {"keygen", {"--digits N=3", "--private FILE.pri", "--public FILE.pub"}},
        {"sign", {"--key FILE.pri", "-o,--output OUTPUT=DOCUMENT.dsf", "\"-\""}},
        {"verify", {"--key FILE.pub", "1 dokumen atau tanda tangan berubah"}},
        {"extract", {"--document", "--signature", "-o,--output"}},
        {"explain sign", {"--key", "--json"}},
        {"explain verify", {"--key", "--json"}},
        {"crack", {"--key", "--table", "--seconds"}},
    };
    for (const auto& [command, shown] : cases) {
        const Outcome outcome = Run(command + " --help");
        EXPECT_EQ(outcome.status, 0) << command;
        std::vector<std::string> expected = shown;
        for (const char* common : {"Penggunaan: tavlo-cli ", "-h,--help", "-q,--quiet",
                                   "-v,--verbose", "Status keluar"}) {
            expected.push_back(common);
        }
        for (const std::string& text : expected) {
            EXPECT_NE(outcome.out.find(text), std::string::npos)
                << command << " --help lacks " << text << ":\n"
                << outcome.out;
        }
    }
    EXPECT_NE(Run("--version").out.find("lisensi MIT"), std::string::npos);
}

} // namespace
} // namespace tavlo
