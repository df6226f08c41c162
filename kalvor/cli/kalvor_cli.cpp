// kalvor-cli: the Encrypt and Decrypt commands of Kalvor for scripts, without windows, and the
// road beside them (explain, recover-key, break, picture, worksheet), all on one parser.
//
// The key is never an argument (other users could read it from the process list): it comes from
// the first line of --key-file, else from KALVOR_KEY, else from the terminal without echo.
// Exit status: 0 success, 1 an error (one line on stderr), 2 bad usage, 3 a decrypted file that was
// cut short (what it held was restored), 4 break not sure of the key.

#include "uBreakCommand.h"
#include "uCatalogue.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"
#include "uOutputFile.h"
#include "uRoadCommands.h"
#include "uSystemText.h"
#include "uVersion.h"

#include <CLI/CLI.hpp>
#include <algorithm>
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

constexpr kt::TText Usage = kt::Tx("Kalvor", R"(Usage:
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
  --lang id|en     Indonesian or English texts; by default the system's language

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

Exit statuses and --json output are the same in every language.

The cipher is for learning: it does not protect secrets against a determined attacker.
)");

enum ExitStatus { Succeeded = 0, Failed = 1, BadUsage = 2, CutShort = 3 };

struct Command {
    bool encrypt = true;
    kalvor::CipherMode mode = kalvor::CipherMode::ElectronicCodeBook;
    std::optional<std::string> keyFile;
    std::optional<std::string> output;
    std::vector<std::uint8_t> initialVector; // empty: drawn afresh
    std::string source;
};

constexpr kt::TText FileCommandStatus = kt::Tx(
    "Kalvor", "Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 (decrypt) the encrypted "
              "file is cut short: OUTPUT holds what could be restored.");

// What a file command reads from its command line, before the checks that CLI11 leaves to it.
struct FileCommandLine {
    Command command;
    std::optional<std::string> mode;
    std::optional<std::string> initialVector;
    std::vector<std::string> operands;
    CLI::App* parser = nullptr;
};

// CLI11 reads the options; what it cannot place (an unknown option, a key given as an argument)
// it leaves over, and those are told in this tool's own words, as are a missing value and the
// number of sources.
Command Checked(FileCommandLine& line) {
    Command& command = line.command;
    for (const std::string& extra : line.parser->remaining()) {
        if (extra == "--") {
            continue;
        }
        if (extra == "--key" || extra == "-k" || extra.starts_with("--key=")) {
            throw UsageError(kt::Tr("Kalvor", "the key is never given as an argument, where "
                                              "others could read it: use --key-file or the "
                                              "environment variable KALVOR_KEY"));
        }
        throw UsageError(kt::cli::UnknownOptionText(extra.substr(0, extra.find('='))));
    }
    if (line.mode == "ecb") {
        command.mode = kalvor::CipherMode::ElectronicCodeBook;
    } else if (line.mode == "cbc") {
        command.mode = kalvor::CipherMode::CipherBlockChaining;
    } else if (line.mode) {
        throw UsageError(kt::Format(kt::Tr("Kalvor", "unknown mode %1 (the modes are ecb and cbc)"),
                                    {Quoted(*line.mode)}));
    }
    if (line.initialVector) {
        command.initialVector = kalvor::cli::ParseInitialVector(*line.initialVector, command.mode);
    }
    if (line.operands.size() != 1) {
        throw UsageError(line.operands.empty()
                             ? kt::cli::MissingOperandText("SOURCE")
                             : kt::cli::ExtraOperandText("SOURCE", line.operands[1]));
    }
    command.source = line.operands[0];
    if (kt::cli::IsStandardStream(command.source) && !command.output) {
        throw UsageError(kt::Tr("Kalvor", "with \"-\" as SOURCE no output name can be derived: "
                                          "give one with -o OUTPUT, or -o - for standard output"));
    }
    if (command.keyFile && kt::cli::IsStandardStream(*command.keyFile)) {
        throw UsageError(kt::Tr("Kalvor", "the key file is a regular file, not standard input: "
                                          "use --key-file FILE or the environment variable "
                                          "KALVOR_KEY"));
    }
    return command;
}

int Run(const Command& command);

// encrypt or decrypt, whose --help gives its options with their defaults and its exit statuses.
// A usage error points to the tool's --help, which tells how the key is given.
kalvor::cli::TCommand AddFileCommand(CLI::App& tool, bool encrypt) {
    const auto line = std::make_shared<FileCommandLine>();
    line->command.encrypt = encrypt;
    CLI::App* app = kt::cli::AddCommand(
        tool, encrypt ? "encrypt" : "decrypt",
        encrypt ? kt::Tr("Kalvor", "Encrypts SOURCE into a file that begins with \"ENC\", in "
                                   "code-book or chaining mode.")
                : kt::Tr("Kalvor", "Decrypts SOURCE, a file that begins with \"ENC\" and a mode "
                                   "byte of 0 or 1, with the key it was encrypted under."),
        kt::Tr(FileCommandStatus) + "\n" +
            kt::Tr("Kalvor", "An OUTPUT file is written whole or not at all; standard output "
                             "is not: what was sent stays sent when a later step fails."));
    line->parser = app;
    app->allow_extras();
    if (encrypt) {
        app->add_option("--mode", line->mode,
                        kt::Tr("Kalvor", "ecb: Electronic Code Book; cbc: Cipher Block Chaining"))
            ->type_name("ecb|cbc")
            ->default_str("ecb")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app->add_option("--iv", line->initialVector,
                        kt::Tr("Kalvor", "cbc: the initial vector, as many bytes as the key has "
                                         "characters, in hexadecimal (two digits a byte); by "
                                         "default every encryption draws a new one from the "
                                         "system's secure random source"))
            ->type_name("HEX")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app->add_option("--key-file", line->command.keyFile,
                    kt::Tr("Kalvor", "take the key from the first line of FILE (a regular file of "
                                     "at most 1 MiB); without it from KALVOR_KEY, else from the "
                                     "terminal"))
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->add_option("-o,--output", line->command.output,
                    encrypt ? kt::Tr("Kalvor", "the encrypted file; \"-\" for standard output")
                            : kt::Tr("Kalvor", "the decrypted file; \"-\" for standard output"))
        ->type_name("OUTPUT")
        ->default_str(encrypt ? "SOURCE.enc"
                              : kt::Tr("Kalvor", "SOURCE without its last extension"))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->add_option(
        "SOURCE", line->operands,
        encrypt
            ? kt::Tr("Kalvor", "the file to encrypt; \"-\" for standard input, which needs -o")
            : kt::Tr("Kalvor", "the file to decrypt; \"-\" for standard input, which needs -o"));
    return {app, [line] { return Run(Checked(*line)); }, "kalvor-cli"};
}

// A source from standard input is copied to a file first, since only a file can be mapped: as
// large as an encrypted file of the largest plain text can be, with the longest key file's key.
constexpr std::uint64_t MaxStandardInputBytes = (std::uint64_t{4} << 30) + (std::uint64_t{3} << 20);

std::string Shown(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? kt::Tr("Kalvor", "standard input") : Quoted(path);
}

std::string ShownOutput(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? kt::Tr("Kalvor", "standard output") : Quoted(path);
}

int Run(const Command& command) {
    std::optional<kt::cli::ScratchFolder> scratch;
    std::string sourcePath = command.source;
    if (kt::cli::IsStandardStream(command.source)) {
        scratch.emplace();
        sourcePath = scratch->File("standard-input");
        if (!kt::cli::CopyStandardInput(sourcePath, MaxStandardInputBytes)) {
            throw Failure(kt::Tr("Kalvor", "standard input holds 4 GiB or more, more than any "
                                           "source may"));
        }
        Step(command.encrypt
                 ? kt::Tr("Kalvor", "copied standard input into a temporary file to encrypt it")
                 : kt::Tr("Kalvor", "copied standard input into a temporary file to decrypt it"));
    }
    kalvor::TFileMappingStream source;
    if (!source.Open(sourcePath)) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot open %1: %2"),
                                 {Shown(command.source), WhyNotOpened(sourcePath)}));
    }
    if (!command.encrypt && !kalvor::LooksEncrypted(source.Bytes())) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "%1 is not an encrypted file: it must begin with "
                                                  "\"ENC\" and a mode byte of 0 or 1"),
                                 {Shown(command.source)}));
    }
    std::string output;
    if (command.output) {
        output = *command.output;
    } else if (command.encrypt) {
        output = kalvor::ProposedEncryptName(command.source);
    } else if (const auto proposed = kalvor::DefaultDecryptOutput(command.source)) {
        output = *proposed;
    } else {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot derive an output name from %1, whose "
                                                  "name has no extension: give one with -o OUTPUT"),
                                 {Quoted(command.source)}));
    }
    const bool toStandardOutput = kt::cli::IsStandardStream(output);

    // Checked before the key is asked for, and again by the commands themselves.
    if (!toStandardOutput && source.HoldsFile(output)) {
        throw Failure(
            kt::Format(kt::Tr("Kalvor", "the output %1 is the source; give another with -o"),
                       {Quoted(output)}));
    }
    if (!toStandardOutput && command.keyFile && kt::IsSameFile(output, *command.keyFile)) {
        throw Failure(
            kt::Format(kt::Tr("Kalvor", "the output %1 is the key file %2; give another with -o"),
                       {Quoted(output), Quoted(*command.keyFile)}));
    }

    Step(command.keyFile ? kt::Format(kt::Tr("Kalvor", "reading the key from the key file %1"),
                                      {Quoted(*command.keyFile)})
         : kt::EnvironmentValue("KALVOR_KEY")
             ? kt::Tr("Kalvor", "reading the key from KALVOR_KEY")
             : kt::Tr("Kalvor", "asking for the key on the terminal"));
    const std::string key = ObtainKey(command.keyFile);
    kalvor::cli::RequireInitialVectorFits(command.initialVector, key);
    Step(kt::Format(kt::Tr("Kalvor", "the key has %1 characters, so blocks of %1 bytes"),
                    {std::to_string(key.size())}));
    if (toStandardOutput && !scratch) {
        scratch.emplace();
    }
    // Standard output gets the file once it is complete, so that a failed command sends nothing.
    const std::string written = toStandardOutput ? scratch->File("output") : output;
    const auto sent = [&] {
        if (toStandardOutput) {
            kt::cli::SendFileToStandardOutput(written);
        }
        Step(kt::Format(kt::Tr("Kalvor", "wrote %1"), {ShownOutput(output)}));
    };
    try {
        if (command.encrypt) {
            Step(kt::Format(kt::Tr("Kalvor", "encrypting %1 (%2 bytes) in %3 mode into %4"),
                            {Shown(command.source), std::to_string(source.Size()),
                             command.mode == kalvor::CipherMode::ElectronicCodeBook
                                 ? kt::Tr("Kalvor", "Electronic Code Book")
                                 : kt::Tr("Kalvor", "Cipher Block Chaining"),
                             ShownOutput(output)}));
            kalvor::EncryptFile(key, command.mode, source, written, command.initialVector);
            sent();
            return Succeeded;
        }
        Step(kt::Format(
            kt::Tr("Kalvor", "decrypting %1 (%2 bytes) in the mode its header names into %3"),
            {Shown(command.source), std::to_string(source.Size()), ShownOutput(output)}));
        const kalvor::DecryptOutcome outcome = kalvor::DecryptFile(key, source, written);
        sent();
        if (!outcome.Complete()) {
            const std::string announced =
                outcome.Announced > 0 ? kt::Format(kt::Tr("Kalvor", "%1 bytes of plain text"),
                                                   {std::to_string(outcome.Announced)})
                                      : kt::Tr("Kalvor", "its header itself is cut");
            std::cerr << "kalvor-cli: "
                      << kt::Format(kt::Tr("Kalvor",
                                           "%1 holds fewer bytes than its header announces (%2): "
                                           "%3 bytes were restored to %4, the last of them "
                                           "possibly wrong; either the file was cut short or the "
                                           "key is not as long as the one that encrypted it"),
                                    {Shown(command.source), announced,
                                     std::to_string(outcome.Restored), ShownOutput(output)})
                      << '\n';
            return CutShort;
        }
        if (!outcome.PaddingIsZero) {
            std::cerr << "kalvor-cli: "
                      << kalvor::cli::WrongKeyWarning(Shown(command.source), outcome.PaddingBytes)
                      << '\n';
        }
        Step(kt::Format(kt::Tr("Kalvor", "restored %1 bytes"), {std::to_string(outcome.Restored)}));
        return Succeeded;
    } catch (const kalvor::OutputCreateError& error) {
        throw Failure(std::string(error.what()) + " (" + output + "): " + error.Cause);
    } catch (const std::system_error& error) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot write to %1: %2"),
                                 {ShownOutput(output), error.code().message()}));
    }
}

// Every command on one parser: each unit adds its own, and the line is parsed once.
class CommandLine {
public:
    // The tool's own --help is the usage text, so its parser needs no description.
    CommandLine() : app_("", "kalvor-cli") {
        // In the order the list of commands names them.
        commands_.push_back(AddFileCommand(app_, true));
        commands_.push_back(AddFileCommand(app_, false));
        commands_.push_back(kalvor::cli::AddExplainCommand(app_));
        commands_.push_back(kalvor::cli::AddRecoverKeyCommand(app_));
        commands_.push_back(kalvor::cli::AddBreakCommand(app_));
        commands_.push_back(kalvor::cli::AddPictureCommand(app_));
        commands_.push_back(kalvor::cli::AddWorksheetCommand(app_));
        app_.require_subcommand(1);
        kt::cli::AddVerbosityFlags(
            app_, kt::Tr("Kalvor", "say nothing but errors and security warnings"),
            kt::Tr("Kalvor", "say what is done, step by step, on standard error"));
    }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Parses arguments (a command and what follows it) and runs the command; 0 when its help
    // was asked for and shown.
    int Run(const std::vector<std::string>& arguments) {
        if (arguments.empty()) {
            throw UsageError(kt::cli::NoCommandText());
        }
        const auto chosen =
            std::find_if(commands_.begin(), commands_.end(), [&](const kalvor::cli::TCommand& c) {
                return c.parser->get_name() == arguments[0];
            });
        if (chosen == commands_.end()) {
            throw UsageError(kt::cli::UnknownCommandText(arguments[0], kt::cli::CommandList(app_)));
        }
        helpFor_ = chosen->helpFor;
        try {
            app_.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        } catch (const CLI::CallForHelp&) {
            std::cout << kt::cli::CommandHelp(kt::cli::ParsedCommand(app_),
                                              kt::Tr("Common", "Usage"));
            return Succeeded;
        } catch (const CLI::ParseError& error) {
            throw UsageError(kt::cli::ParseErrorText(error));
        }
        return chosen->run();
    }

    // The command whose --help a usage error points to.
    const std::string& HelpFor() const { return helpFor_; }

private:
    CLI::App app_;
    std::vector<kalvor::cli::TCommand> commands_;
    std::string helpFor_ = "kalvor-cli";
};

} // namespace

int main(int argc, char** argv) {
    const kt::Utf8Console console;
    const kt::cli::TLanguageChoice language =
        kt::cli::TakeLanguage(kt::CommandLineArguments(argc, argv), kt::Language::English);
    const std::vector<std::string>& arguments = language.arguments;
    kt::RemovePartFilesOnSignals();
    if (language.error) {
        std::cerr << "kalvor-cli: " << *language.error << '\n'
                  << kt::Format(kt::Tr("Kalvor", "Try '%1 --help'."), {"kalvor-cli"}) << '\n';
        return BadUsage;
    }
    // A command's own --help is its parser's.
    const bool command = !arguments.empty() && !arguments[0].starts_with("-");
    for (const auto& argument : arguments) {
        if (argument == "--" || command) {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            std::cout << kt::Tr(Usage);
            return 0;
        }
        if (argument == "--version") {
            std::cout << kt::cli::VersionText("kalvor-cli", kt::LicenceLineText());
            return 0;
        }
    }
    CommandLine commandLine;
    try {
        return commandLine.Run(arguments);
    } catch (const UsageError& error) {
        std::cerr << "kalvor-cli: " << error.what() << '\n'
                  << kt::Format(kt::Tr("Kalvor", "Try '%1 --help'."), {commandLine.HelpFor()})
                  << '\n';
        return BadUsage;
    } catch (const std::exception& error) {
        std::cerr << "kalvor-cli: " << error.what() << '\n';
        return Failed;
    }
}
