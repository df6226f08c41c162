// kalvor-cli: the Encrypt and Decrypt commands of Kalvor for scripts, without windows.
//
// The key is never an argument (other users could read it from the process list): it comes from
// the first line of --key-file, else from KALVOR_KEY, else from the terminal without echo.
// Exit status: 0 success, 1 an error (one line on stderr), 2 bad usage, 3 a decrypted file that was
// cut short (what it held was restored).

#include "uFileCommands.h"
#include "uFileMappingStream.h"
#include "uOutputFile.h"
#include "uSystemText.h"
#include "uVersion.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr const char* Usage = R"(Usage:
  kalvor-cli encrypt [--mode ecb|cbc] [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli decrypt [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli --help
  kalvor-cli --version

Encrypts SOURCE into an encrypted file that begins with "ENC", or decrypts such a file back.

  --mode ecb|cbc   Electronic Code Book (the default) or Cipher Block Chaining
  --key-file FILE  take the key from the first line of FILE
  -o OUTPUT        the output file; by default SOURCE followed by ".enc" when encrypting,
                   and SOURCE without its last extension when decrypting

The key is taken from --key-file, else from the environment variable KALVOR_KEY, else it is
asked for on the terminal without echo. It is never given as an argument. It must be at least
8 characters long; each character becomes one byte (Windows-1252), and its length is the
cipher's block length.

Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 when decrypt found the encrypted
file cut short: it holds fewer bytes than its header announces, and OUTPUT holds what could be
restored (as many bytes as the file still holds, the last of them possibly wrong).

The output may be neither the source nor the key file. A key file must be a regular file of at
most 1 MiB. An interrupted run leaves no temporary file behind and the old output as it was.

The cipher is for learning: it does not protect secrets against a determined attacker.
)";

enum ExitStatus { Succeeded = 0, Failed = 1, BadUsage = 2, CutShort = 3 };

// An error for the user: one line on stderr and exit status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad usage: the message and a pointer to --help on stderr, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Command {
    bool encrypt = true;
    kalvor::CipherMode mode = kalvor::CipherMode::ElectronicCodeBook;
    std::optional<std::string> keyFile;
    std::optional<std::string> output;
    std::string source;
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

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

    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> attached;
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.resize(equals);
        }
        const auto value = [&]() -> std::string {
            if (attached) {
                return *attached;
            }
            if (i + 1 >= arguments.size()) {
                throw UsageError("option " + argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--mode" && command.encrypt) {
            const std::string mode = value();
            if (mode == "ecb") {
                command.mode = kalvor::CipherMode::ElectronicCodeBook;
            } else if (mode == "cbc") {
                command.mode = kalvor::CipherMode::CipherBlockChaining;
            } else {
                throw UsageError("unknown mode " + Quoted(mode) + " (the modes are ecb and cbc)");
            }
        } else if (argument == "--key-file") {
            command.keyFile = value();
        } else if (argument == "-o" || argument == "--output") {
            command.output = value();
        } else if (argument == "--key" || argument == "-k") {
            throw UsageError("the key is never given as an argument, where others could read it: "
                             "use --key-file or the environment variable KALVOR_KEY");
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    if (operands.size() != 1) {
        throw UsageError(operands.empty() ? "no SOURCE file given" : "more than one SOURCE given");
    }
    command.source = operands[0];
    return command;
}

std::string AskKeyOnTerminal() {
    const auto line = kt::ReadHiddenLine("Key: ");
    if (!line) {
        throw Failure("no key given and no terminal to ask for it: use --key-file or the "
                      "environment variable KALVOR_KEY");
    }
    return *line;
}

// A key file is a regular file of at most 1 MiB, as TAVLO's are: a device such as /dev/zero or a
// pipe might never end, and no key is longer than a line of text.
constexpr std::uintmax_t MaxKeyFileBytes = std::uintmax_t{1} << 20;

// The first line without its line break, and without the byte-order mark that some editors put in
// front of UTF-8 text. Only the first line is read.
std::string FirstLineOf(const std::string& path) {
    const std::filesystem::path native = kt::NativePath(path);
    std::error_code error;
    const auto status = std::filesystem::status(native, error);
    if (std::filesystem::is_directory(status)) {
        throw Failure("cannot read the key file " + Quoted(path) +
                      ": it is a folder, not a key file");
    }
    if (!error && !std::filesystem::is_regular_file(status)) {
        throw Failure("cannot read the key file " + Quoted(path) +
                      ": it is not a regular file (a device or a pipe)");
    }
    if (const auto size = std::filesystem::file_size(native, error);
        !error && size > MaxKeyFileBytes) {
        throw Failure("cannot read the key file " + Quoted(path) +
                      ": it is larger than 1 MiB, which no key file is");
    }
    std::ifstream file(native, std::ios::binary);
    if (!file) {
        throw Failure("cannot read the key file " + Quoted(path) + ": " +
                      std::generic_category().message(errno));
    }
    // A file that grows while it is read still gives no more than the cap.
    std::string line;
    char character = 0;
    while (line.size() <= MaxKeyFileBytes && file.get(character) && character != '\n') {
        line.push_back(character);
    }
    if (line.size() > MaxKeyFileBytes) {
        throw Failure("cannot read the key file " + Quoted(path) +
                      ": it is larger than 1 MiB, which no key file is");
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(ByteOrderMark)) {
        line.erase(0, ByteOrderMark.size());
    }
    return line;
}

// The key text is UTF-8 (the terminal's and the files' encoding here); its characters become
// UTF-16 code units, and surrogate pairs stay pairs so that they are refused as a whole.
std::optional<std::u16string> Utf16FromUtf8(const std::string& text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < Smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        if (codePoint >= 0x10000) {
            result.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(codePoint));
        }
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string ObtainKey(const Command& command) {
    std::string text;
    if (command.keyFile) {
        text = FirstLineOf(*command.keyFile);
    } else if (const auto fromEnvironment = kt::EnvironmentValue("KALVOR_KEY")) {
        text = *fromEnvironment;
    } else {
        text = AskKeyOnTerminal();
    }
    const auto utf16 = Utf16FromUtf8(text);
    if (!utf16) {
        throw Failure("the key is not valid UTF-8 text");
    }
    const auto key = kalvor::KeyBytesFromText(*utf16);
    if (!key) {
        throw Failure("the key holds a character that has no Windows-1252 code; use letters, "
                      "digits and the signs of Western European text");
    }
    if (key->size() < kalvor::MinimumKeyLength) {
        throw Failure("the key must be at least " + std::to_string(kalvor::MinimumKeyLength) +
                      " characters long");
    }
    return *key;
}

// Why a file could not be mapped, in the user's words.
std::string WhyNotOpened(const std::string& text) {
    const std::filesystem::path path = kt::NativePath(text);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) {
        return error.message();
    }
    if (std::filesystem::is_directory(status)) {
        return "it is a folder";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "it is not a regular file";
    }
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        return "it is empty";
    }
    if (!std::ifstream(path, std::ios::binary)) {
        return std::generic_category().message(errno);
    }
    return "it cannot be mapped into memory";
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

    const std::string key = ObtainKey(command);
    try {
        if (command.encrypt) {
            kalvor::EncryptFile(key, command.mode, source, output);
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
                      << ", the last of them possibly wrong\n";
            return CutShort;
        }
        return Succeeded;
    } catch (const kalvor::OutputCreateError& error) {
        throw Failure(std::string(error.what()) + " (" + output + "): " + error.Cause);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = kt::CommandLineArguments(argc, argv);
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
    kt::RemovePartFilesOnSignals();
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
