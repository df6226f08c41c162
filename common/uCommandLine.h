#pragma once

// The command line of both window programs: "PROGRAM [FILE]", with --help and --version.
//
// The program's name and version are the application's. --help and --version print their text and
// end the process with status 0; an unknown option or a second file name prints what was wrong and
// the usage, and ends it with status 2. The toolkit's own options are taken out by the application
// object before this sees the arguments.

#include <QString>
#include <QStringList>
#include <optional>

namespace kt {

// The file to open at start, if arguments (the program's name first) name one.
std::optional<QString> FileToOpen(const QStringList& arguments, const QString& description);

} // namespace kt
