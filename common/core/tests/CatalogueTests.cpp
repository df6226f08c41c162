// The language of a run and the tools' catalogue: what --lang and the environment choose, how
// texts are looked up and filled in, and the glossary's terms in the catalogues.

#include "uCatalogue.h"
#include "uLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kt::Language;

// Sets the language for one test and puts English back after it.
class CatalogueTest : public testing::Test {
protected:
    void TearDown() override { kt::SetLanguage(Language::English); }
};

TEST(LanguageChoice, ReadsLocaleNames) {
    const struct {
        const char* locale;
        std::optional<Language> language;
    } cases[] = {
        {"id", Language::Indonesian},
        {"id_ID.UTF-8", Language::Indonesian},
        {"en", Language::English},
        {"en_GB", Language::English},
        {"en_US.UTF-8@euro", Language::English},
        {"de_DE.UTF-8", std::nullopt},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"ind", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kt::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageChoice, LangOptionWinsAndAnUnknownCodeIsKeptForTheError) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> code;
    } cases[] = {
        {{"encrypt", "--lang", "id", "file"}, "id"},
        {{"--lang=en"}, "en"},
        {{"--lang", "id", "--lang", "en"}, "en"},
        {{"--lang"}, ""},
        {{"--lang", "fr"}, "fr"},
        {{"--", "--lang", "id"}, std::nullopt},
        {{"file"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kt::RequestedLanguage(c.arguments).code, c.code);
    EXPECT_EQ(kt::ChooseLanguage({"id"}, Language::English), Language::Indonesian);
    EXPECT_EQ(kt::ChooseLanguage({"en"}, Language::Indonesian), Language::English);
}

#ifndef _WIN32
// The environment as gettext reads it, restored after each case.
TEST(LanguageChoice, FollowsTheEnvironmentElseTheProgramsOwn) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language own;
        Language chosen;
    } cases[] = {
        {nullptr, nullptr, nullptr, "id_ID.UTF-8", Language::English, Language::Indonesian},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::Indonesian, Language::English},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::Indonesian, Language::Indonesian},
        {nullptr, nullptr, nullptr, nullptr, Language::English, Language::English},
        {nullptr, "en_US.UTF-8", nullptr, "id_ID.UTF-8", Language::Indonesian, Language::English},
        {nullptr, nullptr, "id_ID.UTF-8", "en_US.UTF-8", Language::English, Language::Indonesian},
        {nullptr, "", "id_ID.UTF-8", "en_US.UTF-8", Language::English, Language::Indonesian},
        {"fr:id:en", nullptr, nullptr, "en_US.UTF-8", Language::English, Language::Indonesian},
        {"fr", nullptr, nullptr, "id_ID.UTF-8", Language::English, Language::Indonesian},
        // The C locale asks for no translation: LANGUAGE does not count then.
        {"id", "C", nullptr, nullptr, Language::English, Language::English},
        {"id", "C.UTF-8", nullptr, nullptr, Language::Indonesian, Language::Indonesian},
        {nullptr, "C.UTF-8", nullptr, "en_GB.UTF-8", Language::Indonesian, Language::Indonesian},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(kt::ChooseLanguage({}, c.own), c.chosen)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
            << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
        // --lang goes before all of it.
        EXPECT_EQ(kt::ChooseLanguage({"en"}, c.own), Language::English);
    }
    for (int i = 0; i < 4; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
#endif

TEST_F(CatalogueTest, LooksTextsUpInTheCurrentLanguage) {
    const struct {
        Language language;
        kt::TText text;
        const char* shown;
    } cases[] = {
        {Language::Indonesian, kt::Tx("Kalvor", "Open"), "Buka"},
        {Language::English, kt::Tx("Kalvor", "Open"), "Open"},
        {Language::English, kt::Tx("TAVLO", "Batal"), "Cancel"},
        {Language::Indonesian, kt::Tx("TAVLO", "Batal"), "Batal"},
        {Language::Indonesian, kt::Tx("Common", "&Yes"), "&Ya"},
        // No entry: the text as it is, in its own language.
        {Language::Indonesian, kt::Tx("Kalvor", "no such text"), "no such text"},
        {Language::Indonesian, kt::Tx("Nowhere", "Open"), "Open"},
    };
    for (const auto& c : cases) {
        kt::SetLanguage(c.language);
        EXPECT_EQ(kt::Tr(c.text), c.shown) << c.text.source;
    }
}

TEST(Catalogue, IsSortedForItsSearch) {
    for (const Language language : {Language::Indonesian, Language::English}) {
        const auto entries = kt::CatalogueEntries(language);
        EXPECT_FALSE(entries.empty());
        EXPECT_TRUE(
            std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                const int byContext = std::strcmp(a.context, b.context);
                return byContext != 0 ? byContext < 0 : std::strcmp(a.source, b.source) < 0;
            }));
    }
}

TEST(Catalogue, FormatPutsValuesWhereTheTranslationWantsThem) {
    EXPECT_EQ(kt::Format("%1 of %2", {"a", "b"}), "a of b");
    EXPECT_EQ(kt::Format("%2 dari %1", {"a", "b"}), "b dari a");
    EXPECT_EQ(kt::Format("100% %1 %3", {"x"}), "100% x %3");
    EXPECT_EQ(kt::Format("%", {}), "%");
}

// The texts that the platform's error handling gives and that callers match keep their English
// wording in every language: no catalogue may hold them.
TEST(Catalogue, HoldsNoneOfThePlatformTexts) {
    for (const Language language : {Language::Indonesian, Language::English}) {
        for (const auto& entry : kt::CatalogueEntries(language)) {
            for (const char* platform :
                 {"Cannot create file", "is not a valid integer value", "List index out of bounds"})
                EXPECT_EQ(std::strstr(entry.source, platform), nullptr) << entry.source;
        }
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether text holds term as a word of its own, not as part of a longer one.
bool HoldsWord(const std::string& text, const std::regex& term) {
    return std::regex_search(Lower(text), term);
}

struct TTerm {
    std::string english;
    std::string indonesian;
};

std::vector<TTerm> GlossaryTerms() {
    std::ifstream file(KT_GLOSSARY_PATH);
    std::vector<TTerm> terms;
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|')) {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        // "| English | Indonesian | Notes |" splits into an empty cell, then the three.
        if (cells.size() >= 3 && cells[0].empty() && !cells[1].empty() && cells[1] != "English" &&
            cells[1].find("---") == std::string::npos)
            terms.push_back({Lower(cells[1]), Lower(cells[2])});
    }
    return terms;
}

// Each term of docs/glossary.md is in the catalogues as a pair, and a text that holds a term as a
// word has the other language's term in its translation (unless it keeps the term as a name):
// Kalvor's English texts translated into Indonesian, TAVLO's Indonesian texts into English.
TEST(Glossary, TermsAreTheCataloguesWords) {
    const std::vector<TTerm> terms = GlossaryTerms();
    ASSERT_GE(terms.size(), 10u);
    for (const TTerm& term : terms) {
        bool found = false;
        for (const Language language : {Language::Indonesian, Language::English}) {
            const bool fromEnglish = language == Language::Indonesian;
            const std::string& sourceTerm = fromEnglish ? term.english : term.indonesian;
            const std::string& translationTerm = fromEnglish ? term.indonesian : term.english;
            const std::regex word("(^|[^a-z.-])" + sourceTerm + "($|[^a-z.-])");
            for (const auto& entry : kt::CatalogueEntries(language)) {
                const std::string context = entry.context;
                if (context != "Kalvor" && context != "TAVLO" && context != "Common")
                    continue;
                // A term kept as it is in the translation is a name there: a command ("encrypt"),
                // a file ("key.txt"), an option.
                if (!HoldsWord(entry.source, word))
                    continue;
                const bool holds =
                    Lower(entry.translation).find(translationTerm) != std::string::npos;
                if (!holds && HoldsWord(entry.translation, word))
                    continue;
                found = found || holds;
                EXPECT_TRUE(holds) << "\"" << entry.source << "\" holds \"" << sourceTerm
                                   << "\", but its translation \"" << entry.translation
                                   << "\" has no \"" << translationTerm << "\"";
            }
        }
        EXPECT_TRUE(found) << term.english << " / " << term.indonesian;
    }
}

} // namespace
