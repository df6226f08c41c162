#include "TavloCliFixture.h"
#include "Unit_RSA.h"
#include "uDocumentFiles.h"
#include "uSignature.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavlo {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr const char* Success = "Otentikasi berhasil!\n";
constexpr const char* Failure = "Otentikasi gagal, ada perubahan pada file!\n";

#ifndef _WIN32 // permission bits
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
#endif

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
    Put("zero-byte.pub", "3\0\r\n17\r\n"s);
    Put("control.pub", "3233\r\n1\x1b[2J7\r\n");
    const std::string noSignature = " tidak memuat bagian tanda tangan (<ds>TANDA TANGAN</ds> di "
                                    "awal berkas); baris pertamanya: ";
    const std::vector<Case> cases = {
        {"--key key.pub plain.txt",
         "List index out of bounds (-2): \"plain.txt\"" + noSignature + "'no signature here'"},
        {"--key key.pub short.dsf",
         "List index out of bounds (-1): \"short.dsf\"" + noSignature + "'<ds>7B</ds>'"},
        {"--key key.pub lower.dsf", "Tanda tangan tidak valid: '7b' bukan bilangan heksadesimal."},
        {"--key empty.pub short.dsf", "'' is not a valid integer value (empty.pub, line 1: the "
                                      "modulus n; a key file holds two decimal numbers)"},
        {"--key one.pub short.dsf", "'' is not a valid integer value (one.pub, line 2: the "
                                    "exponent; a key file holds two decimal numbers)"},
        // A NUL or a control character in a key file cannot cut or garble the message.
        {"--key zero-byte.pub short.dsf",
         "'3\\x00' is not a valid integer value (zero-byte.pub, line 1: the "
         "modulus n; a key file holds two decimal numbers)"},
        {"--key control.pub short.dsf",
         "'1\\x1B[2J7' is not a valid integer value (control.pub, line 2: the exponent; a key "
         "file holds two decimal numbers)"},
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

#ifndef _WIN32 // named pipes
// Renaming the output over a pipe would swap it for a plain file the reader never sees.
TEST_F(TavloCliTest, ExtractRefusesToReplaceAPipe) {
    Put("signed.dsf", "<ds>AB 2</ds>\nHello");
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    const Outcome outcome = Run("extract --document -o pipe signed.dsf");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "tavlo-cli: Cannot create file pipe: is not a regular file\n");
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
}
#endif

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
         {std::pair{"2", MsgPrimeDigitsTooFew.source}, std::pair{"0", MsgPrimeDigitsTooFew.source},
          std::pair{"-4", MsgPrimeDigitsTooFew.source}, std::pair{"1001", MsgDigitsTooMany.source},
          std::pair{"2147483647", MsgDigitsTooMany.source},
          std::pair{"abc", "'abc' is not a valid integer value"},
          std::pair{"99999999999", "'99999999999' is not a valid integer value"}}) {
        const Outcome outcome =
            Run("keygen --digits " + std::string(digits) + " --private a.pri --public a.pub");
        EXPECT_EQ(outcome.status, 2) << digits;
        EXPECT_EQ(outcome.err, "tavlo-cli: " + std::string(message) + "\n") << digits;
    }
    // The arithmetic's own refusals follow the language as well.
    EXPECT_EQ(Run("--lang en keygen --digits 2 --private a.pri --public a.pub").err,
              "tavlo-cli: The number of digits is at least 3.\n");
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
    EXPECT_EQ(outcome.err,
              "tavlo-cli: Cannot create file no/folder/doc.dsf: No such file or directory\n");

    Put("short.pri", "7\r\n1\r\n");
    outcome = Run("sign --key short.pri doc.txt");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tavlo-cli: " + kt::Tr(MsgModulusTooShort) + "\n");
    EXPECT_FALSE(fs::exists(PathOf("doc.txt.dsf")));
}

#ifndef _WIN32 // devices and named pipes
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
#endif

// A failed verdict where the signature does not even decrypt to something shaped like a digest
// points to the key, not to the document: the verdict and status stay, a second line says so.
TEST_F(TavloCliTest, VerifyTellsWhenTheKeyCannotBeTheSigners) {
    MakeKeys("--digits 5");
    Put("doc.txt", "Isi dokumen\r\n");
    ASSERT_EQ(Run("sign --key key.pri -o doc.dsf doc.txt").status, 0);
    const KeyFile key = ReadKeyFile(PathOf("key.pub"));
    Put("zero.pub", "0" + key.modulus + "\r\n" + key.exponent + "\r\n");
    const std::string hint =
        "tavlo-cli: tanda tangan tidak menghasilkan digest dengan kunci ini: kemungkinan kuncinya "
        "salah atau nilai n ditulis dengan angka 0 di depan, bukan dokumennya yang berubah\n";

    Outcome outcome = Run("verify --key zero.pub doc.dsf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, Failure);
    EXPECT_EQ(outcome.err, hint);

    // A changed document decrypts to a digest still, only not to its own: no second line.
    Put("doc.dsf", Get("doc.dsf") + "x");
    outcome = Run("verify --key key.pub doc.dsf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, Failure);
    EXPECT_EQ(outcome.err, "");
}

#ifndef _WIN32 // symbolic links
// No command writes over one of its own inputs or its other output, under any of the file's
// names; each is refused before anything is read or written, with a message naming both roles.
TEST_F(TavloCliTest, NoCommandWritesOverItsOwnInputOrOtherOutput) {
    Put("key.pri", "3233\r\n2753\r\n");
    Put("doc", "first line\nafter\0hidden"s);
    ASSERT_EQ(Run("sign --key key.pri -o s.dsf doc").status, 0);
    fs::create_hard_link(PathOf("key.pri"), PathOf("hard.pri"));
    fs::create_symlink("s.dsf", PathOf("link.dsf"));
    Put("a.key", "old");

    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"sign --key key.pri -o key.pri doc",
         "keluaran \"key.pri\" adalah berkas kunci \"key.pri\""},
        {"sign --key key.pri -o ./hard.pri doc",
         "keluaran \"./hard.pri\" adalah berkas kunci \"key.pri\""},
        {"sign --key key.pri -o doc doc", "keluaran \"doc\" adalah dokumen \"doc\""},
        {"sign --key key.pri -o link.dsf s.dsf", "keluaran \"link.dsf\" adalah dokumen \"s.dsf\""},
        {"extract --document -o s.dsf s.dsf",
         "keluaran \"s.dsf\" adalah dokumen bertanda tangan \"s.dsf\""},
        {"extract --signature -o s.dsf s.dsf",
         "keluaran \"s.dsf\" adalah dokumen bertanda tangan \"s.dsf\""},
        {"extract --signature -o link.dsf ./s.dsf",
         "keluaran \"link.dsf\" adalah dokumen bertanda tangan \"./s.dsf\""},
        {"keygen --private a.key --public ./a.key",
         "berkas kunci publik \"./a.key\" adalah berkas kunci privat \"a.key\""},
        {"keygen --private new.key --public ./sub/../new.key",
         "berkas kunci publik \"./sub/../new.key\" adalah berkas kunci privat \"new.key\""},
    };
    fs::create_directory(PathOf("sub"));
    const auto before = Snapshot();
    for (const auto& row : cases) {
        const Outcome outcome = Run(row.arguments);
        EXPECT_EQ(outcome.status, 2) << row.arguments;
        EXPECT_EQ(outcome.out, "") << row.arguments;
        // The pointer names the command whose --help tells the rule.
        const std::string command = row.arguments.substr(0, row.arguments.find(' '));
        EXPECT_EQ(outcome.err, "tavlo-cli: " + row.message +
                                   "; pilih berkas lain (lihat tavlo-cli " + command + " --help)\n")
            << row.arguments;
        EXPECT_EQ(Snapshot(), before) << row.arguments;
    }
}
#endif

#ifndef _WIN32 // named pipes, permission bits and a shell's limits
// keygen writes both key files completely before either replaces an old one: when it cannot
// finish, both old files are as they were.
TEST_F(TavloCliTest, KeygenThatCannotFinishLeavesBothOldKeys) {
    Put("old.pri", "3233\r\n2753\r\n");
    Put("old.pub", "3233\r\n17\r\n");
    fs::create_directory(PathOf("folder.pub"));
    ASSERT_EQ(::mkfifo(PathOf("pipe.pub").c_str(), 0600), 0);
    Put("readonly.pub", "3233\r\n17\r\n");
    fs::permissions(PathOf("readonly.pub"), fs::perms(0444));
    struct Case {
        std::string arguments;
        std::string shellPrefix;
        std::string message;
    };
    std::vector<Case> cases = {
        {"--public nodir/x.pub", "", "Cannot create file nodir/x.pub: No such file or directory"},
        {"--public folder.pub", "", "Cannot create file folder.pub: is a directory"},
        {"--public pipe.pub", "", "Cannot create file pipe.pub: is not a regular file"},
        // A place no user can write to, the superuser included.
        {"--public old.pub/x.pub", "", "Cannot create file old.pub/x.pub: Not a directory"},
        // A full disk, as a limit on the size of files written (and its signal ignored): 512
        // bytes, room for the message but not for a key of 150-digit primes.
        {"--digits 150 --public old.pub", "trap '' XFSZ; ulimit -f 1;",
         "Cannot create file old.pri: File too large"},
    };
    // The superuser may write any file.
    if (::geteuid() != 0) {
        cases.push_back(
            {"--public readonly.pub", "", "Cannot create file readonly.pub: Permission denied"});
    }
    const auto before = Snapshot();
    for (const auto& row : cases) {
        const Outcome outcome =
            RunInShell("keygen --private old.pri " + row.arguments, row.shellPrefix);
        EXPECT_EQ(outcome.status, 2) << row.arguments;
        EXPECT_EQ(outcome.err, "tavlo-cli: " + row.message + "\n") << row.arguments;
        EXPECT_EQ(Snapshot(), before) << row.arguments;
    }
}
#endif

TEST_F(TavloCliTest, PrintsHelp) {
    for (const char* arguments : {"--help", "-h"}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_NE(outcome.out.find("tavlo-cli keygen [--digits N]"), std::string::npos);
    }
}

} // namespace
} // namespace tavlo
