#include "TempFolder.h"
#include "UMD5.h"
#include "uDocumentFiles.h"
#include "uSignature.h"
#include "uSystemText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavlo {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class DocumentFilesTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(directory_), fs::directory_iterator()));
    }

    kt::testing::TempFolder folder_;
    const fs::path directory_ = folder_.Path;
};

struct NormalizeCase {
    std::string fileBytes;
    std::string text;
};

const NormalizeCase normalizeCases[] = {
    {"", ""},
    {"one\r\ntwo", "one\r\ntwo"},
    {"one\ntwo\n", "one\r\ntwo\r\n"},
    {"one\rtwo\r", "one\r\ntwo\r\n"},
    {"\n\r\r\n\n\r", "\r\n\r\n\r\n\r\n\r\n"}, // LF, CR, CR LF, LF, CR
    {"\r\r\n", "\r\n\r\n"},
    {"before\0after"s, "before"},
    {"\0"s, ""},
    {"a\nb\0c\nd"s, "a\r\nb"},
    {"\xE9t\xE9\x80\xFF", "\xE9t\xE9\x80\xFF"},
};

TEST(NormalizeDocument, TurnsEveryLineBreakIntoCrLfAndStopsAtTheFirstNul) {
    for (const auto& [fileBytes, text] : normalizeCases) {
        EXPECT_EQ(NormalizeDocument(fileBytes), text);
    }
}

// Long texts whose breaks fall at every place within and between the eight-byte words that the
// search for the next break skips, against a plain transcription of the rule.
TEST(NormalizeDocument, AgreesWithAPlainTranscriptionOnLongTexts) {
    const auto transcription = [](const std::string& bytes) {
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                text += "\r\n";
                i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            } else {
                text += bytes[i];
            }
        }
        return text;
    };
    std::uint64_t state = 11;
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int length = round % 100;
        for (int i = 0; i < length; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // Breaks are rare in some rounds and dense in others.
            const unsigned pick = static_cast<unsigned>(state >> 58) % (round % 3 == 0 ? 40 : 6);
            bytes += pick == 0 ? '\r' : pick == 1 ? '\n' : static_cast<char>('a' + pick % 26);
        }
        EXPECT_EQ(NormalizeDocument(bytes), transcription(bytes)) << round;
    }
}

// Verifying a file's bytes without their normalised text gives the verdict, or the error, that
// verifying the normalised text gives: line breaks around the tags and in the signature, within
// the first four characters, before and after the document, and a NUL that ends the text.
// The same for the file read in pieces, also where the tag straddles two pieces and where the
// signature part is too long to be kept as it is.
TEST_F(DocumentFilesTest, GivesTheVerdictOfTheNormalisedText) {
    const std::string n = "3233";
    const std::string e = "17";
    const std::string signature = SignText("Surat\r\nbaris dua\r\n", "2753", n);
    const std::string tokens = signature.substr(4, signature.find("</ds>") - 4);
    const std::string files[] = {
        signature,
        "<ds>" + tokens + "</ds>\nSurat\nbaris dua\n",
        "<ds>" + tokens + "</ds>\rSurat\rbaris dua\r",
        "<ds>\n" + tokens + "\r</ds>\r\nSurat\r\nbaris dua\r\n",
        "\n<ds" + tokens + "</ds>\r\nSurat\r\nbaris dua\r\n",
        "<d\n" + tokens + "</ds>\r\nSurat\r\nbaris dua\r\n",
        "\r\r\r" + tokens + "</ds>\r\nSurat\r\nbaris dua\r\n",
        signature + "\0after the end"s,
        signature.substr(0, 20) + "\0"s + signature.substr(20),
        "<ds>" + tokens + "</ds>",
        "<ds>" + tokens + "</ds>\n",
        "\n</ds>\r\nSurat",
        "<ds>1</ds>\r\n",
        "no tags\nat all",
        "<ds>" + tokens + " 1</ds>\r\nSurat\r\nbaris dua\r\n",
        "<ds>7b 1</ds>\r\nx",
        "<ds>" + tokens + "</ds>x\nSurat\n",
        "<ds>" + tokens + "</ds>\n\nSurat yang panjang sekali\r\rdua\n",
        "<ds>" + std::string((1 << 20) - 6, '1') + "</ds>\r\nSurat",
        "<ds>" + tokens + std::string((1 << 20) - 6 - tokens.size(), ' ') + "</ds>\r\nSurat",
        "<ds>" + std::string(3 << 20, ' ') + tokens + "</ds>\r\nSurat\r\nbaris dua\r\n",
        "<ds>" + std::string(3 << 20, '2') + " 2</ds>\r\nSurat",
    };
    const std::string path = PathOf("signed.dsf");
    for (const std::string& file : files) {
        // The document part as the editor's text of the file holds it.
        const std::string text = NormalizeDocument(file);
        const std::string_view document = DocumentPartOf(text);
        const SignedFileParts parts(file);
        EXPECT_EQ(parts.Signature().find_first_not_of(" \r\n") == std::string_view::npos,
                  SignaturePartOf(text).find_first_not_of(" \r\n") == std::string_view::npos)
            << file;
        EXPECT_EQ(parts.DocumentBytes(), document.size()) << file;
        EXPECT_EQ(parts.DocumentDigestHex(), Md5ToHex(Md5OfText(document))) << file;
        EXPECT_EQ(parts.DocumentFirstLines(3, 10), FirstLines(document, 3, 10)) << file;

        std::string expected;
        try {
            const SignatureCheck check = CheckSignature(NormalizeDocument(file), e, n);
            expected = std::to_string(check.Holds) + std::to_string(check.DigestShaped);
        } catch (const std::exception& error) {
            expected = error.what();
        }
        std::string actual;
        try {
            const SignatureCheck check = CheckSignedFile(file, e, n);
            actual = std::to_string(check.Holds) + std::to_string(check.DigestShaped);
        } catch (const std::exception& error) {
            actual = error.what();
        }
        EXPECT_EQ(actual, expected) << file.substr(0, 80);
        Put(path, file);
        std::string read;
        try {
            SignedDocumentFile signedFile(path);
            const SignatureCheck check = CheckSignedDocumentFile(signedFile, e, n);
            read = std::to_string(check.Holds) + std::to_string(check.DigestShaped);
        } catch (const std::exception& error) {
            read = error.what();
        }
        EXPECT_EQ(read, expected) << file.substr(0, 80);
    }
    EXPECT_TRUE(CheckSignedFile(files[1], e, n).Holds);
    EXPECT_TRUE(CheckSignedFile(files[3], e, n).Holds);
}

// Lines split at CR LF, each cut one byte past the longest shown, with no empty line after a
// last CR LF.
TEST(FirstLines, SplitsTheEditorsTextAtCrLf) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\n\r\nthree\r\nfour", {"one", "", "three"}},
        {"a lone\rCR\r\nand LF\n", {"a lone\rCR", "and LF\n"}},
        {"ends in CR\r", {"ends in CR\r"}},
        {"twelve bytes\r\nshort", {"twelve byte", "short"}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FirstLines(row.text, 3, 10), row.lines) << row.text;
    }
}

TEST_F(DocumentFilesTest, ReadDocumentFileTellsTheFilesSizeAndItsNul) {
    Put(PathOf("cut.txt"), "one\ntwo\0three"s);
    const DocumentFile document = ReadDocumentFile(PathOf("cut.txt"));
    EXPECT_EQ(document.text, "one\r\ntwo");
    EXPECT_EQ(document.fileBytes, 13u);
    EXPECT_TRUE(document.cutAtNul);
    EXPECT_EQ(document.text, ReadDocument(PathOf("cut.txt")));
}

// Signing in pieces writes what signing the whole normalised text writes, for documents longer
// than a piece and beyond the size the windows take.
TEST_F(DocumentFilesTest, SignsADocumentFileAsItsWholeText) {
    const std::string n = "3233";
    const std::string d = "2753";
    std::string lines;
    for (int i = 0; lines.size() < (3u << 20); ++i) {
        lines += "baris " + std::to_string(i) + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    }
    const std::string documents[] = {"", "Surat\nbaris dua\r", "a\0b\n"s, lines};
    const std::string document = PathOf("dokumen.txt");
    const std::string output = PathOf("dokumen.dsf");
    for (const std::string& bytes : documents) {
        Put(document, bytes);
        SignDocumentFile(document, output, d, n);
        EXPECT_EQ(Get(output), SignText(ReadDocument(document), d, n)) << bytes.substr(0, 40);
        SignedDocumentFile signedFile(output);
        EXPECT_TRUE(CheckSignedDocumentFile(signedFile, "17", n).Holds);
    }

    Put(document, "Surat\n");
    fs::resize_file(document, MaxDocumentBytes + 1); // sparse: zeros after the first line
    SignDocumentFile(document, output, d, n);
    EXPECT_EQ(Get(output), SignText("Surat\r\n", d, n));
}

TEST_F(DocumentFilesTest, ReadsAndWritesBytesExactly) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    bytes += "\r\n\n\r";
    const std::string path = PathOf("bytes.bin");
    WriteFileBytes(path, bytes);
    EXPECT_EQ(Get(path), bytes);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    WriteFileBytes(path, "");
    EXPECT_EQ(ReadFileBytes(path), "");
}

// Names beyond any one code page are read and written as given: UTF-8 here, UTF-16 in the Windows
// calls.
TEST_F(DocumentFilesTest, ReadsAndWritesFilesNamedBeyondAscii) {
    const auto named = [&](const char* utf8) {
        return kt::PathText(directory_ / kt::NativePath(utf8));
    };
    const std::string document = named("\xD0\xB4\xD0\xBE\xD0\xBA \xE2\x82\xAC.txt");
    const std::string key = named("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xF0\x9F\x94\x91.pri");
    WriteFileBytes(document, "isi\r\n");
    EXPECT_EQ(ReadFileBytes(document), "isi\r\n");
    WriteKeyFile(key, {"3233", "17"}, true);
    const KeyFile read = ReadKeyFile(key);
    EXPECT_EQ(read.modulus, "3233");
    EXPECT_EQ(read.exponent, "17");
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(DocumentFilesTest, ReplacesAnExistingFileAndLeavesNoTemporaryFileBehind) {
    const std::string path = PathOf("doc.dsf");
    Put(path, "a much longer old content that must go entirely");
    WriteFileBytes(path, "new");
    EXPECT_EQ(Get(path), "new");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(DocumentFilesTest, ReportsAFileThatCannotBeCreatedAndKeepsTheOldOne) {
    const std::string missingFolder = PathOf("no/such/folder/out.dsf");
    try {
        WriteFileBytes(missingFolder, "x");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + missingFolder);
    }
    // A folder in the way of the target is refused and nothing changes.
    fs::create_directory(PathOf("taken"));
    Put(PathOf("taken/inside.txt"), "kept");
    EXPECT_THROW(WriteFileBytes(PathOf("taken"), "x"), std::runtime_error);
    EXPECT_EQ(Get(PathOf("taken/inside.txt")), "kept");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(DocumentFilesTest, ReportsAFileThatCannotBeRead) {
    const std::string missing = PathOf("missing.txt");
    try {
        ReadFileBytes(missing);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    EXPECT_THROW(ReadFileBytes(directory_.string()), std::runtime_error);
    EXPECT_THROW(ReadKeyFile(missing), std::runtime_error);
    EXPECT_THROW(ReadKeyFile(directory_.string()), std::runtime_error);
}

#ifndef _WIN32
// A device or a pipe may never end (and a pipe without a writer would keep the open waiting), so
// both readers refuse anything that is not a regular file.
TEST_F(DocumentFilesTest, RefusesFilesThatAreNotRegularFiles) {
    const std::string fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {"/dev/zero"s, fifo}) {
        for (const auto read : {+[](const std::string& p) { ReadFileBytes(p); },
                                +[](const std::string& p) { ReadKeyFile(p); }}) {
            try {
                read(path);
                FAIL() << path << ": no error";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
            }
        }
    }
}
#endif

TEST_F(DocumentFilesTest, RefusesDocumentsAndKeyFilesAboveTheirSizeCaps) {
    const std::string document = PathOf("big.txt");
    Put(document, "");
    fs::resize_file(document, MaxDocumentBytes + 1); // sparse: nothing is written
    try {
        ReadFileBytes(document);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), kt::Tr(MsgDocumentTooLarge));
    }

    const std::string key = PathOf("big.pri");
    Put(key, "3233\r\n17\r\n");
    fs::resize_file(key, MaxKeyFileBytes);
    EXPECT_EQ(ReadKeyFile(key).exponent, "17");
    fs::resize_file(key, MaxKeyFileBytes + 1);
    try {
        ReadKeyFile(key);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), kt::Tr(MsgKeyFileTooLarge));
    }
}

struct KeyFileCase {
    std::string bytes;
    std::string modulus;
    std::string exponent;
};

const KeyFileCase keyFileCases[] = {
    {"3233\r\n17\r\n", "3233", "17"},
    {"3233\n17\n", "3233", "17"},
    {"3233\r\n17", "3233", "17"},
    {"3233\r\n17\r\nlater lines\r\nare ignored\r\n", "3233", "17"},
    {"3233", "3233", ""}, // one line
    {"3233\r\n", "3233", ""},
    {"", "", ""},         // empty
    {"\r\n\r\n", "", ""}, // two empty lines, as saving empty boxes writes them
    {"\r\n17\r\n", "", "17"},
};

TEST_F(DocumentFilesTest, ReadsTheFirstTwoLinesOfAKeyFile) {
    const std::string path = PathOf("key.pub");
    for (const auto& [bytes, modulus, exponent] : keyFileCases) {
        Put(path, bytes);
        const KeyFile key = ReadKeyFile(path);
        EXPECT_EQ(key.modulus, modulus) << bytes;
        EXPECT_EQ(key.exponent, exponent) << bytes;
    }
}

TEST_F(DocumentFilesTest, WritesKeyFilesAsTwoCrLfLines) {
    const std::string path = PathOf("key.pub");
    WriteKeyFile(path, {"3233", "17"}, false);
    EXPECT_EQ(Get(path), "3233\r\n17\r\n");
    WriteKeyFile(path, {"", ""}, false);
    EXPECT_EQ(Get(path), "\r\n\r\n");
    const KeyFile key = ReadKeyFile(path);
    EXPECT_EQ(key.modulus, "");
    EXPECT_EQ(key.exponent, "");
}

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(DocumentFilesTest, CreatesThePrivateKeyFileForItsOwnerAlone) {
    const mode_t previous = ::umask(0);
    const std::string privatePath = PathOf("key.pri");
    const std::string publicPath = PathOf("key.pub");
    WriteKeyFile(privatePath, {"3233", "2753"}, true);
    WriteKeyFile(publicPath, {"3233", "17"}, false);
    ::umask(previous);
    EXPECT_EQ(ModeOf(privatePath), 0600u);
    EXPECT_EQ(ModeOf(publicPath), 0666u);

    // Replacing a world-readable file with a private key does not inherit its mode.
    ::chmod(publicPath.c_str(), 0644);
    WriteKeyFile(publicPath, {"3233", "2753"}, true);
    EXPECT_EQ(ModeOf(publicPath), 0600u);
}

TEST_F(DocumentFilesTest, KeepsTheModeOfAReplacedDocument) {
    const std::string path = PathOf("doc.txt");
    Put(path, "old");
    ::chmod(path.c_str(), 0640);
    WriteFileBytes(path, "new");
    EXPECT_EQ(ModeOf(path), 0640u);
}

TEST_F(DocumentFilesTest, WritesThroughASymbolicLinkToItsTarget) {
    const std::string target = PathOf("target.dsf");
    const std::string link = PathOf("link.dsf");
    Put(target, "old");
    fs::create_symlink(target, link);
    WriteFileBytes(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(target), "new");
}

// The rename that replaces a target would replace a pipe, or one behind a link, with a plain
// file: both writers refuse it before writing anything, and it stays as it was.
TEST_F(DocumentFilesTest, RefusesToReplaceAPipe) {
    const std::string fifo = PathOf("pipe");
    const std::string link = PathOf("link-to-pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, link);
    for (const std::string& path : {fifo, link}) {
        for (const auto write : {+[](const std::string& p) { WriteFileBytes(p, "x"); },
                                 +[](const std::string& p) {
                                     WriteKeyFile(p, {"3233", "2753"}, true);
                                 }}) {
            try {
                write(path);
                FAIL() << path << ": no error";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), "Cannot create file " + path);
            }
        }
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(fs::read_symlink(link), fifo);
    EXPECT_EQ(EntryCount(), 2u);
}

// The rename in a folder the user may write would also replace a file the user may not write.
// Root may write any file, so as root the writes run in a child that has become the
// unprivileged user "nobody".
TEST_F(DocumentFilesTest, RefusesToReplaceAFileTheUserMayNotWrite) {
    const std::string target = PathOf("target.dsf");
    Put(target, "old");
    fs::permissions(target, fs::perms(0444));
    fs::permissions(directory_, fs::perms(0777));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
            ::_exit(3);
        }
        int refused = 0;
        for (const bool ownerOnly : {false, true}) {
            try {
                WriteKeyFile(target, {"3233", "17"}, ownerOnly);
            } catch (const std::runtime_error& error) {
                refused += std::string(error.what()) == "Cannot create file " + target;
            }
        }
        try {
            WriteFileBytes(target, "new");
        } catch (const std::runtime_error& error) {
            refused += std::string(error.what()) == "Cannot create file " + target;
        }
        ::_exit(refused == 3 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced or another error, 3: no user switch";
    EXPECT_EQ(Get(target), "old");
    EXPECT_EQ(ModeOf(target), 0444u);
    EXPECT_EQ(EntryCount(), 1u);
}
#endif

} // namespace
} // namespace tavlo
