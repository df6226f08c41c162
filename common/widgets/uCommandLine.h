#pragma once

// The command line of both window programs: "PROGRAM [FILE]", with --help and --version.
//
// --help and --version are answered before the application object exists, so that they work
// without a display and without any Qt platform: they print their text and the program ends with
// status 0. An unknown option or a second file name prints what was wrong and the usage, and ends
// it with status 2. The toolkit's own options are taken out by the application object before
// FileToOpen sees the arguments.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace kt {

struct ProgramText {
    std::string name;        // "Kalvor"
    std::string command;     // "kalvor"
    std::string description; // one sentence
    std::string licenceLine; // in the program's language
};

// The exit status when argv asks for --help or --version (before a "--"), whose text is then
// printed; nothing otherwise.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const ProgramText& program);

// The file to open at start, if arguments (the program's name first) name one.
std::optional<QString> FileToOpen(const QStringList& arguments, const ProgramText& program);

} // namespace kt
