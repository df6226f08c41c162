#pragma once

// Runs a built program for a test and collects what it printed and its exit status.
//
// The program runs without a terminal (in its own session on POSIX systems, without a console
// on Windows) and with standard input empty, or the file input, so that nothing can make it wait
// for a user. Its
// environment is the test's own, less `removed`, plus `added` ("NAME=value", UTF-8). Arguments
// are UTF-8 and reach the program unchanged: as bytes on POSIX, as UTF-16 on Windows. On POSIX
// systems standard output and error pass through two files in outputFolder, removed again; on
// Windows through pipes. It runs in workingFolder, or in the test's own working folder when that
// is empty.

#include <filesystem>
#include <string>
#include <vector>

namespace kt::testing {

struct ProgramOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& outputFolder,
                          const std::vector<std::string>& added = {},
                          const std::vector<std::string>& removed = {},
                          const std::filesystem::path& input = {},
                          const std::filesystem::path& workingFolder = {});

} // namespace kt::testing
