#pragma once

// What both command-line tools share around their parsers: how much they say (-q, -v), the
// language they say it in (--lang), "-" for standard input and standard output, and the texts of
// --version, of a command's --help and of the parser's own errors.
//
// Messages go to standard error, one line each, starting with the tool's name. Results go to
// standard output whatever the verbosity: -q silences what a user may do without, never what a
// script reads.

#include "uCatalogue.h"
#include "uUsageErrors.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class ParseError;
} // namespace CLI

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
// and to every subcommand below it, in the help texts given (translated already), and --lang for
// their help: TakeLanguage has taken it out of the arguments before they are parsed. The labels
// of CLI11's help ("Usage", "OPTIONS"...) follow the language too.
void AddVerbosityFlags(CLI::App& command, const std::string& quietHelp,
                       const std::string& verboseHelp);

// The labels of CLI11's help for command ("Usage", "OPTIONS"...) in the current language.
void TranslateHelpLabels(CLI::App& command);

// Chooses the language of the run (uLanguage.h) from arguments (the tool's name not among them)
// and sets it (SetLanguage); the arguments without --lang and its value. A --lang that names
// neither "id" nor "en" gives error, the sentence for the tool's usage error.
struct TLanguageChoice {
    std::vector<std::string> arguments;
    std::optional<std::string> error;
};
TLanguageChoice TakeLanguage(std::vector<std::string> arguments, Language own);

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

// A command of parent, the one way a tool declares one: its description above its options in
// --help, its exit statuses below them, its help's labels and its --help flag in the run's
// language. Its options, their defaults and its operands are CLI11's own.
CLI::App* AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     const std::string& exitStatus);

// The help flag of command, its help's labels and its options' heading in the run's language.
void InTheRunsLanguage(CLI::App& command);

// The command that a parse reached: the last subcommand given under app, or app itself.
const CLI::App& ParsedCommand(const CLI::App& app);

// The whole name of command as the user types it ("tavlo-cli explain sign").
std::string CommandPath(const CLI::App& command);

// The help that CLI11 makes for command, with its usage line naming the whole command
// ("Usage: kalvor-cli encrypt") under usageLabel, the formatter's word for "Usage".
std::string CommandHelp(const CLI::App& command, std::string_view usageLabel);

} // namespace kt::cli
