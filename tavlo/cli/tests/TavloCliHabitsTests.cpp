// tavlo-cli as a well-behaved tool: "-" for standard input and output, -q and -v, a hint when
// the key seems to be the other half, and a --help for every command.

#include "TavloCliFixture.h"

#include <regex>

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

// The road and lab commands in both languages: with --lang en each says its known English phrase
// where --lang id says the Indonesian one, through the end of a bounded attack, a time limit and
// an error; its JSON is the same bytes (what differs from one run to the next, times and random
// draws, left out), and its page declares the run's language and speaks it.
TEST_F(TavloCliTest, TheRoadAndLabCommandsSpeakTheRunsLanguageAndTheirJsonDoesNot) {
    MakeKeys();
    Put("doc.txt", "Surat untuk kelas\n");
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);
    ASSERT_EQ(Run("export --pem --key key.pub -o pub.pem").status, 0);
    // Two safe primes of 20 digits far apart, with an exponent of 20 digits: every bounded
    // attack runs to its end.
    Put("strong.pub", "2256548915493980969799379665662314642201\r\n12345678901234567891\r\n");
    std::filesystem::create_directory(PathOf("class"));
    ASSERT_EQ(Run("keygen --digits 9 --weak shared --count 3 --dir class").status, 0);
    std::filesystem::create_directory(PathOf("signed"));
    for (int i = 0; i < 3; ++i) {
        Put("letter.txt", "Surat nomor " + std::to_string(i) + "\r\n");
        ASSERT_EQ(
            Run("sign --key key.pri -o signed/" + std::to_string(i) + ".dsf letter.txt").status, 0);
    }
    // Values that differ between two runs of the same command.
    const std::string times = R"re("[a-z_0-9]*(seconds|steps)[a-z_0-9]*":[-+.0-9e]+)re";
    const std::string everyValue = R"re(:("[^"]*"|[-+.0-9e]+|true|false|null))re";
    const struct {
        std::string command;
        int status;
        const char* english;
        const char* indonesian;
        bool json;
        std::string varying; // what the JSON comparison leaves out
        const char* page;    // the page the command writes, if any
        const char* pageEnglish;
    } cases[] = {
        {"explain sign --key key.pri --html road.html doc.txt", 0, "The road of the signature of",
         "Jalan tanda tangan untuk", true, "", "road.html", "Blocks and tokens"},
        {"explain verify --key key.pub --html road.html doc.dsf", 0,
         "\n5. Authentication succeeded!", "\n5. Otentikasi berhasil!", true, "", "road.html",
         "The digests compared"},
        {"crack --key key.pub --html road.html", 0, "Cracking the public key",
         "Memecahkan kunci publik", true, times, "road.html", "The extended Euclidean algorithm"},
        {"crack --method fermat --key strong.pub --html road.html", 4,
         "p and q do not lie close together", "p dan q tidak berdekatan", true, times, "road.html",
         "Not cracked: Fermat"},
        {"crack --method wiener --key strong.pub", 4, "d is not small enough",
         "d tidak cukup kecil", true, times, "", ""},
        {"crack --method p-1 --bound 1000 --key strong.pub", 4, "with bound 1000 found no factor",
         "dengan batas 1000 tidak menemukan faktor", true, times, "", ""},
        {"crack --method rho --seconds 0.001 --key strong.pub", 3, "the time limit of",
         "batas waktu", true, times, "", ""},
        {"crack --method clock --around 2026-12-31T10:15:00Z --minutes 1 --key strong.pub", 4,
         "was not made by the clock generator", "tidak dibuat oleh pembangkit jam", true, times, "",
         ""},
        {"crack --batch class --html road.html", 0, "Looking for shared primes among 3 public keys",
         "Mencari bilangan prima bersama di antara 3 kunci publik", true, times, "road.html",
         "Shared primes"},
        {"crack --batch key.pub", 2, "--batch needs at least two public keys (see tavlo-cli crack",
         "--batch memerlukan minimal dua kunci publik (lihat tavlo-cli crack", false, "", "", ""},
        {"crack --table --max-digits 6", 0, "rho steps\n", "langkah rho\n", true, everyValue, "",
         ""},
        {"forge --multiply --key key.pub doc.dsf", 0, "The first two tokens of",
         "Dua token pertama dari", true, "", "", ""},
        {"forge --codebook signed --key key.pub -o forged.dsf --max-variants 10 doc.txt", 4,
         "None of 10 variants uses only known slices", "Tidak ada varian dari 10", true, "", "",
         ""},
        {"worksheet --seed 7 -o sheet.html", 0, "", "", false, "", "sheet.html", "RSA worksheet"},
        {"hash compare doc.txt doc.dsf", 0, "of 128 bits differ", "dari 128 bit berbeda", true, "",
         "", ""},
        {"hash birthday --bits 8 a.txt b.txt", 0, "Two documents whose MD5 digests agree",
         "Dua dokumen yang 8 bit pertama", true, everyValue, "", ""},
        {"collide --prefix doc.txt --seconds 0.001 a.bin b.bin", 3,
         "seconds was reached before two blocks were found", "tercapai sebelum dua blok ditemukan",
         false, "", "", ""},
        {"export --pem --key key.pri --public-key key.pub", 2,
         "a private key is not written to standard output",
         "kunci privat tidak ditulis ke keluaran standar", false, "", "", ""},
        {"import pub.pem --public t.pub", 0, "so TAVLO signs in blocks of",
         "jadi TAVLO menandatangani dalam blok", false, "", "", ""},
        {"import doc.txt --public t.pub", 2, "This file is not PEM", "Berkas ini bukan PEM", false,
         "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::string json[2];
        for (const bool english : {false, true}) {
            const std::string language = english ? "--lang en " : "--lang id ";
            const Outcome outcome = Run(language + c.command);
            EXPECT_EQ(outcome.status, c.status) << outcome.err;
            const std::string said = outcome.out + outcome.err;
            EXPECT_NE(said.find(english ? c.english : c.indonesian), std::string::npos) << said;
            if (*c.page) {
                const std::string page = Get(c.page);
                EXPECT_NE(page.find(english ? "lang=\"en\"" : "lang=\"id\""), std::string::npos);
                EXPECT_EQ(page.find(c.pageEnglish) != std::string::npos, english);
            }
            if (c.json) {
                const Outcome values = Run(language + c.command + " --json");
                EXPECT_EQ(values.status, c.status) << values.err;
                json[english] = c.varying.empty()
                                    ? values.out
                                    : std::regex_replace(values.out, std::regex(c.varying), ":_");
            }
        }
        EXPECT_EQ(json[0], json[1]);
    }
    // The verdict inside the JSON and the durations of the table stay TAVLO's own words.
    EXPECT_NE(Run("--lang en explain verify --json --key key.pub doc.dsf")
                  .out.find("\"verdict\":\"Otentikasi berhasil!\""),
              std::string::npos);
    EXPECT_NE(Run("--lang en crack --table --max-digits 6 --json").out.find(" tahun\""),
              std::string::npos);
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
