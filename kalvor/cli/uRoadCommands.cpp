#include "uRoadCommands.h"

#include "uBytePicture.h"
#include "uByteText.h"
#include "uCipherRoad.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uJson.h"
#include "uKeyRecovery.h"
#include "uOutputFile.h"
#include "uRoadPages.h"
#include "uSystemText.h"
#include "uWindows1252.h"
#include "uWorksheet.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>

namespace kalvor::cli {
namespace {

constexpr std::string_view Tool = "kalvor-cli";

std::string Hex(std::span<const std::uint8_t> bytes, bool spaced) {
    return HexText(bytes, spaced);
}

std::string Hex(const std::string& bytes, bool spaced) {
    return HexText(bytes, spaced);
}

std::string Printable(std::span<const std::uint8_t> bytes) {
    return PrintableText(bytes);
}

std::string Bits(std::span<const std::uint8_t> bytes) {
    return BitText(bytes);
}

const char* ModeName(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? "ecb" : "cbc";
}

const char* ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? "Electronic Code Book"
                                                  : "Cipher Block Chaining";
}

void OpenOrFail(TFileMappingStream& stream, const std::string& path) {
    if (!stream.Open(path)) {
        throw Failure("cannot open " + Quoted(path) + ": " + WhyNotOpened(path));
    }
}

// ---------------------------------------------------------------------------------------------
// explain

struct ExplainOptions {
    std::optional<std::string> mode;
    std::optional<std::string> initialVector;
    std::optional<std::string> keyFile;
    std::size_t blocks = DefaultShownBlocks;
    bool json = false;
    std::optional<std::string> html;
    std::string source;
};

std::string HeaderMeaning(const HeaderField& field, const CipherRoad& road) {
    if (field.name == "signature") {
        return Quoted(Printable(field.bytes));
    }
    if (field.name == "mode") {
        return field.bytes[0] == 0 ? "code book" : "chaining";
    }
    if (field.name == "plain_length") {
        std::uint64_t value = 0;
        for (std::size_t i = field.bytes.size(); i-- > 0;) {
            value = value << 8 | field.bytes[i];
        }
        return std::to_string(value) + ", little-endian" +
               (road.statedLength ? " (more than the file holds)" : "");
    }
    return "the initial vector, as long as the key";
}

void PrintRoadText(const CipherRoad& road, bool encrypting, bool ivDrawn, const std::string& path) {
    const std::size_t n = road.key.size();
    std::printf("%s %s in %s mode, as \"kalvor-cli %s\" would; nothing is written.\n",
                encrypting ? "Encrypting" : "Decrypting", Quoted(kt::ShownAsUtf8(path)).c_str(),
                ModeWords(road.mode), encrypting ? "encrypt" : "decrypt");
    std::printf("\nKey: %s, %zu characters\n  bytes: %s\n", Quoted(KeyAsText(road.key)).c_str(), n,
                Hex(road.key, true).c_str());
    std::printf("Block length: %zu bytes, the key's length.\n", n);

    std::printf("\nHeader:\n");
    for (const HeaderField& field : road.header) {
        std::printf("  offset %-3llu %-13s %-24s %s\n",
                    static_cast<unsigned long long>(field.offset), field.name.c_str(),
                    Hex(field.bytes, true).c_str(), HeaderMeaning(field, road).c_str());
    }
    if (ivDrawn) {
        std::printf("  The IV was drawn for this explanation from the system's secure random "
                    "source; every encryption draws a new one, so the cipher blocks differ from "
                    "run to run. Give --iv HEX to both explain and encrypt to follow one road.\n");
    }
    if (road.statedLength) {
        std::printf("  The length field says %llu bytes, but only %llu follow the header: the "
                    "length is cut down to them.\n",
                    static_cast<unsigned long long>(*road.statedLength),
                    static_cast<unsigned long long>(road.plainLength));
    }
    const std::uint64_t padding = road.blockCount * n - road.plainLength;
    if (road.blockCount == 0) {
        std::printf("\nNo plain bytes, so no block: decrypting gives an empty file.\n");
    } else {
        std::printf("\n%llu plain bytes in %llu blocks; the last block %s.\n",
                    static_cast<unsigned long long>(road.plainLength),
                    static_cast<unsigned long long>(road.blockCount),
                    padding == 0 ? "is full"
                    : padding == 1
                        ? "is padded with 1 zero byte"
                        : ("is padded with " + std::to_string(padding) + " zero bytes").c_str());
    }

    for (const BlockStage& stage : road.blocks) {
        std::printf("\nBlock %llu (plain bytes %llu to %llu):\n",
                    static_cast<unsigned long long>(stage.index),
                    static_cast<unsigned long long>(stage.index * n),
                    static_cast<unsigned long long>(stage.index * n + n - 1));
        const auto line = [](const char* label, std::span<const std::uint8_t> bytes) {
            std::printf("  %-22s %s  %s\n", label, Hex(bytes, true).c_str(),
                        Printable(bytes).c_str());
        };
        const std::span<const std::uint8_t> keyBytes(
            reinterpret_cast<const std::uint8_t*>(road.key.data()), n);
        const bool first = &stage == &road.blocks.front();
        if (encrypting) {
            line("plain", stage.plain);
            if (stage.chain) {
                line(stage.index == 0 ? "XOR IV" : "XOR previous cipher", *stage.chain);
                line("= chained", stage.mixed);
            }
            line("XOR key", keyBytes);
            line("= after XOR", stage.keyed);
            if (first) {
                std::printf("  rotate the whole block left by one bit; bit 7 of byte 0 wraps to "
                            "bit 0 of byte %zu:\n    %s\n  = %s\n",
                            n - 1, Bits(stage.keyed).c_str(), Bits(stage.cipher).c_str());
            }
            line("= cipher", stage.cipher);
        } else {
            line("cipher", stage.cipher);
            if (first) {
                std::printf("  rotate the whole block right by one bit; bit 0 of byte %zu wraps "
                            "to bit 7 of byte 0:\n    %s\n  = %s\n",
                            n - 1, Bits(stage.cipher).c_str(), Bits(stage.keyed).c_str());
            }
            line("= after rotation", stage.keyed);
            line("XOR key", keyBytes);
            line("= after XOR", stage.mixed);
            if (stage.chain) {
                line(stage.index == 0 ? "XOR IV" : "XOR previous cipher", *stage.chain);
            }
            line("= plain", stage.plain);
        }
        if (stage.plainBytes < n) {
            std::printf(
                "  Only the first %llu plain bytes are the file's; the rest is padding%s.\n",
                static_cast<unsigned long long>(stage.plainBytes),
                encrypting ? "" : " and is not written");
        }
    }
}

std::string RoadJson(const CipherRoad& road, bool encrypting, bool ivDrawn,
                     const std::string& path) {
    const auto hex = [](std::span<const std::uint8_t> bytes) { return Hex(bytes, false); };
    kt::JsonArray header;
    for (const HeaderField& field : road.header) {
        header.Push(kt::JsonObject()
                        .Add("name", field.name)
                        .Add("offset", field.offset)
                        .Add("hex", hex(field.bytes)));
    }
    kt::JsonArray blocks;
    for (const BlockStage& stage : road.blocks) {
        kt::JsonObject block;
        block.Add("index", stage.index)
            .Add("plain_bytes", stage.plainBytes)
            .Add("plain_hex", hex(stage.plain))
            .Add("plain_text", Printable(stage.plain))
            .Raw("chain_hex", stage.chain ? kt::JsonQuoted(hex(*stage.chain)) : "null")
            .Add("chained_hex", hex(stage.mixed))
            .Add("after_xor_hex", hex(stage.keyed))
            .Add("cipher_hex", hex(stage.cipher));
        blocks.Push(block);
    }
    kt::JsonObject object;
    object.Add("direction", encrypting ? "encrypt" : "decrypt")
        .Add("file", path)
        .Add("mode", ModeName(road.mode))
        .Add("key_text", KeyAsText(road.key))
        .Add("key_hex", Hex(road.key, false))
        .Add("block_length", std::uint64_t{road.key.size()})
        .Add("plain_length", road.plainLength)
        .Raw("stated_length", road.statedLength ? std::to_string(*road.statedLength) : "null")
        .Add("block_count", road.blockCount)
        .Add("iv_drawn", ivDrawn)
        .Raw("header", header.Text())
        .Raw("blocks", blocks.Text());
    return object.Text();
}

int Explain(const ExplainOptions& options) {
    TFileMappingStream source;
    OpenOrFail(source, options.source);
    const bool encrypting = options.mode || !LooksEncrypted(source.Bytes());
    const CipherMode mode =
        options.mode == "cbc" ? CipherMode::CipherBlockChaining : CipherMode::ElectronicCodeBook;
    std::vector<std::uint8_t> givenIv;
    if (options.initialVector) {
        if (!encrypting) {
            throw UsageError("--iv is for explaining an encryption: an encrypted file carries its "
                             "own initial vector");
        }
        givenIv = ParseInitialVector(*options.initialVector, mode);
    }
    const std::string key = ObtainKey(options.keyFile);
    RequireInitialVectorFits(givenIv, key);
    const bool ivDrawn = encrypting && mode == CipherMode::CipherBlockChaining && givenIv.empty();
    CipherRoad road;
    if (encrypting) {
        if (source.Size() > 0xFFFFFFFFu) {
            throw Failure(SourceTooLargeError(source.Size()).what());
        }
        road = ExplainEncryption(key, mode, source, options.blocks,
                                 ivDrawn ? NewInitialVector(key.size()) : givenIv);
    } else {
        road = ExplainDecryption(key, source, options.blocks);
        if (!road.paddingIsZero) {
            const BlockStage& last = road.blocks.back();
            std::fprintf(
                stderr, "kalvor-cli: %s\n",
                WrongKeyWarning(Quoted(options.source), key.size() - last.plainBytes).c_str());
        }
    }
    if (options.html) {
        WriteWhole(*options.html, CipherRoadPage(road, encrypting, ivDrawn,
                                                 kt::ShownAsUtf8(options.source), KeyAsText(key)));
    }
    if (options.json) {
        std::printf("%s\n", RoadJson(road, encrypting, ivDrawn, options.source).c_str());
    } else {
        PrintRoadText(road, encrypting, ivDrawn, options.source);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// recover-key

struct RecoverOptions {
    std::string known;
    std::string encrypted;
    bool json = false;
    std::optional<std::string> html;
};

// Enough of a file for every key length that the recovery tries.
constexpr std::size_t RecoveryReadLimit = std::size_t{4} << 20;

std::vector<std::uint8_t> FrontOf(const std::string& path, std::uint64_t& size) {
    std::error_code error;
    const std::filesystem::path native = kt::NativePath(path);
    if (!std::filesystem::is_regular_file(native, error)) {
        throw Failure("cannot open " + Quoted(path) + ": " + WhyNotOpened(path));
    }
    size = std::filesystem::file_size(native, error);
    std::ifstream file(native, std::ios::binary);
    if (!file || error) {
        throw Failure("cannot open " + Quoted(path) + ": " + WhyNotOpened(path));
    }
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, RecoveryReadLimit)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::string KnownBytesNeeded(std::uint64_t length) {
    return "a key of " + std::to_string(length) + " characters needs " +
           std::to_string(2 * length) + " known bytes, one block to recover it and one to check it";
}

// The cause of an empty recovery, as the recovery found it.
std::string WhyNoKey(const KeyRecovery& recovery, const std::string& encryptedPath) {
    if (recovery.knownTooShort) {
        return "the known text is too short: " + KnownBytesNeeded(recovery.shortestLength);
    }
    std::string why;
    const std::string tried = "(" + std::to_string(recovery.lengthsRefused) + " tried)";
    if (recovery.lengthsRefused > 0 && recovery.shortestLength == 0) {
        why = "no key fits " + Quoted(encryptedPath) +
              ": the known text is not what was encrypted; under no key length that the file's "
              "size allows " +
              tried + " does it give the file's blocks";
    } else if (recovery.lengthsRefused > 0) {
        why = "no key fits " + Quoted(encryptedPath) +
              ": under no key length that could be checked " + tried +
              " does the known text give the file's blocks, and the known text is too short for "
              "a longer one: " +
              KnownBytesNeeded(recovery.shortestLength);
    } else if (recovery.shortestUnread > 0) {
        why = "no key was tried on " + Quoted(encryptedPath) +
              ": every key length that its size allows needs more than its first " +
              std::to_string(RecoveryReadLimit >> 20) + " MiB";
    } else {
        return "no key length fits " + Quoted(encryptedPath) +
               ": its size matches no key of at least " + std::to_string(MinimumKeyLength) +
               " characters under the plain length in its header";
    }
    if (recovery.shortestUnread > 0 && recovery.lengthsRefused > 0) {
        why += "; keys of " + std::to_string(recovery.shortestUnread) +
               " characters or more were not tried, as they need more than the file's first " +
               std::to_string(RecoveryReadLimit >> 20) + " MiB";
    }
    return why;
}

int RecoverKeyCommand(const RecoverOptions& options) {
    std::uint64_t knownSize = 0;
    std::uint64_t encryptedSize = 0;
    const std::vector<std::uint8_t> known = FrontOf(options.known, knownSize);
    const std::vector<std::uint8_t> encrypted = FrontOf(options.encrypted, encryptedSize);
    if (!LooksEncrypted(encrypted)) {
        throw Failure(Quoted(options.encrypted) + " is not an encrypted file: it must begin with "
                                                  "\"ENC\" and a mode byte of 0 or 1");
    }
    const KeyRecovery recovery = RecoverKey(known, encrypted, encryptedSize);
    if (recovery.keys.empty()) {
        throw Failure(WhyNoKey(recovery, options.encrypted));
    }
    const CipherMode mode =
        encrypted[3] == 0 ? CipherMode::ElectronicCodeBook : CipherMode::CipherBlockChaining;
    if (options.html) {
        std::vector<std::string> keyTexts;
        for (const RecoveredKey& found : recovery.keys) {
            keyTexts.push_back(KeyAsText(found.key));
        }
        WriteWhole(*options.html, KeyRecoveryPage(recovery, mode, kt::ShownAsUtf8(options.known),
                                                  kt::ShownAsUtf8(options.encrypted), keyTexts));
    }
    if (options.json) {
        kt::JsonArray keys;
        for (const RecoveredKey& found : recovery.keys) {
            keys.Push(kt::JsonObject()
                          .Add("length", std::uint64_t{found.key.size()})
                          .Add("key_text", KeyAsText(found.key))
                          .Add("key_hex", Hex(found.key, false))
                          .Add("known_bytes_used", found.knownBytesUsed)
                          .Add("checked", found.checked));
        }
        std::printf(
            "%s\n",
            kt::JsonObject().Add("mode", ModeName(mode)).Raw("keys", keys.Text()).Text().c_str());
        return 0;
    }
    std::printf("%s mode; the file does not store the key's length, so every length its size "
                "allows was tried.\n",
                ModeWords(mode));
    for (const RecoveredKey& found : recovery.keys) {
        std::printf("\nKey of %zu characters: %s\n  bytes: %s\n  known bytes used: %llu (%s)\n",
                    found.key.size(), Quoted(KeyAsText(found.key)).c_str(),
                    Hex(found.key, true).c_str(),
                    static_cast<unsigned long long>(found.knownBytesUsed),
                    found.checked ? "one block to recover the key, the next to check it"
                                  : "the file is one block under this length, so nothing could "
                                    "check it");
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// picture

struct PictureOptions {
    std::uint32_t width = 256;
    std::uint64_t skip = 0;
    std::string file;
    std::string output;
};

int Picture(const PictureOptions& options) {
    if (kt::IsSameFile(options.output, options.file)) {
        throw Failure("the output " + Quoted(options.output) +
                      " is the file to draw; give another "
                      "with -o");
    }
    std::error_code error;
    const std::filesystem::path native = kt::NativePath(options.file);
    if (!std::filesystem::is_regular_file(native, error)) {
        throw Failure("cannot open " + Quoted(options.file) + ": " + WhyNotOpened(options.file));
    }
    std::ifstream file(native, std::ios::binary);
    if (!file) {
        throw Failure("cannot open " + Quoted(options.file) + ": " + WhyNotOpened(options.file));
    }
    const std::uint64_t size = std::filesystem::file_size(native, error);
    if (error) {
        throw Failure("cannot open " + Quoted(options.file) + ": " + WhyNotOpened(options.file));
    }
    try {
        CheckPictureSkip(size, options.skip);
    } catch (const PictureError& refused) {
        throw Failure("cannot draw " + Quoted(options.file) + ": " + refused.what());
    }
    const std::uint64_t drawn = size - options.skip;
    // One byte past the largest picture, so that a file too large is told as such.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(drawn, MaxPicturePixels * 3 + 1)));
    file.seekg(static_cast<std::streamoff>(std::min(options.skip, size)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));

    std::string png;
    try {
        png = BytePicturePng(bytes, options.width, 0);
    } catch (const PictureError& refused) {
        throw Failure("cannot draw " + Quoted(options.file) + ": " + refused.what());
    }
    WriteWhole(options.output, png);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// worksheet

struct WorksheetOptions {
    std::string output;
    std::optional<std::uint64_t> seed;
    std::vector<std::string> blanks;
    bool answers = false;
    std::optional<std::string> inputs;
};

// A file of the plain text for the roads to map, removed at the end when no --inputs keeps it.
class PlainFile {
public:
    PlainFile(const std::optional<std::string>& folder, const std::string& plain,
              std::uint64_t seed) {
        std::error_code error;
        if (folder) {
            std::filesystem::create_directories(kt::NativePath(*folder), error);
            path_ = kt::NativePath(*folder) / "plain.txt";
        } else {
            path_ = std::filesystem::temp_directory_path(error) /
                    ("kalvor-worksheet-" + std::to_string(seed) + "-" +
                     std::to_string(std::random_device{}()) + ".txt");
            temporary_ = true;
        }
        WriteWhole(kt::PathText(path_), plain);
    }
    ~PlainFile() {
        if (temporary_) {
            std::error_code error;
            std::filesystem::remove(path_, error);
        }
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    std::string Path() const { return kt::PathText(path_); }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

int Worksheet(const WorksheetOptions& options) {
    std::set<std::string> blanks(std::begin(KalvorWorksheetBlanks),
                                 std::end(KalvorWorksheetBlanks));
    if (!options.blanks.empty()) {
        blanks = {options.blanks.begin(), options.blanks.end()};
    }
    // Without a seed, one from the platform, shown on the page so that the sheet can be made again.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}() % 1000000);
    const KalvorWorksheetInputs inputs = DrawKalvorWorksheet(seed);
    const PlainFile plain(options.inputs, inputs.plain, seed);
    if (options.inputs) {
        const std::filesystem::path folder = kt::NativePath(*options.inputs);
        WriteWhole(kt::PathText(folder / "key.txt"), inputs.key + "\n");
        WriteWhole(kt::PathText(folder / "iv.txt"), Hex(inputs.iv, false) + "\n");
    }
    TFileMappingStream source;
    OpenOrFail(source, plain.Path());
    const CipherRoad codeBook =
        ExplainEncryption(inputs.key, CipherMode::ElectronicCodeBook, source, 1, {});
    const CipherRoad chaining =
        ExplainEncryption(inputs.key, CipherMode::CipherBlockChaining, source, 1, inputs.iv);
    WriteWhole(options.output,
               KalvorWorksheetPage(inputs, codeBook, chaining, blanks, options.answers));
    return 0;
}

// ---------------------------------------------------------------------------------------------

// A count as decimal digits from min to max. CLI11's own reading takes "-1" for the largest
// unsigned number and a number past the largest for the largest, and its Range calls "1e3" out of
// the range 0 to 1000.
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) {
    return CLI::Validator(
        [min, max](std::string& text) {
            const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
            const char* last = text.data() + text.size();
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(text.data() + start, last, value);
            if (start == text.size() || error != std::errc{} || end != last || value < min ||
                value > max) {
                return "Value " + text + " is not a whole number from " + std::to_string(min) +
                       " to " + std::to_string(max);
            }
            return std::string();
        },
        max == std::numeric_limits<std::uint64_t>::max()
            ? ""
            : "UINT in [" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

constexpr const char* ExitStatusText =
    "Exit status: 0 on success, 1 on an error (for recover-key also: no key found), 2 on bad "
    "usage.\n";

} // namespace

bool IsRoadCommand(std::string_view name) {
    return name == "explain" || name == "recover-key" || name == "picture" || name == "worksheet";
}

int RunRoadCommand(const std::vector<std::string>& arguments) {
    CLI::App app{"Shows the road of Kalvor's cipher and how to break it.", std::string(Tool)};
    app.require_subcommand(1);
    app.footer(ExitStatusText);

    ExplainOptions explain;
    CLI::App* explainCommand = app.add_subcommand(
        "explain",
        "Walks through the encryption of SOURCE, or the decryption of an encrypted file, block by "
        "block, as encrypt and decrypt would do it, without writing anything. A file that begins "
        "with \"ENC\" and a mode byte of 0 or 1 is decrypted unless --mode is given. The key "
        "comes from --key-file, else KALVOR_KEY, else the terminal. In chaining mode the IV is "
        "drawn afresh, as encrypt draws a new one every time; give the same --iv HEX to explain "
        "and encrypt to follow one road.");
    explainCommand->add_option("--mode", explain.mode, "encrypt in ecb (the default) or cbc mode")
        ->check(CLI::IsMember({"ecb", "cbc"}));
    explainCommand->add_option("--iv", explain.initialVector,
                               "chaining mode: the initial vector in hexadecimal, as many bytes "
                               "as the key");
    explainCommand->add_option("--key-file", explain.keyFile,
                               "take the key from the first line of FILE");
    explainCommand
        ->add_option("--blocks", explain.blocks, "how many blocks to show before the last one")
        ->check(WholeNumber(0, 1000))
        ->default_str("3");
    explainCommand->add_flag("--json", explain.json, "write the values as one JSON object");
    explainCommand->add_option("--html", explain.html,
                               "also write the road as a printable HTML page to FILE");
    explainCommand->add_option("SOURCE", explain.source, "the file to explain")->required();
    explainCommand->footer(ExitStatusText);

    RecoverOptions recover;
    CLI::App* recoverCommand = app.add_subcommand(
        "recover-key",
        "The known-plaintext attack: recovers the key of an encrypted file from the start of its "
        "plain text. One block of known text gives the key; the next block checks it. In "
        "code-book mode every key length that the file's size allows is tried.");
    recoverCommand->add_option("--known", recover.known, "a file that begins with the plain text")
        ->required();
    recoverCommand->add_option("--encrypted", recover.encrypted, "the encrypted file")->required();
    recoverCommand->add_flag("--json", recover.json, "write the values as one JSON object");
    recoverCommand->add_option("--html", recover.html,
                               "also write the recovery as a printable HTML page to FILE");
    recoverCommand->footer(ExitStatusText);

    PictureOptions picture;
    CLI::App* pictureCommand = app.add_subcommand(
        "picture", "Draws the bytes of any file as a PNG picture: three bytes a pixel (red, green, "
                   "blue), W pixels a row. Encrypted in code-book mode, a picture with large plain "
                   "areas keeps its outline; chaining mode turns it to noise.");
    pictureCommand->add_option("--width", picture.width, "pixels a row")
        ->check(WholeNumber(1, MaxPictureWidth))
        ->default_str("256");
    pictureCommand
        ->add_option("--skip", picture.skip,
                     "bytes to leave out at the start, such as "
                     "a header")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()))
        ->default_str("0");
    pictureCommand->add_option("FILE", picture.file, "the file to draw")->required();
    pictureCommand->add_option("-o,--output", picture.output, "the PNG file to write")->required();
    pictureCommand->footer(ExitStatusText);
    WorksheetOptions worksheet;
    CLI::App* worksheetCommand = app.add_subcommand(
        "worksheet", "Writes a worksheet of the block cipher for one student as an HTML page: one "
                     "block of XOR and rotation in code-book mode and one block of chaining, "
                     "with a key of 8 letters and a plain text of two blocks drawn from the "
                     "student's seed.");
    worksheetCommand->add_option("-o,--output", worksheet.output, "the HTML page to write")
        ->required();
    worksheetCommand
        ->add_option("--seed", worksheet.seed,
                     "the student's number: the same seed gives the same values; without one, a "
                     "seed is drawn and printed on the page")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    worksheetCommand
        ->add_option("--blank", worksheet.blanks,
                     "the values the student computes, separated by commas: xor, rotation, chain "
                     "(default: all)")
        ->delimiter(',')
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(KalvorWorksheetBlanks),
                                                       std::end(KalvorWorksheetBlanks))));
    worksheetCommand->add_flag("--answers", worksheet.answers,
                               "the same page with every blank filled in");
    worksheetCommand->add_option("--inputs", worksheet.inputs,
                                 "also write plain.txt, key.txt and iv.txt, the worksheet's "
                                 "values, to this folder");
    worksheetCommand->footer(ExitStatusText);
    kt::cli::AddVerbosityFlags(app, "say nothing but errors and security warnings",
                               "say what is done, step by step, on standard error");

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        const CLI::App* asked = app.get_subcommands().empty() ? &app : app.get_subcommands()[0];
        std::string help = asked->help();
        // A subcommand's usage line names it alone; the reader types the tool's name first.
        const std::string usage = "Usage: " + asked->get_name();
        if (asked != &app && help.find(usage) != std::string::npos) {
            help.replace(help.find(usage), usage.size(),
                         "Usage: " + std::string(Tool) + " " + asked->get_name());
        }
        std::cout << help;
        return 0;
    } catch (const CLI::ParseError& error) {
        const std::string command =
            app.get_subcommands().empty()
                ? std::string(Tool)
                : std::string(Tool) + " " + app.get_subcommands()[0]->get_name();
        std::cerr << Tool << ": " << error.what() << "\nTry '" << command << " --help'.\n";
        return 2;
    }

    if (explainCommand->parsed()) {
        return Explain(explain);
    }
    if (recoverCommand->parsed()) {
        return RecoverKeyCommand(recover);
    }
    if (worksheetCommand->parsed()) {
        return Worksheet(worksheet);
    }
    return Picture(picture);
}

} // namespace kalvor::cli
