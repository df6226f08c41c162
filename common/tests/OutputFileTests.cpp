#include "uOutputFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("common_output_" + std::to_string(std::random_device{}()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static Bytes Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

#ifndef _WIN32
// Sets the process's umask and puts the previous one back, also when an assertion ends the test
// early.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(saved_); }
    UmaskGuard(const UmaskGuard&) = delete;
    UmaskGuard& operator=(const UmaskGuard&) = delete;

private:
    mode_t saved_;
};

// The output is readable by its writer alone until it is complete; then a new file gets 0666 less
// the umask, as a plain open would give it.
TEST_F(OutputFileTest, KeepsTheTemporaryFilePrivateUntilItIsComplete) {
    const UmaskGuard mask(022);
    {
        OutputFile output(PathOf("target"));
        output.Write(Bytes{1, 2, 3});
        const auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(fs::status(folder_ / names[0]).permissions(), fs::perms(0600));
        output.Commit();
    }
    EXPECT_EQ(fs::status(folder_ / "target").permissions(), fs::perms(0644));
    EXPECT_EQ(Names(), (std::vector<std::string>{"target"}));
}

// A private key replaces a file others could read, and stays readable by its owner alone.
TEST_F(OutputFileTest, OwnerOnlyOutputIgnoresTheModeOfTheFileItReplaces) {
    std::ofstream(PathOf("key")) << "old";
    fs::permissions(PathOf("key"), fs::perms(0644));
    OutputFile output(PathOf("key"), {.SyncBeforeRename = true, .OwnerOnly = true});
    output.Write(Bytes{7});
    output.Commit();
    EXPECT_EQ(fs::status(PathOf("key")).permissions(), fs::perms(0600));
    EXPECT_EQ(Get(PathOf("key")), Bytes{7});
}
#endif

// Bytes given in spans of any size land in order, across several buffers.
TEST_F(OutputFileTest, WritesSpansLargerThanTheBufferInOrder) {
    Bytes expected(OutputFile::BufferCapacity * 2 + 5);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    OutputFile output(PathOf("big"));
    output.Write(std::span(expected).first(3));
    output.Write(std::span(expected).subspan(3, OutputFile::BufferCapacity * 2));
    std::copy(expected.end() - 2, expected.end(), output.Reserve(2));
    output.Commit();
    EXPECT_EQ(Get(PathOf("big")), expected);
}

// A target that cannot be created is told apart from a failure after writing began, and nothing
// is left behind.
TEST_F(OutputFileTest, ReportsATargetThatCannotBeCreated) {
    fs::create_directory(folder_ / "folder");
    for (const std::string& target : {std::string(), PathOf("folder"), PathOf("missing/file")}) {
        try {
            OutputFile output(target);
            ADD_FAILURE() << target;
        } catch (const OutputFileError& error) {
            EXPECT_EQ(error.When, OutputFileError::Stage::Create) << target;
        }
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder"}));
}

// An output never committed leaves the old target as it was.
TEST_F(OutputFileTest, UncommittedOutputLeavesTheTargetAlone) {
    std::ofstream(PathOf("target")) << "old";
    {
        OutputFile output(PathOf("target"));
        output.Write(Bytes{1, 2, 3});
    }
    EXPECT_EQ(Get(PathOf("target")), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"target"}));
}

} // namespace
} // namespace kt
