#include "uBreakCommand.h"

#include "uByteText.h"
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

constexpr const char* ExitStatusText =
    "Exit status: 0 the key was found with confidence and the plain file restored, 1 an error, 2 "
    "bad usage, 4 not sure: the file is too short or too random to decide every key byte, and "
    "the candidates are shown (a PLAIN file is still written, with the most probable key).";

const char* ModeName(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? "ecb" : "cbc";
}

const char* ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? "Electronic Code Book"
                                                  : "Cipher Block Chaining";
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
        evidence +=
            std::string(evidence.empty() ? "" : "; ") + known.what + " at " + Count(known.offset);
        if (known.gives != finding.value) {
            evidence += " (gives " + Hex(known.gives) + ")";
        }
    }
    if (finding.textBytes > 0) {
        evidence += std::string(evidence.empty() ? "" : "; ") + Count(finding.textBytes) +
                    " bytes scored as " + TextModelName(model);
    }
    return evidence;
}

std::string WhyNotSure(const CiphertextBreak& broken) {
    const std::size_t unsure = UnsureBytes(broken);
    const std::string lengthDoubt = broken.lengths.front().probability < SureConfidence
                                        ? "the key's length is not certain"
                                        : "";
    std::string why;
    if (unsure > 0) {
        why = Count(unsure) + " of the " + Count(broken.bytes.size()) +
              " key bytes could not be told apart from others";
    }
    if (!lengthDoubt.empty()) {
        why += std::string(why.empty() ? "" : " and ") + lengthDoubt;
    }
    if (why.empty()) {
        why = "other keys are nearly as probable";
    }
    return why;
}

void PrintText(const CiphertextBreak& broken, const std::string& path,
               const std::optional<std::string>& output) {
    const KeyGuess& taken = broken.Taken();
    std::printf("Breaking %s without its key: %s mode, %llu plain bytes.\n",
                Quoted(kt::ShownAsUtf8(path)).c_str(), ModeWords(broken.mode),
                static_cast<unsigned long long>(broken.plainLength));
    std::printf("\nKey length: %s\n",
                broken.lengthsFromSize
                    ? ("the file's size and plain length allow " + Count(broken.lengths.size()) +
                       (broken.lengths.size() == 1 ? " length" : " lengths") +
                       (broken.lengthsNotTried > 0
                            ? " up to " + Count(MaxBrokenKeyLength) + " characters (and " +
                                  Count(broken.lengthsNotTried) + " longer, not tried)"
                            : std::string()) +
                       (broken.lengths.size() == 1 ? ":" : "; the statistics rank them:"))
                          .c_str()
                    : ("the file's size does not fit its plain length (cut short or changed), "
                       "so every length up to " +
                       Count(MaxGuessedKeyLength) + " was ranked by the statistics:")
                          .c_str());
    for (std::size_t i = 0; i < broken.lengths.size() && i < 5; ++i) {
        std::printf("  %5zu characters  probability %s\n", broken.lengths[i].length,
                    Probability(broken.lengths[i].probability).c_str());
    }
    std::printf("File type: %s\n",
                taken.fileType.empty() ? "none recognised" : taken.fileType.c_str());
    if (taken.textSetAside) {
        std::printf("Plain text: read as %s; it read best as text, but its bytes lie %.2f nats a "
                    "byte from the table (more than %.1f), so the statistics of text were set "
                    "aside\n",
                    TextModelName(taken.textModel).c_str(), taken.textDivergence,
                    MaxTextDivergence);
    } else {
        std::printf("Plain text: read as %s\n", TextModelName(taken.textModel).c_str());
    }
    std::printf("Padding: %llu zero bytes pad the last block, each giving its key byte as it is\n",
                static_cast<unsigned long long>(broken.paddingBytes));

    std::printf("\nKey: %s, %zu characters, confidence %s%s\n  bytes: %s\n",
                Quoted(KeyAsText(taken.key)).c_str(), taken.key.size(),
                Probability(broken.confidence).c_str(), broken.sure ? "" : " (not sure)",
                HexText(taken.key, true).c_str());

    std::printf(
        "\nThe road, key byte by key byte (the other candidates with their probability):\n");
    std::printf("  %4s  %-4s %-4s %-10s %-18s %s\n", "byte", "hex", "char", "confidence",
                "runners-up", "evidence");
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
        std::printf("\nRunners-up:\n");
        for (std::size_t g = 1; g < broken.guesses.size() && g < 6; ++g) {
            const KeyGuess& guess = broken.guesses[g];
            std::printf("  %s (%zu characters, %s%s%s), probability %s\n",
                        Quoted(KeyAsText(guess.key)).c_str(), guess.length,
                        TextModelName(guess.textModel).c_str(), guess.fileType.empty() ? "" : ", ",
                        guess.fileType.c_str(), Probability(guess.probability).c_str());
        }
    }
    if (output) {
        std::printf("\nThe plain file, decrypted with this key: %s\n",
                    Quoted(kt::ShownAsUtf8(*output)).c_str());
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
        throw Failure("the plain file and the page are both " + Quoted(*options.output) +
                      "; give two names");
    }
    TFileMappingStream source;
    if (!source.Open(options.encrypted)) {
        throw Failure("cannot open " + Quoted(options.encrypted) + ": " +
                      WhyNotOpened(options.encrypted));
    }
    if (!LooksEncrypted(source.Bytes())) {
        throw Failure(Quoted(options.encrypted) + " is not an encrypted file: it must begin with "
                                                  "\"ENC\" and a mode byte of 0 or 1");
    }
    for (const auto& written : {options.output, options.html}) {
        if (written && source.HoldsFile(*written)) {
            throw Failure("the output " + Quoted(*written) +
                          " is the encrypted file; give another");
        }
    }
    kt::cli::Step(Tool, "breaking " + Quoted(options.encrypted) + " (" +
                            std::to_string(source.Size()) + " bytes) without its key");
    CiphertextBreak broken;
    try {
        broken = BreakCiphertext(source.Bytes());
    } catch (const NothingToBreak& nothing) {
        throw Failure("nothing to break in " + Quoted(options.encrypted) + ": " + nothing.what());
    }
    const KeyGuess& taken = broken.Taken();
    if (options.output) {
        try {
            DecryptFile(taken.key, source, *options.output);
            kt::cli::Step(Tool, "decrypted it with the key found into " + Quoted(*options.output));
        } catch (const OutputCreateError& error) {
            throw Failure(std::string(error.what()) + " (" + *options.output + "): " + error.Cause);
        } catch (const std::system_error& error) {
            throw Failure("cannot write to " + Quoted(*options.output) + ": " +
                          error.code().message());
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
        std::cerr << Tool << ": not sure of the key of " << Quoted(options.encrypted) << ": "
                  << WhyNotSure(broken) << " (confidence " << Probability(broken.confidence)
                  << "); the most probable key and the candidates are shown"
                  << (options.output ? ", and the plain file was decrypted with that key" : "")
                  << '\n';
        return NotSure;
    }
    return 0;
}

} // namespace

bool IsBreakCommand(std::string_view name) {
    return name == "break";
}

int RunBreakCommand(const std::vector<std::string>& arguments) {
    CLI::App app{"Recovers the key of an encrypted file, and its plain file, from the encrypted "
                 "file alone: the zero bytes that pad the last block, the fixed bytes of file "
                 "types (PNG, PDF, ZIP and its offspring, JPEG, GIF, a UTF-8 byte order mark, an "
                 "encrypted file) and the byte statistics of English and Indonesian text. Each "
                 "key byte comes with its evidence and its confidence.",
                 "kalvor-cli break"};
    BreakOptions options;
    app.add_option("FILE", options.encrypted, "the encrypted file")
        ->type_name("FILE.enc")
        ->required();
    app.add_option("-o,--output", options.output,
                   "also decrypt FILE with the key found into PLAIN, written whole or not at all")
        ->type_name("PLAIN");
    app.add_flag("--json", options.json, "write the values as one JSON object");
    app.add_option("--html", options.html, "also write the road as a printable HTML page")
        ->type_name("OUT.html");
    kt::cli::AddVerbosityFlags(app, "say nothing but errors and security warnings",
                               "say what is done, step by step, on standard error");
    app.footer(ExitStatusText);
    app.set_help_flag("-h,--help", "show this help and exit");
    try {
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend() - 1));
    } catch (const CLI::CallForHelp&) {
        std::cout << kt::cli::CommandHelp(app, "Usage");
        return 0;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return Break(options);
}

} // namespace kalvor::cli
