#include "uLanguage.h"

#include "uSystemText.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kt {

std::string_view LanguageCode(Language language) {
    return language == Language::Indonesian ? "id" : "en";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    if (code == "id")
        return Language::Indonesian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
    // The language is what comes before the territory, the encoding and the modifier.
    const std::size_t end = locale.find_first_of("_.@");
    return LanguageOfCode(locale.substr(0, end));
}

namespace {

// What the environment asks for, as gettext reads it: the locale of messages is the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; LANGUAGE, a list of languages by
// preference, goes before it unless that locale is the plain C one, which asks for no translation
// at all. Nothing when none of them is set; no language when they name none of ours.
std::optional<std::optional<Language>> EnvironmentLanguage() {
    std::optional<std::string> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = EnvironmentValue(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    const auto preferences = EnvironmentValue("LANGUAGE");
    if (!locale && (!preferences || preferences->empty()))
        return std::nullopt;
    if (locale && (*locale == "C" || *locale == "POSIX" || locale->starts_with("C.")))
        return std::optional<Language>();
    if (preferences) {
        std::string_view rest = *preferences;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = LanguageOfLocale(rest.substr(0, colon)))
                return language;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return locale ? LanguageOfLocale(*locale) : std::optional<Language>();
}

} // namespace

std::optional<Language> SystemLanguage() {
    if (const auto asked = EnvironmentLanguage())
        return *asked;
#ifdef _WIN32
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_INDONESIAN:
        return Language::Indonesian;
    case LANG_ENGLISH:
        return Language::English;
    default:
        return std::nullopt;
    }
#else
    return std::nullopt;
#endif
}

TLanguageRequest RequestedLanguage(const std::vector<std::string>& arguments) {
    TLanguageRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--")
            break;
        if (argument == "--lang")
            request.code = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        else if (argument.starts_with("--lang="))
            request.code = argument.substr(7);
    }
    return request;
}

Language ChooseLanguage(const TLanguageRequest& request, Language own) {
    if (request.code) {
        if (const auto asked = LanguageOfCode(*request.code))
            return *asked;
    }
    return SystemLanguage().value_or(own);
}

} // namespace kt
