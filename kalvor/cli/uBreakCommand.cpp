#include "uBreakCommand.h"

#include "uByteText.h"
#include "uCatalogue.h"
#include "uCiphertextBreak.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"
#include "uJson.h"
#include "uOutputFile.h"
#include "uRoadPages.h"
#include "uSystemText.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>

namespace kalvor::cli {
namespace {

constexpr std::string_view Tool = "kalvor-cli";

struct BreakOptions {
    std::string encrypted;
    std::optional<std::string> output;
    bool json = false;
    std::optional<std::string> html;
};

constexpr kt::TText ExitStatusText = kt::Tx(
    "Kalvor",
    "Exit status: 0 the key was found with confidence and the plain file restored, 1 an error, 2 "
    "bad usage, 4 not sure: the file is too short or too random to decide every key byte, and "
    "the candidates are shown (a PLAIN file is still written, with the most probable key).");

const char* ModeName(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? "ecb" : "cbc";
}

std::string ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? kt::Tr("Kalvor", "Electronic Code Book")
                                                  : kt::Tr("Kalvor", "Cipher Block Chaining");
}

const char* ModelName(TextModel model) {
    return model == TextModel::English      ? "english"
           : model == TextModel::Indonesian ? "indonesian"
                                            : "any";
}

std::string Hex(std::uint8_t byte) {
    return HexText(std::span<const std::uint8_t>(&byte, 1), false);
}

std::string Probability(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string Count(std::uint64_t value) {
    return std::to_string(value);
}

std::size_t UnsureBytes(const CiphertextBreak& broken) {
    std::size_t unsure = 0;
    for (const KeyByteFinding& finding : broken.bytes) {
        unsure += finding.confidence < SureConfidence ? 1 : 0;
    }
    return unsure;
}

// What told one key byte, in a line: its known bytes, else the statistics.
std::string Evidence(const KeyByteFinding& finding, TextModel model) {
    std::string evidence;
    for (const KnownByte& known : finding.known) {
        const std::string what = KnownByteWords(known);
        evidence += std::string(evidence.empty() ? "" : "; ") +
                    (known.gives == finding.value
                         ? kt::Format(kt::Tr("Kalvor", "%1 at %2"), {what, Count(known.offset)})
                         : kt::Format(kt::Tr("Kalvor", "%1 at %2 (gives %3)"),
                                      {what, Count(known.offset), Hex(known.gives)}));
    }
    if (finding.textBytes > 0) {
        evidence += std::string(evidence.empty() ? "" : "; ") +
                    kt::Format(kt::Tr("Kalvor", "%1 bytes scored as %2"),
                               {Count(finding.textBytes), TextModelName(model)});
    }
    return evidence;
}

std::string WhyNotSure(const CiphertextBreak& broken) {
    const std::size_t unsure = UnsureBytes(broken);
    const bool lengthDoubt = broken.lengths.front().probability < SureConfidence;
    if (unsure > 0 && lengthDoubt) {
        return kt::Format(kt::Tr("Kalvor", "%1 of the %2 key bytes could not be told apart from "
                                           "others and the key's length is not certain"),
                          {Count(unsure), Count(broken.bytes.size())});
    }
    if (unsure > 0) {
        return kt::Format(
            kt::Tr("Kalvor", "%1 of the %2 key bytes could not be told apart from others"),
            {Count(unsure), Count(broken.bytes.size())});
    }
    return lengthDoubt ? kt::Tr("Kalvor", "the key's length is not certain")
                       : kt::Tr("Kalvor", "other keys are nearly as probable");
}

// What the file's size says of the key's length, the line that the ranked lengths follow.
std::string LengthsLine(const CiphertextBreak& broken) {
    if (!broken.lengthsFromSize) {
        return kt::Format(kt::Tr("Kalvor", "Key length: the file's size does not fit its plain "
                                           "length (cut short or changed), so every length up to "
                                           "%1 was ranked by the statistics:"),
                          {Count(MaxGuessedKeyLength)});
    }
    const bool one = broken.lengths.size() == 1;
    if (broken.lengthsNotTried > 0) {
        return kt::Format(
            one ? kt::Tr("Kalvor", "Key length: the file's size and plain length allow %1 length "
                                   "up to %2 characters (and %3 longer, not tried):")
                : kt::Tr("Kalvor", "Key length: the file's size and plain length allow %1 lengths "
                                   "up to %2 characters (and %3 longer, not tried); the "
                                   "statistics rank them:"),
            {Count(broken.lengths.size()), Count(MaxBrokenKeyLength),
             Count(broken.lengthsNotTried)});
    }
    return kt::Format(one ? kt::Tr("Kalvor", "Key length: the file's size and plain length allow "
                                             "%1 length:")
                          : kt::Tr("Kalvor", "Key length: the file's size and plain length allow "
                                             "%1 lengths; the statistics rank them:"),
                      {Count(broken.lengths.size())});
}

void PrintText(const CiphertextBreak& broken, const std::string& path,
               const std::optional<std::string>& output) {
    const KeyGuess& taken = broken.Taken();
    std::printf("%s\n", kt::Format(kt::Tr("Kalvor", "Breaking %1 without its key: %2 mode, %3 "
                                                    "plain bytes."),
                                   {Quoted(kt::ShownAsUtf8(path)), ModeWords(broken.mode),
                                    Count(broken.plainLength)})
                            .c_str());
    std::printf("\n%s\n", LengthsLine(broken).c_str());
    for (std::size_t i = 0; i < broken.lengths.size() && i < 5; ++i) {
        char length[24];
        std::snprintf(length, sizeof length, "%5zu", broken.lengths[i].length);
        std::printf("  %s\n", kt::Format(kt::Tr("Kalvor", "%1 characters  probability %2"),
                                         {length, Probability(broken.lengths[i].probability)})
                                  .c_str());
    }
    std::printf("%s\n", kt::Format(kt::Tr("Kalvor", "File type: %1"),
                                   {taken.fileType.empty() ? kt::Tr("Kalvor", "none recognised")
                                                           : taken.fileTypeWords})
                            .c_str());
    char divergence[32];
    char limit[32];
    std::snprintf(divergence, sizeof divergence, "%.2f", taken.textDivergence);
    std::snprintf(limit, sizeof limit, "%.1f", MaxTextDivergence);
    std::printf("%s\n",
                taken.textSetAside
                    ? kt::Format(kt::Tr("Kalvor", "Plain text: read as %1; it read best as text, "
                                                  "but its bytes lie %2 nats a byte from the "
                                                  "table (more than %3), so the statistics of "
                                                  "text were set aside"),
                                 {TextModelName(taken.textModel), divergence, limit})
                          .c_str()
                    : kt::Format(kt::Tr("Kalvor", "Plain text: read as %1"),
                                 {TextModelName(taken.textModel)})
                          .c_str());
    std::printf("%s\n", kt::Format(kt::Tr("Kalvor", "Padding: %1 zero bytes pad the last block, "
                                                    "each giving its key byte as it is"),
                                   {Count(broken.paddingBytes)})
                            .c_str());

    std::printf("\n%s\n  %s\n",
                kt::Format(broken.sure ? kt::Tr("Kalvor", "Key: %1, %2 characters, confidence %3")
                                       : kt::Tr("Kalvor", "Key: %1, %2 characters, confidence %3 "
                                                          "(not sure)"),
                           {Quoted(KeyAsText(taken.key)), Count(taken.key.size()),
                            Probability(broken.confidence)})
                    .c_str(),
                kt::Format(kt::Tr("Kalvor", "bytes: %1"), {HexText(taken.key, true)}).c_str());

    std::printf("\n%s\n", kt::Tr("Kalvor", "The road, key byte by key byte (the other "
                                           "candidates with their probability):")
                              .c_str());
    std::printf(
        "  %s  %s %s %s %s %s\n", Padded(kt::Tr("Kalvor", "byte"), 4).c_str(),
        Padded(kt::Tr("Kalvor", "hex"), 4).c_str(), Padded(kt::Tr("Kalvor", "char"), 4).c_str(),
        Padded(kt::Tr("Kalvor", "confidence"), 10).c_str(),
        Padded(kt::Tr("Kalvor", "runners-up"), 18).c_str(), kt::Tr("Kalvor", "evidence").c_str());
    for (std::size_t p = 0; p < broken.bytes.size(); ++p) {
        const KeyByteFinding& finding = broken.bytes[p];
        std::string runnersUp;
        for (std::size_t c = 1; c < finding.candidates.size(); ++c) {
            runnersUp += std::string(c > 1 ? " " : "") + Hex(finding.candidates[c].value) + " " +
                         Probability(finding.candidates[c].probability);
        }
        std::printf("  %4zu  %-4s %-4s %-10s %-18s %s\n", p, Hex(finding.value).c_str(),
                    PrintableText(std::span<const std::uint8_t>(&finding.value, 1)).c_str(),
                    Probability(finding.confidence).c_str(), runnersUp.c_str(),
                    Evidence(finding, taken.textModel).c_str());
    }
    if (broken.guesses.size() > 1) {
        std::printf("\n%s\n", kt::Tr("Kalvor", "Runners-up:").c_str());
        for (std::size_t g = 1; g < broken.guesses.size() && g < 6; ++g) {
            const KeyGuess& guess = broken.guesses[g];
            const std::string key = Quoted(KeyAsText(guess.key));
            std::printf(
                "  %s\n",
                (guess.fileType.empty()
                     ? kt::Format(kt::Tr("Kalvor", "%1 (%2 characters, %3), probability %4"),
                                  {key, Count(guess.length), TextModelName(guess.textModel),
                                   Probability(guess.probability)})
                     : kt::Format(kt::Tr("Kalvor", "%1 (%2 characters, %3, %4), probability %5"),
                                  {key, Count(guess.length), TextModelName(guess.textModel),
                                   guess.fileTypeWords, Probability(guess.probability)}))
                    .c_str());
        }
    }
    if (output) {
        std::printf("\n%s\n",
                    kt::Format(kt::Tr("Kalvor", "The plain file, decrypted with this key: %1"),
                               {Quoted(kt::ShownAsUtf8(*output))})
                        .c_str());
    }
}

std::string BreakJson(const CiphertextBreak& broken, const std::string& path,
                      const std::optional<std::string>& output) {
    const KeyGuess& taken = broken.Taken();
    kt::JsonArray lengths;
    for (const LengthCandidate& length : broken.lengths) {
        lengths.Push(kt::JsonObject()
                         .Add("length", std::uint64_t{length.length})
                         .Add("probability", length.probability));
    }
    kt::JsonArray bytes;
    for (std::size_t p = 0; p < broken.bytes.size(); ++p) {
        const KeyByteFinding& finding = broken.bytes[p];
        kt::JsonArray known;
        for (const KnownByte& byte : finding.known) {
            known.Push(
                kt::JsonObject()
                    .Add("source", byte.source == KnownSource::Padding ? "padding" : "file_type")
                    .Add("offset", byte.offset)
                    .Add("plain_hex", Hex(byte.plain))
                    .Add("what", byte.what)
                    .Add("gives_hex", Hex(byte.gives)));
        }
        kt::JsonArray candidates;
        for (const KeyByteCandidate& candidate : finding.candidates) {
            candidates.Push(kt::JsonObject()
                                .Add("hex", Hex(candidate.value))
                                .Add("probability", candidate.probability));
        }
        bytes.Push(kt::JsonObject()
                       .Add("position", std::uint64_t{p})
                       .Add("hex", Hex(finding.value))
                       .Add("confidence", finding.confidence)
                       .Add("text_bytes", finding.textBytes)
                       .Raw("known", known.Text())
                       .Raw("candidates", candidates.Text()));
    }
    kt::JsonArray runnersUp;
    for (std::size_t g = 1; g < broken.guesses.size(); ++g) {
        const KeyGuess& guess = broken.guesses[g];
        runnersUp.Push(
            kt::JsonObject()
                .Add("length", std::uint64_t{guess.length})
                .Raw("file_type", guess.fileType.empty() ? "null" : kt::JsonQuoted(guess.fileType))
                .Add("text_model", ModelName(guess.textModel))
                .Add("key_text", KeyAsText(guess.key))
                .Add("key_hex", HexText(guess.key, false))
                .Add("probability", guess.probability));
    }
    return kt::JsonObject()
        .Add("file", path)
        .Add("mode", ModeName(broken.mode))
        .Add("plain_length", broken.plainLength)
        .Add("lengths_from_size", broken.lengthsFromSize)
        .Add("lengths_not_tried", broken.lengthsNotTried)
        .Raw("lengths", lengths.Text())
        .Raw("file_type", taken.fileType.empty() ? "null" : kt::JsonQuoted(taken.fileType))
        .Add("text_model", ModelName(taken.textModel))
        .Add("text_divergence", taken.textDivergence)
        .Add("text_set_aside", taken.textSetAside)
        .Add("padding_bytes", broken.paddingBytes)
        .Add("key_length", std::uint64_t{taken.key.size()})
        .Add("key_text", KeyAsText(taken.key))
        .Add("key_hex", HexText(taken.key, false))
        .Add("confidence", broken.confidence)
        .Add("sure", broken.sure)
        .Raw("key_bytes", bytes.Text())
        .Raw("runners_up", runnersUp.Text())
        .Raw("output", output ? kt::JsonQuoted(*output) : "null")
        .Text();
}

int Break(const BreakOptions& options) {
    if (options.output && options.html && kt::IsSameFile(*options.output, *options.html)) {
        throw Failure(
            kt::Format(kt::Tr("Kalvor", "the plain file and the page are both %1; give two names"),
                       {Quoted(*options.output)}));
    }
    TFileMappingStream source;
    if (!source.Open(options.encrypted)) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot open %1: %2"),
                                 {Quoted(options.encrypted), WhyNotOpened(options.encrypted)}));
    }
    if (!LooksEncrypted(source.Bytes())) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "%1 is not an encrypted file: it must begin with "
                                                  "\"ENC\" and a mode byte of 0 or 1"),
                                 {Quoted(options.encrypted)}));
    }
    for (const auto& written : {options.output, options.html}) {
        if (written && source.HoldsFile(*written)) {
            throw Failure(
                kt::Format(kt::Tr("Kalvor", "the output %1 is the encrypted file; give another"),
                           {Quoted(*written)}));
        }
    }
    kt::cli::Step(Tool, kt::Format(kt::Tr("Kalvor", "breaking %1 (%2 bytes) without its key"),
                                   {Quoted(options.encrypted), std::to_string(source.Size())}));
    CiphertextBreak broken;
    try {
        broken = BreakCiphertext(source.Bytes());
    } catch (const NothingToBreak& nothing) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "nothing to break in %1: %2"),
                                 {Quoted(options.encrypted), nothing.what()}));
    }
    const KeyGuess& taken = broken.Taken();
    if (options.output) {
        try {
            DecryptFile(taken.key, source, *options.output);
            kt::cli::Step(Tool,
                          kt::Format(kt::Tr("Kalvor", "decrypted it with the key found into %1"),
                                     {Quoted(*options.output)}));
        } catch (const OutputCreateError& error) {
            throw Failure(std::string(error.what()) + " (" + *options.output + "): " + error.Cause);
        } catch (const std::system_error& error) {
            throw Failure(kt::Format(kt::Tr("Kalvor", "cannot write to %1: %2"),
                                     {Quoted(*options.output), error.code().message()}));
        }
    }
    if (options.html) {
        std::vector<std::string> keyTexts;
        for (const KeyGuess& guess : broken.guesses) {
            keyTexts.push_back(KeyAsText(guess.key));
        }
        WriteWhole(*options.html,
                   CiphertextBreakPage(broken, kt::ShownAsUtf8(options.encrypted), keyTexts));
    }
    if (options.json) {
        std::printf("%s\n", BreakJson(broken, options.encrypted, options.output).c_str());
    } else {
        PrintText(broken, options.encrypted, options.output);
    }
    if (!broken.sure) {
        std::fflush(stdout);
        std::cerr << Tool << ": "
                  << kt::Format(
                         options.output
                             ? kt::Tr("Kalvor", "not sure of the key of %1: %2 (confidence %3); "
                                                "the most probable key and the candidates are "
                                                "shown, and the plain file was decrypted with "
                                                "that key")
                             : kt::Tr("Kalvor", "not sure of the key of %1: %2 (confidence %3); "
                                                "the most probable key and the candidates are "
                                                "shown"),
                         {Quoted(options.encrypted), WhyNotSure(broken),
                          Probability(broken.confidence)})
                  << '\n';
        return NotSure;
    }
    return 0;
}

} // namespace

TCommand AddBreakCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "break",
        kt::Tr("Kalvor", "Recovers the key of an encrypted file, and its plain file, from the "
                         "encrypted file alone: the zero bytes that pad the last block, the fixed "
                         "bytes of file types (PNG, PDF, ZIP and its offspring, JPEG, GIF, a UTF-8 "
                         "byte order mark, an encrypted file) and the byte statistics of English "
                         "and Indonesian text. Each key byte comes with its evidence and its "
                         "confidence."));
    // Before the verbosity flags, which name the option groups in the run's language.
    command->set_help_flag("-h,--help", kt::Tr("Kalvor", "show this help and exit"));
    const auto options = std::make_shared<BreakOptions>();
    command->add_option("FILE", options->encrypted, kt::Tr("Kalvor", "the encrypted file"))
        ->type_name("FILE.enc")
        ->required();
    command
        ->add_option("-o,--output", options->output,
                     kt::Tr("Kalvor", "also decrypt FILE with the key found into PLAIN, written "
                                      "whole or not at all"))
        ->type_name("PLAIN");
    command->add_flag("--json", options->json,
                      kt::Tr("Kalvor", "write the values as one JSON object"));
    command
        ->add_option("--html", options->html,
                     kt::Tr("Kalvor", "also write the road as a printable HTML page"))
        ->type_name("OUT.html");
    command->footer(kt::Tr(ExitStatusText));
    return {command, [options] { return Break(*options); }, std::string(Tool) + " break"};
}

} // namespace kalvor::cli
