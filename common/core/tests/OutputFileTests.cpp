#include "TempFolder.h"
#include "uOutputFile.h"
#include "uSystemText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class OutputFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<std::string> Names() const { return temp_.Names(); }
    static Bytes Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    kt::testing::TempFolder temp_;
    const fs::path folder_ = temp_.Path;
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
// the umask, as a plain open would give it. A named temporary file is called after its target.
TEST_F(OutputFileTest, KeepsTheTemporaryFilePrivateUntilItIsComplete) {
    const UmaskGuard mask(022);
    {
        OutputFile output(PathOf("target"), {.NamedTemporary = true});
        output.Write(Bytes{1, 2, 3});
        const auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with(".target.part-")) << names[0];
        EXPECT_EQ(names[0].size(), std::string(".target.part-XXXXXX").size()) << names[0];
        EXPECT_EQ(fs::status(folder_ / names[0]).permissions(), fs::perms(0600));
        output.Commit();
    }
    EXPECT_EQ(fs::status(folder_ / "target").permissions(), fs::perms(0644));
    EXPECT_EQ(Names(), (std::vector<std::string>{"target"}));
}

// Where the file system allows it, the output has no name at all until it is complete, so that
// not even a killed process or a power cut leaves a temporary file behind.
TEST_F(OutputFileTest, WritesWithoutANameUntilComplete) {
    OutputFile output(PathOf("target"));
    output.Write(Bytes(OutputFile::BufferCapacity + 1, 9));
    const auto names = Names();
    EXPECT_TRUE(names.empty() || names[0].starts_with(".target.part-")) << names[0];
    output.Commit();
    EXPECT_EQ(Names(), (std::vector<std::string>{"target"}));
    EXPECT_EQ(Get(PathOf("target")), Bytes(OutputFile::BufferCapacity + 1, 9));
}

// A target name as long as a name may be still gets a temporary file beside it.
TEST_F(OutputFileTest, NamesTheTemporaryFileOfALongTargetWithinTheNameLimit) {
    const std::string name(255, 'n');
    OutputFile output(PathOf(name), {.NamedTemporary = true});
    output.Write(Bytes{1});
    EXPECT_EQ(Names().front().size(), 255u);
    output.Commit();
    EXPECT_EQ(Names(), (std::vector<std::string>{name}));
}

// A program ended by SIGINT, SIGTERM or SIGHUP while it writes a named temporary file removes it,
// and still ends by that signal.
TEST_F(OutputFileTest, RemovesNamedTemporaryFilesWhenASignalEndsTheProgram) {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        std::ofstream(PathOf("target")) << "old";
        const pid_t child = ::fork();
        if (child == 0) {
            RemovePartFilesOnSignals();
            OutputFile output(PathOf("target"), {.NamedTemporary = true});
            output.Write(Bytes(OutputFile::BufferCapacity * 2, 1));
            ::raise(signalNumber);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
        EXPECT_EQ(Names(), (std::vector<std::string>{"target"})) << signalNumber;
        EXPECT_EQ(Get(PathOf("target")), (Bytes{'o', 'l', 'd'})) << signalNumber;
    }
}

// Two outputs replace their targets together: when the second cannot be written to the end, or
// cannot take its target's place, the first target keeps its old file.
TEST_F(OutputFileTest, CommitsTwoOutputsTogetherOrNeither) {
    std::ofstream(PathOf("first")) << "old first";
    std::ofstream(PathOf("second")) << "old second";
    {
        // A full disk, as a limit on the size of files written.
        OutputFile first(PathOf("first"));
        OutputFile second(PathOf("second"));
        first.Write(Bytes{1});
        second.Write(Bytes(OutputFile::BufferCapacity, 2));
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
        first.Finish();
        EXPECT_THROW(second.Finish(), OutputFileError);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    EXPECT_EQ(Get(PathOf("first")),
              Bytes(std::string_view("old first").begin(), std::string_view("old first").end()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));

    for (const bool firstExisted : {true, false}) {
        if (!firstExisted) {
            fs::remove(PathOf("first"));
        }
        {
            OutputFile first(PathOf("first"));
            OutputFile second(PathOf("second"));
            first.Write(Bytes{1});
            second.Write(Bytes{2});
            // The second target becomes a folder that holds a file, which no rename replaces.
            fs::remove(PathOf("second"));
            fs::create_directories(folder_ / "second" / "inside");
            first.Finish();
            second.Finish();
            EXPECT_THROW(CommitTogether(first, second), OutputFileError);
        }
        EXPECT_EQ(fs::exists(PathOf("first")), firstExisted);
        if (firstExisted) {
            EXPECT_EQ(Get(PathOf("first")), Bytes(std::string_view("old first").begin(),
                                                  std::string_view("old first").end()));
        }
        fs::remove_all(folder_ / "second");
        std::ofstream(PathOf("second")) << "old second";
        EXPECT_EQ(Names().size(), firstExisted ? 2u : 1u);
    }
}

// Two paths name the same file when they reach it by any name; a file that does not exist yet is
// the same as another by its normalised path.
TEST_F(OutputFileTest, TellsTheSameFileUnderAnyName) {
    std::ofstream(PathOf("file")) << "x";
    std::ofstream(PathOf("other")) << "x";
    fs::create_hard_link(PathOf("file"), PathOf("hard"));
    fs::create_symlink("file", PathOf("soft"));
    fs::create_symlink("missing", PathOf("dangling"));
    fs::create_directory(folder_ / "sub");
    const std::string folder = folder_.string();
    const struct {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {folder + "/file", folder + "/file", true},
        {folder + "/file", folder + "/./sub/../file", true},
        {folder + "/file", folder + "/hard", true},
        {folder + "/soft", folder + "/file", true},
        {folder + "/file", folder + "/other", false},
        {folder + "/new", folder + "/sub/../new", true},
        {folder + "/new", folder + "/new2", false},
        {folder + "/dangling", folder + "/missing", true},
        {folder + "/new", folder + "/file", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(IsSameFile(row.first, row.second), row.same) << row.first << " " << row.second;
        EXPECT_EQ(IsSameFile(row.second, row.first), row.same) << row.second << " " << row.first;
    }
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

// A target that cannot be created is told apart from a failure after writing began, with its
// cause, and nothing is left behind.
TEST_F(OutputFileTest, ReportsATargetThatCannotBeCreated) {
    fs::create_directory(folder_ / "folder");
    const std::pair<std::string, std::string> cases[] = {
        {std::string(), "No such file or directory"},
        {PathOf("folder"), "is a directory"},
        {PathOf("missing/file"), "No such file or directory"},
    };
    for (const auto& [target, cause] : cases) {
        try {
            OutputFile output(target);
            ADD_FAILURE() << target;
        } catch (const OutputFileError& error) {
            EXPECT_EQ(error.When, OutputFileError::Stage::Create) << target;
            EXPECT_EQ(error.Cause, cause) << target;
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

// Names beyond any one code page (Cyrillic, the euro sign, a character outside the 16-bit plane)
// are created and replaced as given: UTF-8 here, UTF-16 in the Windows calls.
TEST_F(OutputFileTest, WritesAndReplacesFilesNamedBeyondAscii) {
    const std::string target = PathText(folder_ / NativePath("\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB "
                                                             "\xE2\x82\xAC\xF0\x9F\x94\x91.txt"));
    for (const std::uint8_t content : {1, 2}) {
        OutputFile file(target);
        file.Write(Bytes(3, content));
        file.Commit();
        std::ifstream in(NativePath(target), std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                  Bytes(3, content));
    }
    EXPECT_TRUE(IsSameFile(target, PathText(NativePath(target).parent_path() / ".." /
                                            folder_.filename() / NativePath(target).filename())));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

} // namespace
} // namespace kt
