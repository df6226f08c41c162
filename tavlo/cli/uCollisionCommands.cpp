#include "uCollisionCommands.h"

#include "uCatalogue.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uDigestLessons.h"
#include "uDocumentFiles.h"
#include "uJson.h"
#include "uMd5Collision.h"
#include "uOptionChecks.h"
#include "uOutputFile.h"
#include "uRoadPages.h"
#include "uSignature.h"
#include "uWindows1252.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace tavlo::cli {
namespace {

constexpr int Done = 0;
constexpr int TimeLimit = 3;

constexpr std::string_view VerdictSuccess = "Otentikasi berhasil!";
constexpr std::string_view VerdictFailure = "Otentikasi gagal, ada perubahan pada file!";

constexpr kt::TText HashExitStatus =
    kt::Tx("TAVLO", "Status keluar: 0 selesai, 2 kesalahan penggunaan atau kesalahan lain (satu "
                    "baris pada keluaran galat).\n");
constexpr kt::TText CollideExitStatus = kt::Tx(
    "TAVLO", "Status keluar: 0 dua dokumen ditulis, 2 kesalahan penggunaan atau kesalahan lain "
             "(satu baris pada keluaran galat), 3 batas waktu --seconds tercapai lebih dulu (blok "
             "pertama yang sudah ditemukan disebut pada keluaran galat, untuk --first-block).\n");

// One line of progress on a terminal, redrawn at most four times a second, cleared at the end.
class ProgressLine {
public:
    explicit ProgressLine(bool shown) : shown_(shown) {}
    ~ProgressLine() {
        if (drawn_) {
            std::fputs("\r\x1b[K", stderr);
        }
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(const std::string& line) {
        if (!shown_) {
            return;
        }
        drawn_ = true;
        std::fprintf(stderr, "\r\x1b[K  %s", line.c_str());
        std::fflush(stderr);
    }

private:
    bool shown_;
    bool drawn_ = false;
};

std::string Hex(std::string_view bytes) {
    std::string out;
    char two[3];
    for (const char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        out += two;
    }
    return out;
}

std::string DigestHex(const Md5Digest& digest) {
    return Md5ToHex(digest);
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void RequireDistinctOutputs(const std::string& a, const std::string& b,
                            const std::optional<std::string>& input, std::string_view inputRole) {
    if (kt::IsSameFile(a, b)) {
        throw std::runtime_error(
            kt::Format(kt::Tr("TAVLO", "A %1 dan B %2 adalah berkas yang sama; pilih dua berkas"),
                       {Quoted(a), Quoted(b)}));
    }
    for (const std::string& output : {a, b}) {
        if (input && kt::IsSameFile(output, *input)) {
            throw std::runtime_error(
                kt::Format(kt::Tr("TAVLO", "keluaran %1 adalah %2; pilih berkas lain"),
                           {Quoted(output), inputRole}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// hash compare

int HashCompare(const CollisionCommandOptions& options) {
    const std::string a = ReadFileBytes(options.compareA);
    const std::string b = ReadFileBytes(options.compareB);
    const Md5Digest digestB = Md5OfText(b);
    const Avalanche avalanche = MeasureAvalanche(Bytes(a), options.changes);
    const std::vector<int> differing = DigestBitsThatDiffer(avalanche.digest, digestB);
    const std::string hexA = DigestHex(avalanche.digest);
    const std::string hexB = DigestHex(digestB);

    if (options.json) {
        kt::JsonArray positions;
        for (const int bit : differing) {
            positions.Push(std::to_string(bit));
        }
        kt::JsonArray rows;
        for (const AvalancheRow& row : avalanche.rows) {
            rows.Push(kt::JsonObject()
                          .Add("byte", row.byte)
                          .Add("bit", row.bit)
                          .Add("md5", DigestHex(row.digest))
                          .Add("bits_changed", row.bitsChanged));
        }
        Print(kt::JsonObject()
                  .Add("file_a", options.compareA)
                  .Add("file_b", options.compareB)
                  .Add("md5_a", hexA)
                  .Add("md5_b", hexB)
                  .Add("differing_bits", static_cast<std::uint64_t>(differing.size()))
                  .Raw("differing_positions", positions.Text())
                  .Raw("avalanche", rows.Text())
                  .Add("mean", avalanche.mean)
                  .Add("spread", avalanche.spread)
                  .Text() +
              "\n");
        return Done;
    }
    std::string marks(32, ' ');
    for (const int bit : differing) {
        marks[static_cast<std::size_t>(bit / 4)] = '^';
    }
    std::string labelA = "MD5 " + Quoted(options.compareA) + ":";
    std::string labelB = "MD5 " + Quoted(options.compareB) + ":";
    const std::string changed = std::to_string(differing.size());
    const std::size_t width = std::max(labelA.size(), labelB.size());
    labelA.resize(width, ' ');
    labelB.resize(width, ' ');
    std::string out = labelA + " " + hexA + "\n" + labelB + " " + hexB + "\n";
    out += std::string(width + 1, ' ') + marks + "\n";
    if (differing.empty()) {
        out += kt::Format(kt::Tr("TAVLO", "%1 dari 128 bit berbeda."), {changed});
    } else {
        std::string positions;
        for (std::size_t i = 0; i < differing.size(); ++i) {
            positions += (i ? ", " : "") + std::to_string(differing[i]);
        }
        out += kt::Format(kt::Tr("TAVLO", "%1 dari 128 bit berbeda (bit ke-%2; bit 0 adalah bit "
                                          "tertinggi byte pertama)."),
                          {changed, positions});
    }
    out += "\n\n";
    if (avalanche.rows.empty()) {
        out += kt::Format(kt::Tr("TAVLO", "%1 kosong: tidak ada bit yang dapat diubah untuk efek "
                                          "longsoran."),
                          {Quoted(options.compareA)}) +
               "\n";
        Print(out);
        return Done;
    }
    out += kt::Format(kt::Tr("TAVLO", "Efek longsoran: satu bit %1 diubah, %2 kali di tempat "
                                      "yang berbeda:"),
                      {Quoted(options.compareA), std::to_string(avalanche.rows.size())}) +
           "\n";
    // The headings over the columns the rows' widths give: 10, 3, 32 and the rest.
    char headings[200];
    std::snprintf(headings, sizeof headings, "  %-10s  %-3s  %-32s   %s\n",
                  kt::Tr("TAVLO", "byte").c_str(), kt::Tr("TAVLO", "bit").c_str(),
                  kt::Tr("TAVLO", "MD5 setelah perubahan").c_str(),
                  kt::Tr("TAVLO", "bit berubah").c_str());
    out += headings;
    for (const AvalancheRow& row : avalanche.rows) {
        char line[128];
        std::snprintf(line, sizeof line, "  %-10llu  %d    %s  %3d\n",
                      static_cast<unsigned long long>(row.byte), row.bit,
                      DigestHex(row.digest).c_str(), row.bitsChanged);
        out += line;
    }
    out += kt::Format(kt::Tr("TAVLO", "Rata-rata %1 bit berubah dari 128 (separuhnya 64), "
                                      "simpangan baku %2 (untuk digest acak: akar 32 = 5.66)."),
                      {Fixed(avalanche.mean, 2), Fixed(avalanche.spread, 2)}) +
           "\n";
    Print(out);
    return Done;
}

// ---------------------------------------------------------------------------------------------
// hash birthday

int HashBirthday(const CollisionCommandOptions& options) {
    RequireDistinctOutputs(options.birthdayA, options.birthdayB, std::nullopt, "");
    const auto begun = std::chrono::steady_clock::now();
    std::optional<BirthdayPair> pair;
    {
        ProgressLine progress(StderrIsTerminal() && !options.json);
        pair = FindBirthdayPair(options.bits, {}, [&](const BirthdayProgress& now) {
            progress.Show(kt::Format(kt::Tr("TAVLO", "percobaan: %1, %2 detik"),
                                     {std::to_string(now.tries), Fixed(now.seconds, 1)}));
        });
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    const std::string documentA = BirthdayDocument(pair->first);
    const std::string documentB = BirthdayDocument(pair->second);
    WriteFileBytes(options.birthdayA, documentA);
    WriteFileBytes(options.birthdayB, documentB);
    const Md5Digest digestA = Md5OfText(documentA);
    const Md5Digest digestB = Md5OfText(documentB);
    const double bound = std::pow(2.0, options.bits / 2.0);
    const double ratio = static_cast<double>(pair->tries) / bound;

    if (options.json) {
        Print(kt::JsonObject()
                  .Add("bits", options.bits)
                  .Add("file_a", options.birthdayA)
                  .Add("file_b", options.birthdayB)
                  .Add("md5_a", DigestHex(digestA))
                  .Add("md5_b", DigestHex(digestB))
                  .Add("tries", pair->tries)
                  .Add("birthday_bound", bound)
                  .Add("ratio", ratio)
                  .Add("distinguished_points", pair->distinguishedPoints)
                  .Add("seconds", seconds)
                  .Text() +
              "\n");
        return Done;
    }
    std::string shared(32, ' ');
    for (int i = 0; i < options.bits / 4; ++i) {
        shared[static_cast<std::size_t>(i)] = '^';
    }
    std::string out = kt::Format(kt::Tr("TAVLO", "Dua dokumen yang %1 bit pertama digest MD5-nya "
                                                 "sama:"),
                                 {std::to_string(options.bits)}) +
                      "\n";
    out += "  " + Quoted(options.birthdayA) + ": " + DigestHex(digestA) + "  " +
           std::string(documentA.substr(0, documentA.size() - 2)) + "\n";
    out += "  " + Quoted(options.birthdayB) + ": " + DigestHex(digestB) + "  " +
           std::string(documentB.substr(0, documentB.size() - 2)) + "\n";
    out += kt::Format(kt::Tr("TAVLO", "Percobaan: %1, 2^(%2/2) = %3, perbandingannya %4; %5 titik "
                                      "terbedakan disimpan, %6 detik."),
                      {std::to_string(pair->tries), std::to_string(options.bits), Fixed(bound, 0),
                       Fixed(ratio, 2), std::to_string(pair->distinguishedPoints),
                       Fixed(seconds, 2)}) +
           "\n";
    out += kt::Format(kt::Tr("TAVLO", "Mencari dokumen untuk satu digest yang sudah ditentukan "
                                      "memerlukan sekitar 2^%1 = %2 percobaan: paradoks ulang "
                                      "tahun membuat tabrakan jauh lebih murah."),
                      {std::to_string(options.bits), Fixed(std::pow(2.0, options.bits), 0)}) +
           "\n";
    Print(out);
    return Done;
}

// ---------------------------------------------------------------------------------------------
// collide

Md5Block ReadFirstBlock(const std::string& hex) {
    Md5Block block{};
    if (hex.size() != 128) {
        throw std::runtime_error(kt::Format(
            kt::Tr("TAVLO", "--first-block memerlukan 128 digit heksadesimal (64 byte), bukan %1"),
            {std::to_string(hex.size())}));
    }
    for (std::size_t i = 0; i < 64; ++i) {
        unsigned value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = hex[2 * i + k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                throw std::runtime_error(kt::Format(
                    kt::Tr("TAVLO", "--first-block memerlukan digit heksadesimal (0-9, a-f), "
                                    "bukan %1"),
                    {std::string(1, c)}));
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        block[i] = static_cast<std::uint8_t>(value);
    }
    return block;
}

int Collide(const CollisionCommandOptions& options) {
    RequireDistinctOutputs(options.collideA, options.collideB, options.prefix, "DOCUMENT");
    for (const auto& key : {options.key, options.publicKey}) {
        if (key) {
            RequireDistinctOutputs(options.collideA, options.collideB, key,
                                   kt::Tr("TAVLO", "berkas kunci"));
        }
    }
    if (options.key.has_value() != options.publicKey.has_value()) {
        throw std::runtime_error(kt::Tr("TAVLO", "opsi --key dan --public-key diberikan bersama: "
                                                 "kunci privat untuk tanda tangan, kunci publik "
                                                 "untuk kedua keputusan"));
    }
    if (options.seconds && std::isnan(*options.seconds)) {
        throw std::runtime_error(kt::Tr("TAVLO", "--seconds memerlukan bilangan, bukan nan"));
    }
    std::optional<KeyFile> privateKey;
    std::optional<KeyFile> publicKey;
    if (options.key) {
        privateKey = ReadCheckedKeyFile(*options.key);
        publicKey = ReadCheckedKeyFile(*options.publicKey);
    }
    std::string prefix = ReadDocument(options.prefix);
    prefix.append((64 - prefix.size() % 64) % 64, ' ');

    Md5CollisionOptions search;
    search.threads = options.threads;
    if (options.firstBlock) {
        search.firstBlock = ReadFirstBlock(*options.firstBlock);
    }
    std::optional<Md5Block> firstFound;
    search.firstBlockFound = [&](const Md5Block& block) { firstFound = block; };
    std::stop_source stop;
    std::optional<Md5Collision> found;
    {
        ProgressLine progress(StderrIsTerminal() && !options.json);
        search.progress = [&](const Md5CollisionProgress& now) {
            const double rate = now.seconds > 0 ? now.blocksTried / now.seconds : 0;
            progress.Show(kt::Format(kt::Tr("TAVLO", "blok %1: %2 blok dicoba, %3 per detik, %4 "
                                                     "detik"),
                                     {std::to_string(now.block), std::to_string(now.blocksTried),
                                      Fixed(rate, 0), Fixed(now.seconds, 1)}));
        };
        std::jthread timer;
        if (options.seconds) {
            timer = std::jthread([&, limit = *options.seconds](std::stop_token cancelled) {
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
                while (!cancelled.stop_requested() && std::chrono::steady_clock::now() < until) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                if (!cancelled.stop_requested()) {
                    stop.request_stop();
                }
            });
        }
        // The first block, once found, is told even when the time runs out in the second.
        try {
            found = FindMd5Collision(Md5ChainOfPrefix(Bytes(prefix)), search, stop.get_token());
        } catch (const Md5FirstBlockMismatch&) {
            throw std::runtime_error(kt::Format(
                kt::Tr("TAVLO", "--first-block tidak mengikuti jalur tabrakan setelah %1: blok "
                                "pertama hanya berlaku untuk awalan tempat ia ditemukan"),
                {Quoted(options.prefix)}));
        }
    }
    if (!found) {
        std::fprintf(stderr, "tavlo-cli: %s\n",
                     kt::Format(kt::Tr("TAVLO", "batas waktu %1 detik tercapai sebelum dua blok "
                                                "ditemukan"),
                                {Fixed(*options.seconds, 1)})
                         .c_str());
        if (firstFound && !options.firstBlock) {
            const std::string first(firstFound->begin(), firstFound->end());
            std::fprintf(stderr, "tavlo-cli: %s\n",
                         kt::Format(kt::Tr("TAVLO", "blok pertama sudah ditemukan; lanjutkan "
                                                    "dengan --first-block %1"),
                                    {Hex(first)})
                             .c_str());
        }
        return TimeLimit;
    }
    const std::string blocksA(found->blocks.begin(), found->blocks.end());
    const std::string blocksB(found->blocksPrime.begin(), found->blocksPrime.end());
    const std::string documentA = prefix + blocksA;
    const std::string documentB = prefix + blocksB;
    // Computed whole for both documents, apart from the search's own arithmetic, before either
    // file is written.
    const std::string digest = Md5ToHex(Md5OfText(documentA));
    if (Md5ToHex(Md5OfText(documentB)) != digest) {
        throw std::logic_error(
            kt::Tr("TAVLO", "pencarian tabrakan memberi dua dokumen dengan MD5 berbeda"));
    }
    WriteFileBytes(options.collideA, documentA);
    WriteFileBytes(options.collideB, documentB);

    CollisionFacts facts;
    facts.nameA = kt::ShownAsUtf8(options.collideA);
    facts.nameB = kt::ShownAsUtf8(options.collideB);
    facts.prefixBytes = prefix.size();
    facts.blocksA = blocksA;
    facts.blocksB = blocksB;
    facts.digestHex = digest;
    facts.seconds = found->seconds;
    facts.blocksTried = found->blocksTried;
    facts.firstBlockGiven = search.firstBlock.has_value();
    if (privateKey) {
        // One signature block, made for A, placed in front of each document.
        const std::string block =
            SignatureBlock(documentA, privateKey->exponent, privateKey->modulus);
        facts.signature = EkstraksiSign(block);
        const auto verdict = [&](const std::string& document) {
            return std::string(VerifyText(block + document, publicKey->exponent, publicKey->modulus)
                                   ? VerdictSuccess
                                   : VerdictFailure);
        };
        facts.verdictA = verdict(documentA);
        facts.verdictB = verdict(documentB);
    }
    if (options.html) {
        WriteFileBytes(*options.html, CollisionRoadPage(facts));
    }

    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < blocksA.size(); ++i) {
        if (blocksA[i] != blocksB[i]) {
            differing.push_back(prefix.size() + i);
        }
    }
    if (options.json) {
        kt::JsonArray offsets;
        for (const std::size_t offset : differing) {
            offsets.Push(std::to_string(offset));
        }
        Print(kt::JsonObject()
                  .Add("file_a", options.collideA)
                  .Add("file_b", options.collideB)
                  .Add("prefix_bytes", std::uint64_t{prefix.size()})
                  .Add("blocks_a", Hex(blocksA))
                  .Add("blocks_b", Hex(blocksB))
                  .Raw("differing_offsets", offsets.Text())
                  .Add("md5", digest)
                  .Add("first_block_given", facts.firstBlockGiven)
                  .Add("first_block_tries", found->blocksTried[0])
                  .Add("first_block_seconds", found->seconds[0])
                  .Add("second_block_tries", found->blocksTried[1])
                  .Add("second_block_seconds", found->seconds[1])
                  .Raw("signature", facts.signature ? kt::JsonQuoted(*facts.signature) : "null")
                  .Raw("verdict_a", facts.signature ? kt::JsonQuoted(facts.verdictA) : "null")
                  .Raw("verdict_b", facts.signature ? kt::JsonQuoted(facts.verdictB) : "null")
                  .Text() +
              "\n");
        return Done;
    }
    std::string out = kt::Format(kt::Tr("TAVLO", "Dua dokumen berbeda dengan satu digest MD5, "
                                                 "ditulis ke %1 dan %2:"),
                                 {Quoted(options.collideA), Quoted(options.collideB)}) +
                      "\n";
    out += kt::Format(kt::Tr("TAVLO", "keduanya diawali %1 byte %2 (dengan spasi sampai kelipatan "
                                      "64 byte), lalu 128 byte yang berbeda di %3 byte (ditandai "
                                      "*):"),
                      {std::to_string(prefix.size()), Quoted(options.prefix),
                       std::to_string(differing.size())}) +
           "\n\n";
    out += "  offset    A                                                 B\n";
    for (std::size_t row = 0; row < blocksA.size(); row += 16) {
        char line[16];
        std::snprintf(line, sizeof line, "  %08zx", prefix.size() + row);
        std::string sides[2];
        for (std::size_t i = row; i < row + 16; ++i) {
            const char mark = blocksA[i] != blocksB[i] ? '*' : ' ';
            for (int side = 0; side < 2; ++side) {
                char cell[4];
                std::snprintf(cell, sizeof cell, "%c%02x", mark,
                              static_cast<unsigned char>(side == 0 ? blocksA[i] : blocksB[i]));
                sides[side] += cell;
            }
        }
        out += std::string(line) + " " + sides[0] + "  " + sides[1] + "\n";
    }
    out += "\n" + kt::Format(kt::Tr("TAVLO", "MD5 kedua dokumen: %1"), {digest}) + "\n";
    const std::string secondTries = std::to_string(found->blocksTried[1]);
    const std::string secondSeconds = Fixed(found->seconds[1], 1);
    if (facts.firstBlockGiven) {
        out += kt::Format(kt::Tr("TAVLO", "Blok pertama dari --first-block; blok kedua: %1 blok "
                                          "dicoba dalam %2 detik."),
                          {secondTries, secondSeconds});
    } else {
        out += kt::Format(kt::Tr("TAVLO", "Blok pertama: %1 blok dicoba dalam %2 detik; blok "
                                          "kedua: %3 blok dicoba dalam %4 detik."),
                          {std::to_string(found->blocksTried[0]), Fixed(found->seconds[0], 1),
                           secondTries, secondSeconds});
    }
    out += "\n";
    if (!facts.firstBlockGiven) {
        out += kt::Format(kt::Tr("TAVLO", "Blok pertama (untuk --first-block dengan awalan ini): "
                                          "%1"),
                          {Hex(blocksA.substr(0, 64))}) +
               "\n";
    }
    if (facts.signature) {
        // The verdicts in the run's language; the JSON keeps TAVLO's own words.
        out += "\n" +
               kt::Format(kt::Tr("TAVLO", "Satu tanda tangan, dibuat untuk %1 dengan %2:"),
                          {Quoted(options.collideA), Quoted(*options.key)}) +
               "\n  " + *facts.signature + "\n";
        out += "verify " + Quoted(options.collideA) + ": " +
               kt::Tr("TAVLO", facts.verdictA.c_str()) + "\n";
        out += kt::Format(kt::Tr("TAVLO", "verify %1 dengan tanda tangan yang sama: %2"),
                          {Quoted(options.collideB), kt::Tr("TAVLO", facts.verdictB.c_str())}) +
               "\n";
    }
    Print(out);
    return Done;
}

} // namespace

CollisionCommands AddCollisionCommands(CLI::App& app, CollisionCommandOptions& options) {
    CollisionCommands commands;
    const std::string hashStatus = kt::Tr(HashExitStatus);
    const std::string jsonHelp = kt::Tr("TAVLO", "menulis nilai-nilai sebagai satu objek JSON");
    CLI::App* hash = kt::cli::AddCommand(
        app, "hash",
        kt::Tr("TAVLO",
               "Pelajaran MD5: efek longsoran (compare) dan paradoks ulang tahun (birthday)."),
        hashStatus);
    hash->require_subcommand(1);

    commands.compare = kt::cli::AddCommand(
        *hash, "compare",
        kt::Tr("TAVLO", "MD5 dua berkas dan bit yang berbeda, lalu efek longsoran: satu bit A "
                        "diubah di banyak tempat, dengan banyaknya bit digest yang berubah setiap "
                        "kali, rata-rata dan simpangan bakunya."),
        hashStatus);
    commands.compare
        ->add_option("--changes", options.changes,
                     kt::Tr("TAVLO", "banyaknya perubahan satu bit pada A, tersebar rata (1 "
                                     "sampai 4096)"))
        ->type_name("N")
        ->check(kt::cli::WholeNumber(1, 4096))
        ->default_str("64");
    commands.compare->add_flag("--json", options.json, jsonHelp);
    commands.compare->add_option("A", options.compareA, kt::Tr("TAVLO", "berkas pertama"))
        ->required();
    commands.compare->add_option("B", options.compareB, kt::Tr("TAVLO", "berkas kedua"))
        ->required();

    const std::string firstWritten = kt::Tr("TAVLO", "dokumen pertama yang ditulis");
    const std::string secondWritten = kt::Tr("TAVLO", "dokumen kedua yang ditulis");
    commands.birthday = kt::cli::AddCommand(
        *hash, "birthday",
        kt::Tr("TAVLO", "Mencari dua dokumen yang K bit pertama digest MD5-nya sama dengan metode "
                        "ulang tahun (titik terbedakan, memori kecil), menulisnya ke A dan B, dan "
                        "membandingkan banyaknya percobaan dengan 2^(K/2)."),
        hashStatus);
    commands.birthday
        ->add_option("--bits", options.bits,
                     kt::Tr("TAVLO", "K, banyaknya bit pertama yang sama (8 sampai 56)"))
        ->type_name("K")
        ->check(kt::cli::WholeNumber(MinBirthdayBits, MaxBirthdayBits))
        ->required();
    commands.birthday->add_flag("--json", options.json, jsonHelp);
    commands.birthday->add_option("A", options.birthdayA, firstWritten)->required();
    commands.birthday->add_option("B", options.birthdayB, secondWritten)->required();

    commands.collide = kt::cli::AddCommand(
        app, "collide",
        kt::Tr("TAVLO", "Dua dokumen berbeda dengan satu digest MD5: keduanya diawali DOCUMENT "
                        "(dengan spasi sampai kelipatan 64 byte), lalu dua blok 128 byte yang "
                        "berbeda, tanpa byte 00, 0A dan 0D, dari jalur diferensial Wang dan Yu "
                        "dengan terowongan Klima dan pencarian blok pertama Stevens, pada semua "
                        "inti. Tanda tangan A diterima verify untuk B."),
        kt::Tr(CollideExitStatus));
    commands.collide
        ->add_option("--prefix", options.prefix, kt::Tr("TAVLO", "DOCUMENT, awal kedua dokumen"))
        ->type_name("DOCUMENT")
        ->required();
    commands.collide
        ->add_option("--threads", options.threads,
                     kt::Tr("TAVLO", "banyaknya thread pencarian (1 sampai 1024; bawaan: satu "
                                     "per inti)"))
        ->type_name("N")
        ->check(kt::cli::WholeNumber(1, 1024));
    commands.collide
        ->add_option("--seconds", options.seconds,
                     kt::Tr("TAVLO", "batas waktu dalam detik; status keluar 3 bila tercapai "
                                     "lebih dulu"))
        ->type_name("S")
        ->check(kt::cli::Number(0.001, 1e7));
    commands.collide
        ->add_option("--first-block", options.firstBlock,
                     kt::Tr("TAVLO", "blok pertama A yang sudah ditemukan untuk awalan ini (128 "
                                     "digit heksadesimal): pencarian mulai dari blok kedua"))
        ->type_name("HEX");
    commands.collide
        ->add_option("--key", options.key,
                     kt::Tr("TAVLO", "kunci privat (.pri): menandatangani A dan menunjukkan "
                                     "bahwa tanda tangannya berlaku juga untuk B"))
        ->type_name("FILE.pri");
    commands.collide
        ->add_option("--public-key", options.publicKey,
                     kt::Tr("TAVLO", "kunci publik (.pub) pasangan --key, untuk kedua keputusan"))
        ->type_name("FILE.pub");
    commands.collide->add_flag("--json", options.json, jsonHelp);
    commands.collide
        ->add_option("--html", options.html,
                     kt::Tr("TAVLO", "juga menulis jalannya sebagai halaman HTML yang dapat "
                                     "dicetak ke berkas ini"))
        ->type_name("OUT.html");
    commands.collide->add_option("A", options.collideA, firstWritten)->required();
    commands.collide->add_option("B", options.collideB, secondWritten)->required();
    return commands;
}

std::optional<int> RunCollisionCommand(const CollisionCommands& commands,
                                       const CollisionCommandOptions& options) {
    if (commands.compare->parsed()) {
        return HashCompare(options);
    }
    if (commands.birthday->parsed()) {
        return HashBirthday(options);
    }
    if (commands.collide->parsed()) {
        return Collide(options);
    }
    return std::nullopt;
}

} // namespace tavlo::cli
