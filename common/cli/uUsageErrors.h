#pragma once

// The sentences of a usage error, worded once for both tools, so that kalvor-cli and tavlo-cli
// tell a missing value, an unknown option, a repeat or a missing operand in the same words in
// each language. A tool puts its name before them and its pointer to --help after them.

#include <string>
#include <string_view>

namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace kt::cli {

std::string NoCommandText();
// commands: the tool's commands, listed for the user ("encrypt, decrypt, ...").
std::string UnknownCommandText(std::string_view command, std::string_view commands);
std::string UnknownOptionText(std::string_view option);
std::string MissingValueText(std::string_view option);
std::string FlagValueText(std::string_view flag);
std::string RepeatedOptionText(std::string_view option);
std::string RequiredOptionText(std::string_view option);
// operand: its name in the help ("SOURCE", "SIGNED").
std::string MissingOperandText(std::string_view operand);
std::string ExtraOperandText(std::string_view operand, std::string_view extra);
std::string UnexpectedArgumentText(std::string_view argument);
std::string ExcludedOptionsText(std::string_view option, std::string_view other);
std::string NeededOptionText(std::string_view option, std::string_view needed);
// detail: what the option's check said of the value.
std::string InvalidValueText(std::string_view option, std::string_view detail);

// What CLI11 found wrong with a command line, as one of the sentences above.
std::string ParseErrorText(const CLI::ParseError& error);

// The names of command's subcommands, in the order they were added, for UnknownCommandText.
std::string CommandList(const CLI::App& command);

// Every option and flag under command that takes at most one value may be given once, and a
// flag takes no value ("--json=false"); options that collect a list keep collecting.
void RefuseRepeats(CLI::App& command);

} // namespace kt::cli
