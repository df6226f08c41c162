#include "uRoadCommands.h"

#include "uCatalogue.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uCollisionCommands.h"
#include "uCrack.h"
#include "uCrackCommands.h"
#include "uDocumentFiles.h"
#include "uDocumentRoads.h"
#include "uForgeCommand.h"
#include "uJson.h"
#include "uOptionChecks.h"
#include "uOutputFile.h"
#include "uPemCommands.h"
#include "uRoadPages.h"
#include "uRsaDer.h"
#include "uRsaSteps.h"
#include "uSignature.h"
#include "uSignatureRoad.h"
#include "uWindows1252.h"
#include "uWorksheet.h"
#include "uWorksheetCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tavlo::cli {
namespace {

constexpr std::string_view VerdictSuccess = "Otentikasi berhasil!";
constexpr std::string_view VerdictFailure = "Otentikasi gagal, ada perubahan pada file!";
constexpr int Done = 0;
constexpr int Changed = 1;
// A name as the text and the JSON show it: UTF-8 when it is, else Windows-1252.
std::string ShownName(const std::string& path) {
    return Quoted(kt::ShownAsUtf8(path));
}

// Every signature that a key under the limits signs is far shorter; a longer signature part or
// token (only a changed one) is shown by its start and its length, so that the output does not
// copy a quarter of a gigabyte.
constexpr std::size_t MaxShownSignatureCharacters = 4096;

// translated: in the run's language, for the text; the JSON keeps TAVLO's own words.
std::string ShownSignatureText(std::string_view text, bool translated = false) {
    if (text.size() <= MaxShownSignatureCharacters) {
        return std::string(text);
    }
    constexpr kt::TText shortened = kt::Tx("TAVLO", "%1... (%2 karakter)");
    return kt::Format(translated ? kt::Tr(shortened) : shortened.source,
                      {text.substr(0, 40), std::to_string(text.size())});
}

std::string ArrayOfStrings(const std::vector<std::string>& texts) {
    kt::JsonArray array;
    for (const std::string& text : texts) {
        array.PushString(text);
    }
    return array.Text();
}

std::string JsonStringOrNull(bool present, std::string_view text) {
    return present ? kt::JsonQuoted(text) : "null";
}

// ---------------------------------------------------------------------------------------------
// explain sign

struct ExplainOptions {
    std::string key;
    std::string file;
    bool json = false;
    std::optional<std::string> html;
};

// The square-and-multiply rows of one power, as the JSON gives them.
std::string SquareMultiplyJson(const SquareMultiplySteps& steps, const DigitString& exponent,
                               const DigitString& n) {
    kt::JsonArray rows;
    for (const SquareMultiplyRow& row : steps.rows) {
        rows.Push(kt::JsonObject()
                      .Add("bit", std::string(1, row.bit))
                      .Add("square", row.square)
                      .Raw("multiply", JsonStringOrNull(!row.multiply.empty(), row.multiply))
                      .Add("value", row.value));
    }
    return kt::JsonObject()
        .Add("base", steps.base)
        .Add("exponent", exponent)
        .Add("modulus", n)
        .Add("bits", steps.bits)
        .Raw("rows", rows.Text())
        .Add("value", steps.value)
        .Text();
}

// Reads the document in pieces, as sign does, and keeps no more of it than the lines it shows;
// standard input is read whole.
int ExplainSign(const ExplainOptions& options) {
    const KeyFile key = ReadCheckedKeyFile(options.key);
    const DocumentSummary document =
        kt::cli::IsStandardStream(options.file)
            ? SummarizeDocument(ReadInputBytes(options.file), ShownLines, MaxShownLineBytes)
            : SummarizeDocumentFile(options.file, ShownLines, MaxShownLineBytes);
    const SigningWalk walk = WalkSigning(document, key.exponent, key.modulus);
    const SigningRoad& road = walk.road;
    // The characters whose codes make the code digits: the digest's, upper-cased.
    const std::string upper = CodeDigitsToText(road.codeDigits);
    const std::string firstLine = road.signatureBlock.substr(0, road.signatureBlock.find("\r\n"));
    const std::string signature = EkstraksiSign(road.signatureBlock);
    const std::vector<std::string>& lines = walk.shownLines;
    const std::optional<SquareMultiplySteps>& firstPower = walk.firstPower;
    if (options.html) {
        WriteFileBytes(*options.html,
                       SigningWalkPage(walk, key.exponent, key.modulus,
                                       kt::ShownAsUtf8(options.file), document.textBytes,
                                       kt::ShownAsUtf8(options.key)));
    }

    if (options.json) {
        kt::JsonArray characters;
        kt::JsonArray blocks;
        for (std::size_t i = 0; i < upper.size(); ++i) {
            characters.Push(kt::JsonObject()
                                .Add("character", upper.substr(i, 1))
                                .Add("code", road.codeDigits.substr(2 * i, 2)));
        }
        for (const RoadBlock& block : road.blocks) {
            blocks.Push(
                kt::JsonObject()
                    .Add("slice", block.input)
                    .Add("value", block.output)
                    .Add("token", block.token)
                    .Add("openssl", OpenSslBlockCommand(block.input, BigCanonical(key.modulus),
                                                        "-sign -inkey KUNCI.pem")));
        }
        Print(kt::JsonObject()
                  .Add("document", options.file)
                  .Add("file_bytes", document.fileBytes)
                  .Add("document_bytes", document.textBytes)
                  .Add("line_breaks", document.lineBreaks)
                  .Add("cut_at_nul", document.cutAtNul)
                  .Raw("first_lines", ArrayOfStrings(lines))
                  .Add("digest_hex", road.digestHex)
                  .Raw("characters", characters.Text())
                  .Add("code_digits", road.codeDigits)
                  .Add("modulus", key.modulus)
                  .Add("block_width", std::uint64_t{road.blockWidth})
                  .Raw("blocks", blocks.Text())
                  .Add("count_token", road.countToken)
                  .Add("signature", signature)
                  .Add("signed_first_line", firstLine)
                  .Raw("square_and_multiply",
                       firstPower ? SquareMultiplyJson(*firstPower, key.exponent, key.modulus)
                                  : "null")
                  .Text() +
              "\n");
        return Done;
    }

    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    line(kt::Format(kt::Tr("TAVLO", "Jalan tanda tangan untuk %1 dengan kunci privat %2."),
                    {ShownName(options.file), ShownName(options.key)}));
    line("");
    const std::string fileBytes = std::to_string(document.fileBytes);
    const std::string textBytes = std::to_string(document.textBytes);
    const std::string lineBreaks = std::to_string(document.lineBreaks);
    line("1. " + kt::Format(document.cutAtNul
                                ? kt::Tr("TAVLO", "Dokumen dibaca seperti editor TAVLO membacanya: "
                                                  "berkas %1 byte, dokumen %2 byte; setiap jeda "
                                                  "baris menjadi CR LF (%3 jeda baris), teks "
                                                  "berhenti pada byte NUL pertama.")
                                : kt::Tr("TAVLO", "Dokumen dibaca seperti editor TAVLO membacanya: "
                                                  "berkas %1 byte, dokumen %2 byte; setiap jeda "
                                                  "baris menjadi CR LF (%3 jeda baris)."),
                            {fileBytes, textBytes, lineBreaks}));
    for (const std::string& shown : lines) {
        line("     | " + shown);
    }
    line("2. " + kt::Format(kt::Tr("TAVLO", "Digest MD5 dokumen: %1"), {road.digestHex}));
    line("3. " + kt::Tr("TAVLO", "Setiap karakter digest, setelah huruf besar, menjadi kode "
                                 "desimalnya (64 digit):"));
    std::string pairs = "    ";
    for (std::size_t i = 0; i < upper.size(); ++i) {
        pairs += " " + upper.substr(i, 1) + "=" + road.codeDigits.substr(2 * i, 2);
        if (i % 16 == 15) {
            line(pairs);
            pairs = "    ";
        }
    }
    line("     " + road.codeDigits);
    line("4. " + kt::Format(kt::Tr("TAVLO", "n = %1 memiliki %2 digit, jadi lebar blok B = %3."),
                            {key.modulus, std::to_string(key.modulus.size()),
                             std::to_string(road.blockWidth)}));
    line("5. " + kt::Format(kt::Tr("TAVLO", "Setiap potongan m menjadi token m^d mod n (d = %1):"),
                            {key.exponent}));
    for (std::size_t i = 0; i < road.blocks.size(); ++i) {
        const RoadBlock& block = road.blocks[i];
        line("     " +
             (i + 1 == road.blocks.size()
                  ? kt::Format(kt::Tr("TAVLO", "terakhir m = %1 -> %2 = heksadesimal %3"),
                               {block.input, block.output, block.token})
                  : kt::Format(kt::Tr("TAVLO", "blok %1 m = %2 -> %3 = heksadesimal %4"),
                               {std::to_string(i + 1), block.input, block.output, block.token})));
    }
    line("   " + kt::Format(kt::Tr("TAVLO", "Setiap token dapat diperiksa dengan openssl, dari "
                                            "kunci yang diekspor (tavlo-cli export --pem --key %1 "
                                            "--public-key KUNCI.pub -o KUNCI.pem); keluarannya "
                                            "token dalam heksadesimal, diisi nol sampai panjang n "
                                            "dalam byte:"),
                            {options.key}));
    for (const RoadBlock& block : road.blocks) {
        line("     " +
             OpenSslBlockCommand(block.input, BigCanonical(key.modulus), "-sign -inkey KUNCI.pem"));
    }
    line("   " +
         kt::Format(kt::Tr("TAVLO", "Token jumlah digit blok terakhir: %1"), {road.countToken}));
    line("6. " + kt::Format(kt::Tr("TAVLO", "Tanda tangan: %1"), {signature}));
    line("7. " + kt::Tr("TAVLO", "Baris pertama dokumen bertanda tangan:"));
    line("     " + firstLine);
    Print(out);
    return Done;
}

// ---------------------------------------------------------------------------------------------
// explain verify

const char* RefusalName(SignatureRefusal refusal) {
    switch (refusal) {
    case SignatureRefusal::TooManyTokens:
        return "too_many_tokens";
    case SignatureRefusal::CountNotSigned:
        return "count_not_signed";
    case SignatureRefusal::None:
        break;
    }
    return nullptr;
}

// Why no block was decrypted, in the words of the road.
std::string RefusalText(const VerifyingRoad& road) {
    if (road.refusal == SignatureRefusal::TooManyTokens) {
        return kt::Tr("TAVLO", "Blok-bloknya akan memberi lebih dari 64 digit, jadi tanda tangan "
                               "ini tidak dapat berasal dari sebuah digest; tidak ada blok yang "
                               "didekripsi.");
    }
    return kt::Format(
        kt::Tr("TAVLO", "Jumlah digit blok terakhir %1 bukan yang ditulis "
                        "penandatanganan dengan kunci ini (%2); tidak ada blok yang "
                        "didekripsi."),
        {std::to_string(road.lastBlockDigits), std::to_string(road.signedLastBlockDigits)});
}

// Reads the signed document once, as verify does, and verifies it as verify does, told of each
// block as it is decrypted: what verify refuses before any work, this refuses before the same
// work, and its memory is verify's and the few blocks it shows. A file is read in pieces, and its
// signature part is the one verify collects (a token beyond a few thousand characters shown as its
// value modulo n); standard input is read whole.
int ExplainVerify(const ExplainOptions& options) {
    const KeyFile key = ReadCheckedKeyFile(options.key);
    std::string held; // what the road's views point into
    VerifyingWalk walk;
    if (kt::cli::IsStandardStream(options.file)) {
        held = ReadInputBytes(options.file);
        walk = WithSignedFileErrors(held, options.file,
                                    [&] { return WalkVerifying(held, key.exponent, key.modulus); });
    } else {
        std::optional<SignedDocumentFile::DocumentPart> document;
        SignedDocumentFile file(options.file);
        const auto readDocument = [&] {
            if (!document) {
                document = file.ReadDocumentPart(ShownLines, MaxShownLineBytes);
            }
            return document->digestHex;
        };
        VerifyingRoad road = WithSignedDocumentErrors(file, options.file, [&] {
            CheckKeyAndModulus(key.exponent, key.modulus);
            held = file.SignaturePart(key.modulus);
            return ExplainVerifyingPart(held, key.exponent, key.modulus, readDocument);
        });
        readDocument();
        walk = VerifyingWalkOf(std::move(road), document->bytes, document->firstLines, key.exponent,
                               key.modulus);
    }
    const VerifyingRoad& road = walk.road;
    const bool refused = road.refusal != SignatureRefusal::None;
    const bool holds = road.check.Holds;
    const std::string_view verdict = holds ? VerdictSuccess : VerdictFailure;
    const std::uint64_t documentBytes = walk.documentBytes;
    const std::string signature = ShownSignatureText(road.signaturePart);
    const std::string countToken = ShownSignatureText(road.countToken);
    const std::vector<std::string>& lines = walk.shownLines;
    const std::optional<SquareMultiplySteps>& firstPower = walk.firstPower;
    if (options.html) {
        WriteFileBytes(*options.html, VerifyingWalkPage(walk, key.exponent, key.modulus,
                                                        kt::ShownAsUtf8(options.file),
                                                        kt::ShownAsUtf8(options.key)));
    }

    if (options.json) {
        kt::JsonArray blocks;
        for (const VerifiedBlock& block : road.blocks) {
            blocks.Push(
                kt::JsonObject()
                    .Add("token", ShownSignatureText(block.token))
                    .Add("value", block.value)
                    .Add("reduced", block.reduced)
                    .Add("digits", block.digits)
                    .Add("openssl", OpenSslBlockCommand(block.value, BigCanonical(key.modulus),
                                                        "-verifyrecover -pubin -inkey KUNCI.pem")));
        }
        const char* refusal = RefusalName(road.refusal);
        Print(kt::JsonObject()
                  .Add("signed_document", options.file)
                  .Add("signature", signature)
                  .Add("document_bytes", documentBytes)
                  .Raw("first_lines", ArrayOfStrings(lines))
                  .Add("modulus", key.modulus)
                  .Add("block_width", std::uint64_t{road.blockWidth})
                  .Add("token_count", std::uint64_t{road.tokenCount})
                  .Raw("blocks", blocks.Text())
                  .Add("count_token", countToken)
                  .Add("last_block_digits", std::uint64_t{road.lastBlockDigits})
                  .Add("signed_last_block_digits", std::uint64_t{road.signedLastBlockDigits})
                  .Raw("refusal", refusal ? kt::JsonQuoted(refusal) : "null")
                  .Raw("code_digits", JsonStringOrNull(!refused, road.codeDigits))
                  .Raw("recovered_digest", JsonStringOrNull(!refused, road.recovered))
                  .Raw("document_digest", JsonStringOrNull(!refused, road.expected))
                  .Raw("first_difference",
                       road.firstDifference ? std::to_string(*road.firstDifference) : "null")
                  .Add("holds", holds)
                  .Add("verdict", verdict)
                  .Raw("square_and_multiply",
                       firstPower ? SquareMultiplyJson(*firstPower, key.exponent, key.modulus)
                                  : "null")
                  .Text() +
              "\n");
        WarnWhenNoDigest(road.check);
        return holds ? Done : Changed;
    }

    // The verdict in the run's language; the JSON keeps TAVLO's own words.
    const std::string shownVerdict = kt::Tr("TAVLO", verdict.data());
    const std::string shownSignature = ShownSignatureText(road.signaturePart, true);
    const std::string shownCountToken = ShownSignatureText(road.countToken, true);
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    line(kt::Format(kt::Tr("TAVLO", "Jalan pengujian untuk %1 dengan kunci publik %2."),
                    {ShownName(options.file), ShownName(options.key)}));
    line("");
    line("1. " + kt::Format(kt::Tr("TAVLO", "Bagian tanda tangan: %1"), {shownSignature}));
    line("   " +
         kt::Format(kt::Tr("TAVLO", "Bagian dokumen: %1 byte"), {std::to_string(documentBytes)}));
    for (const std::string& shown : lines) {
        line("     | " + shown);
    }
    if (refused) {
        line("2. " +
             kt::Format(kt::Tr("TAVLO", "Tanda tangan memiliki %1 token; token jumlah "
                                        "digit blok terakhir %2 (= %3 digit). Dengan n = "
                                        "%4 (%5 digit, lebar blok B = %6), tanda tangan "
                                        "sebuah digest (64 digit) memiliki blok terakhir "
                                        "%7 digit."),
                        {std::to_string(road.tokenCount), shownCountToken,
                         std::to_string(road.lastBlockDigits), key.modulus,
                         std::to_string(key.modulus.size()), std::to_string(road.blockWidth),
                         std::to_string(road.signedLastBlockDigits)}));
        line("   " + RefusalText(road));
        line("3. " + shownVerdict);
        Print(out);
        WarnWhenNoDigest(road.check);
        return Changed;
    }
    line("2. " + kt::Format(kt::Tr("TAVLO", "Setiap token v menjadi v^e mod n (e = %1, n = %2), "
                                            "diisi nol di depan sampai B = %3 digit (blok "
                                            "terakhir sampai %4 digit):"),
                            {key.exponent, key.modulus, std::to_string(road.blockWidth),
                             std::to_string(road.lastBlockDigits)}));
    for (const VerifiedBlock& block : road.blocks) {
        line("     " + ShownSignatureText(block.token, true) +
             (block.reduced ? " mod n = " : " = ") + block.value + " -> " + block.digits);
    }
    line("   " + kt::Format(kt::Tr("TAVLO", "Setiap token dapat diperiksa dengan openssl, dari "
                                            "kunci publik yang diekspor (tavlo-cli export --pem "
                                            "--key %1 -o KUNCI.pem); keluarannya v^e mod n dalam "
                                            "heksadesimal:"),
                            {options.key}));
    for (const VerifiedBlock& block : road.blocks) {
        line("     " + OpenSslBlockCommand(block.value, BigCanonical(key.modulus),
                                           "-verifyrecover -pubin -inkey KUNCI.pem"));
    }
    line("   " +
         kt::Format(kt::Tr("TAVLO", "Token jumlah digit blok terakhir: %1"), {shownCountToken}));
    line("3. " + kt::Format(kt::Tr("TAVLO", "Digit kode digabung: %1"), {road.codeDigits}));
    line("4. " + kt::Tr("TAVLO", "Karakter dari setiap dua digit, dibandingkan dengan digest MD5 "
                                 "bagian dokumen (huruf besar):"));
    // The two labels (ASCII in both languages) are padded to one width, so that the digests line
    // up under each other.
    std::string fromSignature = kt::Tr("TAVLO", "dari tanda tangan:");
    std::string fromDocument = kt::Tr("TAVLO", "dari dokumen:");
    const std::size_t labelWidth = std::max(fromSignature.size(), fromDocument.size()) + 1;
    fromSignature.resize(labelWidth, ' ');
    fromDocument.resize(labelWidth, ' ');
    line("     " + fromSignature + kt::ShownAsUtf8(road.recovered));
    line("     " + fromDocument + road.expected);
    if (road.firstDifference) {
        line(std::string(5 + labelWidth + *road.firstDifference, ' ') +
             kt::Format(kt::Tr("TAVLO", "^ berbeda mulai posisi %1"),
                        {std::to_string(*road.firstDifference + 1)}));
    }
    line("5. " + shownVerdict);
    Print(out);
    WarnWhenNoDigest(road.check);
    return holds ? Done : Changed;
}

// ---------------------------------------------------------------------------------------------

constexpr kt::TText ExitStatusText = kt::Tx(
    "TAVLO",
    "Status keluar: 0 selesai (explain verify: tanda tangan sah), 1 explain verify: dokumen atau "
    "tanda tangan berubah, 2 kesalahan penggunaan atau kesalahan lain, 3 crack: batas waktu "
    "tercapai, 4 crack: serangan selesai tanpa menemukan apa pun (--method clock: kunci tidak "
    "dibuat oleh pembangkit jam; --batch: tidak ada bilangan prima bersama).\n");

} // namespace

// What the road's commands were given, bound to their parsers.
struct TRoadCommands::TParsed {
    CLI::App* sign = nullptr;
    CLI::App* verify = nullptr;
    CLI::App* forge = nullptr;
    CLI::App* exportCommand = nullptr;
    CLI::App* importCommand = nullptr;
    CLI::App* worksheet = nullptr;
    CLI::Option* bound = nullptr;
    ExplainOptions signOptions;
    ExplainOptions verifyOptions;
    CrackOptions crackOptions;
    ForgeOptions forgeOptions;
    ExportOptions exportOptions;
    bool pemFormat = false;
    ImportOptions importOptions;
    WorksheetOptions worksheetOptions;
    CollisionCommandOptions collisionOptions;
    CollisionCommands collisionCommands;
};

TRoadCommands::TRoadCommands(CLI::App& app) : parsed_(std::make_unique<TParsed>()) {
    TParsed& p = *parsed_;
    const std::string exitStatus = kt::Tr(ExitStatusText);
    const std::string jsonHelp = kt::Tr("TAVLO", "menulis nilai-nilai sebagai satu objek JSON");
    CLI::App* explain = kt::cli::AddCommand(
        app, "explain",
        kt::Tr("TAVLO", "Menunjukkan setiap langkah penandatanganan atau pengujian dengan nilai "
                        "yang sebenarnya, sama persis dengan sign dan verify."),
        exitStatus);
    explain->require_subcommand(1);
    p.sign = kt::cli::AddCommand(
        *explain, "sign",
        kt::Tr("TAVLO", "Jalan tanda tangan DOCUMENT dengan kunci privat: dokumen, digest MD5, 64 "
                        "digit kode, blok, token, dan baris pertama dokumen bertanda tangan."),
        exitStatus);
    p.verify = kt::cli::AddCommand(
        *explain, "verify",
        kt::Tr("TAVLO", "Jalan pengujian SIGNED dengan kunci publik: token, nilainya, digest dari "
                        "tanda tangan dan dari dokumen berdampingan, lalu keputusan."),
        exitStatus);
    for (auto [command, options, keyHelp, fileName] :
         {std::tuple{p.sign, &p.signOptions, kt::Tx("TAVLO", "berkas kunci privat (.pri)"),
                     "DOCUMENT"},
          std::tuple{p.verify, &p.verifyOptions, kt::Tx("TAVLO", "berkas kunci publik (.pub)"),
                     "SIGNED"}}) {
        command->add_option("--key", options->key, kt::Tr(keyHelp))->required();
        command->add_flag("--json", options->json, jsonHelp);
        command->add_option("--html", options->html,
                            kt::Tr("TAVLO", "juga menulis jalannya sebagai halaman HTML yang "
                                            "dapat dicetak ke berkas ini"));
        command
            ->add_option(fileName, options->file,
                         kt::Tr("TAVLO", "berkas yang dijelaskan; \"-\" untuk masukan standar"))
            ->required();
    }

    CrackOptions& crackOptions = p.crackOptions;
    CLI::App* crack = kt::cli::AddCommand(
        app, "crack",
        kt::Tr("TAVLO",
               "Memecahkan kunci publik. Dengan --key: satu kunci, dengan metode --method (bawaan "
               "auto: pertama apa yang dibocorkan kunci publik sendiri, lalu Wiener, Fermat, p - "
               "1, dan akhirnya pembagian percobaan dan rho Pollard): p, q, phi dan d. Dengan "
               "--batch: bilangan prima yang dipakai bersama oleh banyak kunci. Dengan --table: "
               "tabel waktu pemecahan untuk bilangan prima 3 sampai N digit, dengan perkiraan "
               "untuk kunci yang lebih panjang."),
        exitStatus);
    CLI::Option* keyOption =
        crack->add_option("--key", crackOptions.key, kt::Tr("TAVLO", "berkas kunci publik (.pub)"));
    CLI::Option* batchOption = crack->add_option(
        "--batch", crackOptions.batch,
        kt::Tr("TAVLO", "berkas kunci publik (.pub) atau folder berisi kunci publik: mencari "
                        "bilangan prima yang dipakai bersama"));
    CLI::Option* privateOption = crack->add_option(
        "--private", crackOptions.privateOutput,
        kt::Tr("TAVLO", "menulis kunci privat yang ditemukan ke berkas ini (hanya dapat dibaca "
                        "pemiliknya)"));
    CLI::Option* privateDirOption = crack->add_option(
        "--private-dir", crackOptions.privateDir,
        kt::Tr("TAVLO", "--batch: menulis kunci privat setiap kunci yang pecah ke folder ini, "
                        "dinamai menurut kunci publiknya"));
    CLI::Option* methodOption =
        crack
            ->add_option("--method", crackOptions.method,
                         kt::Tr("TAVLO", "auto: pilihan otomatis; fermat: p dan q berdekatan; p-1: "
                                         "p - 1 mulus; wiener: d kecil; rho: pembagian percobaan "
                                         "lalu rho Pollard; clock: memutar ulang pembangkit jam "
                                         "(tavlo-cli keygen --random clock) atas setiap pembacaan "
                                         "jam sehari, pada semua inti"))
            ->check(kt::cli::OneOf({"auto", "fermat", "p-1", "wiener", "rho", "clock"}))
            ->default_str("auto");
    p.bound = crack
                  ->add_option("--bound", crackOptions.bound,
                               kt::Tr("TAVLO", "p-1: batas B bilangan prima dan pangkatnya (2 "
                                               "sampai 100000000)"))
                  ->check(kt::cli::WholeNumber(2, MaxPMinusOneBound))
                  ->default_str(std::to_string(DefaultPMinusOneBound));
    CLI::Option* aroundOption = crack->add_option(
        "--around", crackOptions.around,
        kt::Tr("TAVLO", "clock: hanya pembacaan di sekitar waktu ini (ISO 8601, misalnya "
                        "2026-12-31T10:15:00Z; tanpa zona: waktu setempat)"));
    CLI::Option* minutesOption =
        crack
            ->add_option("--minutes", crackOptions.minutes,
                         kt::Tr("TAVLO", "clock: lebar rentang di setiap sisi --around, dalam "
                                         "menit (1 sampai 720)"))
            ->check(kt::cli::WholeNumber(1, 720))
            ->default_str("10");
    CLI::Option* secondsOption =
        crack
            ->add_option("--seconds", crackOptions.seconds,
                         kt::Tr("TAVLO", "batas waktu dalam detik (bawaan 60; untuk clock tanpa "
                                         "batas)"))
            ->check(kt::cli::Number(0.001, 1e7));
    CLI::Option* tableOption = crack->add_flag("--table", crackOptions.table,
                                               kt::Tr("TAVLO", "membuat tabel waktu pemecahan"));
    CLI::Option* digitsOption =
        crack
            ->add_option("--max-digits", crackOptions.maxDigits,
                         kt::Tr("TAVLO", "panjang bilangan prima terbesar dalam tabel (3 sampai "
                                         "16)"))
            ->check(kt::cli::WholeNumber(MinPrimeDigits, 16))
            ->default_str("12");
    crack->add_flag("--json", crackOptions.json, jsonHelp);
    CLI::Option* htmlOption = crack->add_option(
        "--html", crackOptions.html,
        kt::Tr("TAVLO", "juga menulis pemecahannya (metode, konvergen Wiener, pembacaan jam, kunci "
                        "bersama, tabel Euclid untuk d) sebagai halaman HTML yang dapat dicetak ke "
                        "berkas ini; juga serangan yang berakhir tanpa faktor (status 3 dan 4), "
                        "dengan alasannya"));
    tableOption->excludes(keyOption)->excludes(privateOption)->excludes(secondsOption);
    tableOption->excludes(aroundOption)->excludes(methodOption)->excludes(batchOption);
    tableOption->excludes(htmlOption);
    batchOption->excludes(keyOption)->excludes(privateOption)->excludes(methodOption);
    batchOption->excludes(aroundOption)->excludes(secondsOption);
    digitsOption->needs(tableOption);
    privateOption->needs(keyOption);
    privateDirOption->needs(batchOption);
    minutesOption->needs(aroundOption);

    ForgeOptions& forgeOptions = p.forgeOptions;
    p.forge = kt::cli::AddCommand(
        app, "forge",
        kt::Tr("TAVLO", "Memalsukan tanda tangan tanpa kunci privat. --codebook: dari dokumen yang "
                        "ditandatangani dengan kunci yang sama, tabel potongan -> token, lalu "
                        "varian DOCUMENT (spasi dan tab tak terlihat di akhirnya) sampai setiap "
                        "potongan digestnya ada di tabel. --multiply: dua token dari SIGNED yang "
                        "hasil kalinya adalah token hasil kali potongannya."),
        exitStatus);
    CLI::App* forge = p.forge;
    CLI::Option* codebookOption =
        forge->add_option("--codebook", forgeOptions.codebook,
                          kt::Tr("TAVLO", "folder dokumen bertanda tangan dengan kunci ini"));
    CLI::Option* multiplyOption =
        forge->add_flag("--multiply", forgeOptions.multiply,
                        kt::Tr("TAVLO", "mengalikan dua token dari dokumen bertanda tangan"));
    forge->add_option("--key", forgeOptions.key, kt::Tr("TAVLO", "berkas kunci publik (.pub)"))
        ->required();
    CLI::Option* forgeOutput =
        forge->add_option("-o,--output", forgeOptions.output,
                          kt::Tr("TAVLO", "--codebook: dokumen bertanda tangan palsu (.dsf)"));
    forge
        ->add_option("--max-variants", forgeOptions.maxVariants,
                     kt::Tr("TAVLO", "--codebook: varian yang dicoba paling banyak (1 sampai "
                                     "100000000)"))
        ->check(kt::cli::WholeNumber(1, 100000000))
        ->default_str("1000000");
    forge->add_flag("--json", forgeOptions.json, jsonHelp);
    forge
        ->add_option("FILE", forgeOptions.file,
                     kt::Tr("TAVLO", "--codebook: dokumen yang dipalsukan; --multiply: dokumen "
                                     "bertanda tangan"))
        ->required();
    codebookOption->excludes(multiplyOption)->needs(forgeOutput);
    multiplyOption->excludes(forgeOutput);

    p.exportCommand = kt::cli::AddCommand(
        app, "export",
        kt::Tr("TAVLO", "Menulis kunci sebagai PEM standar: kunci publik sebagai "
                        "SubjectPublicKeyInfo, kunci privat (dengan --public-key untuk e; p dan q "
                        "dipulihkan dari e dan d) sebagai PKCS#8, untuk openssl."),
        exitStatus);
    p.exportCommand
        ->add_flag("--pem", p.pemFormat, kt::Tr("TAVLO", "format PEM (satu-satunya format)"))
        ->required();
    p.exportCommand
        ->add_option("--key", p.exportOptions.key, kt::Tr("TAVLO", "berkas kunci (.pub atau .pri)"))
        ->required();
    p.exportCommand->add_option("--public-key", p.exportOptions.publicKey,
                                kt::Tr("TAVLO", "kunci publik pasangan kunci privat --key (.pub)"));
    p.exportCommand->add_option(
        "-o,--output", p.exportOptions.output,
        kt::Tr("TAVLO", "berkas PEM (bawaan: keluaran standar, hanya untuk kunci publik)"));

    p.importCommand = kt::cli::AddCommand(
        app, "import",
        kt::Tr("TAVLO", "Membaca kunci RSA PEM buatan openssl (PUBLIC KEY, RSA PUBLIC KEY, PRIVATE "
                        "KEY, RSA PRIVATE KEY) ke berkas kunci TAVLO, sampai 2000 digit (4096 "
                        "bit)."),
        exitStatus);
    p.importCommand->add_option("--private", p.importOptions.privateOutput,
                                kt::Tr("TAVLO", "berkas kunci privat yang ditulis (.pri)"));
    p.importCommand->add_option("--public", p.importOptions.publicOutput,
                                kt::Tr("TAVLO", "berkas kunci publik yang ditulis (.pub)"));
    p.importCommand->add_option("KEY.pem", p.importOptions.pem, kt::Tr("TAVLO", "kunci PEM"))
        ->required();

    WorksheetOptions& worksheetOptions = p.worksheetOptions;
    p.worksheet = kt::cli::AddCommand(
        app, "worksheet",
        kt::Tr("TAVLO", "Menulis lembar kerja latihan RSA untuk satu siswa sebagai halaman HTML: "
                        "algoritme Euclid yang diperluas untuk d, kuadrat dan kali untuk satu "
                        "token, token tanda tangan, dan keputusan atas dokumen yang diubah, dengan "
                        "bilangan prima 3 digit dari seed siswa."),
        exitStatus);
    CLI::App* worksheet = p.worksheet;
    worksheet
        ->add_option("-o,--output", worksheetOptions.output,
                     kt::Tr("TAVLO", "halaman HTML yang ditulis"))
        ->required();
    worksheet->add_option("--seed", worksheetOptions.seed,
                          kt::Tr("TAVLO", "bilangan siswa (0 sampai 2^64 - 1): seed yang sama "
                                          "memberi bilangan yang sama; tanpa --seed satu seed "
                                          "diambil dan dicetak di halaman"));
    std::string blankNames;
    for (const std::string_view name : WorksheetBlanks) {
        blankNames += (blankNames.empty() ? "" : ",") + std::string(name);
    }
    worksheet
        ->add_option("--blank", worksheetOptions.blanks,
                     kt::Format(kt::Tr("TAVLO", "nilai yang dikosongkan untuk dihitung siswa, "
                                                "dipisah koma: %1 (bawaan: semuanya)"),
                                {blankNames}))
        ->delimiter(',')
        ->check(kt::cli::OneOf(
            std::vector<std::string>(std::begin(WorksheetBlanks), std::end(WorksheetBlanks))));
    worksheet->add_flag("--answers", worksheetOptions.answers,
                        kt::Tr("TAVLO", "halaman yang sama dengan setiap isian terisi: lembar "
                                        "jawaban"));
    worksheet->add_option("--inputs", worksheetOptions.inputs,
                          kt::Tr("TAVLO", "juga menulis kunci.pri, kunci.pub, dokumen.txt, "
                                          "dokumen.dsf dan diubah.dsf ke folder ini, asal "
                                          "bilangan lembar kerja"));
    p.collisionCommands = AddCollisionCommands(app, p.collisionOptions);
}

TRoadCommands::~TRoadCommands() = default;

int TRoadCommands::Run() const {
    const TParsed& p = *parsed_;
    if (p.sign->parsed()) {
        return ExplainSign(p.signOptions);
    }
    if (const auto status = RunCollisionCommand(p.collisionCommands, p.collisionOptions)) {
        return *status;
    }
    if (p.verify->parsed()) {
        return ExplainVerify(p.verifyOptions);
    }
    if (p.worksheet->parsed()) {
        return RunWorksheet(p.worksheetOptions);
    }
    if (p.forge->parsed()) {
        if (!p.forgeOptions.multiply && !p.forgeOptions.codebook) {
            throw UsageError(kt::Tr("TAVLO", "opsi --codebook atau --multiply wajib diberikan"));
        }
        return RunForge(p.forgeOptions);
    }
    if (p.exportCommand->parsed()) {
        return RunExport(p.exportOptions);
    }
    if (p.importCommand->parsed()) {
        return RunImport(p.importOptions);
    }
    const CrackOptions& crackOptions = p.crackOptions;
    if (!crackOptions.table && crackOptions.batch.empty() && !crackOptions.key) {
        throw UsageError(kt::Tr("TAVLO", "opsi --key, --batch atau --table wajib diberikan"));
    }
    if (crackOptions.around && crackOptions.method != "clock") {
        throw UsageError(kt::Tr("TAVLO", "opsi --around hanya untuk --method clock"));
    }
    if (p.bound->count() > 0 && crackOptions.method != "p-1") {
        throw UsageError(kt::Tr("TAVLO", "opsi --bound hanya untuk --method p-1"));
    }
    return RunCrack(crackOptions);
}

} // namespace tavlo::cli
