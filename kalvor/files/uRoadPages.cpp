#include "uRoadPages.h"

#include "uByteText.h"
#include "uCatalogue.h"
#include "uWindows1252.h"

#include <cstdio>

namespace kalvor {
namespace {

using kt::html::Arg;
using kt::html::Cell;
using kt::html::HtmlPage;

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

std::string ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? kt::Tr("Kalvor", "Electronic Code Book")
                                                  : kt::Tr("Kalvor", "Cipher Block Chaining");
}

std::string FieldMeaning(const HeaderField& field, const CipherRoad& road) {
    if (field.name == "signature") {
        return Arg(kt::Tr("Kalvor", "the signature \"%1\""), {PrintableText(field.bytes)});
    }
    if (field.name == "mode") {
        return field.bytes[0] == 0 ? kt::Tr("Kalvor", "code book") : kt::Tr("Kalvor", "chaining");
    }
    if (field.name == "plain_length") {
        std::uint64_t value = 0;
        for (std::size_t i = field.bytes.size(); i-- > 0;) {
            value = value << 8 | field.bytes[i];
        }
        return road.statedLength
                   ? Arg(kt::Tr("Kalvor", "%1, little-endian (more than the file holds)"),
                         {Number(value)})
                   : Arg(kt::Tr("Kalvor", "%1, little-endian"), {Number(value)});
    }
    return kt::Tr("Kalvor", "the initial vector, as long as the key");
}

std::string Probability(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string ByteHex(std::uint8_t byte) {
    return HexText(std::span<const std::uint8_t>(&byte, 1), false);
}

// What told one key byte: its known bytes, each with its offset (and the key byte it gives when
// that is another), then the bytes the statistics scored.
std::string ByteEvidence(const KeyByteFinding& finding, TextModel model) {
    std::string evidence;
    for (const KnownByte& known : finding.known) {
        const std::string what = KnownByteWords(known);
        evidence += std::string(evidence.empty() ? "" : "; ") +
                    (known.gives == finding.value
                         ? Arg(kt::Tr("Kalvor", "%1 at offset %2"), {what, Number(known.offset)})
                         : Arg(kt::Tr("Kalvor", "%1 at offset %2, which gives %3"),
                               {what, Number(known.offset), ByteHex(known.gives)}));
    }
    if (finding.textBytes > 0) {
        evidence += std::string(evidence.empty() ? "" : "; ") +
                    Arg(kt::Tr("Kalvor", "%1 bytes scored as %2"),
                        {Number(finding.textBytes), TextModelName(model)});
    }
    return evidence;
}

std::span<const std::uint8_t> KeyBytes(const CipherRoad& road) {
    return {reinterpret_cast<const std::uint8_t*>(road.key.data()), road.key.size()};
}

} // namespace

std::string_view PageLanguage() {
    return kt::LanguageCode(kt::CurrentLanguage());
}

void AddBlockStages(HtmlPage& page, const CipherRoad& road, const BlockStage& stage,
                    bool encrypting, StageBlanks blanks) {
    const std::size_t n = road.key.size();
    page.Subheading(
        Arg(kt::Tr("Kalvor", "Block %1 (plain bytes %2 to %3)"),
            {Number(stage.index), Number(stage.index * n), Number(stage.index * n + n - 1)}));
    std::vector<std::vector<Cell>> rows;
    const auto row = [&rows](std::string label, std::span<const std::uint8_t> bytes, bool hide) {
        rows.push_back({Cell::Plain(std::move(label)),
                        Cell::NumberOrBlank(HexText(bytes, true), hide),
                        Cell::NumberOrBlank(PrintableText(bytes), hide)});
    };
    const std::string chainLabel =
        stage.index == 0 ? kt::Tr("Kalvor", "XOR IV") : kt::Tr("Kalvor", "XOR previous cipher");
    if (encrypting) {
        row(kt::Tr("Kalvor", "plain"), stage.plain, false);
        if (stage.chain) {
            row(chainLabel, *stage.chain, false);
            row(kt::Tr("Kalvor", "= chained"), stage.mixed, blanks.chained);
        }
        row(kt::Tr("Kalvor", "XOR key"), KeyBytes(road), false);
        row(kt::Tr("Kalvor", "= after XOR"), stage.keyed, blanks.keyed);
        row(kt::Tr("Kalvor", "= cipher (rotated left by one bit)"), stage.cipher, blanks.cipher);
    } else {
        row(kt::Tr("Kalvor", "cipher"), stage.cipher, false);
        row(kt::Tr("Kalvor", "= after rotation right by one bit"), stage.keyed, blanks.cipher);
        row(kt::Tr("Kalvor", "XOR key"), KeyBytes(road), false);
        row(kt::Tr("Kalvor", "= after XOR"), stage.mixed, blanks.keyed);
        if (stage.chain) {
            row(chainLabel, *stage.chain, false);
        }
        row(kt::Tr("Kalvor", "= plain"), stage.plain, blanks.chained);
    }
    page.Table({kt::Tr("Kalvor", "stage"), kt::Tr("Kalvor", "bytes"), kt::Tr("Kalvor", "text")},
               rows);
    if (&stage == &road.blocks.front()) {
        page.Paragraph(
            encrypting ? Arg(kt::Tr("Kalvor", "The whole block rotates left by one bit; bit 7 of "
                                              "byte 0 wraps to bit 0 of byte %1."),
                             {Number(n - 1)})
                       : Arg(kt::Tr("Kalvor", "The whole block rotates right by one bit; bit 0 of "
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
        page.Bits({{kt::Tr("Kalvor", "before"), hideBefore ? hidden(before) : before},
                   {kt::Tr("Kalvor", "after"), blanks.cipher ? hidden(after) : after}});
    }
    if (stage.plainBytes < n) {
        page.Paragraph(encrypting
                           ? Arg(kt::Tr("Kalvor", "Only the first %1 plain bytes are the file's; "
                                                  "the rest is padding."),
                                 {Number(stage.plainBytes)})
                           : Arg(kt::Tr("Kalvor", "Only the first %1 plain bytes are the file's; "
                                                  "the rest is padding and is not written."),
                                 {Number(stage.plainBytes)}));
    }
}

std::string CipherRoadPage(const CipherRoad& road, bool encrypting, bool ivDrawn,
                           std::string_view fileName, std::string_view keyText) {
    const std::string title = encrypting ? kt::Tr("Kalvor", "The road of encryption")
                                         : kt::Tr("Kalvor", "The road of decryption");
    HtmlPage page(title, PageLanguage());
    page.Section(title);
    page.Paragraph(Arg(encrypting
                           ? kt::Tr("Kalvor", "Encrypting \"%1\" in %2 mode, as \"kalvor-cli "
                                              "encrypt\" would.")
                           : kt::Tr("Kalvor", "Decrypting \"%1\" in %2 mode, as \"kalvor-cli "
                                              "decrypt\" would."),
                       {fileName, ModeWords(road.mode)}));
    page.Value(
        Arg(kt::Tr("Kalvor", "Key \"%1\", %2 characters"), {keyText, Number(road.key.size())}),
        Cell::Number(HexText(road.key, true)));
    page.Paragraph(Arg(kt::Tr("Kalvor", "Block length: %1 bytes, the key's length."),
                       {Number(road.key.size())}));
    page.Subheading(kt::Tr("Kalvor", "Header"));
    std::vector<std::vector<Cell>> header;
    for (const HeaderField& field : road.header) {
        header.push_back({Cell::Number(Number(field.offset)), Cell::Plain(field.name),
                          Cell::Number(HexText(field.bytes, true)),
                          Cell::Plain(FieldMeaning(field, road))});
    }
    page.Table({kt::Tr("Kalvor", "offset"), kt::Tr("Kalvor", "field"), kt::Tr("Kalvor", "bytes"),
                kt::Tr("Kalvor", "meaning")},
               header);
    if (ivDrawn) {
        page.Paragraph(kt::Tr("Kalvor",
                              "The IV was drawn for this road from the system's secure random "
                              "source; every encryption draws a new one."));
    }
    if (road.statedLength) {
        page.Paragraph(
            Arg(kt::Tr("Kalvor", "The length field says %1 bytes, but only %2 follow the "
                                 "header: the length is cut down to them."),
                {Number(*road.statedLength), Number(road.plainLength)}));
    }
    if (road.blockCount == 0) {
        page.Paragraph(kt::Tr("Kalvor", "No plain bytes, so no block."));
        return page.Text();
    }
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "%1 plain bytes in %2 blocks; the last block holds %3 padding "
                             "bytes of zero."),
            {Number(road.plainLength), Number(road.blockCount),
             Number(road.blockCount * road.key.size() - road.plainLength)}));
    page.Section(kt::Tr("Kalvor", "Blocks"));
    for (const BlockStage& stage : road.blocks) {
        AddBlockStages(page, road, stage, encrypting);
    }
    return page.Text();
}

std::string EncryptedFileRoadPage(std::string_view key, CipherMode mode,
                                  const TFileMappingStream& source,
                                  const TFileMappingStream& written, std::string_view sourceName) {
    ByteVector iv;
    if (mode == CipherMode::CipherBlockChaining) {
        const CipherRoad writtenRoad = ExplainDecryption(key, written, 0);
        for (const HeaderField& field : writtenRoad.header) {
            if (field.name == "iv") {
                iv = field.bytes;
            }
        }
    }
    const CipherRoad road = ExplainEncryption(key, mode, source, DefaultShownBlocks, iv);
    return CipherRoadPage(road, true, false, sourceName, kt::Windows1252ToUtf8(key));
}

std::string DecryptedFileRoadPage(std::string_view key, const TFileMappingStream& encrypted,
                                  std::string_view encryptedName) {
    const CipherRoad road = ExplainDecryption(key, encrypted, DefaultShownBlocks);
    return CipherRoadPage(road, false, false, encryptedName, kt::Windows1252ToUtf8(key));
}

std::string KeyRecoveryPage(const KeyRecovery& recovery, CipherMode mode,
                            std::string_view knownName, std::string_view encryptedName,
                            const std::vector<std::string>& keyTexts) {
    HtmlPage page(kt::Tr("Kalvor", "Recovering the key"), PageLanguage());
    page.Section(kt::Tr("Kalvor", "Recovering the key"));
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "The known-plaintext attack on \"%1\" with the known text \"%2\", "
                             "in %3 mode."),
            {encryptedName, knownName, ModeWords(mode)}));
    page.Paragraph(kt::Tr("Kalvor",
                          "A cipher block rotated right by one bit and XORed with the plain "
                          "block it came from (chained in chaining mode) gives the key; the "
                          "next block checks it. The file does not store the key's length, "
                          "so every length its size allows was tried."));
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < recovery.keys.size(); ++i) {
        const RecoveredKey& found = recovery.keys[i];
        rows.push_back(
            {Cell::Number(Number(found.key.size())),
             Cell::Plain(i < keyTexts.size() ? keyTexts[i] : ""),
             Cell::Number(HexText(found.key, true)), Cell::Number(Number(found.knownBytesUsed)),
             Cell::Plain(found.checked ? kt::Tr("Kalvor", "yes") : kt::Tr("Kalvor", "no"))});
    }
    page.Table({kt::Tr("Kalvor", "length"), kt::Tr("Kalvor", "key"), kt::Tr("Kalvor", "bytes"),
                kt::Tr("Kalvor", "known bytes used"),
                kt::Tr("Kalvor", "checked by a second block")},
               rows);
    return page.Text();
}

std::string CiphertextBreakPage(const CiphertextBreak& broken, std::string_view encryptedName,
                                const std::vector<std::string>& keyTexts) {
    const KeyGuess& taken = broken.Taken();
    HtmlPage page(kt::Tr("Kalvor", "Breaking the key without known text"), PageLanguage());
    page.Section(kt::Tr("Kalvor", "Breaking the key without known text"));
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "The ciphertext-only attack on \"%1\", in %2 mode, %3 plain "
                             "bytes."),
            {encryptedName, ModeWords(broken.mode), Number(broken.plainLength)}));
    page.Paragraph(kt::Tr("Kalvor",
                          "Rotating a cipher block right by one bit, and in chaining mode "
                          "XORing it with the block before it, leaves the plain block XORed "
                          "with the key. Each key byte is then told by the zero bytes that pad "
                          "the last block, by the fixed bytes of a file type, and by the byte "
                          "statistics of text at its position."));
    page.Value(Arg(kt::Tr("Kalvor", "Key \"%1\", %2 characters"),
                   {keyTexts.empty() ? "" : keyTexts.front(), Number(taken.key.size())}),
               Cell::Number(HexText(taken.key, true)));
    page.Paragraph(
        broken.sure
            ? Arg(kt::Tr("Kalvor", "Confidence %1: sure."), {Probability(broken.confidence)})
            : Arg(kt::Tr("Kalvor", "Confidence %1: not sure. The file is too short or too "
                                   "random to decide every key byte; the candidates are "
                                   "shown."),
                  {Probability(broken.confidence)}));
    if (taken.textSetAside) {
        page.Paragraph(
            Arg(kt::Tr("Kalvor", "The plain text read best as text, but its bytes lie %1 nats a "
                                 "byte from the table of text, so the statistics of text were "
                                 "set aside."),
                {Probability(taken.textDivergence)}));
    }
    page.Paragraph(
        taken.fileType.empty()
            ? Arg(kt::Tr("Kalvor", "File type: none recognised. The plain text reads as %1."),
                  {TextModelName(taken.textModel)})
            : Arg(kt::Tr("Kalvor", "File type: %1. The rest of the plain text reads as %2."),
                  {taken.fileTypeWords, TextModelName(taken.textModel)}));

    page.Subheading(kt::Tr("Kalvor", "Key length"));
    page.Paragraph(
        broken.lengthsFromSize
            ? kt::Tr("Kalvor", "The file does not store the key's length, but its size and "
                               "the plain length in its header allow only these, ranked by "
                               "how well they explain the file:")
            : kt::Tr("Kalvor", "The file's size does not fit the plain length in its header "
                               "(it was cut short or changed), so every length was ranked by "
                               "the statistics:"));
    std::vector<std::vector<Cell>> lengths;
    for (std::size_t i = 0; i < broken.lengths.size() && i < 10; ++i) {
        lengths.push_back({Cell::Number(Number(broken.lengths[i].length)),
                           Cell::Number(Probability(broken.lengths[i].probability))});
    }
    page.Table({kt::Tr("Kalvor", "length"), kt::Tr("Kalvor", "probability")}, lengths);
    if (broken.lengthsNotTried > 0) {
        page.Paragraph(Arg(kt::Tr("Kalvor", "%1 longer lengths were not tried."),
                           {Number(broken.lengthsNotTried)}));
    }

    page.Section(kt::Tr("Kalvor", "The key byte by byte"));
    page.Paragraph(
        Arg(kt::Tr("Kalvor", "%1 zero bytes pad the last block; each gives its key byte as it "
                             "is."),
            {Number(broken.paddingBytes)}));
    std::vector<std::vector<Cell>> bytes;
    for (std::size_t p = 0; p < broken.bytes.size(); ++p) {
        const KeyByteFinding& finding = broken.bytes[p];
        std::string runnersUp;
        for (std::size_t c = 1; c < finding.candidates.size(); ++c) {
            runnersUp += std::string(c > 1 ? " " : "") + ByteHex(finding.candidates[c].value) +
                         " " + Probability(finding.candidates[c].probability);
        }
        bytes.push_back({Cell::Number(Number(p)), Cell::Number(ByteHex(finding.value)),
                         Cell::Number(PrintableText(std::span(&finding.value, 1))),
                         Cell::Number(Probability(finding.confidence)), Cell::Number(runnersUp),
                         Cell::Plain(ByteEvidence(finding, taken.textModel))});
    }
    page.Table({kt::Tr("Kalvor", "position"), kt::Tr("Kalvor", "byte"), kt::Tr("Kalvor", "text"),
                kt::Tr("Kalvor", "confidence"), kt::Tr("Kalvor", "runners-up"),
                kt::Tr("Kalvor", "evidence")},
               bytes);

    if (broken.guesses.size() > 1) {
        page.Subheading(kt::Tr("Kalvor", "Runners-up"));
        std::vector<std::vector<Cell>> guesses;
        for (std::size_t g = 1; g < broken.guesses.size(); ++g) {
            const KeyGuess& guess = broken.guesses[g];
            guesses.push_back({Cell::Plain(g < keyTexts.size() ? keyTexts[g] : ""),
                               Cell::Number(HexText(guess.key, true)),
                               Cell::Number(Number(guess.length)),
                               Cell::Plain(guess.fileType.empty() ? kt::Tr("Kalvor", "none")
                                                                  : guess.fileTypeWords),
                               Cell::Plain(TextModelName(guess.textModel)),
                               Cell::Number(Probability(guess.probability))});
        }
        page.Table({kt::Tr("Kalvor", "key"), kt::Tr("Kalvor", "bytes"), kt::Tr("Kalvor", "length"),
                    kt::Tr("Kalvor", "file type"), kt::Tr("Kalvor", "text"),
                    kt::Tr("Kalvor", "probability")},
                   guesses);
    }
    return page.Text();
}

} // namespace kalvor
