// kalvor-cli: the Encrypt and Decrypt commands of Kalvor for scripts, without windows.
//
// The key is never an argument (other users could read it from the process list): it comes from
// the first line of --key-file, else from KALVOR_KEY, else from the terminal without echo.
// Exit status: 0 success, 1 an error (one line on stderr), 2 bad usage, 3 a decrypted file that was
// cut short (what it held was restored).

#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"
#include "uOutputFile.h"
#include "uRoadCommands.h"
#include "uSystemText.h"
#include "uVersion.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using kalvor::cli::Failure;
using kalvor::cli::ObtainKey;
using kalvor::cli::Quoted;
using kalvor::cli::UsageError;
using kalvor::cli::WhyNotOpened;

constexpr const char* Usage = R"(Usage:
  kalvor-cli encrypt [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli decrypt [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli explain [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [--blocks N] [--json] SOURCE
  kalvor-cli recover-key --known PLAIN --encrypted FILE.enc [--json]
  kalvor-cli picture [--width W] [--skip N] FILE -o OUT.png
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

The key is taken from --key-file, else from the environment variable KALVOR_KEY, else it is
asked for on the terminal without echo. It is never given as an argument. It must be at least
8 characters long; each character becomes one byte (Windows-1252), and its length is the
cipher's block length.

explain walks through the encryption of SOURCE (or the decryption of an encrypted file) block by
block without writing anything; recover-key recovers the key from known plain text; picture draws
a file's bytes as a PNG. Each has its own --help.

Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 when decrypt found the encrypted
file cut short: it holds fewer bytes than its header announces, and OUTPUT holds what could be
restored (as many bytes as the file still holds, the last of them possibly wrong). A key of
another length than the one that encrypted the file can look the same.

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

// CLI11 reads the options; what it cannot place (an unknown option, a key given as an argument)
// it leaves over, and those are told in this tool's own words, as are a missing value and the
// number of sources.
Command ParseArguments(const std::vector<std::string>& arguments) {
    Command command;
    if (arguments.empty()) {
        throw UsageError("no command given");
    }
    if (arguments[0] == "encrypt") {
        command.encrypt = true;
    } else if (arguments[0] == "decrypt") {
        command.encrypt = false;
    } else {
        throw UsageError("unknown command " + Quoted(arguments[0]) +
                         " (the commands are encrypt and decrypt)");
    }

    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    std::optional<std::string> mode;
    std::optional<std::string> initialVector;
    std::vector<std::string> operands;
    if (command.encrypt) {
        app.add_option("--mode", mode)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.add_option("--iv", initialVector)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app.add_option("--key-file", command.keyFile)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("-o,--output", command.output)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("SOURCE", operands);
    try {
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend() - 1));
    } catch (const CLI::ArgumentMismatch&) {
        throw UsageError("option " + WithoutValue(arguments) + " needs a value");
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    for (const std::string& extra : app.remaining()) {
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
    return command;
}

int Run(const Command& command) {
    kalvor::TFileMappingStream source;
    if (!source.Open(command.source)) {
        throw Failure("cannot open " + Quoted(command.source) + ": " +
                      WhyNotOpened(command.source));
    }
    if (!command.encrypt && !kalvor::LooksEncrypted(source.Bytes())) {
        throw Failure(Quoted(command.source) + " is not an encrypted file: it must begin with "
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

    // Checked before the key is asked for, and again by the commands themselves.
    if (source.HoldsFile(output)) {
        throw Failure("the output " + Quoted(output) + " is the source; give another with -o");
    }
    if (command.keyFile && kt::IsSameFile(output, *command.keyFile)) {
        throw Failure("the output " + Quoted(output) + " is the key file " +
                      Quoted(*command.keyFile) + "; give another with -o");
    }

    const std::string key = ObtainKey(command.keyFile);
    kalvor::cli::RequireInitialVectorFits(command.initialVector, key);
    try {
        if (command.encrypt) {
            kalvor::EncryptFile(key, command.mode, source, output, command.initialVector);
            return Succeeded;
        }
        const kalvor::DecryptOutcome outcome = kalvor::DecryptFile(key, source, output);
        if (!outcome.Complete()) {
            const std::string announced =
                outcome.Announced > 0 ? std::to_string(outcome.Announced) + " bytes of plain text"
                                      : "its header itself is cut";
            std::cerr << "kalvor-cli: " << Quoted(command.source)
                      << " holds fewer bytes than its header announces (" << announced
                      << "): " << outcome.Restored << " bytes were restored to " << Quoted(output)
                      << ", the last of them possibly wrong; either the file was cut short or "
                         "the key is not as long as the one that encrypted it\n";
            return CutShort;
        }
        if (!outcome.PaddingIsZero) {
            std::cerr << "kalvor-cli: "
                      << kalvor::cli::WrongKeyWarning(command.source, outcome.PaddingBytes) << '\n';
        }
        return Succeeded;
    } catch (const kalvor::OutputCreateError& error) {
        throw Failure(std::string(error.what()) + " (" + output + "): " + error.Cause);
    }
}

} // namespace

int main(int argc, char** argv) {
    const kt::Utf8Console console;
    const std::vector<std::string> arguments = kt::CommandLineArguments(argc, argv);
    kt::RemovePartFilesOnSignals();
    if (!arguments.empty() && kalvor::cli::IsRoadCommand(arguments[0])) {
        try {
            return kalvor::cli::RunRoadCommand(arguments);
        } catch (const UsageError& error) {
            std::cerr << "kalvor-cli: " << error.what() << "\nTry 'kalvor-cli " << arguments[0]
                      << " --help'.\n";
            return BadUsage;
        } catch (const std::exception& error) {
            std::cerr << "kalvor-cli: " << error.what() << '\n';
            return Failed;
        }
    }
    for (const auto& argument : arguments) {
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "kalvor-cli " << kt::Version << '\n';
            return 0;
        }
    }
    try {
        return Run(ParseArguments(arguments));
    } catch (const UsageError& error) {
        std::cerr << "kalvor-cli: " << error.what() << "\nTry 'kalvor-cli --help'.\n";
        return BadUsage;
    } catch (const std::exception& error) {
        std::cerr << "kalvor-cli: " << error.what() << '\n';
        return Failed;
    }
}
