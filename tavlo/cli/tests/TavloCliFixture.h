#pragma once

// Runs the built tavlo-cli in a fresh folder of its own, through a POSIX shell.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlo {

// The string value of the member called name in a JSON text.
inline std::string JsonValue(const std::string& json, const std::string& name) {
    const std::string marker = "\"" + name + "\":\"";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + marker.size();
    return json.substr(start, json.find('"', start) - start);
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
    long peakKiB; // the largest resident size of the shell and the tool
};

// Runs tavlo-cli in the test's own folder; arguments are plain words without quotes.
class TavloCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("tavlo_cli_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // shellPrefix runs in the same shell first, for limits the tool inherits.
    Outcome Run(const std::string& arguments, const std::string& shellPrefix = "") const {
        const std::string command = "cd '" + directory_.string() + "' && " + shellPrefix + " '" +
                                    TAVLO_CLI_PATH "' " + arguments + " > cli.out 2> cli.err";
        // wait4, unlike std::system, gives the resources of this one run.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int raw = 0;
        struct rusage usage {};
        if (child < 0 || ::wait4(child, &raw, 0, &usage) != child) {
            raw = -1;
        }
        Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Get("cli.out"), Get("cli.err"),
                        usage.ru_maxrss};
        std::filesystem::remove(directory_ / "cli.out");
        std::filesystem::remove(directory_ / "cli.err");
        return outcome;
    }

    // A command of the POSIX shell in the test's folder, for other programs (openssl); its exit
    // status.
    int Shell(const std::string& command) const {
        const int raw = std::system(("cd '" + directory_.string() + "' && " + command).c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(directory_ / name, std::ios::binary) << bytes;
    }
    // A large file written piece by piece, each piece repeated as often as its count says, so
    // that the test holds none of it when it runs the tool (whose peak memory would include it).
    struct Piece {
        std::string text;
        std::size_t count = 1;
    };
    void PutPieces(const std::string& name, std::initializer_list<Piece> pieces) const {
        std::ofstream out(directory_ / name, std::ios::binary);
        for (const Piece& piece : pieces) {
            const std::size_t perChunk = std::max<std::size_t>(1, (1 << 20) / piece.text.size());
            const std::string chunk = [&] {
                std::string repeated;
                for (std::size_t i = 0; i < std::min(perChunk, piece.count); ++i) {
                    repeated += piece.text;
                }
                return repeated;
            }();
            for (std::size_t done = 0; done < piece.count; done += perChunk) {
                const std::size_t now = std::min(perChunk, piece.count - done);
                out.write(chunk.data(), static_cast<std::streamsize>(now * piece.text.size()));
            }
        }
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

    // Every file of the folder with its bytes, to show that a command changed nothing.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            const std::string name = entry.path().filename().string();
            files[name] =
                std::filesystem::is_regular_file(entry.path()) ? Get(name) : "(not a file)";
        }
        return files;
    }

    std::filesystem::path directory_;
};

} // namespace tavlo
