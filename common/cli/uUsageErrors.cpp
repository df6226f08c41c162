#include "uUsageErrors.h"

#include "uCatalogue.h"

#include <CLI/CLI.hpp>

namespace kt::cli {
namespace {

// The text after words in what, or nothing when words are not there.
std::string After(const std::string& what, std::string_view words) {
    const std::size_t at = what.find(words);
    return at == std::string::npos ? std::string() : what.substr(at + words.size());
}

// "--seconds: Value nan is not a number": the option, then what was said of it. A message of
// another form keeps its whole text as the detail, with the first option it names.
struct NamedDetail {
    std::string name;
    std::string detail;
};
NamedDetail SplitNamed(const std::string& what) {
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos && what.find(' ') > colon)
        return {what.substr(0, colon), what.substr(colon + 2)};
    const std::size_t dash = what.find(" -");
    const std::string name = dash == std::string::npos
                                 ? std::string()
                                 : what.substr(dash + 1, what.find(' ', dash + 1) - dash - 1);
    return {name, what};
}

} // namespace

std::string NoCommandText() {
    return Tr("Common", "no command given");
}

std::string UnknownCommandText(std::string_view command, std::string_view commands) {
    return Format(Tr("Common", "unknown command: %1 (the commands are %2)"), {command, commands});
}

std::string UnknownOptionText(std::string_view option) {
    return Format(Tr("Common", "unknown option: %1"), {option});
}

std::string MissingValueText(std::string_view option) {
    return Format(Tr("Common", "option %1 needs a value"), {option});
}

std::string FlagValueText(std::string_view flag) {
    return Format(Tr("Common", "option %1 takes no value"), {flag});
}

std::string RepeatedOptionText(std::string_view option) {
    return Format(Tr("Common", "option %1 is given more than once"), {option});
}

std::string RequiredOptionText(std::string_view option) {
    return Format(Tr("Common", "option %1 must be given"), {option});
}

std::string MissingOperandText(std::string_view operand) {
    return Format(Tr("Common", "no %1 file given"), {operand});
}

std::string ExtraOperandText(std::string_view operand, std::string_view extra) {
    return Format(Tr("Common", "more than one %1 given: %2"), {operand, extra});
}

std::string UnexpectedArgumentText(std::string_view argument) {
    return Format(Tr("Common", "unexpected argument: %1"), {argument});
}

std::string ExcludedOptionsText(std::string_view option, std::string_view other) {
    return Format(Tr("Common", "option %1 cannot be given together with %2"), {option, other});
}

std::string NeededOptionText(std::string_view option, std::string_view needed) {
    return Format(Tr("Common", "option %1 needs %2"), {option, needed});
}

std::string InvalidValueText(std::string_view option, std::string_view detail) {
    return Format(Tr("Common", "invalid value: %1: %2"), {option, detail});
}

std::string ParseErrorText(const CLI::ParseError& error) {
    // CLI11 words its sentences in English around the names it found; the names are kept, the
    // sentence is ours.
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        // CLI11 lists them last first: the first one given ends the list.
        const std::string extras = After(what, "expected: ");
        const std::string first = extras.substr(extras.rfind(' ') + 1);
        return first.starts_with("-") && first != "-"
                   ? UnknownOptionText(first.substr(0, first.find('=')))
                   : UnexpectedArgumentText(first);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string name = what.substr(0, what.find_first_of(": "));
        if (what.find(": At Most ") != std::string::npos)
            return RepeatedOptionText(name);
        if (what.ends_with(" was given a disallowed flag override")) {
            // CLI11 names the flag without its dashes.
            const std::string flag = what.substr(0, what.find(' '));
            return FlagValueText((flag.size() == 1 ? "-" : "--") + flag);
        }
        if (const std::string to = After(what, " arguments to "); !to.empty())
            return MissingValueText(to.substr(0, to.find(',')));
        return MissingValueText(name);
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        if (what.starts_with("A subcommand") || what.find("subcommands") != std::string::npos)
            return NoCommandText();
        if (what.ends_with(" is required")) {
            const std::string name =
                what.substr(0, what.size() - std::string_view(" is required").size());
            return name.starts_with("-") ? RequiredOptionText(name) : MissingOperandText(name);
        }
        return what;
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        const std::size_t at = what.find(" excludes ");
        if (at != std::string::npos)
            return ExcludedOptionsText(what.substr(0, at), what.substr(at + 10));
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
        const std::size_t at = what.find(" requires ");
        if (at != std::string::npos)
            return NeededOptionText(what.substr(0, at), what.substr(at + 10));
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        const NamedDetail named = SplitNamed(what);
        return InvalidValueText(named.name, named.detail);
    }
    return what;
}

std::string CommandList(const CLI::App& command) {
    std::string list;
    for (const CLI::App* subcommand :
         command.get_subcommands([](const CLI::App*) { return true; })) {
        list += (list.empty() ? "" : ", ") + subcommand->get_name();
    }
    return list;
}

void RefuseRepeats(CLI::App& command) {
    for (CLI::Option* option : command.get_options()) {
        if (option == command.get_help_ptr() || option->get_items_expected_max() > 1)
            continue;
        option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
        if (option->get_expected_max() == 0)
            option->disable_flag_override();
    }
    for (CLI::App* subcommand : command.get_subcommands([](CLI::App*) { return true; }))
        RefuseRepeats(*subcommand);
}

} // namespace kt::cli
