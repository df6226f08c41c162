#include "uWorksheet.h"

#include "uByteText.h"
#include "uCatalogue.h"
#include "uHtmlPage.h"
#include "uRoadPages.h"

#include <random>

namespace kalvor {
namespace {

using kt::html::Arg;
using kt::html::Cell;

constexpr std::size_t KeyLength = 8;

// Plain texts of exactly two blocks of eight characters.
constexpr std::string_view Plains[] = {"Meet me at noon!", "The key is weak.", "Blocks of eight.",
                                       "Attack at dawn!!", "XOR, then rotate", "Code book leaks."};

// The same everywhere, unlike std::uniform_int_distribution; the bias is far below what a
// worksheet could show.
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t bound) {
    return generator() % bound;
}

} // namespace

KalvorWorksheetInputs DrawKalvorWorksheet(std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    KalvorWorksheetInputs inputs;
    inputs.seed = seed;
    for (std::size_t i = 0; i < KeyLength; ++i) {
        inputs.key += static_cast<char>('a' + Below(generator, 26));
    }
    inputs.plain = Plains[Below(generator, std::size(Plains))];
    for (std::size_t i = 0; i < KeyLength; ++i) {
        inputs.iv.push_back(static_cast<std::uint8_t>(Below(generator, 256)));
    }
    return inputs;
}

std::string KalvorWorksheetPage(const KalvorWorksheetInputs& inputs, const CipherRoad& codeBook,
                                const CipherRoad& chaining, const std::set<std::string>& blanks,
                                bool answers) {
    const auto hidden = [&](const char* name) { return !answers && blanks.contains(name); };
    const StageBlanks stageBlanks{hidden("chain"), hidden("xor"), hidden("rotation")};
    const std::string title = answers ? kt::Tr("Kalvor", "Block cipher worksheet: answers")
                                      : kt::Tr("Kalvor", "Block cipher worksheet");
    kt::html::HtmlPage page(title, PageLanguage());
    page.Section(title);
    page.Paragraph(Arg(kt::Tr("Kalvor", "Seed %1. Name: ____________________  Class: __________"),
                       {std::to_string(inputs.seed)}));
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "The key \"%1\" has %2 characters, so every block has %2 bytes. "
                             "The plain text \"%3\" makes two blocks."),
            {inputs.key, std::to_string(inputs.key.size()), inputs.plain}));
    page.Value(kt::Tr("Kalvor", "Key bytes"), Cell::Number(HexText(inputs.key, true)));
    page.Subheading(kt::Tr("Kalvor", "1. One block in code-book mode"));
    page.Paragraph(kt::Tr("Kalvor",
                          "XOR the plain block with the key, byte by byte; then rotate the whole "
                          "block left by one bit: every bit moves one place to the left, and "
                          "bit 7 of the first byte becomes bit 0 of the last byte."));
    AddBlockStages(page, codeBook, codeBook.blocks.front(), true, stageBlanks);

    page.Section(kt::Tr("Kalvor", "2. One block in chaining mode"));
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "In chaining mode the first block is XORed with the initial "
                             "vector %1 and every later block with the cipher block before "
                             "it. The first cipher block is %2."),
            {HexText(inputs.iv, true), HexText(chaining.blocks.front().cipher, true)}));
    page.Paragraph(kt::Tr("Kalvor",
                          "Encrypt the second block: XOR it with the first cipher block, then "
                          "with the key, then rotate it left by one bit."));
    AddBlockStages(page, chaining, chaining.blocks.back(), true, stageBlanks);
    page.Paragraph(kt::Tr("Kalvor",
                          "The same plain block under the same key gives the same cipher "
                          "block in code-book mode, wherever it stands; chaining mode hides "
                          "that."));
    return page.Text();
}

} // namespace kalvor
