#include "uCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace kt {

std::optional<QString> FileToOpen(const QStringList& arguments, const QString& description) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to open."),
                                 QStringLiteral("[file]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: one file at most, not %lld\n",
                     qPrintable(QFileInfo(arguments.value(0)).fileName()),
                     static_cast<long long>(files.size()));
        parser.showHelp(2);
    }
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace kt
