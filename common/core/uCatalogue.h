#pragma once

// The translated texts of both programs and both tools, without Qt: the tools' view of the .ts
// catalogues in i18n/, which the windows read through Qt's translators instead.
//
// A text is known by its context ("Kalvor", "TAVLO", "Common") and its source text, the text in
// its context's own language: English for Kalvor and Common, Indonesian for TAVLO. The catalogue
// of a language holds the translations into it; a text without one, in particular every text in
// its own language, stays as it is. The tables are generated from the .ts files at build time.

#include "uLanguage.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kt {

// A constructor, not an aggregate: a brace list of plain strings where texts are wanted does not
// compile, instead of pairing the strings up.
struct TText {
    constexpr TText() = default;
    constexpr TText(const char* textContext, const char* textSource)
        : context(textContext), source(textSource) {}

    const char* context = nullptr;
    const char* source = nullptr;
};

// Marks a text for the catalogues where it is defined and translated later, where it is shown.
constexpr TText Tx(const char* context, const char* source) {
    return {context, source};
}

// The language texts are looked up in. Until a program sets one, every text stays in its own
// language, and CurrentLanguage is English.
Language CurrentLanguage();
void SetLanguage(Language language);
// The language that the texts of context show in: the current one once a program has set one,
// else the context's own (Indonesian for "TAVLO", English for the others). What a page built of
// such texts declares as its language.
Language LanguageShown(const char* context);

// source of context in the current language.
std::string Tr(const char* context, const char* source);
inline std::string Tr(TText text) {
    return Tr(text.context, text.source);
}

// pattern with %1 to %9 replaced by values (the first, the second...), as QString::arg does for
// the windows: a translation may put them in another order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// The licence line of --version in the current language.
const char* LicenceLineText();

// One translation, as the catalogue of its language holds it (sorted by context, then source).
struct TCatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};

std::span<const TCatalogueEntry> CatalogueEntries(Language language);

} // namespace kt
