#include "uCliFront.h"

#include "uSystemText.h"
#include "uVersion.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <cstdlib>
#endif

namespace kt::cli {
namespace {

Verbosity verbosity = Verbosity::Normal;

constexpr std::size_t ChunkBytes = std::size_t{1} << 20;

void Say(std::string_view tool, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tool.size()), tool.data(), message.c_str());
}

// Windows translates line breaks and stops at Ctrl-Z in text mode; documents and encrypted
// files are bytes.
void Binary(std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#else
    (void)stream;
#endif
}

[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(), what);
}

} // namespace

void TranslateHelpLabels(CLI::App& command) {
    const auto formatter = command.get_formatter();
    for (const TText label :
         {Tx("Common", "Usage"), Tx("Common", "OPTIONS"), Tx("Common", "SUBCOMMAND"),
          Tx("Common", "SUBCOMMANDS"), Tx("Common", "Positionals"), Tx("Common", "Options"),
          Tx("Common", "Subcommands"), Tx("Common", "REQUIRED"), Tx("Common", "TEXT"),
          Tx("Common", "Excludes"), Tx("Common", "Needs"), Tx("Common", "FILE"),
          Tx("Common", "INT"), Tx("Common", "UINT")})
        formatter->label(label.source, Tr(label));
}

namespace {

void AddFlagsTo(CLI::App& command, const std::string& quietHelp, const std::string& verboseHelp) {
    TranslateHelpLabels(command);
    command.add_option("--lang")
        ->description(Tr("Common", "the language of the texts: id (Indonesian) or en (English); "
                                   "by default the system's"))
        ->type_name("id|en");
    CLI::Option* quiet = command.add_flag_callback(
        "-q,--quiet", [] { SetVerbosity(Verbosity::Quiet); }, quietHelp);
    CLI::Option* verbose = command.add_flag_callback(
        "-v,--verbose", [] { SetVerbosity(Verbosity::Verbose); }, verboseHelp);
    quiet->excludes(verbose);
    // The group's name is the heading of its options in the help.
    for (CLI::Option* option : command.get_options()) {
        if (option->get_group() == "Options")
            option->group(Tr("Common", "Options"));
    }
    for (CLI::App* subcommand : command.get_subcommands([](CLI::App*) { return true; })) {
        AddFlagsTo(*subcommand, quietHelp, verboseHelp);
    }
}

} // namespace

Verbosity CurrentVerbosity() {
    return verbosity;
}

void SetVerbosity(Verbosity value) {
    verbosity = value;
}

void Step(std::string_view tool, const std::string& message) {
    if (verbosity == Verbosity::Verbose) {
        Say(tool, message);
    }
}

void Notice(std::string_view tool, const std::string& message) {
    if (verbosity != Verbosity::Quiet) {
        Say(tool, message);
    }
}

void SecurityWarning(std::string_view tool, const std::string& message) {
    Say(tool, message);
}

void AddVerbosityFlags(CLI::App& command, const std::string& quietHelp,
                       const std::string& verboseHelp) {
    AddFlagsTo(command, quietHelp, verboseHelp);
}

TLanguageChoice TakeLanguage(std::vector<std::string> arguments, Language own) {
    TLanguageChoice choice;
    const TLanguageRequest request = RequestedLanguage(arguments);
    SetLanguage(ChooseLanguage(request, own));
    if (request.code && !LanguageOfCode(*request.code))
        choice.error =
            Format(Tr("Common", "unknown language \"%1\" for --lang: id or en"), {*request.code});
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--")
            options = false;
        if (options && arguments[i] == "--lang") {
            ++i; // its value
            continue;
        }
        if (options && arguments[i].starts_with("--lang="))
            continue;
        choice.arguments.push_back(arguments[i]);
    }
    return choice;
}

std::optional<std::string> ReadStandardInput(std::uint64_t limit) {
    Binary(stdin);
    std::string bytes;
    std::vector<char> chunk(ChunkBytes);
    while (true) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin);
        if (bytes.size() + got > limit) {
            return std::nullopt;
        }
        bytes.append(chunk.data(), got);
        if (got < chunk.size()) {
            if (std::ferror(stdin)) {
                ThrowErrno("standard input");
            }
            return bytes;
        }
    }
}

void WriteStandardOutput(std::string_view bytes) {
    Binary(stdout);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        ThrowErrno("standard output");
    }
}

ScratchFolder::ScratchFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#ifdef _WIN32
    // The user's own temporary folder: nobody else may enter it.
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        folder_ = base / ("kalvor-tavlo-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder_, error)) {
            return;
        }
    }
    throw std::system_error(error ? error : std::make_error_code(std::errc::file_exists),
                            "temporary folder");
#else
    std::string pattern = (base / "kalvor-tavlo-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ThrowErrno("temporary folder");
    }
    folder_ = pattern;
#endif
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string ScratchFolder::File(std::string_view name) const {
    return PathText(folder_ / NativePath(name));
}

bool CopyStandardInput(const std::string& path, std::uint64_t limit) {
    Binary(stdin);
    std::ofstream file(NativePath(path), std::ios::binary);
    std::vector<char> chunk(ChunkBytes);
    std::uint64_t copied = 0;
    while (file) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin);
        copied += got;
        if (copied > limit) {
            file.close();
            std::filesystem::remove(NativePath(path));
            return false;
        }
        file.write(chunk.data(), static_cast<std::streamsize>(got));
        if (got < chunk.size()) {
            if (std::ferror(stdin)) {
                ThrowErrno("standard input");
            }
            break;
        }
    }
    file.close();
    if (!file) {
        ThrowErrno(path.c_str());
    }
    return true;
}

void SendFileToStandardOutput(const std::string& path) {
    std::ifstream file(NativePath(path), std::ios::binary);
    if (!file) {
        ThrowErrno(path.c_str());
    }
    std::vector<char> chunk(ChunkBytes);
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        WriteStandardOutput({chunk.data(), static_cast<std::size_t>(file.gcount())});
    }
    if (!file.eof()) {
        ThrowErrno(path.c_str());
    }
}

std::string VersionText(std::string_view tool, std::string_view licenceLine) {
    return std::string(tool) + " " + Version + "\n" + CopyrightLine + "\n" +
           std::string(licenceLine) + "\n";
}

CLI::App* AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     const std::string& exitStatus) {
    CLI::App* command = parent.add_subcommand(name, description);
    InTheRunsLanguage(*command);
    command->footer(exitStatus);
    return command;
}

void InTheRunsLanguage(CLI::App& command) {
    TranslateHelpLabels(command);
    command.option_defaults()->group(Tr("Common", "Options"));
    command.set_help_flag("-h,--help", Tr("Common", "show this help and exit"));
}

const CLI::App& ParsedCommand(const CLI::App& app) {
    const CLI::App* last = &app;
    while (!last->get_subcommands().empty()) {
        last = last->get_subcommands().front();
    }
    return *last;
}

std::string CommandPath(const CLI::App& command) {
    std::string path;
    for (const CLI::App* at = &command; at != nullptr; at = at->get_parent()) {
        path = at->get_name() + (path.empty() ? "" : " " + path);
    }
    return path;
}

std::string CommandHelp(const CLI::App& command, std::string_view usageLabel) {
    std::string help = command.help();
    // The usage line follows the command's description, when it has one.
    const std::string usage = std::string(usageLabel) + ": " + command.get_name();
    const std::size_t at = help.find(usage);
    if (command.get_parent() != nullptr && at != std::string::npos) {
        help.replace(at, usage.size(), std::string(usageLabel) + ": " + CommandPath(command));
    }
    return help;
}

} // namespace kt::cli
