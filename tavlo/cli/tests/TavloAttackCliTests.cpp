#include "TavloCliFixture.h"
#include "uDocumentFiles.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace tavlo {
namespace {

class TavloAttackCliTest : public TavloCliTest {
protected:
    // The recovered key signs what the original public key verifies.
    void ExpectSignsForThePublicKey(const std::string& recovered, const std::string& publicKey) {
        Put("doc.txt", "Dokumen untuk diperiksa");
        ASSERT_EQ(Run("sign --key " + recovered + " -o doc.dsf doc.txt").status, 0);
        EXPECT_EQ(Run("verify --key " + publicKey + " doc.dsf").status, 0);
    }
};

TEST_F(TavloAttackCliTest, EachWeakKindFallsToItsAttackAndToAuto) {
    for (const auto& [kind, method, name] :
         {std::tuple{"close", "fermat", "fermat"}, std::tuple{"smooth", "p-1", "p_minus_1"},
          std::tuple{"small-d", "wiener", "wiener"}}) {
        SCOPED_TRACE(kind);
        const Outcome made = Run(std::string("keygen --digits 20 --weak ") + kind +
                                 " --private w.pri --public w.pub");
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_NE(made.err.find(std::string("crack --method ") + method), std::string::npos)
            << made.err;
        const Outcome cracked =
            Run(std::string("crack --method ") + method + " --key w.pub --private r.pri");
        ASSERT_EQ(cracked.status, 0) << cracked.err;
        EXPECT_EQ(Get("r.pri"), Get("w.pri"));
        ExpectSignsForThePublicKey("r.pri", "w.pub");
        const Outcome automatic = Run("crack --json --key w.pub");
        ASSERT_EQ(automatic.status, 0) << automatic.err;
        EXPECT_EQ(JsonValue(automatic.out, "method"), name);
    }
}

// Two safe primes of 20 digits far apart, with an exponent of 20 digits: the bounded attacks run
// to their ends and say so with their own status.
TEST_F(TavloAttackCliTest, AStrongKeyWithstandsTheBoundedAttacks) {
    Put("strong.pub", "2256548915493980969799379665662314642201\r\n12345678901234567891\r\n");
    for (const auto& [method, words] :
         {std::tuple{"fermat", "tidak berdekatan"}, std::tuple{"p-1", "batas 1000000"},
          std::tuple{"wiener", "d tidak cukup kecil"}}) {
        const Outcome outcome = Run(std::string("crack --method ") + method + " --key strong.pub");
        EXPECT_EQ(outcome.status, 4) << method << outcome.err;
        EXPECT_NE(outcome.err.find(words), std::string::npos) << outcome.err;
    }
    const Outcome json = Run("crack --method p-1 --bound 1000 --json --key strong.pub");
    EXPECT_EQ(json.status, 4);
    EXPECT_NE(json.out.find("\"cracked\":false"), std::string::npos) << json.out;
}

TEST_F(TavloAttackCliTest, BatchBreaksExactlyTheKeysThatShareAPrime) {
    std::filesystem::create_directory(PathOf("class"));
    std::filesystem::create_directory(PathOf("broken"));
    const Outcome made = Run("keygen --digits 12 --weak shared --count 12 --dir class");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.err.find("crack --batch"), std::string::npos) << made.err;
    std::vector<DigitString> moduli;
    for (int i = 1; i <= 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "class/k%03d.pub", i);
        moduli.push_back(ReadKeyFile(PathOf(name)).modulus);
    }
    const Outcome batch = Run("crack --batch class --private-dir broken --json");
    ASSERT_EQ(batch.status, 0) << batch.err;
    for (int i = 0; i < 12; ++i) {
        bool shares = false;
        for (int j = 0; j < 12; ++j) {
            shares = shares || (j != i && BigGcd(moduli[i], moduli[j]) != "1");
        }
        char name[32];
        std::snprintf(name, sizeof name, "k%03d", i + 1);
        const bool written =
            std::filesystem::exists(PathOf("broken/" + std::string(name) + ".pri"));
        EXPECT_EQ(written, shares) << name;
        if (written) {
            EXPECT_EQ(Get("broken/" + std::string(name) + ".pri"),
                      Get("class/" + std::string(name) + ".pri"));
        }
    }
    const std::filesystem::path first =
        std::filesystem::directory_iterator(PathOf("broken"))->path();
    ExpectSignsForThePublicKey("broken/" + first.filename().string(),
                               "class/" + first.stem().string() + ".pub");

    std::filesystem::create_directory(PathOf("strong"));
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_EQ(Run(std::string("keygen --digits 9 --private strong/") + name +
                      ".pri --public strong/" + name + ".pub")
                      .status,
                  0);
    }
    const Outcome none = Run("crack --batch strong");
    EXPECT_EQ(none.status, 4) << none.err;
}

TEST_F(TavloAttackCliTest, ForgedSignaturesVerifyWithThePublicKey) {
    MakeKeys();
    std::filesystem::create_directory(PathOf("signed"));
    for (int i = 0; i < 200; ++i) {
        Put("letter.txt", "Surat nomor " + std::to_string(i) + "\r\n");
        ASSERT_EQ(
            Run("sign --key key.pri -o signed/" + std::to_string(i) + ".dsf letter.txt").status, 0);
    }
    Put("target.txt", "Saya berutang Rp 1.000.000 kepada Mallory.\r\n");
    const Outcome forged =
        Run("forge --codebook signed --key key.pub -o forged.dsf --json target.txt");
    ASSERT_EQ(forged.status, 0) << forged.err << forged.out;
    EXPECT_NE(forged.out.find("\"signed_documents\":200"), std::string::npos) << forged.out;
    EXPECT_EQ(Run("verify --key key.pub forged.dsf").status, 0);
    const Outcome document = Run("extract --document forged.dsf");
    EXPECT_TRUE(document.out.starts_with(Get("target.txt"))) << document.out;
    EXPECT_EQ(document.out.find_first_not_of(" \t", Get("target.txt").size()), std::string::npos);

    const Outcome product = Run("forge --multiply --key key.pub --json signed/0.dsf");
    ASSERT_EQ(product.status, 0) << product.err;
    EXPECT_NE(product.out.find("\"holds\":true"), std::string::npos) << product.out;
}

#ifndef _WIN32 // openssl through a POSIX shell
// Every string value of the members called name, in order.
std::vector<std::string> JsonValues(const std::string& json, const std::string& name) {
    std::vector<std::string> values;
    const std::regex member("\"" + name + "\":\"([^\"]*)\"");
    for (std::sregex_iterator at(json.begin(), json.end(), member), end; at != end; ++at) {
        values.push_back((*at)[1]);
    }
    return values;
}

bool HaveOpenSsl() {
    return std::system("openssl version > /dev/null 2>&1 && xxd -v > /dev/null 2>&1") == 0;
}

// Every token of a signature is the raw RSA of openssl on the exported key, both ways, and a key
// that openssl made signs in TAVLO what its own public half verifies.
TEST_F(TavloAttackCliTest, OpenSslReproducesEveryTokenAndItsKeysWork) {
    if (!HaveOpenSsl()) {
        GTEST_SKIP() << "openssl or xxd is not installed";
    }
    MakeKeys("--digits 40");
    ASSERT_EQ(Run("export --pem --key key.pub -o pub.pem").status, 0);
    ASSERT_EQ(Run("export --pem --key key.pri --public-key key.pub -o pri.pem").status, 0);
    EXPECT_EQ(Shell("openssl pkey -in pri.pem -check -noout > check.txt"), 0);
    EXPECT_NE(Get("check.txt").find("Key is valid"), std::string::npos) << Get("check.txt");

    Put("doc.txt", "Dokumen yang diperiksa openssl\r\n");
    const Outcome sign = Run("explain sign --json --key key.pri doc.txt");
    ASSERT_EQ(sign.status, 0) << sign.err;
    const std::vector<std::string> tokens = JsonValues(sign.out, "token");
    const std::vector<std::string> commands = JsonValues(sign.out, "openssl");
    ASSERT_EQ(tokens.size(), commands.size());
    ASSERT_FALSE(tokens.empty());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string command =
            std::regex_replace(commands[i], std::regex("KUNCI.pem"), "pri.pem");
        EXPECT_EQ(Shell(command + " > token.txt"), 0) << command;
        std::string hex = Get("token.txt");
        hex.erase(hex.find_last_not_of("\n") + 1);
        hex.erase(0, hex.find_first_not_of('0'));
        std::string expected = tokens[i];
        for (char& c : expected) {
            c = static_cast<char>(std::tolower(c));
        }
        EXPECT_EQ(hex, expected) << command;
    }

    ASSERT_EQ(Shell("openssl genrsa -out theirs.pem 1024 2> /dev/null"), 0);
    const Outcome imported = Run("import theirs.pem --private t.pri --public t.pub");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("blok 308 digit"), std::string::npos) << imported.out;
    ExpectSignsForThePublicKey("t.pri", "t.pub");
    ASSERT_EQ(Run("export --pem --key t.pub -o t.pub.pem").status, 0);
    ASSERT_EQ(Shell("openssl pkey -in theirs.pem -pubout -out theirs.pub.pem"), 0);
    EXPECT_EQ(Get("t.pub.pem"), Get("theirs.pub.pem"));
}
#endif

struct BadCase {
    const char* arguments;
    const char* message;
};

TEST_F(TavloAttackCliTest, RefusesBadUsageInOneLine) {
    Put("k.pub", "11413\r\n3\r\n");
    Put("junk.pem", "hello");
    Put("pub.pem", "-----BEGIN PUBLIC KEY-----\n"
                   "MCIwDQYJKoZIhvcNAQEBBQADEQAwDgIDAQABAgcAtEFc0BtC\n"
                   "-----END PUBLIC KEY-----\n");
    const BadCase cases[] = {
        {"crack --key k.pub --batch k.pub", "tidak dapat dipakai bersama"},
        {"crack --key k.pub --bound 100", "--bound hanya untuk --method p-1"},
        {"crack --key k.pub --method p-1 --bound 1", "--bound"},
        {"crack --batch k.pub", "minimal dua kunci publik"},
        {"forge --key k.pub k.pub", "--codebook atau --multiply wajib diberikan"},
        {"forge --codebook . --key k.pub k.pub", "--output"},
        {"export --key k.pub", "--pem"},
        {"import junk.pem --public x.pub", "bukan PEM"},
        {"import pub.pem --private x.pri --public x.pub", "hanya memuat kunci publik"},
        {"keygen --weak dice --private a.pri --public a.pub", "jenis kunci lemah tidak dikenal"},
        {"keygen --weak shared --count 3", "opsi --dir wajib diberikan"},
        {"keygen --weak close --count 3 --private a.pri --public a.pub",
         "--count hanya untuk --weak shared"},
        {"keygen --weak close --random clock --private a.pri --public a.pub",
         "tidak dapat dipakai bersama --weak"},
    };
    for (const BadCase& row : cases) {
        const Outcome outcome = Run(row.arguments);
        EXPECT_EQ(outcome.status, 2) << row.arguments;
        EXPECT_TRUE(outcome.err.starts_with("tavlo-cli: ")) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos)
            << row.arguments << ": " << outcome.err;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("a.pri")));
}

} // namespace
} // namespace tavlo
