#include "uCommandLine.h"

#include "uSystemText.h"
#include "uVersion.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kt {
namespace {

std::string HelpText(const ProgramText& program) {
    return "Usage: " + program.command + " [options] [file]\n" + program.description +
           "\n\n"
           "Options:\n"
           "  -h, --help  Displays this help and exits.\n"
           "  --version   Displays version information and exits.\n"
           "  Qt's own options, such as -platform NAME and -style NAME, are accepted too.\n"
           "\n"
           "Arguments:\n"
           "  file        The file to open.\n";
}

// A window program has no console of its own on Windows; one started from a console prompt
// writes its answer there.
void ReachConsole() {
#ifdef _WIN32
    if (_fileno(stdout) < 0 && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
    }
#endif
}

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const ProgramText& program) {
    for (const std::string& argument : CommandLineArguments(argc, argv)) {
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            ReachConsole();
            const std::string text = argument == "--version"
                                         ? program.name + " " + Version + "\n" + CopyrightLine +
                                               "\n" + program.licenceLine + "\n"
                                         : HelpText(program);
            std::fputs(text.c_str(), stdout);
            std::fflush(stdout);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<QString> FileToOpen(const QStringList& arguments, const ProgramText& program) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(program.description));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to open."),
                                 QStringLiteral("[file]"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n%s", program.command.c_str(), qPrintable(parser.errorText()),
                     HelpText(program).c_str());
        std::exit(2);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: one file at most, not %lld\n%s", program.command.c_str(),
                     static_cast<long long>(files.size()), HelpText(program).c_str());
        std::exit(2);
    }
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace kt
