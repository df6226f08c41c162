#pragma once

// Runs the built tavlo-cli in a fresh folder of its own: without a shell on every system, or
// through a POSIX shell where a test needs one.

#include "RunProgram.h"
#include "TempFolder.h"
#include "uSystemText.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
    long peakKiB; // the largest resident size of the shell and the tool (RunInShell only)
};

// The words of a command line as a POSIX shell splits them, in the few forms these tests write:
// words between blanks, text in single quotes as one word, and "< FILE" for standard input.
struct CommandLine {
    std::vector<std::string> words;
    std::string input;
};

inline CommandLine SplitCommandLine(const std::string& line) {
    CommandLine command;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    bool nextIsInput = false;
    const auto endWord = [&] {
        if (!inWord) {
            return;
        }
        if (nextIsInput) {
            command.input = word;
            nextIsInput = false;
        } else if (word == "<") {
            nextIsInput = true;
        } else {
            command.words.push_back(word);
        }
        word.clear();
        inWord = false;
    };
    for (const char c : line) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            endWord();
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    endWord();
    return command;
}

// Runs tavlo-cli in the test's own folder.
class TavloCliTest : public ::testing::Test {
protected:
    // arguments: as SplitCommandLine reads them; the tool runs without a shell, on every system.
    Outcome Run(const std::string& arguments) const {
        const CommandLine command = SplitCommandLine(arguments);
        const kt::testing::ProgramOutcome outcome = kt::testing::RunProgram(
            TAVLO_CLI_PATH, command.words, directory_, {}, {},
            command.input.empty() ? std::filesystem::path() : At(command.input), directory_);
        return {outcome.status, TextLines(outcome.out, !WritesToStandardOutput(command.words)),
                TextLines(outcome.err, true), 0};
    }

    // Windows ends the tool's text lines with CR LF, which the tests compare in their POSIX form;
    // standard output carries bytes unchanged once a command writes a file to it (-o -).
    // extract writes to standard output unless told otherwise.
    static bool WritesToStandardOutput(const std::vector<std::string>& words) {
        const bool named = std::find(words.begin(), words.end(), "-o") != words.end() ||
                           std::find(words.begin(), words.end(), "--output") != words.end();
        if (!words.empty() && words[0] == "extract" && !named) {
            return true;
        }
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if ((words[i] == "-o" || words[i] == "--output") && words[i + 1] == "-") {
                return true;
            }
        }
        return false;
    }
    static std::string TextLines(std::string text, bool translated) {
#ifdef _WIN32
        if (translated) {
            std::string lines;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    lines.push_back(text[i]);
                }
            }
            return lines;
        }
#else
        (void)translated;
#endif
        return text;
    }

#ifndef _WIN32
    // Through a POSIX shell, whose shellPrefix runs first in the same shell, for limits the tool
    // inherits and for its peak memory.
    Outcome RunInShell(const std::string& arguments, const std::string& shellPrefix) const {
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
#endif

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(At(name), std::ios::binary) << bytes;
    }
    // A large file written piece by piece, each piece repeated as often as its count says, so
    // that the test holds none of it when it runs the tool (whose peak memory would include it).
    struct Piece {
        std::string text;
        std::size_t count = 1;
    };
    void PutPieces(const std::string& name, std::initializer_list<Piece> pieces) const {
        std::ofstream out(At(name), std::ios::binary);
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
        std::ifstream in(At(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string PathOf(const std::string& name) const {
        return (directory_ / name).string();
    }
    // The file named name (UTF-8) in the test's folder.
    std::filesystem::path At(const std::string& name) const {
        return directory_ / kt::NativePath(name);
    }

    void MakeKeys(const std::string& digits = "") const {
        const Outcome made = Run("keygen " + digits + " --private key.pri --public key.pub");
        ASSERT_EQ(made.status, 0) << made.err;
    }

    // Every file of the folder with its bytes, to show that a command changed nothing.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            const std::string name = kt::PathText(entry.path().filename());
            files[name] =
                std::filesystem::is_regular_file(entry.path()) ? Get(name) : "(not a file)";
        }
        return files;
    }

    kt::testing::TempFolder folder_;
    const std::filesystem::path directory_ = folder_.Path;
};

} // namespace tavlo
