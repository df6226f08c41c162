#pragma once

// What both command-line tools share around their parsers: how much they say (-q, -v), "-" for
// standard input and standard output, and the texts of --version and of a command's --help.
//
// Messages go to standard error, one line each, starting with the tool's name. Results go to
// standard output whatever the verbosity: -q silences what a user may do without, never what a
// script reads.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace kt::cli {

enum class Verbosity { Quiet, Normal, Verbose };

Verbosity CurrentVerbosity();
void SetVerbosity(Verbosity verbosity);

// With -v only: what is done, step by step.
void Step(std::string_view tool, const std::string& message);
// Hints and notes, silenced by -q.
void Notice(std::string_view tool, const std::string& message);
// A warning about the safety of what the user does: shown even with -q.
void SecurityWarning(std::string_view tool, const std::string& message);

// Adds -q/--quiet and -v/--verbose, which set the verbosity and exclude each other, to command
// and to every subcommand below it, in the help texts given (the tool's language).
void AddVerbosityFlags(CLI::App& command, const std::string& quietHelp,
                       const std::string& verboseHelp);

// "-" as a file name: standard input where a command reads, standard output where it writes.
inline constexpr std::string_view StandardStreamName = "-";
inline bool IsStandardStream(std::string_view name) {
    return name == StandardStreamName;
}

// All of standard input, read in binary (no line-break translation on Windows); nothing when it
// holds more than limit bytes. std::system_error when a read fails.
std::optional<std::string> ReadStandardInput(std::uint64_t limit);

// The bytes on standard output, in binary, flushed; std::system_error when they cannot be
// written (a closed pipe, a full disk).
void WriteStandardOutput(std::string_view bytes);

// A new folder that only its user may enter, for a copy of standard input that a command maps
// as a file and for an output that goes to standard output once it is complete; removed with all
// it holds by the destructor. std::system_error when it cannot be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The UTF-8 path of a file named name in the folder.
    std::string File(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

// Copies standard input to path (a new file); false, with the copy removed, when it holds more
// than limit bytes. std::system_error when a read or a write fails.
bool CopyStandardInput(const std::string& path, std::uint64_t limit);

// Sends the file at path to standard output as WriteStandardOutput does, a buffer at a time.
void SendFileToStandardOutput(const std::string& path);

// What --version prints: the tool and its version, then its copyright and licence lines.
std::string VersionText(std::string_view tool, std::string_view licenceLine);

// The help that CLI11 makes for command, with its usage line naming the whole command
// ("Usage: kalvor-cli encrypt") under usageLabel, the formatter's word for "Usage".
std::string CommandHelp(const CLI::App& command, std::string_view usageLabel);

} // namespace kt::cli
