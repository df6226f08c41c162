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

void AddFlagsTo(CLI::App& command, const std::string& quietHelp, const std::string& verboseHelp) {
    CLI::Option* quiet = command.add_flag_callback(
        "-q,--quiet", [] { SetVerbosity(Verbosity::Quiet); }, quietHelp);
    CLI::Option* verbose = command.add_flag_callback(
        "-v,--verbose", [] { SetVerbosity(Verbosity::Verbose); }, verboseHelp);
    quiet->excludes(verbose);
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

std::string CommandHelp(const CLI::App& command, std::string_view usageLabel) {
    std::string help = command.help();
    std::string path;
    for (const CLI::App* at = &command; at != nullptr; at = at->get_parent()) {
        path = at->get_name() + (path.empty() ? "" : " " + path);
    }
    const std::string usage = std::string(usageLabel) + ": " + command.get_name();
    if (command.get_parent() != nullptr && help.starts_with(usage)) {
        help.replace(0, usage.size(), std::string(usageLabel) + ": " + path);
    }
    return help;
}

} // namespace kt::cli
