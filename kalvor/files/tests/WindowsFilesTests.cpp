// What Windows does differently from POSIX systems with the files of the commands: its share
// modes lock an open file against the changes that POSIX systems allow.

#include "TempFolder.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <share.h>

namespace kalvor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

// A file held open for reading as another program would hold it, closed at the end of the scope.
// The C library's share flags are the Win32 share modes: _SH_DENYRW shares with nobody,
// _SH_DENYWR with readers, _SH_DENYNO with readers and writers but not with deleting.
class HeldFile {
public:
    HeldFile(const std::filesystem::path& path, int share) {
        ::_wsopen_s(&descriptor_, path.c_str(), _O_RDONLY | _O_BINARY, share, 0);
    }
    ~HeldFile() {
        if (descriptor_ >= 0) {
            ::_close(descriptor_);
        }
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool IsOpen() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

// The share mode of the mapped file lets nobody write or shorten it while it is open, so the
// view can never lose its pages (on POSIX systems a read guard has to catch that instead).
TEST(WindowsFiles, AMappedFileCannotBeCutShortUnderItsView) {
    TempFolder folder;
    WriteBytes(folder / "data", Bytes(64 * 1024, 7));
    TFileMappingStream stream;
    ASSERT_TRUE(stream.Open(folder / "data"));

    std::error_code error;
    std::filesystem::resize_file(folder.Path / "data", 100, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(std::filesystem::file_size(folder.Path / "data"), 64u * 1024);
    EXPECT_EQ(stream.ReadableSize(), stream.Size());
    EXPECT_EQ(stream.Memory()[40000], 7);

    stream.Close();
    std::filesystem::resize_file(folder.Path / "data", 100);
    EXPECT_EQ(std::filesystem::file_size(folder.Path / "data"), 100u);
}

struct HeldTargetCase {
    const char* what;
    int share;
    bool refusedBeforeWriting; // else the rename over it fails
};

// A target that another program holds open is refused as a whole: its bytes stay as they were and
// no temporary file is left beside it, whether the holder lets nobody write it or only forbids
// deleting (and so replacing) it.
TEST(WindowsFiles, ATargetHeldOpenByAnotherProgramIsRefused) {
    constexpr HeldTargetCase cases[] = {
        {"shared with nobody", _SH_DENYRW, true},
        {"shared for reading", _SH_DENYWR, true},
        {"shared for reading and writing", _SH_DENYNO, false},
    };
    for (const auto& row : cases) {
        TempFolder folder;
        WriteBytes(folder / "source", {1, 2, 3});
        WriteBytes(folder / "target", {'o', 'l', 'd'});
        TFileMappingStream source;
        ASSERT_TRUE(source.Open(folder / "source"));
        {
            const HeldFile held(folder.Path / "target", row.share);
            ASSERT_TRUE(held.IsOpen()) << row.what;
            if (row.refusedBeforeWriting) {
                EXPECT_THROW(EncryptFile("12345678", CipherMode::ElectronicCodeBook, source,
                                         folder / "target"),
                             OutputCreateError)
                    << row.what;
            } else {
                EXPECT_THROW(EncryptFile("12345678", CipherMode::ElectronicCodeBook, source,
                                         folder / "target"),
                             FileIoError)
                    << row.what;
            }
        }
        EXPECT_EQ(ReadBytes(folder / "target"), (Bytes{'o', 'l', 'd'})) << row.what;
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"source", "target"})) << row.what;
    }
}

} // namespace
} // namespace kalvor
