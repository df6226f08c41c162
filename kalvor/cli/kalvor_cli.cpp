// kalvor-cli: the Encrypt and Decrypt commands of Kalvor for scripts, without windows.
//
// The key is never an argument (other users could read it from the process list): it comes from
// the first line of --key-file, else from KALVOR_KEY, else from the terminal without echo.
// Exit status: 0 success, 1 an error (one line on stderr), 2 bad usage, 3 a decrypted file that was
// cut short (what it held was restored), 4 break not sure of the key.

#include "uBreakCommand.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"
#include "uOutputFile.h"
#include "uRoadCommands.h"
#include "uSystemText.h"
#include "uVersion.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using kalvor::cli::Failure;
using kalvor::cli::ObtainKey;
using kalvor::cli::Quoted;
using kalvor::cli::UsageError;
using kalvor::cli::WhyNotOpened;

void Step(const std::string& message) {
    kt::cli::Step("kalvor-cli", message);
}

constexpr const char* Usage = R"(Usage:
  kalvor-cli encrypt [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli decrypt [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli explain [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [--blocks N] [--json]
                     [--html OUT.html] SOURCE
  kalvor-cli recover-key --known PLAIN --encrypted FILE.enc [--json] [--html OUT.html]
  kalvor-cli break FILE.enc [-o PLAIN] [--json] [--html OUT.html]
  kalvor-cli picture [--width W] [--skip N] FILE -o OUT.png
  kalvor-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]
  kalvor-cli COMMAND --help
  kalvor-cli --help
  kalvor-cli --version

Encrypts SOURCE into an encrypted file that begins with "ENC", or decrypts such a file back.

  --mode ecb|cbc   Electronic Code Book (the default) or Cipher Block Chaining
  --iv HEX         chaining mode: the initial vector, as many bytes as the key has characters
                   (two hexadecimal digits a byte), for worksheets and tests; by default every
                   encryption draws a new one from the system's secure random source
  --key-file FILE  take the key from the first line of FILE
  -o OUTPUT        the output file; by default SOURCE followed by ".enc" when encrypting,
                   and SOURCE without its last extension when decrypting
  -q, --quiet      say nothing but errors and security warnings
  -v, --verbose    say what is done, step by step, on standard error

A SOURCE of "-" is standard input, an OUTPUT of "-" standard output (then OUTPUT is not written
whole or not at all: what was sent stays sent). With "-" as SOURCE, -o must be given.

The key is taken from --key-file, else from the environment variable KALVOR_KEY, else it is
asked for on the terminal without echo. It is never given as an argument. It must be at least
8 characters long; each character becomes one byte (Windows-1252), and its length is the
cipher's block length.

explain walks through the encryption of SOURCE (or the decryption of an encrypted file) block by
block without writing anything; recover-key recovers the key from known plain text; picture draws
a file's bytes as a PNG; worksheet writes a page of exercises for one student's seed. explain and
recover-key and break write their road as a printable page with --html. Every command has its own
--help.

Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 when decrypt found the encrypted
file cut short: it holds fewer bytes than its header announces, and OUTPUT holds what could be
restored (as many bytes as the file still holds, the last of them possibly wrong). A key of
another length than the one that encrypted the file can look the same. 4 when break is not sure
of the key: the file is too short or too random to decide every key byte, and it shows the
candidates (with -o, PLAIN holds the file decrypted with the most probable key).

decrypt warns on standard error, and still exits 0, when the zero bytes that pad the last block
do not come back as zeros: the key is probably wrong. A file whose length is a multiple of the
key's has no padding, and then a wrong key goes unnoticed.

The output may be neither the source nor the key file. A key file must be a regular file of at
most 1 MiB. An interrupted run leaves no temporary file behind and the old output as it was.

The cipher is for learning: it does not protect secrets against a determined attacker.
)";

enum ExitStatus { Succeeded = 0, Failed = 1, BadUsage = 2, CutShort = 3 };

struct Command {
    bool encrypt = true;
    kalvor::CipherMode mode = kalvor::CipherMode::ElectronicCodeBook;
    std::optional<std::string> keyFile;
    std::optional<std::string> output;
    std::vector<std::uint8_t> initialVector; // empty: drawn afresh
    std::string source;
};

// The option that CLI11 found without its value: one at the end, or one followed by another option.
std::string WithoutValue(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool takesValue = name == "--mode" || name == "--iv" || name == "--key-file" ||
                                name == "-o" || name == "--output";
        if (takesValue && (i + 1 == arguments.size() || arguments[i + 1].starts_with("-"))) {
            return name;
        }
    }
    return arguments.back();
}

constexpr const char* FileCommandStatus =
    "Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 (decrypt) the encrypted file is "
    "cut short: OUTPUT holds what could be restored.";

// The parser of one file command, whose --help it gives: its options with their defaults and
// its exit statuses.
std::unique_ptr<CLI::App> FileCommandParser(Command& command, std::optional<std::string>& mode,
                                            std::optional<std::string>& initialVector,
                                            std::vector<std::string>& operands) {
    auto app = std::make_unique<CLI::App>(
        command.encrypt
            ? "Encrypts SOURCE into a file that begins with \"ENC\", in code-book or chaining mode."
            : "Decrypts SOURCE, a file that begins with \"ENC\" and a mode byte of 0 or 1, with "
              "the key it was encrypted under.",
        command.encrypt ? "kalvor-cli encrypt" : "kalvor-cli decrypt");
    app->set_help_flag("-h,--help", "show this help and exit");
    app->allow_extras();
    if (command.encrypt) {
        app->add_option("--mode", mode, "ecb: Electronic Code Book; cbc: Cipher Block Chaining")
            ->type_name("ecb|cbc")
            ->default_str("ecb")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app->add_option("--iv", initialVector,
                        "cbc: the initial vector, as many bytes as the key has characters, in "
                        "hexadecimal (two digits a byte); by default every encryption draws a new "
                        "one from the system's secure random source")
            ->type_name("HEX")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app->add_option("--key-file", command.keyFile,
                    "take the key from the first line of FILE (a regular file of at most 1 MiB); "
                    "without it from KALVOR_KEY, else from the terminal")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->add_option("-o,--output", command.output,
                    command.encrypt ? "the encrypted file; \"-\" for standard output"
                                    : "the decrypted file; \"-\" for standard output")
        ->type_name("OUTPUT")
        ->default_str(command.encrypt ? "SOURCE.enc" : "SOURCE without its last extension")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->add_option("SOURCE", operands,
                    "the file to " + std::string(command.encrypt ? "encrypt" : "decrypt") +
                        "; \"-\" for standard input, which needs -o");
    kt::cli::AddVerbosityFlags(*app, "say nothing but errors and security warnings",
                               "say what is done, step by step, on standard error");
    app->footer(std::string(FileCommandStatus) +
                "\nAn OUTPUT file is written whole or not at all; standard output is not: what was "
                "sent stays sent when a later step fails.");
    return app;
}

// CLI11 reads the options; what it cannot place (an unknown option, a key given as an argument)
// it leaves over, and those are told in this tool's own words, as are a missing value and the
// number of sources. Nothing when the command's help was asked for and shown.
std::optional<Command> ParseArguments(const std::vector<std::string>& arguments) {
    Command command;
    if (arguments.empty()) {
        throw UsageError("no command given");
    }
    if (arguments[0] == "encrypt") {
        command.encrypt = true;
    } else if (arguments[0] == "decrypt") {
        command.encrypt = false;
    } else {
        throw UsageError(
            "unknown command " + Quoted(arguments[0]) +
            " (the commands are encrypt, decrypt, explain, recover-key, break, picture and "
            "worksheet)");
    }

    std::optional<std::string> mode;
    std::optional<std::string> initialVector;
    std::vector<std::string> operands;
    const auto app = FileCommandParser(command, mode, initialVector, operands);
    try {
        app->parse(std::vector<std::string>(arguments.rbegin(), arguments.rend() - 1));
    } catch (const CLI::CallForHelp&) {
        std::cout << kt::cli::CommandHelp(*app, "Usage");
        return std::nullopt;
    } catch (const CLI::ArgumentMismatch&) {
        throw UsageError("option " + WithoutValue(arguments) + " needs a value");
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    for (const std::string& extra : app->remaining()) {
        if (extra == "--") {
            continue;
        }
        if (extra == "--key" || extra == "-k" || extra.starts_with("--key=")) {
            throw UsageError("the key is never given as an argument, where others could read it: "
                             "use --key-file or the environment variable KALVOR_KEY");
        }
        throw UsageError("unknown option " + extra.substr(0, extra.find('=')));
    }
    if (mode == "ecb") {
        command.mode = kalvor::CipherMode::ElectronicCodeBook;
    } else if (mode == "cbc") {
        command.mode = kalvor::CipherMode::CipherBlockChaining;
    } else if (mode) {
        throw UsageError("unknown mode " + Quoted(*mode) + " (the modes are ecb and cbc)");
    }
    if (initialVector) {
        command.initialVector = kalvor::cli::ParseInitialVector(*initialVector, command.mode);
    }
    if (operands.size() != 1) {
        throw UsageError(operands.empty() ? "no SOURCE file given" : "more than one SOURCE given");
    }
    command.source = operands[0];
    if (kt::cli::IsStandardStream(command.source) && !command.output) {
        throw UsageError("with \"-\" as SOURCE no output name can be derived: give one with "
                         "-o OUTPUT, or -o - for standard output");
    }
    if (command.keyFile && kt::cli::IsStandardStream(*command.keyFile)) {
        throw UsageError("the key file is a regular file, not standard input: use --key-file FILE "
                         "or the environment variable KALVOR_KEY");
    }
    return command;
}

// A source from standard input is copied to a file first, since only a file can be mapped: as
// large as an encrypted file of the largest plain text can be, with the longest key file's key.
constexpr std::uint64_t MaxStandardInputBytes = (std::uint64_t{4} << 30) + (std::uint64_t{3} << 20);

std::string Shown(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? "standard input" : Quoted(path);
}

std::string ShownOutput(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? "standard output" : Quoted(path);
}

int Run(const Command& command) {
    const char* verb = command.encrypt ? "encrypt" : "decrypt";
    std::optional<kt::cli::ScratchFolder> scratch;
    std::string sourcePath = command.source;
    if (kt::cli::IsStandardStream(command.source)) {
        scratch.emplace();
        sourcePath = scratch->File("standard-input");
        if (!kt::cli::CopyStandardInput(sourcePath, MaxStandardInputBytes)) {
            throw Failure("standard input holds 4 GiB or more, more than any source may");
        }
        Step(std::string("copied standard input into a temporary file to ") + verb + " it");
    }
    kalvor::TFileMappingStream source;
    if (!source.Open(sourcePath)) {
        throw Failure("cannot open " + Shown(command.source) + ": " + WhyNotOpened(sourcePath));
    }
    if (!command.encrypt && !kalvor::LooksEncrypted(source.Bytes())) {
        throw Failure(Shown(command.source) + " is not an encrypted file: it must begin with "
                                              "\"ENC\" and a mode byte of 0 or 1");
    }
    std::string output;
    if (command.output) {
        output = *command.output;
    } else if (command.encrypt) {
        output = kalvor::ProposedEncryptName(command.source);
    } else if (const auto proposed = kalvor::DefaultDecryptOutput(command.source)) {
        output = *proposed;
    } else {
        throw Failure("cannot derive an output name from " + Quoted(command.source) +
                      ", whose name has no extension: give one with -o OUTPUT");
    }
    const bool toStandardOutput = kt::cli::IsStandardStream(output);

    // Checked before the key is asked for, and again by the commands themselves.
    if (!toStandardOutput && source.HoldsFile(output)) {
        throw Failure("the output " + Quoted(output) + " is the source; give another with -o");
    }
    if (!toStandardOutput && command.keyFile && kt::IsSameFile(output, *command.keyFile)) {
        throw Failure("the output " + Quoted(output) + " is the key file " +
                      Quoted(*command.keyFile) + "; give another with -o");
    }

    Step(command.keyFile ? "reading the key from the key file " + Quoted(*command.keyFile)
         : kt::EnvironmentValue("KALVOR_KEY") ? std::string("reading the key from KALVOR_KEY")
                                              : std::string("asking for the key on the terminal"));
    const std::string key = ObtainKey(command.keyFile);
    kalvor::cli::RequireInitialVectorFits(command.initialVector, key);
    Step("the key has " + std::to_string(key.size()) + " characters, so blocks of " +
         std::to_string(key.size()) + " bytes");
    if (toStandardOutput && !scratch) {
        scratch.emplace();
    }
    // Standard output gets the file once it is complete, so that a failed command sends nothing.
    const std::string written = toStandardOutput ? scratch->File("output") : output;
    const auto sent = [&] {
        if (toStandardOutput) {
            kt::cli::SendFileToStandardOutput(written);
        }
        Step("wrote " + ShownOutput(output));
    };
    try {
        if (command.encrypt) {
            Step("encrypting " + Shown(command.source) + " (" + std::to_string(source.Size()) +
                 " bytes) in " +
                 (command.mode == kalvor::CipherMode::ElectronicCodeBook
                      ? "Electronic Code Book"
                      : "Cipher Block Chaining") +
                 " mode into " + ShownOutput(output));
            kalvor::EncryptFile(key, command.mode, source, written, command.initialVector);
            sent();
            return Succeeded;
        }
        Step("decrypting " + Shown(command.source) + " (" + std::to_string(source.Size()) +
             " bytes) in the mode its header names into " + ShownOutput(output));
        const kalvor::DecryptOutcome outcome = kalvor::DecryptFile(key, source, written);
        sent();
        if (!outcome.Complete()) {
            const std::string announced =
                outcome.Announced > 0 ? std::to_string(outcome.Announced) + " bytes of plain text"
                                      : "its header itself is cut";
            std::cerr << "kalvor-cli: " << Shown(command.source)
                      << " holds fewer bytes than its header announces (" << announced
                      << "): " << outcome.Restored << " bytes were restored to "
                      << ShownOutput(output)
                      << ", the last of them possibly wrong; either the file was cut short or "
                         "the key is not as long as the one that encrypted it\n";
            return CutShort;
        }
        if (!outcome.PaddingIsZero) {
            std::cerr << "kalvor-cli: "
                      << kalvor::cli::WrongKeyWarning(Shown(command.source), outcome.PaddingBytes)
                      << '\n';
        }
        Step("restored " + std::to_string(outcome.Restored) + " bytes");
        return Succeeded;
    } catch (const kalvor::OutputCreateError& error) {
        throw Failure(std::string(error.what()) + " (" + output + "): " + error.Cause);
    } catch (const std::system_error& error) {
        throw Failure("cannot write to " + ShownOutput(output) + ": " + error.code().message());
    }
}

} // namespace

int main(int argc, char** argv) {
    const kt::Utf8Console console;
    const std::vector<std::string> arguments = kt::CommandLineArguments(argc, argv);
    kt::RemovePartFilesOnSignals();
    if (!arguments.empty() &&
        (kalvor::cli::IsRoadCommand(arguments[0]) || kalvor::cli::IsBreakCommand(arguments[0]))) {
        try {
            return kalvor::cli::IsBreakCommand(arguments[0])
                       ? kalvor::cli::RunBreakCommand(arguments)
                       : kalvor::cli::RunRoadCommand(arguments);
        } catch (const UsageError& error) {
            std::cerr << "kalvor-cli: " << error.what() << "\nTry 'kalvor-cli " << arguments[0]
                      << " --help'.\n";
            return BadUsage;
        } catch (const std::exception& error) {
            std::cerr << "kalvor-cli: " << error.what() << '\n';
            return Failed;
        }
    }
    // A command's own --help is its parser's.
    const bool command = !arguments.empty() && !arguments[0].starts_with("-");
    for (const auto& argument : arguments) {
        if (argument == "--" || command) {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << kt::cli::VersionText("kalvor-cli", kt::LicenceLine);
            return 0;
        }
    }
    try {
        const std::optional<Command> parsed = ParseArguments(arguments);
        return parsed ? Run(*parsed) : Succeeded;
    } catch (const UsageError& error) {
        std::cerr << "kalvor-cli: " << error.what() << "\nTry 'kalvor-cli --help'.\n";
        return BadUsage;
    } catch (const std::exception& error) {
        std::cerr << "kalvor-cli: " << error.what() << '\n';
        return Failed;
    }
}
