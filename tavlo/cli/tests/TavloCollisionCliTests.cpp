// hash compare, hash birthday and collide end to end, their digests checked by Python's hashlib,
// an implementation of MD5 that shares nothing with the tool's (on POSIX systems, where the
// tests reach it through a shell).

#include "TavloCliFixture.h"

#include <string>

namespace tavlo {
namespace {

class TavloCollisionCli : public TavloCliTest {
protected:
#ifndef _WIN32
    // The MD5 of a file of the test's folder by hashlib, in lower-case hexadecimal.
    std::string HashlibMd5(const std::string& name) const {
        const int status = Shell("python3 -c 'import hashlib,sys; "
                                 "print(hashlib.md5(open(sys.argv[1],\"rb\").read()).hexdigest(), "
                                 "end=\"\")' " +
                                 name + " > md5.out");
        EXPECT_EQ(status, 0) << "python3 with hashlib is needed (scripts/deps.sh installs it)";
        return Get("md5.out");
    }
#endif
};

// A document as TAVLO's editor writes it, and a first block that the search found after it
// (recorded so that the test searches only the second block, a few seconds on two cores).
constexpr const char* Prefix = "Saya menyetujui pembayaran Rp 1.000.000 kepada Budi.\n";
constexpr const char* FirstBlock =
    "42789a422d32cee5ee2292a57865213f2cc9d4ad93a74e563e12bebdc20867f0d1ed3406039053e4a3a13487823fd2"
    "54cf7c0e88e6969c8cbe73edd4a131d5d7";

#ifndef _WIN32
TEST_F(TavloCollisionCli, CollideWritesTwoDocumentsThatOneSignatureCovers) {
    MakeKeys();
    Put("surat.txt", Prefix);
    const Outcome made =
        Run(std::string("collide --prefix surat.txt --threads 2 --first-block ") + FirstBlock +
            " --key key.pri --public-key key.pub --json "
            "--html road.html A.txt B.txt");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string a = Get("A.txt");
    const std::string b = Get("B.txt");
    std::string padded = "Saya menyetujui pembayaran Rp 1.000.000 kepada Budi.\r\n";
    padded.resize(64, ' ');
    ASSERT_EQ(a.size(), 64u + 128u);
    ASSERT_EQ(b.size(), 64u + 128u);
    EXPECT_EQ(a.substr(0, 64), padded);
    EXPECT_EQ(b.substr(0, 64), padded);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_of(std::string("\0\n\r", 3), 64), std::string::npos);
    EXPECT_EQ(b.find_first_of(std::string("\0\n\r", 3), 64), std::string::npos);
    const std::string digest = HashlibMd5("A.txt");
    EXPECT_EQ(digest, HashlibMd5("B.txt"));
    EXPECT_EQ(JsonValue(made.out, "md5"), digest);
    EXPECT_EQ(JsonValue(made.out, "verdict_a"), "Otentikasi berhasil!");
    EXPECT_EQ(JsonValue(made.out, "verdict_b"), "Otentikasi berhasil!");
    EXPECT_NE(Get("road.html").find(digest), std::string::npos);

    // sign of A, its signature in front of B: verify accepts B.
    ASSERT_EQ(Run("sign --key key.pri -o A.dsf A.txt").status, 0);
    const std::string signedA = Get("A.dsf");
    ASSERT_EQ(signedA.substr(signedA.size() - a.size()), a);
    Put("B.dsf", signedA.substr(0, signedA.size() - a.size()) + b);
    const Outcome verified = Run("verify --key key.pub B.dsf");
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_EQ(verified.out, "Otentikasi berhasil!\n");
}
#endif

TEST_F(TavloCollisionCli, CollideRefusesWhatItCannotUse) {
    Put("surat.txt", Prefix);
    Put("lain.txt", "Dokumen lain.\n");
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {std::string("--first-block ") + FirstBlock + " --prefix lain.txt A B", 2,
         "tidak mengikuti jalur"},
        {"--first-block 00 --prefix surat.txt A B", 2, "128 digit"},
        {"--first-block " + std::string(128, 'g') + " --prefix surat.txt A B", 2, "heksadesimal"},
        {"--prefix surat.txt A A", 2, "berkas yang sama"},
        {"--prefix surat.txt surat.txt B", 2, "DOCUMENT"},
        {"--prefix surat.txt --key key.pri A B", 2, "--public-key"},
        {"--prefix surat.txt --threads 0 A B", 2, ""},
        {"--prefix surat.txt --seconds 0.05 --threads 2 A B", 3, "batas waktu"},
    };
    for (const Case& one : cases) {
        const Outcome outcome = Run("collide " + one.arguments);
        EXPECT_EQ(outcome.status, one.status) << one.arguments << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(one.message), std::string::npos) << outcome.err;
        EXPECT_EQ(Get("A"), "") << one.arguments;
    }
    EXPECT_EQ(Get("surat.txt"), Prefix);
}

#ifndef _WIN32
TEST_F(TavloCollisionCli, HashBirthdayWritesTwoDocumentsWhoseDigestsBeginAlike) {
    const Outcome found = Run("hash birthday --bits 28 --json A.txt B.txt");
    ASSERT_EQ(found.status, 0) << found.err;
    const std::string a = HashlibMd5("A.txt");
    const std::string b = HashlibMd5("B.txt");
    EXPECT_NE(Get("A.txt"), Get("B.txt"));
    EXPECT_EQ(a.substr(0, 7), b.substr(0, 7)); // 28 bits: seven hexadecimal digits
    EXPECT_EQ(JsonValue(found.out, "md5_a"), a);
    EXPECT_NE(found.out.find("\"birthday_bound\":16384"), std::string::npos) << found.out;
    EXPECT_EQ(Run("hash birthday --bits 60 A.txt B.txt").status, 2);
    EXPECT_EQ(Run("hash birthday A.txt B.txt").status, 2);
}
#endif

#ifndef _WIN32
TEST_F(TavloCollisionCli, HashCompareShowsBothDigestsAndTheAvalanche) {
    Put("a.txt", "Kunci lemari ada di laci meja.\n");
    Put("b.txt", "Kunci lemari ada di laci meja!\n");
    const Outcome compared = Run("hash compare --changes 32 --json a.txt b.txt");
    ASSERT_EQ(compared.status, 0) << compared.err;
    EXPECT_EQ(JsonValue(compared.out, "md5_a"), HashlibMd5("a.txt"));
    EXPECT_EQ(JsonValue(compared.out, "md5_b"), HashlibMd5("b.txt"));
    std::size_t rows = 0;
    for (std::size_t at = compared.out.find("\"bits_changed\""); at != std::string::npos;
         at = compared.out.find("\"bits_changed\"", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 32u);
    const Outcome text = Run("hash compare a.txt a.txt");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("0 dari 128 bit berbeda"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Rata-rata"), std::string::npos) << text.out;
    EXPECT_EQ(Run("hash compare a.txt tidak-ada.txt").status, 2);
    EXPECT_EQ(Run("hash compare --changes 0 a.txt b.txt").status, 2);
}
#endif

} // namespace
} // namespace tavlo
