#include "TavloCliFixture.h"
#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uWindows1252.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace tavlo {
namespace {

// p = 101, q = 113: n = 11413, phi = 11200, e = 3 and d = 7467 (3 * 7467 = 2 * 11200 + 1).
const std::string HandPrivate = "11413\r\n7467\r\n";
const std::string HandPublic = "11413\r\n3\r\n";

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

class TavloRoadCliTest : public TavloCliTest {};

TEST_F(TavloRoadCliTest, ExplainSignShowsTheSignatureThatSignWrites) {
    MakeKeys();
    Put("doc.txt", "Surat untuk Ibu\nBaris kedua\n");
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);
    const Outcome explained = Run("explain sign --json --key key.pri doc.txt");
    ASSERT_EQ(explained.status, 0) << explained.err;
    EXPECT_EQ(JsonValue(explained.out, "signed_first_line"), FirstLine(Get("doc.dsf")));
    EXPECT_EQ("<ds>" + JsonValue(explained.out, "signature") + "</ds>", FirstLine(Get("doc.dsf")));

    Put("hand.pri", HandPrivate);
    const Outcome text = Run("explain sign --key hand.pri doc.txt");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* expected :
         {"berkas 28 byte, dokumen 30 byte", "n = 11413 memiliki 5 digit, jadi lebar blok B = 4.",
          "     | Surat untuk Ibu", "Token jumlah digit blok terakhir: 4"}) {
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
    }
}

// Intact, changed and malformed: the same verdict, exit status and message as verify.
TEST_F(TavloRoadCliTest, ExplainVerifyReachesTheVerdictOfVerify) {
    Put("hand.pri", HandPrivate);
    Put("hand.pub", HandPublic);
    Put("doc.txt", "Isi dokumen");
    ASSERT_EQ(Run("sign --key hand.pri -o good.dsf doc.txt").status, 0);
    std::string changed = Get("good.dsf");
    changed.back() = 'X';
    Put("changed.dsf", changed);
    Put("malformed.dsf", "<ds>1A</ds>\r\nIsi dokumen");
    for (const char* name : {"good.dsf", "changed.dsf", "malformed.dsf"}) {
        const Outcome verified = Run(std::string("verify --key hand.pub ") + name);
        const Outcome explained = Run(std::string("explain verify --key hand.pub ") + name);
        EXPECT_EQ(explained.status, verified.status) << name;
        EXPECT_EQ(explained.err, verified.err) << name;
        if (verified.status != 2) {
            EXPECT_TRUE(explained.out.ends_with("5. " + verified.out)) << explained.out;
        }
    }
    const Outcome json = Run("explain verify --json --key hand.pub changed.dsf");
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.out.find("\"holds\":false"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"first_difference\":"), std::string::npos) << json.out;
}

// A modulus of 2000 digits and a public exponent of 1000: one modular power takes a tenth of a
// second or more, so a road that decrypted what verify refuses would take minutes.
const std::string LargePublic =
    "1" + std::string(1998, '0') + "7\r\n" + std::string(1000, '7') + "\r\n";

std::string Repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

struct RefusalCase {
    const char* name;
    std::string key;
    std::string signedBytes;
    int status;
    const char* shown; // in explain verify's output, or its error
};

// What verify refuses, explain verify refuses before the same work, with the same status and the
// same message; a changed count is a changed signature for both.
TEST_F(TavloRoadCliTest, ExplainVerifyRefusesWhatVerifyRefusesBeforeAnyWork) {
    Put("hand.pri", HandPrivate);
    Put("doc.txt", "Isi dokumen");
    ASSERT_EQ(Run("sign --key hand.pri -o good.dsf doc.txt").status, 0);
    const std::string good = Get("good.dsf");
    const std::size_t tag = good.find("</ds>");
    const std::size_t countStart = good.rfind(' ', tag) + 1;
    const auto withCount = [&](const std::string& count) {
        return good.substr(0, countStart) + count + good.substr(tag);
    };
    const RefusalCase cases[] = {
        {"a hundred tokens, a 2000-digit key", LargePublic,
         "<ds>" + Repeated("1F2E3D4C5 ", 98) + "1F 40</ds>\r\n" + std::string(900, 'x'), 1,
         "Tanda tangan memiliki 100 token"},
        {"count 0", HandPublic, withCount("0"), 1, "bukan yang ditulis penandatanganan"},
        {"count 3", HandPublic, withCount("3"), 1, "bukan yang ditulis penandatanganan"},
        {"count 5", HandPublic, withCount("5"), 1, "akan memberi lebih dari 64 digit"},
        {"no signature part", HandPublic, "Isi dokumen", 2, "tidak memuat bagian tanda tangan"},
        {"a token that is no number", HandPublic, "<ds>1a 4</ds>\r\nx", 2,
         "bukan bilangan heksadesimal"},
        {"a count past 32 bits", HandPublic, "<ds>1 80000000</ds>\r\nx", 2,
         "is not a valid integer value"},
        {"a count past a million digits", HandPublic, "<ds>1 F4241</ds>\r\nx", 2,
         "jumlah digit blok terakhir terlalu besar"},
        {"a zero modulus", "0\r\n3\r\n", good, 2, "Nilai n tidak boleh nol."},
    };
    for (const RefusalCase& row : cases) {
        Put("case.pub", row.key);
        Put("case.dsf", row.signedBytes);
        const Outcome verified = Run("verify --key case.pub case.dsf");
        const Outcome explained = Run("explain verify --key case.pub case.dsf");
        const Outcome json = Run("explain verify --json --key case.pub case.dsf");
        EXPECT_EQ(verified.status, row.status) << row.name;
        EXPECT_EQ(explained.status, row.status) << row.name;
        EXPECT_EQ(json.status, row.status) << row.name;
        EXPECT_EQ(explained.err, verified.err) << row.name;
        EXPECT_EQ(json.err, verified.err) << row.name;
        EXPECT_NE((explained.out + explained.err).find(row.shown), std::string::npos)
            << row.name << "\n"
            << explained.out << explained.err;
        if (row.status == 1) {
            EXPECT_TRUE(explained.out.ends_with("3. " + verified.out)) << explained.out;
            EXPECT_NE(json.out.find("\"blocks\":[],"), std::string::npos) << json.out;
            EXPECT_NE(json.out.find("\"holds\":false"), std::string::npos) << json.out;
        }
    }
    Put("case.pub", HandPublic);
    Put("case.dsf", withCount("04"));
    EXPECT_EQ(Run("verify --key case.pub case.dsf").status, 0);

    // A modulus written with a leading zero counts it in the block width, when signing and when
    // deriving the count: n = 9797 (101 * 97) lies above every slice of four code digits.
    Put("zero.pri", "09797\r\n" + RsaMakePrivateKey("9600", "7") + "\r\n");
    Put("zero.pub", "09797\r\n7\r\n");
    ASSERT_EQ(Run("sign --key zero.pri -o zero.dsf doc.txt").status, 0);
    EXPECT_EQ(Run("verify --key zero.pub zero.dsf").status, 0);
    EXPECT_EQ(Run("explain verify --key zero.pub zero.dsf").status, 0);
    const std::string zero = Get("zero.dsf");
    const std::size_t zeroTag = zero.find("</ds>");
    Put("zero.dsf", zero.substr(0, zeroTag - 1) + "3" + zero.substr(zeroTag));
    EXPECT_EQ(Run("verify --key zero.pub zero.dsf").status, 1);
}

#ifndef _WIN32 // the peak memory of a run
// The worst signed documents under the cap, in their shapes (16 MiB keeps the sanitizer build
// quick): explain verify holds the file once, as verify does, and shows only its start; its peak
// stays within verify's. explain sign holds the document once, where sign holds it twice. The
// files are written piece by piece, since a forked tool's peak counts the test's own memory.
// A peak may stray from another run's by a few MiB of the sanitizer's heap, never by a second
// copy of the file: the margin is half of one.
TEST_F(TavloRoadCliTest, TheRoadsNeedNoMoreMemoryThanTheCommandsTheyExplain) {
    constexpr std::size_t Size = std::size_t{16} << 20;
    constexpr long MarginKiB = Size / 2 / 1024;
    Put("large.pub", LargePublic);
    // Under the exponent 1 the signature of a document is its code digits, and verifies.
    const std::string unitKey = "1" + std::string(1998, '0') + "7\r\n1\r\n";
    Put("unit.pri", unitKey);
    Put("unit.pub", unitKey);
    Put("short.txt", "x");
    ASSERT_EQ(Run("sign --key unit.pri -o short.dsf short.txt").status, 0);
    const std::string block = Get("short.dsf").substr(0, Get("short.dsf").size() - 1);
    PutPieces("lines.txt", {{"\n", Size}});
    PutPieces("many-tokens.dsf", {{"<ds>"}, {"1 ", Size / 2}, {"40</ds>\r\nx"}});
    PutPieces("one-token.dsf", {{"<ds>"}, {"F", Size}, {" 40</ds>\r\nx"}});
    PutPieces("one-line.dsf", {{block}, {"a", Size}});
    PutPieces("line-breaks.dsf", {{block}, {"\n", Size}});
    const struct {
        const char* file;
        const char* key;
        int status;
    } cases[] = {
        {"many-tokens.dsf", "large.pub", 1},
        {"one-token.dsf", "large.pub", 1},
        {"one-line.dsf", "unit.pub", 1},
        {"line-breaks.dsf", "unit.pub", 1},
    };
    // The sanitizer's quarantine would keep freed memory resident.
    const std::string noQuarantine = "ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0";
    for (const auto& row : cases) {
        const std::string arguments = "--key " + std::string(row.key) + " " + row.file;
        const Outcome verified = RunInShell("verify " + arguments, noQuarantine);
        EXPECT_EQ(verified.status, row.status) << row.file << verified.err;
        for (const char* json : {"", "--json "}) {
            const Outcome explained =
                RunInShell("explain verify " + std::string(json) + arguments, noQuarantine);
            EXPECT_EQ(explained.status, verified.status) << row.file << explained.err;
            EXPECT_EQ(explained.err, verified.err) << row.file;
            EXPECT_LT(explained.out.size(), 16u << 10) << row.file;
            EXPECT_LE(explained.peakKiB, verified.peakKiB + MarginKiB)
                << row.file << " " << json << ": verify " << verified.peakKiB << " KiB";
        }
    }
    const Outcome signedLines =
        RunInShell("sign --key unit.pri -o lines.dsf lines.txt", noQuarantine);
    ASSERT_EQ(signedLines.status, 0) << signedLines.err;
    for (const char* json : {"", "--json "}) {
        const Outcome explained = RunInShell(
            "explain sign " + std::string(json) + "--key unit.pri lines.txt", noQuarantine);
        EXPECT_EQ(explained.status, 0) << explained.err;
        // Sign and its road read the document in pieces, though it doubles as its breaks become
        // CR LF.
        EXPECT_LE(explained.peakKiB, signedLines.peakKiB + MarginKiB)
            << json << ": sign " << signedLines.peakKiB << " KiB";
    }
}
#endif

#ifndef _WIN32 // file names that are not UTF-8
// Names that are not UTF-8 are shown as the text shows them, Windows-1252, and the JSON stays
// UTF-8; long lines are cut at a character.
TEST_F(TavloRoadCliTest, JsonIsUtf8AndShowsNamesAsTheTextDoes) {
    Put("hand.pri", HandPrivate);
    Put("hand.pub", HandPublic);
    const std::string name = "caf\xE9 \x81";
    const std::string shown = "caf\xC3\xA9 \xC2\x81";
    Put(name + ".txt", "\xC3\xA9t\xC3\xA9\n" + Repeated("\xE2\x82\xAC", 100) + "\n");
    ASSERT_EQ(Run("sign --key hand.pri -o '" + name + ".dsf' '" + name + ".txt'").status, 0);
    for (const std::string& command : {"explain sign --key hand.pri '" + name + ".txt'",
                                       "explain verify --key hand.pub '" + name + ".dsf'"}) {
        const Outcome text = Run(command);
        const Outcome json = Run(command + " --json");
        ASSERT_EQ(text.status, 0) << text.err;
        ASSERT_EQ(json.status, 0) << json.err;
        for (const Outcome* outcome : {&text, &json}) {
            EXPECT_TRUE(kt::IsUtf8(outcome->out)) << outcome->out;
            EXPECT_NE(outcome->out.find(shown), std::string::npos) << outcome->out;
            EXPECT_EQ(outcome->out.find(name), std::string::npos) << outcome->out;
            EXPECT_NE(outcome->out.find("\xC3\xA9t\xC3\xA9"), std::string::npos);
            // 66 euro signs of three bytes each fit the 200 shown bytes.
            EXPECT_NE(outcome->out.find(Repeated("\xE2\x82\xAC", 66) + "..."), std::string::npos)
                << outcome->out;
        }
    }
}
#endif

TEST_F(TavloRoadCliTest, CrackFindsTheKeyByHand) {
    Put("hand.pub", HandPublic);
    const Outcome cracked = Run("crack --key hand.pub");
    ASSERT_EQ(cracked.status, 0) << cracked.err;
    for (const char* expected :
         {"p   = 101\n", "q   = 113\n", "phi = (p - 1)(q - 1) = 11200\n", "d   = 7467 "}) {
        EXPECT_NE(cracked.out.find(expected), std::string::npos) << expected << cracked.out;
    }
}

// The private key that crack writes is the one key generation wrote, and it signs what the
// public key verifies.
TEST_F(TavloRoadCliTest, CrackedPrivateKeySignsWhatThePublicKeyVerifies) {
    MakeKeys("--digits 5");
    const Outcome cracked = Run("crack --key key.pub --private cracked.pri --json");
    ASSERT_EQ(cracked.status, 0) << cracked.err;
    EXPECT_EQ(Get("cracked.pri"), Get("key.pri"));
    EXPECT_EQ(JsonValue(cracked.out, "d"), ReadKeyFile(PathOf("key.pri")).exponent);
    Put("doc.txt", "Dokumen rahasia");
    ASSERT_EQ(Run("sign --key cracked.pri -o doc.dsf doc.txt").status, 0);
    EXPECT_EQ(Run("verify --key key.pub doc.dsf").status, 0);
}

TEST_F(TavloRoadCliTest, CrackStopsAtItsTimeLimitAndSaysHowLongItWouldTake) {
    // Two primes of 16 digits: rho needs some 10^8 steps.
    Put("big.pub", "3000000000000148000000000001369\r\n65537\r\n");
    const Outcome stopped = Run("crack --key big.pub --seconds 0.2 --private none.pri");
    EXPECT_EQ(stopped.status, 3);
    EXPECT_NE(stopped.err.find("batas waktu"), std::string::npos) << stopped.err;
    EXPECT_NE(stopped.err.find("diperkirakan memerlukan sekitar"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(PathOf("none.pri")));

    const Outcome json = Run("crack --key big.pub --seconds 0.2 --json");
    EXPECT_EQ(json.status, 3);
    EXPECT_NE(json.out.find("\"cracked\":false"), std::string::npos) << json.out;
}

TEST_F(TavloRoadCliTest, CrackTableHasARowForEachLength) {
    const Outcome table = Run("crack --table --max-digits 5 --json");
    ASSERT_EQ(table.status, 0) << table.err;
    for (const char* expected : {"{\"prime_digits\":3,", "{\"prime_digits\":4,",
                                 "{\"prime_digits\":5,", "\"extrapolation_method\""}) {
        EXPECT_NE(table.out.find(expected), std::string::npos) << expected << table.out;
    }
    EXPECT_EQ(table.out.find("\"prime_digits\":6,"), std::string::npos);
}

// Keys built to show them: e = p itself, and two primes so close that Fermat's first step finds
// them. crack says what broke each, before any factoring.
TEST_F(TavloRoadCliTest, CrackNamesWhatThePublicKeyGivesAway) {
    Put("shared.pub", "10000020999973\r\n1000003\r\n");
    Put("close.pub", "1000036000099\r\n65537\r\n");
    for (const auto& [name, method, words] :
         {std::tuple{"shared.pub", "gcd_n_e", "berbagi faktor dengan n"},
          std::tuple{"close.pub", "fermat", "terlalu berdekatan"}}) {
        const Outcome json = Run(std::string("crack --json --key ") + name);
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(JsonValue(json.out, "method"), method);
        const Outcome text = Run(std::string("crack --key ") + name);
        EXPECT_NE(text.out.find(words), std::string::npos) << text.out;
    }
}

std::string NowInUtc() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
    return text;
}

// The lesson end to end: a key of the clock generator falls to its public key and the time it was
// made; a key of the system's source is not found, which is its own exit status.
TEST_F(TavloRoadCliTest, CrackRecoversAClockKeyAndNoOther) {
    const Outcome made = Run("keygen --digits 9 --random clock --private c.pri --public c.pub");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.err.find("crack --method clock"), std::string::npos) << made.err;
    const std::string around = " --around " + NowInUtc() + " --minutes 1";
    const Outcome cracked = Run("crack --method clock --key c.pub --private r.pri --json" + around);
    ASSERT_EQ(cracked.status, 0) << cracked.err;
    EXPECT_EQ(JsonValue(cracked.out, "method"), "clock");
    EXPECT_EQ(Get("r.pri"), Get("c.pri"));
    Put("doc.txt", "Dokumen");
    ASSERT_EQ(Run("sign --key r.pri -o doc.dsf doc.txt").status, 0);
    EXPECT_EQ(Run("verify --key c.pub doc.dsf").status, 0);

    MakeKeys("--digits 9");
    const Outcome system = Run("crack --method clock --key key.pub" + around);
    EXPECT_EQ(system.status, 4) << system.err;
    EXPECT_NE(system.err.find("tidak dibuat oleh pembangkit jam"), std::string::npos) << system.err;
}

struct BadCase {
    const char* arguments;
    const char* message;
};

TEST_F(TavloRoadCliTest, RefusesBadInputInOneLine) {
    Put("hand.pub", HandPublic);
    Put("prime.pub", "11411\r\n3\r\n");
    Put("doc.txt", "x");
    const BadCase cases[] = {
        {"explain", "perintah belum diberikan"},
        {"explain sign doc.txt", "opsi --key wajib diberikan"},
        {"explain sign --key missing.pri doc.txt", "missing.pri"},
        {"explain verify --key hand.pub", "berkas SIGNED belum diberikan"},
        {"crack", "opsi --key, --batch atau --table wajib diberikan"},
        {"crack --table --max-digits 2", "--max-digits"},
        {"crack --table --key hand.pub", "tidak dapat dipakai bersama"},
        {"crack --key hand.pub --seconds soon", "--seconds"},
        {"crack --key hand.pub --seconds nan", "--seconds: Nilai nan bukan bilangan"},
        {"crack --key hand.pub --seconds -nan", "--seconds: Nilai -nan bukan bilangan"},
        {"crack --key hand.pub --method guess", "--method: Nilai guess bukan salah satu dari auto,"},
        {"crack --key hand.pub --seconds inf", "--seconds"},
        {"crack --key hand.pub --seconds 0", "--seconds"},
        {"crack --key hand.pub --seconds 1e308", "--seconds"},
        {"crack --table --max-digits 17", "--max-digits"},
        {"crack --table --max-digits nan", "--max-digits"},
        {"crack --key prime.pub", "bukan hasil kali dua bilangan prima"},
        {"crack --key hand.pub --private hand.pub", "harus berbeda"},
        {"crack --key hand.pub extra", "argumen tidak dikenal: extra"},
        {"crack --key hand.pub --method guess", "--method"},
        {"crack --key hand.pub --around 2026-12-31T10:15:00Z", "hanya untuk --method clock"},
        {"crack --key hand.pub --method clock --around yesterday", "bukan tanggal dan waktu"},
        {"crack --key hand.pub --method clock --around 2026-13-01T00:00Z", "ISO 8601"},
        {"crack --key hand.pub --method clock --around 2026-12-31T10:15Z --minutes 0", "--minutes"},
        {"crack --key hand.pub --method clock --minutes 5", "--around"},
        {"keygen --random dice --private a.pri --public a.pub", "sumber acak tidak dikenal"},
    };
    for (const BadCase& row : cases) {
        const Outcome outcome = Run(row.arguments);
        EXPECT_EQ(outcome.status, 2) << row.arguments;
        EXPECT_TRUE(outcome.err.starts_with("tavlo-cli: ")) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(Get("hand.pub"), HandPublic);
}

TEST_F(TavloRoadCliTest, EachCommandHasItsHelp) {
    for (const char* command : {"explain sign", "explain verify", "crack"}) {
        const Outcome help = Run(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find(std::string("Penggunaan: tavlo-cli ") + command), std::string::npos)
            << help.out;
        EXPECT_NE(help.out.find("Status keluar"), std::string::npos) << command;
    }
}

} // namespace
} // namespace tavlo
