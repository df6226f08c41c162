#pragma once

// The two languages both programs and both tools speak, and which one a run speaks; no Qt.
//
// A run speaks the language asked for with --lang, else the system's when it is one of the two,
// else the program's own (Kalvor English, TAVLO Indonesian). The system's language is the first
// of LANGUAGE's entries that is one of ours (unless the locale is C or POSIX, which asks for none),
// else the language of the first of LC_ALL, LC_MESSAGES and LANG that is set; on Windows, where
// none of these is set, the user's interface language.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

enum class Language { Indonesian, English };

// "id" or "en", as --lang takes them.
std::string_view LanguageCode(Language language);
// The language of a code as --lang takes it: exactly "id" or "en".
std::optional<Language> LanguageOfCode(std::string_view code);
// The language of a locale name such as "id_ID.UTF-8", "en_GB" or "en"; nothing for another
// language, "C" and "POSIX".
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The system's language when it is one of ours.
std::optional<Language> SystemLanguage();

// What --lang asks for among arguments (the program's name not among them), before a "--":
// "--lang X" or "--lang=X". Nothing when it is absent; the code as given when it is neither
// "id" nor "en", for the caller's usage error.
struct TLanguageRequest {
    std::optional<std::string> code;
};
TLanguageRequest RequestedLanguage(const std::vector<std::string>& arguments);

// The language of a run: the one asked for when valid, else the system's, else own.
Language ChooseLanguage(const TLanguageRequest& request, Language own);

} // namespace kt
