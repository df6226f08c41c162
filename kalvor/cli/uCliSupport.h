#pragma once

// What every kalvor-cli command shares: its two kinds of failure, the key as the user gives it,
// and the words for a file that cannot be opened.

#include "uFileCommands.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace kalvor::cli {

// One command of kalvor-cli on the tool's one parser: its subcommand, what runs it once the
// command line is parsed (returning the exit status), and the command whose --help a usage
// error points to.
struct TCommand {
    CLI::App* parser = nullptr;
    std::function<int()> run;
    std::string helpFor;
};

// An error for the user: one line on stderr and exit status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad usage: the message and a pointer to --help on stderr, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(const std::string& text);

// The key's bytes from the first line of keyFile, else from KALVOR_KEY, else asked for on the
// terminal without echo; Failure when it is not valid text, has a character without a
// Windows-1252 code, or is shorter than the minimum.
std::string ObtainKey(const std::optional<std::string>& keyFile);

// The bytes of --iv HEX (two hexadecimal digits a byte, either case), checked before the key is
// asked for: UsageError unless the mode is chaining and the text is whole bytes of hexadecimal.
std::vector<std::uint8_t> ParseInitialVector(const std::string& hex, CipherMode mode);
// UsageError unless a given IV is exactly as long as the key: it is one block.
void RequireInitialVectorFits(const std::vector<std::uint8_t>& iv, const std::string& key);

// Writes page to path whole or not at all; Failure with the tool's words for any output file.
void WriteWhole(const std::string& path, const std::string& page);

// Why a file could not be mapped, in the user's words.
std::string WhyNotOpened(const std::string& path);

// The warning of decrypt and explain when the padding of the last block of the source did not
// decrypt to zero bytes (see DecryptOutcome), without the tool's name; shownSource is the source
// as the messages show it (quoted, or "standard input").
std::string WrongKeyWarning(const std::string& shownSource, std::size_t paddingBytes);

// text left-aligned in a column of width characters (not bytes: a translation may hold letters
// beyond ASCII), as printf's "%-*s" pads ASCII.
std::string Padded(const std::string& text, std::size_t width);

// The key's bytes as UTF-8 text: each byte's Windows-1252 character.
std::string KeyAsText(const std::string& key);

} // namespace kalvor::cli
