#include "TempFolder.h"
#include "uFileMappingStream.h"
#include "uSourceGuard.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalvor {
namespace {

using kt::testing::ReadBytes;
using kt::testing::TempFolder;
using kt::testing::WriteBytes;

void ExpectClosed(const TFileMappingStream& stream) {
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.Memory(), nullptr);
    EXPECT_EQ(stream.Size(), 0u);
}

TEST(FileMappingStream, HoldsTheFileBytesInPlace) {
    TempFolder folder;
    std::vector<std::uint8_t> content(70000);
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    WriteBytes(folder / "data.bin", content);

    TFileMappingStream stream;
    ExpectClosed(stream);
    ASSERT_TRUE(stream.Open(folder / "data.bin"));
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.FileName, folder / "data.bin");
    ASSERT_EQ(stream.Size(), content.size());
    EXPECT_TRUE(std::equal(content.begin(), content.end(), stream.Memory()));

    std::vector<std::uint8_t> read(content.size() + 10);
    EXPECT_EQ(stream.Seek(0, TMemoryStream::Origin::Beginning), 0u);
    EXPECT_EQ(stream.Read(read.data(), read.size()), content.size());
    read.resize(content.size());
    EXPECT_EQ(read, content);
    EXPECT_EQ(stream.Read(read.data(), 1), 0u);
}

TEST(FileMappingStream, FailsAndStaysClosedOnWhatCannotBeMapped) {
    TempFolder folder;
    WriteBytes(folder / "empty", {});
    std::vector<std::string> paths = {folder / "empty", folder / "missing", folder.Path.string()};
#ifndef _WIN32
    // A FIFO without a writer: opening it must neither wait for one nor map it.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    paths.push_back(folder / "fifo");
#endif
    for (const std::string& path : paths) {
        TFileMappingStream stream;
        EXPECT_FALSE(stream.Open(path)) << path;
        ExpectClosed(stream);
    }
}

TEST(FileMappingStream, SecondOpenClosesTheFirstEvenWhenItFails) {
    TempFolder folder;
    WriteBytes(folder / "one", {1, 2, 3});
    WriteBytes(folder / "two", {4, 5});
    TFileMappingStream stream;
    ASSERT_TRUE(stream.Open(folder / "one"));
    ASSERT_TRUE(stream.Open(folder / "two"));
    EXPECT_EQ(stream.Size(), 2u);
    EXPECT_EQ(stream.Memory()[0], 4);
    EXPECT_FALSE(stream.Open(folder / "missing"));
    ExpectClosed(stream);
}

TEST(FileMappingStream, CloseIsIdempotentAndKeepsThePosition) {
    TempFolder folder;
    WriteBytes(folder / "data", {9, 8, 7, 6});
    TFileMappingStream stream;
    stream.Close();
    ExpectClosed(stream);
    ASSERT_TRUE(stream.Open(folder / "data"));
    EXPECT_EQ(stream.Seek(3, TMemoryStream::Origin::Beginning), 3u);
    stream.Close();
    stream.Close();
    ExpectClosed(stream);
    ASSERT_TRUE(stream.Open(folder / "data"));
    EXPECT_EQ(stream.Position(), 3u);
    std::uint8_t byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, 6);
}

TEST(MemoryStream, SeekClampsToTheStream) {
    TempFolder folder;
    WriteBytes(folder / "data", std::vector<std::uint8_t>(100, 1));
    TFileMappingStream stream;
    ASSERT_TRUE(stream.Open(folder / "data"));
    using Origin = TMemoryStream::Origin;
    EXPECT_EQ(stream.Seek(-5, Origin::End), 95u);
    EXPECT_EQ(stream.Seek(10, Origin::Current), 100u);
    EXPECT_EQ(stream.Seek(-200, Origin::Current), 0u);
    EXPECT_EQ(stream.Seek(INT64_MAX, Origin::Current), 100u);
    EXPECT_EQ(stream.Seek(INT64_MIN, Origin::End), 0u);
}

TEST(FileMappingStream, KnowsItsFileThroughLinksAndOtherPaths) {
    TempFolder folder;
    WriteBytes(folder / "data", {1});
    WriteBytes(folder / "other", {1});
    std::filesystem::create_hard_link(folder / "data", folder / "hard");
    std::vector<std::string> sames = {folder / "data", folder / "hard", folder / "./data"};
#ifndef _WIN32
    std::filesystem::create_symlink(folder / "data", folder / "soft");
    sames.push_back(folder / "soft");
#endif
    TFileMappingStream stream;
    EXPECT_FALSE(stream.HoldsFile(folder / "data"));
    ASSERT_TRUE(stream.Open(folder / "data"));
    for (const std::string& same : sames) {
        EXPECT_TRUE(stream.HoldsFile(same)) << same;
    }
    EXPECT_FALSE(stream.HoldsFile(folder / "other"));
    EXPECT_FALSE(stream.HoldsFile(folder / "missing"));
}

// A sparse file of more than 4 GiB takes no disk space but must open with its true size.
TEST(FileMappingStream, OpensAFileOfFourGibibytesOrMoreWithItsTrueSize) {
    TempFolder folder;
    const std::uint64_t size = (std::uint64_t{1} << 32) + 3;
    WriteBytes(folder / "huge", {});
    std::filesystem::resize_file(folder / "huge", size);
    TFileMappingStream stream;
    ASSERT_TRUE(stream.Open(folder / "huge"));
    EXPECT_EQ(stream.Size(), size);
    EXPECT_EQ(stream.Memory()[size - 1], 0);
    EXPECT_EQ(stream.Seek(0, TMemoryStream::Origin::End), size);
}

#ifndef _WIN32
// Another program cuts the mapped file short: the stream tells how much can still be read, and a
// read of the vanished pages is cut off instead of ending the program.
TEST(FileMappingStream, SurvivesTheFileBeingCutShortUnderItsView) {
    TempFolder folder;
    WriteBytes(folder / "data", std::vector<std::uint8_t>(64 * 1024, 7));
    TFileMappingStream stream;
    ASSERT_TRUE(stream.Open(folder / "data"));
    EXPECT_EQ(stream.ReadableSize(), stream.Size());
    ASSERT_EQ(::truncate((folder / "data").c_str(), 100), 0);

    EXPECT_EQ(stream.Size(), 64u * 1024);
    EXPECT_EQ(stream.ReadableSize(), 100u);
    std::uint8_t seen = 0;
    EXPECT_TRUE(ReadSourceGuarded(stream, [&] { seen = stream.Memory()[99]; }));
    EXPECT_EQ(seen, 7);
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(ReadSourceGuarded(stream, [&] { seen = stream.Memory()[40000]; }));
    }
    stream.Close();
    EXPECT_EQ(stream.ReadableSize(), 0u);
}

#endif

} // namespace
} // namespace kalvor
