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
    return Format(Tr("Common", "Usage: %1 [options] [file]\n"
                               "%2\n"
                               "\n"
                               "Options:\n"
                               "  -h, --help      Displays this help and exits.\n"
                               "  --version       Displays version information and exits.\n"
                               "  --lang id|en    Indonesian or English, whatever the system's\n"
                               "                  language.\n"
                               "  Qt's own options, such as -platform NAME and -style NAME, are\n"
                               "  accepted too.\n"
                               "\n"
                               "Arguments:\n"
                               "  file            The file to open.\n"),
                  {program.command, Tr(program.description)});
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

std::optional<int> ChooseProgramLanguage(int argc, char** argv, const ProgramText& program) {
    const TLanguageRequest request = RequestedLanguage(CommandLineArguments(argc, argv));
    SetLanguage(ChooseLanguage(request, program.ownLanguage));
    if (request.code && !LanguageOfCode(*request.code)) {
        ReachConsole();
        std::fprintf(stderr, "%s\n",
                     Format(Tr("Common", "%1: unknown language \"%2\" for --lang: id or en"),
                            {program.command, *request.code})
                         .c_str());
        return 2;
    }
    return std::nullopt;
}

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const ProgramText& program) {
    for (const std::string& argument : CommandLineArguments(argc, argv)) {
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            ReachConsole();
            const std::string text = argument == "--version"
                                         ? program.name + " " + Version + "\n" + CopyrightLine +
                                               "\n" + LicenceLineText() + "\n"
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
    // Chosen before the application existed (ChooseProgramLanguage).
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("id|en")));
    parser.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[file]"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n%s", program.command.c_str(), qPrintable(parser.errorText()),
                     HelpText(program).c_str());
        std::exit(2);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n%s",
                     Format(Tr("Common", "%1: one file at most, not %2"),
                            {program.command, std::to_string(files.size())})
                         .c_str(),
                     HelpText(program).c_str());
        std::exit(2);
    }
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace kt
