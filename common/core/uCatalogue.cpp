#include "uCatalogue.h"

#include "uVersion.h"

#include <algorithm>
#include <cstring>

namespace kt {

// From the generated tables.
extern const TCatalogueEntry IndonesianCatalogue[];
extern const std::size_t IndonesianCatalogueSize;
extern const TCatalogueEntry EnglishCatalogue[];
extern const std::size_t EnglishCatalogueSize;

namespace {

Language current = Language::English;
bool chosen = false;

int Compare(const char* left, const char* right) {
    return std::strcmp(left, right);
}

} // namespace

Language CurrentLanguage() {
    return current;
}

void SetLanguage(Language language) {
    current = language;
    chosen = true;
}

Language LanguageShown(const char* context) {
    if (chosen)
        return current;
    return Compare(context, "TAVLO") == 0 ? Language::Indonesian : Language::English;
}

std::span<const TCatalogueEntry> CatalogueEntries(Language language) {
    return language == Language::Indonesian
               ? std::span(IndonesianCatalogue, IndonesianCatalogueSize)
               : std::span(EnglishCatalogue, EnglishCatalogueSize);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

const char* LicenceLineText() {
    return current == Language::Indonesian ? LicenceLineIndonesian : LicenceLine;
}

std::string Tr(const char* context, const char* source) {
    if (!chosen)
        return source;
    const auto entries = CatalogueEntries(current);
    const auto before = [](const TCatalogueEntry& entry, const TText& text) {
        const int byContext = Compare(entry.context, text.context);
        return byContext != 0 ? byContext < 0 : Compare(entry.source, text.source) < 0;
    };
    const TText text{context, source};
    const auto found = std::lower_bound(entries.begin(), entries.end(), text, before);
    if (found != entries.end() && Compare(found->context, context) == 0 &&
        Compare(found->source, source) == 0)
        return found->translation;
    return source;
}

} // namespace kt
