#include "uRoadPages.h"

#include "uByteText.h"

namespace kalvor {
namespace {

using kt::html::Arg;
using kt::html::Cell;
using kt::html::HtmlPage;

constexpr std::string_view Language = "en";

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

std::string ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? PageText("Electronic Code Book")
                                                  : PageText("Cipher Block Chaining");
}

std::string FieldMeaning(const HeaderField& field, const CipherRoad& road) {
    if (field.name == "signature") {
        return Arg(PageText("the signature \"%1\""), {PrintableText(field.bytes)});
    }
    if (field.name == "mode") {
        return field.bytes[0] == 0 ? PageText("code book") : PageText("chaining");
    }
    if (field.name == "plain_length") {
        std::uint64_t value = 0;
        for (std::size_t i = field.bytes.size(); i-- > 0;) {
            value = value << 8 | field.bytes[i];
        }
        return road.statedLength
                   ? Arg(PageText("%1, little-endian (more than the file holds)"), {Number(value)})
                   : Arg(PageText("%1, little-endian"), {Number(value)});
    }
    return PageText("the initial vector, as long as the key");
}

std::span<const std::uint8_t> KeyBytes(const CipherRoad& road) {
    return {reinterpret_cast<const std::uint8_t*>(road.key.data()), road.key.size()};
}

} // namespace

std::string PageText(std::string_view sentence) {
    return std::string(sentence);
}

void AddBlockStages(HtmlPage& page, const CipherRoad& road, const BlockStage& stage,
                    bool encrypting, StageBlanks blanks) {
    const std::size_t n = road.key.size();
    page.Subheading(
        Arg(PageText("Block %1 (plain bytes %2 to %3)"),
            {Number(stage.index), Number(stage.index * n), Number(stage.index * n + n - 1)}));
    std::vector<std::vector<Cell>> rows;
    const auto row = [&rows](std::string label, std::span<const std::uint8_t> bytes, bool hide) {
        rows.push_back({Cell::Plain(std::move(label)),
                        Cell::NumberOrBlank(HexText(bytes, true), hide),
                        Cell::NumberOrBlank(PrintableText(bytes), hide)});
    };
    const std::string chainLabel =
        stage.index == 0 ? PageText("XOR IV") : PageText("XOR previous cipher");
    if (encrypting) {
        row(PageText("plain"), stage.plain, false);
        if (stage.chain) {
            row(chainLabel, *stage.chain, false);
            row(PageText("= chained"), stage.mixed, blanks.chained);
        }
        row(PageText("XOR key"), KeyBytes(road), false);
        row(PageText("= after XOR"), stage.keyed, blanks.keyed);
        row(PageText("= cipher (rotated left by one bit)"), stage.cipher, blanks.cipher);
    } else {
        row(PageText("cipher"), stage.cipher, false);
        row(PageText("= after rotation right by one bit"), stage.keyed, blanks.cipher);
        row(PageText("XOR key"), KeyBytes(road), false);
        row(PageText("= after XOR"), stage.mixed, blanks.keyed);
        if (stage.chain) {
            row(chainLabel, *stage.chain, false);
        }
        row(PageText("= plain"), stage.plain, blanks.chained);
    }
    page.Table({PageText("stage"), PageText("bytes"), PageText("text")}, rows);
    if (&stage == &road.blocks.front()) {
        page.Paragraph(encrypting
                           ? Arg(PageText("The whole block rotates left by one bit; bit 7 of "
                                          "byte 0 wraps to bit 0 of byte %1."),
                                 {Number(n - 1)})
                           : Arg(PageText("The whole block rotates right by one bit; bit 0 of "
                                          "byte %1 wraps to bit 7 of byte 0."),
                                 {Number(n - 1)}));
        const std::string before = BitText(encrypting ? stage.keyed : stage.cipher);
        const std::string after = BitText(encrypting ? stage.cipher : stage.keyed);
        const auto hidden = [](std::string bits) {
            for (char& bit : bits) {
                bit = bit == ' ' ? ' ' : '_';
            }
            return bits;
        };
        // Encrypting, the bits before the rotation are the XOR's answer.
        const bool hideBefore = encrypting && blanks.keyed;
        page.Bits({{PageText("before"), hideBefore ? hidden(before) : before},
                   {PageText("after"), blanks.cipher ? hidden(after) : after}});
    }
    if (stage.plainBytes < n) {
        page.Paragraph(encrypting ? Arg(PageText("Only the first %1 plain bytes are the file's; "
                                                 "the rest is padding."),
                                        {Number(stage.plainBytes)})
                                  : Arg(PageText("Only the first %1 plain bytes are the file's; "
                                                 "the rest is padding and is not written."),
                                        {Number(stage.plainBytes)}));
    }
}

std::string CipherRoadPage(const CipherRoad& road, bool encrypting, bool ivDrawn,
                           std::string_view fileName, std::string_view keyText) {
    const std::string title =
        encrypting ? PageText("The road of encryption") : PageText("The road of decryption");
    HtmlPage page(title, Language);
    page.Section(title);
    page.Paragraph(Arg(encrypting ? PageText("Encrypting \"%1\" in %2 mode, as \"kalvor-cli "
                                             "encrypt\" would.")
                                  : PageText("Decrypting \"%1\" in %2 mode, as \"kalvor-cli "
                                             "decrypt\" would."),
                       {fileName, ModeWords(road.mode)}));
    page.Value(Arg(PageText("Key \"%1\", %2 characters"), {keyText, Number(road.key.size())}),
               Cell::Number(HexText(road.key, true)));
    page.Paragraph(
        Arg(PageText("Block length: %1 bytes, the key's length."), {Number(road.key.size())}));
    page.Subheading(PageText("Header"));
    std::vector<std::vector<Cell>> header;
    for (const HeaderField& field : road.header) {
        header.push_back({Cell::Number(Number(field.offset)), Cell::Plain(field.name),
                          Cell::Number(HexText(field.bytes, true)),
                          Cell::Plain(FieldMeaning(field, road))});
    }
    page.Table({PageText("offset"), PageText("field"), PageText("bytes"), PageText("meaning")},
               header);
    if (ivDrawn) {
        page.Paragraph(PageText("The IV was drawn for this road from the system's secure random "
                                "source; every encryption draws a new one."));
    }
    if (road.statedLength) {
        page.Paragraph(Arg(PageText("The length field says %1 bytes, but only %2 follow the "
                                    "header: the length is cut down to them."),
                           {Number(*road.statedLength), Number(road.plainLength)}));
    }
    if (road.blockCount == 0) {
        page.Paragraph(PageText("No plain bytes, so no block."));
        return page.Text();
    }
    page.Paragraph(Arg(PageText("%1 plain bytes in %2 blocks; the last block holds %3 padding "
                                "bytes of zero."),
                       {Number(road.plainLength), Number(road.blockCount),
                        Number(road.blockCount * road.key.size() - road.plainLength)}));
    page.Section(PageText("Blocks"));
    for (const BlockStage& stage : road.blocks) {
        AddBlockStages(page, road, stage, encrypting);
    }
    return page.Text();
}

std::string KeyRecoveryPage(const KeyRecovery& recovery, CipherMode mode,
                            std::string_view knownName, std::string_view encryptedName,
                            const std::vector<std::string>& keyTexts) {
    HtmlPage page(PageText("Recovering the key"), Language);
    page.Section(PageText("Recovering the key"));
    page.Paragraph(Arg(PageText("The known-plaintext attack on \"%1\" with the known text \"%2\", "
                                "in %3 mode."),
                       {encryptedName, knownName, ModeWords(mode)}));
    page.Paragraph(PageText("A cipher block rotated right by one bit and XORed with the plain "
                            "block it came from (chained in chaining mode) gives the key; the "
                            "next block checks it. The file does not store the key's length, "
                            "so every length its size allows was tried."));
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < recovery.keys.size(); ++i) {
        const RecoveredKey& found = recovery.keys[i];
        rows.push_back({Cell::Number(Number(found.key.size())),
                        Cell::Plain(i < keyTexts.size() ? keyTexts[i] : ""),
                        Cell::Number(HexText(found.key, true)),
                        Cell::Number(Number(found.knownBytesUsed)),
                        Cell::Plain(found.checked ? PageText("yes") : PageText("no"))});
    }
    page.Table({PageText("length"), PageText("key"), PageText("bytes"),
                PageText("known bytes used"), PageText("checked by a second block")},
               rows);
    return page.Text();
}

} // namespace kalvor
