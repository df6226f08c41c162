#include "uRoadCommands.h"

#include "uBytePicture.h"
#include "uByteText.h"
#include "uCatalogue.h"
#include "uCipherRoad.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uFileCommands.h"
#include "uJson.h"
#include "uKeyRecovery.h"
#include "uOptionChecks.h"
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
#include <memory>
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

std::string ModeWords(CipherMode mode) {
    return mode == CipherMode::ElectronicCodeBook ? kt::Tr("Kalvor", "Electronic Code Book")
                                                  : kt::Tr("Kalvor", "Cipher Block Chaining");
}

Failure CannotOpen(const std::string& path) {
    return Failure(
        kt::Format(kt::Tr("Kalvor", "cannot open %1: %2"), {Quoted(path), WhyNotOpened(path)}));
}

void OpenOrFail(TFileMappingStream& stream, const std::string& path) {
    if (!stream.Open(path)) {
        throw CannotOpen(path);
    }
}

std::string Count(std::uint64_t value) {
    return std::to_string(value);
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
        return field.bytes[0] == 0 ? kt::Tr("Kalvor", "code book") : kt::Tr("Kalvor", "chaining");
    }
    if (field.name == "plain_length") {
        std::uint64_t value = 0;
        for (std::size_t i = field.bytes.size(); i-- > 0;) {
            value = value << 8 | field.bytes[i];
        }
        return kt::Format(road.statedLength
                              ? kt::Tr("Kalvor", "%1, little-endian (more than the file holds)")
                              : kt::Tr("Kalvor", "%1, little-endian"),
                          {Count(value)});
    }
    return kt::Tr("Kalvor", "the initial vector, as long as the key");
}

// One line of text: printf's "%s\n" of a translated sentence.
void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

void PrintRoadText(const CipherRoad& road, bool encrypting, bool ivDrawn, const std::string& path) {
    const std::size_t n = road.key.size();
    PrintLine(kt::Format(encrypting ? kt::Tr("Kalvor", "Encrypting %1 in %2 mode, as \"kalvor-cli "
                                                       "encrypt\" would; nothing is written.")
                                    : kt::Tr("Kalvor", "Decrypting %1 in %2 mode, as \"kalvor-cli "
                                                       "decrypt\" would; nothing is written."),
                         {Quoted(kt::ShownAsUtf8(path)), ModeWords(road.mode)}));
    std::printf("\n");
    PrintLine(kt::Format(kt::Tr("Kalvor", "Key: %1, %2 characters"),
                         {Quoted(KeyAsText(road.key)), Count(n)}));
    PrintLine("  " + kt::Format(kt::Tr("Kalvor", "bytes: %1"), {Hex(road.key, true)}));
    PrintLine(
        kt::Format(kt::Tr("Kalvor", "Block length: %1 bytes, the key's length."), {Count(n)}));

    std::printf("\n");
    PrintLine(kt::Tr("Kalvor", "Header:"));
    for (const HeaderField& field : road.header) {
        std::printf("  %s %-3llu %-13s %-24s %s\n", kt::Tr("Kalvor", "offset").c_str(),
                    static_cast<unsigned long long>(field.offset), field.name.c_str(),
                    Hex(field.bytes, true).c_str(), HeaderMeaning(field, road).c_str());
    }
    if (ivDrawn) {
        PrintLine("  " + kt::Tr("Kalvor", "The IV was drawn for this explanation from the system's "
                                          "secure random source; every encryption draws a new "
                                          "one, so the cipher blocks differ from run to run. Give "
                                          "--iv HEX to both explain and encrypt to follow one "
                                          "road."));
    }
    if (road.statedLength) {
        PrintLine("  " + kt::Format(kt::Tr("Kalvor", "The length field says %1 bytes, but only %2 "
                                                     "follow the header: the length is cut down "
                                                     "to them."),
                                    {Count(*road.statedLength), Count(road.plainLength)}));
    }
    const std::uint64_t padding = road.blockCount * n - road.plainLength;
    std::printf("\n");
    if (road.blockCount == 0) {
        PrintLine(kt::Tr("Kalvor", "No plain bytes, so no block: decrypting gives an empty file."));
    } else {
        PrintLine(kt::Format(
            padding == 0 ? kt::Tr("Kalvor", "%1 plain bytes in %2 blocks; the last block is full.")
            : padding == 1 ? kt::Tr("Kalvor", "%1 plain bytes in %2 blocks; the last block is "
                                              "padded with 1 zero byte.")
                           : kt::Tr("Kalvor", "%1 plain bytes in %2 blocks; the last block is "
                                              "padded with %3 zero bytes."),
            {Count(road.plainLength), Count(road.blockCount), Count(padding)}));
    }

    for (const BlockStage& stage : road.blocks) {
        std::printf("\n");
        PrintLine(kt::Format(
            kt::Tr("Kalvor", "Block %1 (plain bytes %2 to %3):"),
            {Count(stage.index), Count(stage.index * n), Count(stage.index * n + n - 1)}));
        const auto line = [](const std::string& label, std::span<const std::uint8_t> bytes) {
            std::printf("  %s %s  %s\n", Padded(label, 22).c_str(), Hex(bytes, true).c_str(),
                        Printable(bytes).c_str());
        };
        const std::span<const std::uint8_t> keyBytes(
            reinterpret_cast<const std::uint8_t*>(road.key.data()), n);
        const bool first = &stage == &road.blocks.front();
        const std::string chainLabel =
            stage.index == 0 ? kt::Tr("Kalvor", "XOR IV") : kt::Tr("Kalvor", "XOR previous cipher");
        if (encrypting) {
            line(kt::Tr("Kalvor", "plain"), stage.plain);
            if (stage.chain) {
                line(chainLabel, *stage.chain);
                line(kt::Tr("Kalvor", "= chained"), stage.mixed);
            }
            line(kt::Tr("Kalvor", "XOR key"), keyBytes);
            line(kt::Tr("Kalvor", "= after XOR"), stage.keyed);
            if (first) {
                PrintLine("  " + kt::Format(kt::Tr("Kalvor", "rotate the whole block left by one "
                                                             "bit; bit 7 of byte 0 wraps to bit "
                                                             "0 of byte %1:"),
                                            {Count(n - 1)}));
                std::printf("    %s\n  = %s\n", Bits(stage.keyed).c_str(),
                            Bits(stage.cipher).c_str());
            }
            line(kt::Tr("Kalvor", "= cipher"), stage.cipher);
        } else {
            line(kt::Tr("Kalvor", "cipher"), stage.cipher);
            if (first) {
                PrintLine("  " + kt::Format(kt::Tr("Kalvor", "rotate the whole block right by one "
                                                             "bit; bit 0 of byte %1 wraps to bit "
                                                             "7 of byte 0:"),
                                            {Count(n - 1)}));
                std::printf("    %s\n  = %s\n", Bits(stage.cipher).c_str(),
                            Bits(stage.keyed).c_str());
            }
            line(kt::Tr("Kalvor", "= after rotation"), stage.keyed);
            line(kt::Tr("Kalvor", "XOR key"), keyBytes);
            line(kt::Tr("Kalvor", "= after XOR"), stage.mixed);
            if (stage.chain) {
                line(chainLabel, *stage.chain);
            }
            line(kt::Tr("Kalvor", "= plain"), stage.plain);
        }
        if (stage.plainBytes < n) {
            PrintLine("  " + kt::Format(encrypting
                                            ? kt::Tr("Kalvor", "Only the first %1 plain bytes are "
                                                               "the file's; the rest is padding.")
                                            : kt::Tr("Kalvor", "Only the first %1 plain bytes are "
                                                               "the file's; the rest is padding "
                                                               "and is not written."),
                                        {Count(stage.plainBytes)}));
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
            throw UsageError(kt::Tr("Kalvor", "--iv is for explaining an encryption: an "
                                              "encrypted file carries its own initial vector"));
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
        throw CannotOpen(path);
    }
    size = std::filesystem::file_size(native, error);
    std::ifstream file(native, std::ios::binary);
    if (!file || error) {
        throw CannotOpen(path);
    }
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, RecoveryReadLimit)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::string KnownBytesNeeded(std::uint64_t length) {
    return kt::Format(kt::Tr("Kalvor", "a key of %1 characters needs %2 known bytes, one block to "
                                       "recover it and one to check it"),
                      {Count(length), Count(2 * length)});
}

// The cause of an empty recovery, as the recovery found it.
std::string WhyNoKey(const KeyRecovery& recovery, const std::string& encryptedPath) {
    if (recovery.knownTooShort) {
        return kt::Format(kt::Tr("Kalvor", "the known text is too short: %1"),
                          {KnownBytesNeeded(recovery.shortestLength)});
    }
    const std::string file = Quoted(encryptedPath);
    const std::string tried = Count(recovery.lengthsRefused);
    const std::string limit = Count(RecoveryReadLimit >> 20);
    std::string why;
    if (recovery.lengthsRefused > 0 && recovery.shortestLength == 0) {
        why = kt::Format(kt::Tr("Kalvor", "no key fits %1: the known text is not what was "
                                          "encrypted; under no key length that the file's size "
                                          "allows (%2 tried) does it give the file's blocks"),
                         {file, tried});
    } else if (recovery.lengthsRefused > 0) {
        why = kt::Format(kt::Tr("Kalvor", "no key fits %1: under no key length that could be "
                                          "checked (%2 tried) does the known text give the file's "
                                          "blocks, and the known text is too short for a longer "
                                          "one: %3"),
                         {file, tried, KnownBytesNeeded(recovery.shortestLength)});
    } else if (recovery.shortestUnread > 0) {
        why = kt::Format(kt::Tr("Kalvor", "no key was tried on %1: every key length that its size "
                                          "allows needs more than its first %2 MiB"),
                         {file, limit});
    } else {
        return kt::Format(kt::Tr("Kalvor", "no key length fits %1: its size matches no key of at "
                                           "least %2 characters under the plain length in its "
                                           "header"),
                          {file, Count(MinimumKeyLength)});
    }
    if (recovery.shortestUnread > 0 && recovery.lengthsRefused > 0) {
        why += kt::Format(kt::Tr("Kalvor", "; keys of %1 characters or more were not tried, as "
                                           "they need more than the file's first %2 MiB"),
                          {Count(recovery.shortestUnread), limit});
    }
    return why;
}

int RecoverKeyCommand(const RecoverOptions& options) {
    std::uint64_t knownSize = 0;
    std::uint64_t encryptedSize = 0;
    const std::vector<std::uint8_t> known = FrontOf(options.known, knownSize);
    const std::vector<std::uint8_t> encrypted = FrontOf(options.encrypted, encryptedSize);
    if (!LooksEncrypted(encrypted)) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "%1 is not an encrypted file: it must begin with "
                                                  "\"ENC\" and a mode byte of 0 or 1"),
                                 {Quoted(options.encrypted)}));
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
    PrintLine(kt::Format(kt::Tr("Kalvor", "%1 mode; the file does not store the key's length, "
                                          "so every length its size allows was tried."),
                         {ModeWords(mode)}));
    for (const RecoveredKey& found : recovery.keys) {
        std::printf("\n");
        PrintLine(kt::Format(kt::Tr("Kalvor", "Key of %1 characters: %2"),
                             {Count(found.key.size()), Quoted(KeyAsText(found.key))}));
        PrintLine("  " + kt::Format(kt::Tr("Kalvor", "bytes: %1"), {Hex(found.key, true)}));
        PrintLine("  " + kt::Format(found.checked
                                        ? kt::Tr("Kalvor", "known bytes used: %1 (one block to "
                                                           "recover the key, the next to check "
                                                           "it)")
                                        : kt::Tr("Kalvor", "known bytes used: %1 (the file is one "
                                                           "block under this length, so nothing "
                                                           "could check it)"),
                                    {Count(found.knownBytesUsed)}));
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
        throw Failure(
            kt::Format(kt::Tr("Kalvor", "the output %1 is the file to draw; give another with -o"),
                       {Quoted(options.output)}));
    }
    std::error_code error;
    const std::filesystem::path native = kt::NativePath(options.file);
    if (!std::filesystem::is_regular_file(native, error)) {
        throw CannotOpen(options.file);
    }
    std::ifstream file(native, std::ios::binary);
    if (!file) {
        throw CannotOpen(options.file);
    }
    const std::uint64_t size = std::filesystem::file_size(native, error);
    if (error) {
        throw CannotOpen(options.file);
    }
    try {
        CheckPictureSkip(size, options.skip);
    } catch (const PictureError& refused) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot draw %1: %2"),
                                 {Quoted(options.file), refused.what()}));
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
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot draw %1: %2"),
                                 {Quoted(options.file), refused.what()}));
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

constexpr kt::TText ExitStatusText =
    kt::Tx("Kalvor", "Exit status: 0 on success, 1 on an error (for recover-key also: no key "
                     "found), 2 on bad usage.\n");

} // namespace

TCommand AddExplainCommand(CLI::App& app) {
    const auto explain = std::make_shared<ExplainOptions>();
    CLI::App* explainCommand = app.add_subcommand(
        "explain",
        kt::Tr(
            "Kalvor",
            "Walks through the encryption of SOURCE, or the decryption of an encrypted file, block "
            "by "
            "block, as encrypt and decrypt would do it, without writing anything. A file that "
            "begins "
            "with \"ENC\" and a mode byte of 0 or 1 is decrypted unless --mode is given. The key "
            "comes from --key-file, else KALVOR_KEY, else the terminal. In chaining mode the IV is "
            "drawn afresh, as encrypt draws a new one every time; give the same --iv HEX to "
            "explain "
            "and encrypt to follow one road."));
    explainCommand
        ->add_option("--mode", explain->mode,
                     kt::Tr("Kalvor", "encrypt in ecb (the default) or cbc mode"))
        ->check(kt::cli::OneOf({"ecb", "cbc"}));
    explainCommand->add_option(
        "--iv", explain->initialVector,
        kt::Tr("Kalvor", "chaining mode: the initial vector in hexadecimal, as many bytes "
                         "as the key"));
    explainCommand->add_option("--key-file", explain->keyFile,
                               kt::Tr("Kalvor", "take the key from the first line of FILE"));
    explainCommand
        ->add_option("--blocks", explain->blocks,
                     kt::Tr("Kalvor", "how many blocks to show before the last one"))
        ->check(kt::cli::WholeNumber(0, 1000))
        ->default_str("3");
    explainCommand->add_flag("--json", explain->json,
                             kt::Tr("Kalvor", "write the values as one JSON object"));
    explainCommand->add_option(
        "--html", explain->html,
        kt::Tr("Kalvor", "also write the road as a printable HTML page to FILE"));
    explainCommand->add_option("SOURCE", explain->source, kt::Tr("Kalvor", "the file to explain"))
        ->required();
    explainCommand->footer(kt::Tr(ExitStatusText));
    return {explainCommand, [explain] { return Explain(*explain); },
            std::string(Tool) + " explain"};
}

TCommand AddRecoverKeyCommand(CLI::App& app) {
    const auto recover = std::make_shared<RecoverOptions>();
    CLI::App* recoverCommand = app.add_subcommand(
        "recover-key",
        kt::Tr("Kalvor",
               "The known-plaintext attack: recovers the key of an encrypted file from the start "
               "of its "
               "plain text. One block of known text gives the key; the next block checks it. In "
               "code-book mode every key length that the file's size allows is tried."));
    recoverCommand
        ->add_option("--known", recover->known,
                     kt::Tr("Kalvor", "a file that begins with the plain text"))
        ->required();
    recoverCommand
        ->add_option("--encrypted", recover->encrypted, kt::Tr("Kalvor", "the encrypted file"))
        ->required();
    recoverCommand->add_flag("--json", recover->json,
                             kt::Tr("Kalvor", "write the values as one JSON object"));
    recoverCommand->add_option(
        "--html", recover->html,
        kt::Tr("Kalvor", "also write the recovery as a printable HTML page to FILE"));
    recoverCommand->footer(kt::Tr(ExitStatusText));
    return {recoverCommand, [recover] { return RecoverKeyCommand(*recover); },
            std::string(Tool) + " recover-key"};
}

TCommand AddPictureCommand(CLI::App& app) {
    const auto picture = std::make_shared<PictureOptions>();
    CLI::App* pictureCommand = app.add_subcommand(
        "picture",
        kt::Tr("Kalvor",
               "Draws the bytes of any file as a PNG picture: three bytes a pixel (red, green, "
               "blue), W pixels a row. Encrypted in code-book mode, a picture with large plain "
               "areas keeps its outline; chaining mode turns it to noise."));
    pictureCommand->add_option("--width", picture->width, kt::Tr("Kalvor", "pixels a row"))
        ->check(kt::cli::WholeNumber(1, MaxPictureWidth))
        ->default_str("256");
    pictureCommand
        ->add_option("--skip", picture->skip,
                     kt::Tr("Kalvor", "bytes to leave out at the start, such as "
                                      "a header"))
        ->check(kt::cli::WholeNumber(0, std::numeric_limits<std::uint64_t>::max()))
        ->default_str("0");
    pictureCommand->add_option("FILE", picture->file, kt::Tr("Kalvor", "the file to draw"))
        ->required();
    pictureCommand
        ->add_option("-o,--output", picture->output, kt::Tr("Kalvor", "the PNG file to write"))
        ->required();
    pictureCommand->footer(kt::Tr(ExitStatusText));
    return {pictureCommand, [picture] { return Picture(*picture); },
            std::string(Tool) + " picture"};
}

TCommand AddWorksheetCommand(CLI::App& app) {
    const auto worksheet = std::make_shared<WorksheetOptions>();
    CLI::App* worksheetCommand = app.add_subcommand(
        "worksheet",
        kt::Tr("Kalvor",
               "Writes a worksheet of the block cipher for one student as an HTML page: one "
               "block of XOR and rotation in code-book mode and one block of chaining, "
               "with a key of 8 letters and a plain text of two blocks drawn from the "
               "student's seed."));
    worksheetCommand
        ->add_option("-o,--output", worksheet->output, kt::Tr("Kalvor", "the HTML page to write"))
        ->required();
    worksheetCommand
        ->add_option(
            "--seed", worksheet->seed,
            kt::Tr("Kalvor",
                   "the student's number: the same seed gives the same values; without one, a "
                   "seed is drawn and printed on the page"))
        ->check(kt::cli::WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    worksheetCommand
        ->add_option(
            "--blank", worksheet->blanks,
            kt::Tr("Kalvor",
                   "the values the student computes, separated by commas: xor, rotation, chain "
                   "(default: all)"))
        ->delimiter(',')
        ->check(kt::cli::OneOf(std::vector<std::string>(std::begin(KalvorWorksheetBlanks),
                                                        std::end(KalvorWorksheetBlanks))));
    worksheetCommand->add_flag("--answers", worksheet->answers,
                               kt::Tr("Kalvor", "the same page with every blank filled in"));
    worksheetCommand->add_option("--inputs", worksheet->inputs,
                                 kt::Tr("Kalvor",
                                        "also write plain.txt, key.txt and iv.txt, the worksheet's "
                                        "values, to this folder"));
    worksheetCommand->footer(kt::Tr(ExitStatusText));
    return {worksheetCommand, [worksheet] { return Worksheet(*worksheet); },
            std::string(Tool) + " worksheet"};
}

} // namespace kalvor::cli
