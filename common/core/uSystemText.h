#pragma once

// Text that crosses the boundary to the operating system, as UTF-8 on this side; no Qt.
//
// The libraries and tools hold paths, arguments, environment values and typed keys as UTF-8
// std::string. On POSIX systems these are the bytes the system gives and takes, unchanged. On
// Windows the system's own form is UTF-16: these functions convert at the call, so that every
// name Windows allows arrives whole, where the ANSI code page would lose what it cannot hold.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// The path to hand to std::filesystem and to the system's file calls.
std::filesystem::path NativePath(std::string_view path);
// The path as UTF-8 text, for messages and for the functions that take a path as std::string.
std::string PathText(const std::filesystem::path& path);

// The program's arguments after its name. On Windows they are read again from the UTF-16
// command line, since argv holds them in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The value of an environment variable, or nothing when it is not set.
std::optional<std::string> EnvironmentValue(const char* name);

// While it lives, a Windows console shows what the program writes as UTF-8, so that a message
// naming a file beyond the console's own code page reads right; the console's code page comes
// back after. Elsewhere, and without a console, it does nothing.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
#ifdef _WIN32
    unsigned savedCodePage_ = 0;
#endif
};

// Writes prompt and reads one line from the terminal (the console on Windows) with echo off,
// restoring the echo also when Ctrl-C ends the program; the line has no line break. Nothing when
// the program has no terminal.
std::optional<std::string> ReadHiddenLine(std::string_view prompt);

} // namespace kt
