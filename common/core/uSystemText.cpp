#include "uSystemText.h"

#ifdef _WIN32
#include <cstdlib>
#include <memory>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#else
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <termios.h>
#include <unistd.h>
#endif

namespace kt {

#ifdef _WIN32

namespace {

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                          nullptr, nullptr);
    return text;
}

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

struct LocalFreer {
    void operator()(wchar_t** block) const { ::LocalFree(block); }
};

// The console's input mode while echo is off, put back however the read ends: by the destructor,
// or by the control handler when Ctrl-C or a closed window ends the program inside the read.
HANDLE echoConsole = nullptr;
DWORD savedConsoleMode = 0;

BOOL WINAPI RestoreConsoleOnControl(DWORD) {
    ::SetConsoleMode(echoConsole, savedConsoleMode);
    return FALSE;
}

class ConsoleEchoOff {
public:
    ConsoleEchoOff(HANDLE console, DWORD mode) {
        echoConsole = console;
        savedConsoleMode = mode;
        ::SetConsoleCtrlHandler(RestoreConsoleOnControl, TRUE);
        ::SetConsoleMode(console, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    }
    ~ConsoleEchoOff() {
        ::SetConsoleMode(echoConsole, savedConsoleMode);
        ::SetConsoleCtrlHandler(RestoreConsoleOnControl, FALSE);
    }
    ConsoleEchoOff(const ConsoleEchoOff&) = delete;
    ConsoleEchoOff& operator=(const ConsoleEchoOff&) = delete;
};

} // namespace

std::filesystem::path NativePath(std::string_view path) {
    return std::filesystem::path(WideFromUtf8(path));
}

std::string PathText(const std::filesystem::path& path) {
    return Utf8FromWide(path.native());
}

std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreer> wide(
        ::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        arguments.push_back(Utf8FromWide(wide.get()[i]));
    }
    return arguments;
}

Utf8Console::Utf8Console() : savedCodePage_(::GetConsoleOutputCP()) {
    if (savedCodePage_ != 0) {
        ::SetConsoleOutputCP(CP_UTF8);
    }
}

Utf8Console::~Utf8Console() {
    if (savedCodePage_ != 0) {
        ::SetConsoleOutputCP(savedCodePage_);
    }
}

std::optional<std::string> EnvironmentValue(const char* name) {
    const wchar_t* value = ::_wgetenv(WideFromUtf8(name).c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return Utf8FromWide(value);
}

std::optional<std::string> ReadHiddenLine(std::string_view prompt) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || !::GetConsoleMode(input, &mode)) {
        return std::nullopt;
    }
    const std::wstring widePrompt = WideFromUtf8(prompt);
    const HANDLE output = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    ::WriteConsoleW(output, widePrompt.data(), static_cast<DWORD>(widePrompt.size()), &written,
                    nullptr);
    std::wstring line;
    {
        const ConsoleEchoOff quiet(input, mode);
        wchar_t buffer[256];
        DWORD read = 0;
        while (::ReadConsoleW(input, buffer, 256, &read, nullptr) && read > 0) {
            line.append(buffer, read);
            if (line.back() == L'\n') {
                break;
            }
        }
    }
    ::WriteConsoleW(output, L"\r\n", 2, &written, nullptr);
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) {
        line.pop_back();
    }
    return Utf8FromWide(line);
}

#else

namespace {

// The terminal's settings while echo is off, restored also when a signal ends the program.
int terminalDescriptor = -1;
termios savedTerminal{};
constexpr int PromptSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RestoreTerminalAndRaise(int signalNumber) {
    ::tcsetattr(terminalDescriptor, TCSAFLUSH, &savedTerminal);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

std::filesystem::path NativePath(std::string_view path) {
    return std::filesystem::path(path);
}

std::string PathText(const std::filesystem::path& path) {
    return path.native();
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> ReadHiddenLine(std::string_view prompt) {
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0) {
        return std::nullopt;
    }
    (void)!::write(tty, prompt.data(), prompt.size());

    termios quiet{};
    const bool echoOff = ::tcgetattr(tty, &savedTerminal) == 0;
    // The program's own handlers come back after the prompt.
    void (*savedHandlers[std::size(PromptSignals)])(int) = {};
    if (echoOff) {
        terminalDescriptor = tty;
        for (std::size_t i = 0; i < std::size(PromptSignals); ++i) {
            savedHandlers[i] = std::signal(PromptSignals[i], RestoreTerminalAndRaise);
        }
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
        for (std::size_t i = 0; i < std::size(PromptSignals); ++i) {
            std::signal(PromptSignals[i], savedHandlers[i]);
        }
        terminalDescriptor = -1;
    }
    ::close(tty);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

#endif

} // namespace kt
