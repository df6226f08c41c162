#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr const char* Success = "Otentikasi berhasil!\n";
constexpr const char* Failure = "Otentikasi gagal, ada perubahan pada file!\n";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs tavlo-cli in the test's own folder; arguments are plain words without quotes.
class TavloCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("tavlo_cli_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    Outcome Run(const std::string& arguments) const {
        const std::string command = "cd '" + directory_.string() + "' && '" TAVLO_CLI_PATH "' " +
                                    arguments + " > cli.out 2> cli.err";
        const int raw = std::system(command.c_str());
        Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Get("cli.out"), Get("cli.err")};
        fs::remove(directory_ / "cli.out");
        fs::remove(directory_ / "cli.err");
        return outcome;
    }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(directory_ / name, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(directory_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

    void MakeKeys(const std::string& digits = "") const {
        const Outcome made = Run("keygen " + digits + " --private key.pri --public key.pub");
        ASSERT_EQ(made.status, 0) << made.err;
    }

    fs::path directory_;
};

TEST_F(TavloCliTest, KeygenWritesTwoKeyFilesOfTheSameModulus) {
    MakeKeys();
    const std::string privateBytes = Get("key.pri");
    const std::string publicBytes = Get("key.pub");
    const KeyFile privateKey = ReadKeyFile(PathOf("key.pri"));
    const KeyFile publicKey = ReadKeyFile(PathOf("key.pub"));
    EXPECT_EQ(privateBytes, privateKey.modulus + "\r\n" + privateKey.exponent + "\r\n");
    EXPECT_EQ(publicBytes, publicKey.modulus + "\r\n" + publicKey.exponent + "\r\n");
    EXPECT_EQ(privateKey.modulus, publicKey.modulus);
    // Two primes of three digits: n has five or six digits, e three.
    EXPECT_GE(publicKey.modulus.size(), 5u);
    EXPECT_LE(publicKey.modulus.size(), 6u);
    EXPECT_EQ(publicKey.exponent.size(), 3u);

    struct stat status {};
    ASSERT_EQ(::stat(PathOf("key.pri").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u);
}

TEST_F(TavloCliTest, SignsWhatTheEditorWouldHoldAndVerifiesIt) {
    MakeKeys("--digits 12");
    Put("letter.txt", "Dear reader,\nline two\rline three\r\nend\0ignored"s);
    const Outcome signedOutcome = Run("sign --key key.pri letter.txt");
    ASSERT_EQ(signedOutcome.status, 0) << signedOutcome.err;
    EXPECT_EQ(signedOutcome.out, "");

    const KeyFile privateKey = ReadKeyFile(PathOf("key.pri"));
    const std::string text = "Dear reader,\r\nline two\r\nline three\r\nend";
    EXPECT_EQ(Get("letter.txt.dsf"), SignText(text, privateKey.exponent, privateKey.modulus));

    const Outcome verified = Run("verify --key key.pub letter.txt.dsf");
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_EQ(verified.out, Success);
}

TEST_F(TavloCliTest, VerifyTellsAChangedDocumentOrSignature) {
    MakeKeys("--digits 5");
    Put("doc.txt", "Isi dokumen\r\n");
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);
    const std::string signedText = Get("doc.dsf");

    std::string changed = signedText;
    changed[changed.size() - 3] = 'X';
    Put("doc.dsf", changed);
    Outcome outcome = Run("verify --key key.pub doc.dsf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, Failure);

    changed = signedText;
    changed[4] = changed[4] == '1' ? '2' : '1';
    Put("doc.dsf", changed);
    outcome = Run("verify --key key.pub doc.dsf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, Failure);

    // Line breaks turned into bare LF outside the program come back as CR LF on reading.
    std::string bareLineFeeds;
    for (const char c : signedText) {
        if (c != '\r') {
            bareLineFeeds += c;
        }
    }
    Put("doc.dsf", bareLineFeeds);
    outcome = Run("verify --key key.pub doc.dsf");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, Success);
}

TEST_F(TavloCliTest, VerifyReportsAMalformedSignatureOrKeyInOneLine) {
    Put("key.pub", "3233\r\n17\r\n");
    Put("plain.txt", "no signature here");
    Put("short.dsf", "<ds>7B</ds>\r\ntext");
    Put("lower.dsf", "<ds>7b 1</ds>\r\ntext");
    Put("empty.pub", "");
    Put("one.pub", "3233\r\n");

    struct Case {
        std::string arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--key key.pub plain.txt", "List index out of bounds (-2)"},
        {"--key key.pub short.dsf", "List index out of bounds (-1)"},
        {"--key key.pub lower.dsf", "Tanda tangan tidak valid: '7b' bukan bilangan heksadesimal."},
        {"--key empty.pub short.dsf", "'' is not a valid integer value"},
        {"--key one.pub short.dsf", "'' is not a valid integer value"},
        {"--key missing.pub short.dsf", "Cannot open file missing.pub"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = Run("verify " + arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err, "tavlo-cli: " + message + "\n") << arguments;
    }
}

TEST_F(TavloCliTest, ExtractWritesEitherPartExactly) {
    Put("signed.dsf", "<ds>AB 2</ds>\nHello\nworld");
    Outcome outcome = Run("extract --document signed.dsf");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "Hello\r\nworld");

    outcome = Run("extract --signature signed.dsf");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "AB 2");

    outcome = Run("extract --signature -o part.txt signed.dsf");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(Get("part.txt"), "AB 2");

    Put("plain.txt", "no tags");
    outcome = Run("extract --signature --output=part.txt plain.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(Get("part.txt"), "");
}

// Renaming the output over a pipe would swap it for a plain file the reader never sees.
TEST_F(TavloCliTest, ExtractRefusesToReplaceAPipe) {
    Put("signed.dsf", "<ds>AB 2</ds>\nHello");
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    const Outcome outcome = Run("extract --document -o pipe signed.dsf");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot create file pipe\n");
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
}

TEST_F(TavloCliTest, RefusesBadUsageWithStatusTwo) {
    Put("doc.txt", "x");
    Put("key.pri", "3233\r\n2753\r\n");
    const std::vector<std::string> misuses = {
        "",
        "unknown",
        "sign doc.txt",
        "sign --key key.pri",
        "sign --key key.pri doc.txt other.txt",
        "sign --key key.pri --key key.pri doc.txt",
        "sign --key",
        "sign --key key.pri --bogus doc.txt",
        "verify doc.txt",
        "extract doc.txt",
        "extract --document --signature doc.txt",
        "keygen --private a.pri",
        "keygen --public a.pub",
        "keygen --private same.key --public same.key",
        "keygen --private a.pri --public a.pub extra",
    };
    for (const std::string& misuse : misuses) {
        const Outcome outcome = Run(misuse);
        EXPECT_EQ(outcome.status, 2) << misuse;
        EXPECT_EQ(outcome.out, "") << misuse;
        EXPECT_TRUE(outcome.err.starts_with("tavlo-cli: ")) << misuse << ": " << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << misuse;
    }
    EXPECT_FALSE(fs::exists(PathOf("same.key")));
    EXPECT_FALSE(fs::exists(PathOf("a.pri")));
}

TEST_F(TavloCliTest, KeygenRefusesDigitCountsThatCannotGiveAPrime) {
    for (const auto& [digits, message] :
         {std::pair{"2", MsgPrimeDigitsTooFew}, std::pair{"0", MsgPrimeDigitsTooFew},
          std::pair{"-4", MsgPrimeDigitsTooFew}, std::pair{"1001", MsgDigitsTooMany},
          std::pair{"2147483647", MsgDigitsTooMany},
          std::pair{"abc", std::string_view("'abc' is not a valid integer value")},
          std::pair{"99999999999",
                    std::string_view("'99999999999' is not a valid integer value")}}) {
        const Outcome outcome =
            Run("keygen --digits " + std::string(digits) + " --private a.pri --public a.pub");
        EXPECT_EQ(outcome.status, 2) << digits;
        EXPECT_EQ(outcome.err, "tavlo-cli: " + std::string(message) + "\n") << digits;
    }
    EXPECT_FALSE(fs::exists(PathOf("a.pri")));
}

TEST_F(TavloCliTest, SignReportsFilesItCannotReadOrWrite) {
    Put("key.pri", "3233\r\n2753\r\n");
    Put("doc.txt", "x");
    Outcome outcome = Run("sign --key key.pri missing.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot open file missing.txt\n");

    outcome = Run("sign --key key.pri -o no/folder/doc.dsf doc.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot create file no/folder/doc.dsf\n");

    Put("short.pri", "7\r\n1\r\n");
    outcome = Run("sign --key short.pri doc.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: " + std::string(MsgModulusTooShort) + "\n");
    EXPECT_FALSE(fs::exists(PathOf("doc.txt.dsf")));
}

TEST_F(TavloCliTest, RefusesDevicesAndPipesInsteadOfReadingForever) {
    Put("key.pri", "3233\r\n2753\r\n");
    Put("key.pub", "3233\r\n17\r\n");
    Put("doc.txt", "x");
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);

    Outcome outcome = Run("sign --key key.pri /dev/zero");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot open file /dev/zero\n");

    outcome = Run("verify --key pipe doc.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot open file pipe\n");

    outcome = Run("sign --key /dev/zero doc.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot open file /dev/zero\n");
    EXPECT_FALSE(fs::exists(PathOf("doc.txt.dsf")));
}

TEST_F(TavloCliTest, PrintsHelp) {
    for (const char* arguments : {"--help", "-h", "sign --help", "keygen --help"}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_NE(outcome.out.find("tavlo-cli keygen [--digits N]"), std::string::npos);
    }
}

} // namespace
} // namespace tavlo
