#include "uCliSupport.h"

#include "uFileCommands.h"
#include "uWindows1252.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace kalvor::cli {
namespace {

#ifndef _WIN32
// The terminal's settings while echo is off, restored also when Ctrl-C ends the program.
int terminalDescriptor = -1;
termios savedTerminal{};

void RestoreTerminalAndRaise(int signalNumber) {
    ::tcsetattr(terminalDescriptor, TCSAFLUSH, &savedTerminal);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

std::string AskKeyOnTerminal() {
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0) {
        throw Failure("no key given and no terminal to ask for it: use --key-file or the "
                      "environment variable KALVOR_KEY");
    }
    const std::string prompt = "Key: ";
    (void)!::write(tty, prompt.data(), prompt.size());

    termios quiet{};
    const bool echoOff = ::tcgetattr(tty, &savedTerminal) == 0;
    if (echoOff) {
        terminalDescriptor = tty;
        std::signal(SIGINT, RestoreTerminalAndRaise);
        std::signal(SIGTERM, RestoreTerminalAndRaise);
        std::signal(SIGHUP, RestoreTerminalAndRaise);
        quiet = savedTerminal;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    std::string line;
    char character = 0;
    ssize_t got = 0;
    while ((got = ::read(tty, &character, 1)) != 0) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (character == '\n') {
            break;
        }
        line.push_back(character);
    }
    if (echoOff) {
        ::tcsetattr(tty, TCSAFLUSH, &savedTerminal);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        terminalDescriptor = -1;
    }
    ::close(tty);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}
#else
std::string AskKeyOnTerminal() {
    const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) {
        throw Failure("no key given and no console to ask for it: use --key-file or the "
                      "environment variable KALVOR_KEY");
    }
    std::cerr << "Key: " << std::flush;
    SetConsoleMode(console, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::string line;
    std::getline(std::cin, line);
    SetConsoleMode(console, mode);
    std::cerr << '\n';
    return line;
}
#endif

// The first line without its line break, and without the byte-order mark that some editors put in
// front of UTF-8 text.
std::string FirstLineOf(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw Failure("cannot read the key file " + Quoted(path) +
                      ": it is a folder, not a key file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Failure("cannot read the key file " + Quoted(path) + ": " +
                      std::generic_category().message(errno));
    }
    std::string line;
    std::getline(file, line);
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

} // namespace

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ObtainKey(const std::optional<std::string>& keyFile) {
    std::string text;
    if (keyFile) {
        text = FirstLineOf(*keyFile);
    } else if (const char* fromEnvironment = std::getenv("KALVOR_KEY")) {
        text = fromEnvironment;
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
std::string WhyNotOpened(const std::string& path) {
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

std::string KeyAsText(const std::string& key) {
    return kt::Windows1252ToUtf8(key);
}

} // namespace kalvor::cli
