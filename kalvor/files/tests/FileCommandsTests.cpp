#include "RandomBytes.h"
#include "TempFolder.h"
#include "uCrypto.h"
#include "uFileCommands.h"
#include "uSystemText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kalvor {
namespace {

using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;
using testing::Bytes;
using testing::RandomBytes;
using testing::RandomKey;

constexpr auto Ecb = CipherMode::ElectronicCodeBook;
constexpr auto Cbc = CipherMode::CipherBlockChaining;

Bytes Encrypt(const TempFolder& folder, const Bytes& plain, const std::string& key,
              CipherMode mode) {
    WriteBytes(folder / "plain", plain);
    TFileMappingStream source;
    EXPECT_TRUE(source.Open(folder / "plain"));
    EncryptFile(key, mode, source, folder / "plain.enc");
    return ReadBytes(folder / "plain.enc");
}

Bytes Decrypt(const TempFolder& folder, const Bytes& encrypted, const std::string& key) {
    WriteBytes(folder / "cipher", encrypted);
    TFileMappingStream source;
    EXPECT_TRUE(source.Open(folder / "cipher"));
    DecryptFile(key, source, folder / "decrypted");
    return ReadBytes(folder / "decrypted");
}

// The expected file, built from the block transform alone: header, IV, then the zero-padded
// plain blocks chained or not.
Bytes OracleFile(const Bytes& plain, const std::string& key, CipherMode mode, const Bytes& iv) {
    const std::size_t n = key.size();
    const auto length = static_cast<std::uint32_t>(plain.size());
    Bytes file = {'E',
                  'N',
                  'C',
                  static_cast<std::uint8_t>(mode),
                  static_cast<std::uint8_t>(length),
                  static_cast<std::uint8_t>(length >> 8),
                  static_cast<std::uint8_t>(length >> 16),
                  static_cast<std::uint8_t>(length >> 24)};
    Bytes previous = iv;
    if (mode == Cbc) {
        file.insert(file.end(), iv.begin(), iv.end());
    }
    for (std::size_t pos = 0; pos < plain.size(); pos += n) {
        Bytes block(n, 0);
        std::copy(plain.begin() + static_cast<std::ptrdiff_t>(pos),
                  plain.begin() + static_cast<std::ptrdiff_t>(std::min(pos + n, plain.size())),
                  block.begin());
        if (mode == Cbc) {
            for (std::size_t i = 0; i < n; ++i) {
                block[i] ^= previous[i];
            }
        }
        Bytes cipher(n);
        EncryptBlock(key, block.data(), cipher.data());
        previous = cipher;
        file.insert(file.end(), cipher.begin(), cipher.end());
    }
    return file;
}

Bytes IvOf(const Bytes& file, std::size_t n) {
    return {file.begin() + 8, file.begin() + 8 + static_cast<std::ptrdiff_t>(n)};
}

TEST(EncryptFile, WritesTheHeadersOfTheThirteenByteExample) {
    TempFolder folder;
    const Bytes plain = {'H', 'e', 'l', 'l', 'o', ',', ' ', 'K', 'a', 'l', 'v', 'o', 'r'};
    const std::string key = "password";

    const Bytes ecb = Encrypt(folder, plain, key, Ecb);
    ASSERT_EQ(ecb.size(), 24u);
    EXPECT_EQ(Bytes(ecb.begin(), ecb.begin() + 8), (Bytes{0x45, 0x4E, 0x43, 0, 0x0D, 0, 0, 0}));
    EXPECT_EQ(ecb, OracleFile(plain, key, Ecb, {}));
    EXPECT_EQ(Decrypt(folder, ecb, key), plain);

    const Bytes cbc = Encrypt(folder, plain, key, Cbc);
    ASSERT_EQ(cbc.size(), 32u);
    EXPECT_EQ(Bytes(cbc.begin(), cbc.begin() + 8), (Bytes{0x45, 0x4E, 0x43, 1, 0x0D, 0, 0, 0}));
    EXPECT_EQ(cbc, OracleFile(plain, key, Cbc, IvOf(cbc, 8)));
    EXPECT_EQ(Decrypt(folder, cbc, key), plain);
}

struct SizeCase {
    std::size_t plainLength;
    std::size_t keyLength;
    CipherMode mode;
    std::size_t fileSize;
};

constexpr SizeCase Sizes[] = {
    {13, 8, Ecb, 24}, {13, 8, Cbc, 32}, {16, 8, Ecb, 24}, // an exact multiple: no extra block
    {17, 8, Ecb, 32}, {3, 10, Ecb, 18},                   // a key longer than the source
    {3, 10, Cbc, 28}, {1, 8, Ecb, 16},
};

TEST(EncryptFile, WritesWholeBlocksOnly) {
    TempFolder folder;
    for (const auto& row : Sizes) {
        const Bytes plain(row.plainLength, 0xC5);
        const std::string key(row.keyLength, 'k');
        const Bytes encrypted = Encrypt(folder, plain, key, row.mode);
        EXPECT_EQ(encrypted.size(), row.fileSize) << row.plainLength << " / " << row.keyLength;
        EXPECT_EQ(Decrypt(folder, encrypted, key), plain) << row.plainLength;
    }
}

// Every key length class (a multiple of the word size, and every tail length) with data lengths
// around the block boundaries, bytes with bit 7 set, against the oracle and back.
TEST(EncryptFile, RoundTripsAroundTheBlockBoundaries) {
    TempFolder folder;
    std::mt19937 random(99);
    for (std::size_t n : {8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 24u, 31u}) {
        for (std::size_t length :
             {std::size_t{1}, n - 1, n, n + 1, 2 * n - 1, 2 * n, 2 * n + 1, 7 * n + 3}) {
            const std::string key = RandomKey(random, n);
            const Bytes plain = RandomBytes(random, length);
            for (const CipherMode mode : {Ecb, Cbc}) {
                const Bytes encrypted = Encrypt(folder, plain, key, mode);
                const Bytes iv = mode == Cbc ? IvOf(encrypted, n) : Bytes{};
                ASSERT_EQ(encrypted, OracleFile(plain, key, mode, iv)) << n << " " << length;
                ASSERT_EQ(Decrypt(folder, encrypted, key), plain) << n << " " << length;
            }
        }
    }
}

TEST(EncryptFile, RoundTripsALargeFileThroughSeveralBuffers) {
    TempFolder folder;
    std::mt19937 random(5);
    const Bytes plain = RandomBytes(random, (3 << 20) + 5);
    for (const CipherMode mode : {Ecb, Cbc}) {
        const std::string key = RandomKey(random, 13);
        EXPECT_EQ(Decrypt(folder, Encrypt(folder, plain, key, mode), key), plain);
    }
}

// Every chaining encryption draws a new IV, so the same plain text under the same key gives other
// cipher bytes each time; a given IV is written as it is, and must be one block long.
TEST(EncryptFile, DrawsANewIvEachTimeUnlessOneIsGiven) {
    TempFolder folder;
    const Bytes first = IvOf(Encrypt(folder, Bytes(20, 1), "first-key", Cbc), 9);
    const Bytes second = IvOf(Encrypt(folder, Bytes(20, 1), "first-key", Cbc), 9);
    EXPECT_NE(first, second);

    WriteBytes(folder / "plain", Bytes(20, 1));
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "plain"));
    const Bytes given = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    EncryptFile("first-key", Cbc, source, folder / "given.enc", given);
    EXPECT_EQ(IvOf(ReadBytes(folder / "given.enc"), 9), given);
    EXPECT_THROW(EncryptFile("first-key", Cbc, source, folder / "short.enc", Bytes(8, 0)),
                 std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(folder / "short.enc"));
}

TEST(DecryptFile, ClampsTheLengthToWhatTheFileHolds) {
    TempFolder folder;
    std::mt19937 random(3);
    const std::string key = RandomKey(random, 8);
    const Bytes plain = RandomBytes(random, 37);
    for (const CipherMode mode : {Ecb, Cbc}) {
        const std::size_t header = mode == Ecb ? 8 : 16;
        const Bytes encrypted = Encrypt(folder, plain, key, mode);

        // Cut inside the third block: 20 bytes remain, the missing four taken as zero.
        Bytes cut(encrypted.begin(), encrypted.begin() + static_cast<std::ptrdiff_t>(header + 20));
        const Bytes fromCut = Decrypt(folder, cut, key);
        ASSERT_EQ(fromCut.size(), 20u);
        EXPECT_EQ(Bytes(fromCut.begin(), fromCut.begin() + 16),
                  Bytes(plain.begin(), plain.begin() + 16));
        Bytes lastCipher(cut.end() - 4, cut.end());
        lastCipher.resize(8, 0);
        Bytes lastPlain(8);
        DecryptBlock(key, lastCipher.data(), lastPlain.data());
        if (mode == Cbc) {
            for (std::size_t i = 0; i < 8; ++i) {
                lastPlain[i] ^= cut[header + 8 + i];
            }
        }
        EXPECT_EQ(Bytes(fromCut.begin() + 16, fromCut.end()),
                  Bytes(lastPlain.begin(), lastPlain.begin() + 4));

        // A length field smaller than the blocks leaves the later blocks unread.
        Bytes shortLength = encrypted;
        shortLength[4] = 10;
        EXPECT_EQ(Decrypt(folder, shortLength, key), Bytes(plain.begin(), plain.begin() + 10));

        // A file no longer than its header, or shorter, yields an empty file.
        for (std::size_t size : {header, header - 1, std::size_t{5}}) {
            const Bytes headerOnly(encrypted.begin(),
                                   encrypted.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_TRUE(Decrypt(folder, headerOnly, key).empty()) << size;
            EXPECT_TRUE(std::filesystem::exists(folder / "decrypted"));
        }
    }
}

TEST(DecryptFile, TakesAnyModeByteButZeroAsChaining) {
    TempFolder folder;
    const std::string key = "chaining key";
    const Bytes plain = {1, 2, 3, 0x80, 0xFF, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Bytes encrypted = Encrypt(folder, plain, key, Cbc);
    encrypted[3] = 0x7F;
    EXPECT_EQ(Decrypt(folder, encrypted, key), plain);
}

TEST(DecryptFile, WrongKeyGivesWrongBytesOfTheRightLength) {
    TempFolder folder;
    const Bytes plain(40, 'a');
    const Bytes decrypted = Decrypt(folder, Encrypt(folder, plain, "right key", Ecb), "wrong key");
    EXPECT_EQ(decrypted.size(), plain.size());
    EXPECT_NE(decrypted, plain);
}

TEST(FileCommands, RefuseASourceOfFourGibibytesAndWriteNothing) {
    TempFolder folder;
    WriteBytes(folder / "huge", {});
    std::filesystem::resize_file(folder / "huge", std::uint64_t{1} << 32);
    WriteBytes(folder / "old.enc", {'o', 'l', 'd'});

    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "huge"));
    ASSERT_EQ(source.Size(), std::uint64_t{1} << 32);
    for (const std::string& output : {folder / "huge.enc", folder / "old.enc"}) {
        try {
            EncryptFile("12345678", Ecb, source, output);
            ADD_FAILURE() << "a source of 4 GiB was encrypted";
        } catch (const SourceTooLargeError& error) {
            EXPECT_NE(std::string(error.what()).find("4294967296 bytes"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"huge", "old.enc"}));
    EXPECT_EQ(ReadBytes(folder / "old.enc"), (Bytes{'o', 'l', 'd'}));
}

TEST(FileCommands, RefuseTheOpenSourceAsOutputUnderAnyName) {
    TempFolder folder;
    const Bytes content = {'E', 'N', 'C', 0, 3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    WriteBytes(folder / "source", content);
    std::filesystem::create_hard_link(folder / "source", folder / "hard");
    std::vector<std::string> outputs = {folder / "source", folder / "hard",
                                        folder / "../" + folder.Path.filename().string() +
                                            "/source"};
#ifndef _WIN32
    std::filesystem::create_symlink(folder / "source", folder / "soft");
    outputs.push_back(folder / "soft");
#endif
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));

    for (const std::string& output : outputs) {
        for (const bool encrypt : {true, false}) {
            try {
                if (encrypt) {
                    EncryptFile("12345678", Ecb, source, output);
                } else {
                    DecryptFile("12345678", source, output);
                }
                ADD_FAILURE() << "the open source was written through " << output;
            } catch (const OutputCreateError& error) {
                EXPECT_STREQ(error.what(), "Error writing to file.");
            }
        }
    }
    std::vector<std::string> names = {"hard", "soft", "source"};
#ifdef _WIN32
    names.erase(names.begin() + 1);
#endif
    EXPECT_EQ(folder.Names(), names);
    EXPECT_EQ(ReadBytes(folder / "source"), content);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), source.Memory()));
}

// Names beyond any one code page are opened, written and told apart as given: UTF-8 here, UTF-16
// in the Windows calls.
TEST(FileCommands, OpenAndWriteFilesNamedBeyondAscii) {
    TempFolder folder;
    const std::string plainName = kt::PathText(
        folder.Path / kt::NativePath("\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB \xE2\x82\xAC.txt"));
    const std::string cipherName =
        kt::PathText(folder.Path / kt::NativePath("\xF0\x9F\x94\x91.enc"));
    const Bytes plain = {'h', 'e', 'l', 'l', 'o'};
    {
        std::ofstream out(kt::NativePath(plainName), std::ios::binary);
        out.write(reinterpret_cast<const char*>(plain.data()),
                  static_cast<std::streamsize>(plain.size()));
    }
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(plainName));
    EXPECT_TRUE(source.HoldsFile(plainName));
    EXPECT_THROW(EncryptFile("12345678", Cbc, source, plainName), OutputCreateError);
    EncryptFile("12345678", Cbc, source, cipherName);

    TFileMappingStream cipher;
    ASSERT_TRUE(cipher.Open(cipherName));
    DecryptFile("12345678", cipher, folder / "back");
    EXPECT_EQ(ReadBytes(folder / "back"), plain);
    EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(FileCommands, ReportOutputsThatCannotBeCreated) {
    TempFolder folder;
    WriteBytes(folder / "source", {1, 2, 3});
    std::filesystem::create_directory(folder / "folder");
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));
    for (const std::string& output :
         {folder / "no/such/folder/out", folder / "folder", std::string()}) {
        EXPECT_THROW(EncryptFile("12345678", Ecb, source, output), OutputCreateError) << output;
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folder", "source"}));
}

#ifndef _WIN32
// A write that fails part-way (here the file size limit, as a full disk would) leaves the old
// target as it was and no temporary file behind.
TEST(FileCommands, FailedWriteKeepsTheOldTargetAndLeavesNothingBehind) {
    TempFolder folder;
    std::mt19937 random(8);
    WriteBytes(folder / "source", RandomBytes(random, 3 << 20));
    WriteBytes(folder / "target", {'o', 'l', 'd'});
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        EncryptFile("12345678", Cbc, source, folder / "target");
    } catch (const FileIoError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_NE(message.find(folder / "target"), std::string::npos) << message;
    EXPECT_NE(message.find("too large"), std::string::npos) << message;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"source", "target"}));
    EXPECT_EQ(ReadBytes(folder / "target"), (Bytes{'o', 'l', 'd'}));
}

TEST(FileCommands, ReplaceTheFileALinkNamesAndKeepItsPermissions) {
    TempFolder folder;
    WriteBytes(folder / "source", {1, 2, 3});
    WriteBytes(folder / "target", {'o', 'l', 'd'});
    std::filesystem::permissions(folder / "target", std::filesystem::perms(0640));
    std::filesystem::create_symlink(folder / "target", folder / "link");
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));
    EncryptFile("12345678", Ecb, source, folder / "link");

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(ReadBytes(folder / "target").size(), 16u);
    EXPECT_EQ(std::filesystem::status(folder / "target").permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link", "source", "target"}));
}

// Another program cuts the open source short: both commands refuse it with a clear error and
// leave no output, instead of dying on the vanished pages.
TEST(FileCommands, RefuseASourceCutShortSinceItWasOpened) {
    TempFolder folder;
    std::mt19937 random(4);
    WriteBytes(folder / "plain", RandomBytes(random, 256 * 1024));
    TFileMappingStream plain;
    ASSERT_TRUE(plain.Open(folder / "plain"));
    EncryptFile("12345678", Cbc, plain, folder / "cipher");
    TFileMappingStream cipher;
    ASSERT_TRUE(cipher.Open(folder / "cipher"));
    ASSERT_EQ(::truncate((folder / "plain").c_str(), 100), 0);
    ASSERT_EQ(::truncate((folder / "cipher").c_str(), 100), 0);

    const auto expectRefused = [](const auto& command) {
        try {
            command();
            ADD_FAILURE() << "no error";
        } catch (const FileIoError& error) {
            EXPECT_STREQ(error.what(), "The source file changed while it was read.");
        }
    };
    for (const CipherMode mode : {Ecb, Cbc}) {
        expectRefused([&] { EncryptFile("12345678", mode, plain, folder / "out"); });
    }
    expectRefused([&] { DecryptFile("12345678", cipher, folder / "out"); });
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"cipher", "plain"}));
}

// A file this user may not write is not replaced, although the rename in its writable folder
// could: the output fails before anything is written. Root may write any file, so as root the
// command runs in a child that has become the unprivileged user "nobody".
TEST(FileCommands, RefuseToReplaceAFileTheUserMayNotWrite) {
    TempFolder folder;
    WriteBytes(folder / "source", {1, 2, 3});
    WriteBytes(folder / "target", {'o', 'l', 'd'});
    std::filesystem::permissions(folder / "source", std::filesystem::perms(0644));
    std::filesystem::permissions(folder / "target", std::filesystem::perms(0444));
    std::filesystem::permissions(folder.Path, std::filesystem::perms(0777));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
            ::_exit(3);
        }
        TFileMappingStream source;
        if (!source.Open(folder / "source")) {
            ::_exit(4);
        }
        try {
            EncryptFile("12345678", Ecb, source, folder / "target");
        } catch (const OutputCreateError&) {
            ::_exit(0);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 2: another error, 3: no user switch";
    EXPECT_EQ(ReadBytes(folder / "target"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"source", "target"}));
}

// A FIFO or a device is not a file to replace with a renamed one.
TEST(FileCommands, RefuseATargetThatIsNotARegularFile) {
    TempFolder folder;
    WriteBytes(folder / "source", {1, 2, 3});
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "fifo", folder / "link-to-fifo");
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));
    for (const std::string& output : {folder / "fifo", folder / "link-to-fifo"}) {
        EXPECT_THROW(EncryptFile("12345678", Ecb, source, output), OutputCreateError) << output;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link-to-fifo"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"fifo", "link-to-fifo", "source"}));
}

// A dangling link is written through, as a plain open would: the file it names is created and the
// link stays. A loop of links cannot be written.
TEST(FileCommands, CreateTheFileADanglingLinkNames) {
    TempFolder folder;
    WriteBytes(folder / "source", {1, 2, 3});
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink("sub/new", folder / "link");
    std::filesystem::create_symlink("loop-b", folder / "loop-a");
    std::filesystem::create_symlink("loop-a", folder / "loop-b");
    TFileMappingStream source;
    ASSERT_TRUE(source.Open(folder / "source"));
    EncryptFile("12345678", Ecb, source, folder / "link");
    EXPECT_THROW(EncryptFile("12345678", Ecb, source, folder / "loop-a"), OutputCreateError);

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(ReadBytes(folder / "sub/new").size(), 16u);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"link", "loop-a", "loop-b", "source", "sub"}));
}

#endif

struct NameCase {
    const char* source;
    const char* encryptName;
    const char* decryptName; // null: no proposal
};

constexpr NameCase Names[] = {
    {"/home/ana/report.txt", "/home/ana/report.txt.enc", "/home/ana/report"},
    {"/home/ana/report.txt.enc", "/home/ana/report.txt.enc.enc", "/home/ana/report.txt"},
    {"noextension", "noextension.enc", nullptr},
    {".profile", ".profile.enc", nullptr}, // a dot only at the first character
    {"a.", "a..enc", "a"},
    {"/data.d/file", "/data.d/file.enc", "/data"}, // the last dot, wherever it lies
};

TEST(ProposedNames, FollowTheSourcePath) {
    for (const auto& row : Names) {
        EXPECT_EQ(ProposedEncryptName(row.source), row.encryptName);
        const auto proposed = ProposedDecryptName(row.source);
        if (row.decryptName == nullptr) {
            EXPECT_FALSE(proposed) << row.source;
        } else {
            EXPECT_EQ(proposed, std::optional<std::string>(row.decryptName)) << row.source;
        }
    }
}

TEST(DefaultDecryptOutput, DropsTheLastExtensionOfTheFileNameOnly) {
    const struct {
        const char* source;
        const char* output; // null: no default
    } cases[] = {
        {"/home/ana/report.txt.enc", "/home/ana/report.txt"},
        {"report.enc", "report"},
        {"/data.d/file", nullptr}, // a dot in a folder's name is no extension
        {"/data.d/.profile", nullptr},
        {"/data.d/a.", "/data.d/a"},
        {"noextension", nullptr},
    };
    for (const auto& row : cases) {
        const auto output = DefaultDecryptOutput(row.source);
        if (row.output == nullptr) {
            EXPECT_FALSE(output) << row.source;
        } else {
            EXPECT_EQ(output, std::optional<std::string>(row.output)) << row.source;
        }
    }
}

struct KeyCase {
    std::u16string text;
    std::optional<std::string> bytes;
};

TEST(KeyBytesFromText, GivesOneWindows1252ByteACharacter) {
    const KeyCase cases[] = {
        {u"Password1", "Password1"},
        {u"caf\u00E9 \u00FF\u00A0", "caf\xE9 \xFF\xA0"},
        {u"\u20AC\u0152\u2122\u0178\u017E", "\x80\x8C\x99\x9F\x9E"},
        {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"}, // undefined bytes
        {u"\u0080", std::nullopt}, // a C1 control whose byte means the euro sign
        {u"\u0100", std::nullopt},
        {u"key\u043A", std::nullopt},
        {u"\U0001F511", std::nullopt},
        {u"", ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(KeyBytesFromText(row.text), row.bytes);
    }
}

TEST(LooksEncrypted, NeedsEncAndAModeByteOfZeroOrOne) {
    const std::pair<Bytes, bool> cases[] = {
        {{'E', 'N', 'C'}, false},    {{'E', 'N', 'C', 0}, true},  {{'E', 'N', 'C', 1, 9}, true},
        {{'E', 'N', 'C', 2}, false}, {{'e', 'n', 'c', 0}, false}, {{}, false},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(LooksEncrypted(bytes), expected) << bytes.size();
    }
}

} // namespace
} // namespace kalvor
