// tavlo-cli: key generation, signing, verification and extraction of signed documents from the
// command line, with the same bytes and files as the window program.
//
// Exit status: 0 done (verify: the signature holds), 1 verify: the document or signature was
// changed, 2 a usage error or any other failure, told in one line on standard error.

#include "Unit_RSA.h"
#include "uCatalogue.h"
#include "uCliFront.h"
#include "uCliSupport.h"
#include "uDocumentFiles.h"
#include "uOutputFile.h"
#include "uRoadCommands.h"
#include "uSignature.h"
#include "uSystemText.h"
#include "uVersion.h"
#include "uWeakKeys.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavlo {
namespace {

using cli::Quoted;
using cli::ReadCheckedKeyFile;
using cli::UsageError;

constexpr kt::TText Usage = kt::Tx(
    "TAVLO",
    "Penggunaan:\n"
    "  tavlo-cli keygen [--digits N] [--random system|clock] --private FILE.pri --public "
    "FILE.pub\n"
    "  tavlo-cli keygen [--digits N] --weak close|smooth|small-d --private FILE.pri --public "
    "FILE.pub\n"
    "  tavlo-cli keygen [--digits N] --weak shared --count N --dir DIR\n"
    "  tavlo-cli sign --key FILE.pri [-o OUTPUT] DOCUMENT\n"
    "  tavlo-cli verify --key FILE.pub SIGNED\n"
    "  tavlo-cli extract (--document | --signature) [-o OUTPUT] SIGNED\n"
    "  tavlo-cli explain sign --key FILE.pri [--json] [--html OUT.html] DOCUMENT\n"
    "  tavlo-cli explain verify --key FILE.pub [--json] [--html OUT.html] SIGNED\n"
    "  tavlo-cli crack --key FILE.pub [--method auto|fermat|p-1|wiener|rho|clock] [--bound B]\n"
    "                  [--around TIME [--minutes M]] [--private OUT.pri] [--seconds S] [--json]\n"
    "                  [--html OUT.html]\n"
    "  tavlo-cli crack --batch FILE.pub|DIR... [--private-dir DIR] [--json] [--html OUT.html]\n"
    "  tavlo-cli crack --table [--max-digits N] [--json]\n"
    "  tavlo-cli forge --codebook DIR --key FILE.pub -o OUT.dsf [--max-variants N] DOCUMENT\n"
    "  tavlo-cli forge --multiply --key FILE.pub SIGNED\n"
    "  tavlo-cli export --pem --key FILE [--public-key FILE.pub] [-o OUT.pem]\n"
    "  tavlo-cli import KEY.pem [--private FILE.pri] --public FILE.pub\n"
    "  tavlo-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]\n"
    "  tavlo-cli hash compare [--changes N] [--json] A B\n"
    "  tavlo-cli hash birthday --bits K [--json] A B\n"
    "  tavlo-cli collide --prefix DOCUMENT [--threads N] [--seconds S] [--first-block HEX]\n"
    "                    [--key FILE.pri --public-key FILE.pub] [--json] [--html OUT.html] A B\n"
    "  tavlo-cli PERINTAH --help\n"
    "  tavlo-cli --version\n"
    "\n"
    "--lang id|en  teks dalam bahasa Indonesia atau Inggris; bawaannya bahasa sistem. Status\n"
    "         keluar dan keluaran --json sama dalam setiap bahasa.\n"
    "\n"
    "keygen   Membangkitkan p dan q acak dengan N digit (bawaan 3, minimal 3), lalu kunci\n"
    "         publik (n, e) dan kunci privat (n, d). Kunci privat hanya dapat dibaca pemiliknya.\n"
    "         Bilangan acaknya dari sumber acak aman sistem (--random system, bawaan);\n"
    "         --random clock memakai pembangkit jam, yang kuncinya dapat dihitung ulang.\n"
    "         --weak membuat kunci yang lemah dengan sengaja, untuk serangan yang\n"
    "         memecahkannya: close (p dan q berdekatan: Fermat), smooth (p - 1 mulus: p - 1\n"
    "         Pollard), small-d (d kecil: Wiener), shared (N pasang kunci DIR/k001.pri,\n"
    "         DIR/k001.pub, ..., sebagian memakai bilangan prima bersama: crack --batch).\n"
    "sign     Menandatangani DOCUMENT dengan kunci privat; hasilnya ditulis ke OUTPUT\n"
    "         (bawaan: DOCUMENT.dsf).\n"
    "verify   Menguji tanda tangan dokumen SIGNED dengan kunci publik. Status keluar 0 bila\n"
    "         berhasil, 1 bila dokumen atau tanda tangan berubah, 2 bila terjadi kesalahan.\n"
    "extract  Menulis bagian dokumen atau bagian tanda tangan dari SIGNED ke OUTPUT\n"
    "         (bawaan: keluaran standar), tanpa menambah baris baru.\n"
    "explain  Menunjukkan setiap langkah penandatanganan atau pengujian dengan nilai sebenarnya;\n"
    "         --html juga menulisnya sebagai halaman yang dapat dicetak (crack juga).\n"
    "crack    Memecahkan kunci publik: apa yang dibocorkannya sendiri, Wiener, Fermat, p - 1,\n"
    "         lalu memfaktorkan n (--method memilih satu serangan; clock memutar ulang\n"
    "         pembangkit jam); --batch mencari bilangan prima bersama banyak kunci; --table\n"
    "         membuat tabel waktunya. Status keluar 3 bila batas waktu tercapai, 4 bila\n"
    "         serangan selesai tanpa menemukan apa pun.\n"
    "forge    Memalsukan tanda tangan tanpa kunci privat, dari buku kode potongan dan token\n"
    "         dokumen bertanda tangan (--codebook), atau menunjukkan bahwa token dapat dikalikan\n"
    "         (--multiply). Status keluar 4 bila tidak ada varian yang dapat ditandatangani.\n"
    "export   Menulis kunci sebagai PEM standar untuk openssl.\n"
    "import   Membaca kunci PEM buatan openssl ke berkas kunci TAVLO.\n"
    "worksheet Menulis lembar kerja latihan RSA (Euclid, kuadrat dan kali, token, keputusan)\n"
    "         untuk seed seorang siswa; --answers mengisinya, --inputs menulis berkasnya.\n"
    "hash     compare: MD5 dua berkas, bit yang berbeda, dan efek longsoran atas banyak\n"
    "         perubahan satu bit; birthday: dua dokumen yang K bit pertama digestnya sama.\n"
    "collide  Dua dokumen berbeda yang diawali DOCUMENT dengan satu digest MD5, sehingga satu\n"
    "         tanda tangan berlaku untuk keduanya. Status keluar 3 bila --seconds tercapai.\n"
    "\n"
    "Setiap perintah punya --help sendiri dan menerima -q (hanya galat dan peringatan keamanan)\n"
    "serta -v (setiap langkah pada keluaran galat). DOCUMENT atau SIGNED berupa \"-\" dibaca dari\n"
    "masukan standar, OUTPUT berupa \"-\" ditulis ke keluaran standar (tidak "
    "utuh-atau-tidak-sama-\n"
    "sekali seperti berkas). Dengan \"-\" sebagai DOCUMENT, sign memerlukan -o. Berkas kunci\n"
    "selalu berkas biasa, dan keygen tidak pernah menulis kunci ke keluaran standar.\n"
    "\n"
    "Keluaran tidak boleh berupa salah satu masukan perintah (berkas kunci, dokumen, dokumen\n"
    "bertanda tangan) atau keluaran lainnya, dengan nama apa pun. keygen menulis kedua berkas\n"
    "kunci sampai selesai sebelum mengganti berkas lama; bila gagal, keduanya tetap seperti\n"
    "semula. Bila verify gagal dan tanda tangan tidak menghasilkan digest, baris kedua pada\n"
    "keluaran galat menyebut kemungkinan kunci yang salah; status keluar tetap 1.\n"
    "\n"
    "Setiap jeda baris dokumen dibaca sebagai CR LF dan teks berakhir pada byte NUL pertama,\n"
    "seperti di jendela TAVLO.\n");

constexpr std::string_view VerdictSuccess = "Otentikasi berhasil!";
constexpr std::string_view VerdictFailure = "Otentikasi gagal, ada perubahan pada file!";

enum ExitStatus { Done = 0, Changed = 1, Failed = 2 };

// The one operand of sign, verify and extract: none or two are told as the parser tells them.
std::string OnePositional(const std::vector<std::string>& operands, std::string_view what) {
    if (operands.size() != 1) {
        throw UsageError(operands.empty() ? kt::cli::MissingOperandText(what)
                                          : kt::cli::ExtraOperandText(what, operands[1]));
    }
    return operands.front();
}

// An output that is one of the command's inputs or its other output would destroy it: refused
// before anything is read or written, by a message that names both roles.
struct Role {
    kt::TText name;
    std::string path;
};
void RequireDistinct(const Role& output, std::initializer_list<Role> others) {
    for (const Role& other : others) {
        if (kt::IsSameFile(output.path, other.path)) {
            throw UsageError(kt::Format(kt::Tr("TAVLO", "%1 %2 adalah %3 %4; pilih berkas lain"),
                                        {kt::Tr(output.name), Quoted(output.path),
                                         kt::Tr(other.name), Quoted(other.path)}));
        }
    }
}

constexpr kt::TText OutputRole = kt::Tx("TAVLO", "keluaran");

// A valued option of a command, as its --help shows it.
CLI::Option* AddValue(CLI::App& command, const std::string& name, std::optional<std::string>& value,
                      const std::string& valueName, kt::TText help) {
    return command.add_option(name, value, kt::Tr(help))->type_name(valueName);
}

constexpr kt::TText StatusDoneOrError =
    kt::Tx("TAVLO", "Status keluar: 0 selesai, 2 kesalahan penggunaan atau kesalahan lain (satu "
                    "baris pada keluaran galat).");

void Step(const std::string& message) {
    kt::cli::Step("tavlo-cli", message);
}

std::string Shown(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? kt::Tr("TAVLO", "masukan standar") : Quoted(path);
}

std::string ShownOutput(const std::string& path) {
    return kt::cli::IsStandardStream(path) ? kt::Tr("TAVLO", "keluaran standar") : Quoted(path);
}

// Key files are regular files: standard input is the document's, and a key is never printed.
void RequireKeyFileName(const std::string& option, const std::string& path) {
    if (kt::cli::IsStandardStream(path)) {
        throw UsageError(kt::Format(
            kt::Tr("TAVLO", "opsi %1 memerlukan berkas biasa, bukan masukan atau keluaran standar"),
            {option}));
    }
}

// A step's line about the file at path: sized when the file can be measured, plain when it
// cannot (the command itself then tells why it cannot read the file).
void StepWithSize(const std::string& path, const std::string& shown, kt::TText sized,
                  kt::TText plain) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(kt::NativePath(path), error);
    Step(error ? kt::Format(kt::Tr(plain), {shown})
               : kt::Format(kt::Tr(sized), {shown, std::to_string(bytes)}));
}

void WriteOutputBytes(const std::string& path, std::string_view bytes) {
    if (kt::cli::IsStandardStream(path)) {
        try {
            kt::cli::WriteStandardOutput(bytes);
        } catch (const std::system_error&) {
            throw std::runtime_error(kt::Tr("TAVLO", "Tidak dapat menulis ke keluaran standar."));
        }
    } else {
        WriteFileBytes(path, bytes);
    }
    Step(kt::Format(kt::Tr("TAVLO", "menulis %1 byte ke %2"),
                    {std::to_string(bytes.size()), ShownOutput(path)}));
}

KeyFile ReadKeyForCommand(const std::string& path) {
    Step(kt::Format(kt::Tr("TAVLO", "membaca kunci dari %1"), {Quoted(path)}));
    return ReadCheckedKeyFile(path);
}

// Told once the key has done its work, so that a key the command refuses gets its error alone.
void HintWhenOtherHalf(const KeyFile& key, const std::string& path, cli::KeyHalf wanted) {
    if (const auto hint = cli::OtherHalfHint(key, path, wanted)) {
        kt::cli::Notice("tavlo-cli", *hint);
    }
}

// What keygen was given; CLI11 holds each once.
struct KeygenOptions {
    std::optional<std::string> digits;
    std::optional<std::string> random;
    std::optional<std::string> weak;
    std::optional<std::string> count;
    std::optional<std::string> dir;
    std::optional<std::string> privatePath;
    std::optional<std::string> publicPath;
};

CLI::App* AddKeygen(CLI::App& app, KeygenOptions& options) {
    CLI::App* command = kt::cli::AddCommand(
        app, "keygen",
        kt::Tr("TAVLO",
               "Membangkitkan bilangan prima acak p dan q dengan N digit, lalu kunci publik (n, e) "
               "dan kunci privat (n, d). Kedua berkas ditulis sampai selesai sebelum berkas lama "
               "diganti; kunci privat hanya dapat dibaca pemiliknya. Kunci tidak pernah ditulis ke "
               "keluaran standar."),
        kt::Tr(StatusDoneOrError));
    AddValue(*command, "--digits", options.digits, "N",
             kt::Tx("TAVLO", "banyaknya digit p dan q (3 sampai 1000; dengan --weak sampai 300)"))
        ->default_str("3");
    AddValue(*command, "--random", options.random, "system|clock",
             kt::Tx("TAVLO",
                    "sumber bilangan acak: system, sumber acak aman sistem operasi; clock, "
                    "pembangkit yang diseed dengan jam, yang kuncinya dapat dihitung ulang dari "
                    "kunci publik (crack --method clock)"))
        ->default_str("system");
    AddValue(*command, "--weak", options.weak, "KIND",
             kt::Tx("TAVLO", "kunci yang lemah dengan sengaja: close (p dan q berdekatan), smooth "
                             "(p - 1 mulus), small-d (d kecil), shared (banyak kunci, sebagian "
                             "berbagi bilangan prima)"));
    AddValue(*command, "--count", options.count, "N",
             kt::Tx("TAVLO", "--weak shared: banyaknya pasangan kunci (2 sampai 10000)"));
    AddValue(
        *command, "--dir", options.dir, "DIR",
        kt::Tx("TAVLO", "--weak shared: folder tempat DIR/k001.pri, DIR/k001.pub, ... ditulis"));
    AddValue(*command, "--private", options.privatePath, "FILE.pri",
             kt::Tx("TAVLO", "berkas kunci privat yang ditulis (wajib, kecuali --weak shared)"));
    AddValue(*command, "--public", options.publicPath, "FILE.pub",
             kt::Tx("TAVLO", "berkas kunci publik yang ditulis (wajib, kecuali --weak shared)"));
    return command;
}

// Options that CLI11 cannot require, since --weak shared does without them.
std::string Required(const std::optional<std::string>& value, std::string_view name) {
    if (!value) {
        throw UsageError(kt::cli::RequiredOptionText(name));
    }
    return *value;
}

// The weak kinds by their names on the command line, each with the attack that breaks it.
struct WeakChoice {
    std::string_view name;
    WeakKind kind;
    kt::TText warning; // %1: the public key file
};
constexpr WeakChoice WeakChoices[] = {
    {"close", WeakKind::Close,
     kt::Tx("TAVLO", "p dan q berdekatan; metode Fermat memecahkannya seketika: tavlo-cli crack "
                     "--method fermat --key %1")},
    {"smooth", WeakKind::Smooth,
     kt::Tx("TAVLO", "p - 1 hanya terdiri dari bilangan prima di bawah 10000; metode p - 1 Pollard "
                     "memecahkannya: tavlo-cli crack --method p-1 --key %1")},
    {"small-d", WeakKind::SmallD,
     kt::Tx("TAVLO", "eksponen privat d di bawah n^(1/4) / 3; serangan Wiener memecahkannya: "
                     "tavlo-cli crack --method wiener --key %1")},
};

// A warning that shows even with -q: what is weak, and the command that breaks it.
void Warn(const std::string& what) {
    kt::cli::SecurityWarning(
        "tavlo-cli",
        kt::Format(kt::Tr("TAVLO", "peringatan: kunci lemah dengan sengaja: %1"), {what}));
}

int KeygenShared(const KeygenOptions& options, int digits) {
    const std::string dir = Required(options.dir, "--dir");
    const std::string countText = Required(options.count, "--count");
    const int count = ReadDigitCount(countText);
    if (count < 2 || static_cast<std::size_t>(count) > MaxSharedKeys) {
        throw UsageError(kt::Format(kt::Tr("TAVLO", "--count harus 2 sampai %1, bukan %2"),
                                    {std::to_string(MaxSharedKeys), countText}));
    }
    std::error_code error;
    if (!std::filesystem::is_directory(kt::NativePath(dir), error)) {
        throw UsageError(kt::Format(kt::Tr("TAVLO", "folder %1 tidak ada"), {Quoted(dir)}));
    }
    const SharedKeys made = MakeSharedKeys(static_cast<std::size_t>(count), digits);
    std::size_t sharing = 0;
    for (std::size_t i = 0; i < made.keys.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "k%03zu", i + 1);
        const auto path = [&](const char* extension) {
            return kt::PathText(kt::NativePath(dir) /
                                kt::NativePath(std::string(name) + extension));
        };
        const WeakKey& key = made.keys[i];
        WriteKeyPair(path(".pri"), {key.n, key.d}, path(".pub"), {key.n, key.e});
        bool shares = made.sharedWith[i] != i;
        for (std::size_t j = 0; j < made.keys.size() && !shares; ++j) {
            shares = made.sharedWith[j] == i && j != i;
        }
        sharing += shares ? 1 : 0;
    }
    Warn(kt::Format(kt::Tr("TAVLO", "%1 pasang kunci, %2 di antaranya memakai bilangan prima "
                                    "bersama kunci lain; gcd kedua n memecahkan keduanya: "
                                    "tavlo-cli crack --batch %3"),
                    {std::to_string(count), std::to_string(sharing), Quoted(dir)}));
    return Done;
}

constexpr kt::TText PrivateKeyRole = kt::Tx("TAVLO", "berkas kunci privat");
constexpr kt::TText PublicKeyRole = kt::Tx("TAVLO", "berkas kunci publik");

int Keygen(const KeygenOptions& options) {
    const std::optional<std::string>& weak = options.weak;
    const bool shared = weak == "shared";
    for (const auto& [option, value] :
         {std::pair{"--count", &options.count}, std::pair{"--dir", &options.dir}}) {
        if (!shared && *value) {
            throw UsageError(
                kt::Format(kt::Tr("TAVLO", "opsi %1 hanya untuk --weak shared"), {option}));
        }
    }
    if (weak && options.random) {
        throw UsageError(kt::cli::ExcludedOptionsText("--random", "--weak"));
    }
    const int digits = ReadDigitCount(options.digits.value_or("3"));
    CheckPrimeDigitCount(digits);
    if (weak && digits > MaxWeakDigits) {
        throw UsageError(
            kt::Format(kt::Tr("TAVLO", "--weak membuat bilangan prima sampai %1 digit"),
                       {std::to_string(MaxWeakDigits)}));
    }
    if (shared) {
        for (const auto& [option, value] : {std::pair{"--private", &options.privatePath},
                                            std::pair{"--public", &options.publicPath}}) {
            if (*value) {
                throw UsageError(kt::Format(
                    kt::Tr("TAVLO",
                           "opsi %1 tidak dipakai bersama --weak shared, yang menulis ke --dir"),
                    {option}));
            }
        }
        return KeygenShared(options, digits);
    }
    const std::string privatePath = Required(options.privatePath, "--private");
    const std::string publicPath = Required(options.publicPath, "--public");
    RequireKeyFileName("--private", privatePath);
    RequireKeyFileName("--public", publicPath);
    RequireDistinct({PublicKeyRole, publicPath}, {{PrivateKeyRole, privatePath}});
    if (weak) {
        const auto choice = std::find_if(std::begin(WeakChoices), std::end(WeakChoices),
                                         [&](const WeakChoice& one) { return one.name == *weak; });
        if (choice == std::end(WeakChoices)) {
            throw UsageError(kt::Format(
                kt::Tr("TAVLO",
                       "jenis kunci lemah tidak dikenal: %1 (close, smooth, small-d atau shared)"),
                {*weak}));
        }
        const WeakKey key = MakeWeakKey(choice->kind, digits);
        WriteKeyPair(privatePath, {key.n, key.d}, publicPath, {key.n, key.e});
        Warn(kt::Format(kt::Tr(choice->warning), {Quoted(publicPath)}));
        return Done;
    }
    const std::string source = options.random.value_or("system");
    if (source != "system" && source != "clock") {
        throw UsageError(kt::Format(
            kt::Tr("TAVLO", "sumber acak tidak dikenal: %1 (system atau clock)"), {source}));
    }
    if (source == "clock") {
        SetRandomSource(RandomSource::Clock);
        kt::cli::SecurityWarning(
            "tavlo-cli",
            kt::Format(kt::Tr("TAVLO", "peringatan: kunci ini dibuat dengan pembangkit jam, yang "
                                       "diseed dengan milidetik sejak tengah malam UTC; siapa pun "
                                       "yang memegang kunci publiknya dapat menghitung ulang kunci "
                                       "privatnya: tavlo-cli crack --method clock --key %1"),
                       {Quoted(publicPath)}));
    }

    const std::string digitCount = std::to_string(digits);
    Step(kt::Format(kt::Tr("TAVLO", "mencari bilangan prima p dengan %1 digit"), {digitCount}));
    const DigitString p = *GeneratePrime(digits, "");
    Step(kt::Format(kt::Tr("TAVLO", "mencari bilangan prima q dengan %1 digit"), {digitCount}));
    const DigitString q = *GeneratePrime(digits, p);
    const RsaPublicKeyParts key = RsaMakePublicKey(p, q, digits);
    Step(kt::Format(kt::Tr("TAVLO", "n = p * q memiliki %1 digit; menghitung d"),
                    {std::to_string(key.n.size())}));
    const DigitString d = RsaMakePrivateKey(key.phi, key.e);
    WriteKeyPair(privatePath, {key.n, d}, publicPath, {key.n, key.e});
    Step(kt::Format(kt::Tr("TAVLO", "menulis kunci privat ke %1 dan kunci publik ke %2"),
                    {Quoted(privatePath), Quoted(publicPath)}));
    return Done;
}

struct SignOptions {
    std::string key;
    std::optional<std::string> output;
    std::vector<std::string> operands;
};

CLI::App* AddSign(CLI::App& app, SignOptions& options) {
    CLI::App* command = kt::cli::AddCommand(
        app, "sign",
        kt::Tr("TAVLO", "Menandatangani DOCUMENT dengan kunci privat: digest MD5 dokumen, lalu RSA "
                        "dengan d. Dokumen bertanda tangan ditulis ke OUTPUT."),
        kt::Tr(StatusDoneOrError));
    command
        ->add_option("--key", options.key,
                     kt::Tr("TAVLO", "berkas kunci privat (wajib; berkas biasa)"))
        ->type_name("FILE.pri")
        ->required();
    AddValue(*command, "-o,--output", options.output, "OUTPUT",
             kt::Tx("TAVLO", "dokumen bertanda tangan yang ditulis; \"-\" untuk keluaran standar, "
                             "yang tidak ditulis utuh-atau-tidak-sama-sekali"))
        ->default_str("DOCUMENT.dsf");
    command->add_option("DOCUMENT", options.operands,
                        kt::Tr("TAVLO", "dokumen yang ditandatangani; \"-\" untuk masukan "
                                        "standar, yang memerlukan -o"));
    return command;
}

int Sign(const SignOptions& options) {
    const std::string& keyPath = options.key;
    RequireKeyFileName("--key", keyPath);
    const std::string documentPath = OnePositional(options.operands, "DOCUMENT");
    if (kt::cli::IsStandardStream(documentPath) && !options.output) {
        throw UsageError(kt::Tr("TAVLO", "dengan \"-\" sebagai DOCUMENT nama keluaran tidak dapat "
                                         "diturunkan: berikan -o OUTPUT, atau -o - untuk keluaran "
                                         "standar"));
    }
    const std::string outputPath = options.output.value_or(documentPath + ".dsf");
    if (!kt::cli::IsStandardStream(outputPath)) {
        RequireDistinct({OutputRole, outputPath}, {{kt::Tx("TAVLO", "berkas kunci"), keyPath},
                                                   {kt::Tx("TAVLO", "dokumen"), documentPath}});
    }

    const KeyFile key = ReadKeyForCommand(keyPath);
    if (kt::cli::IsStandardStream(documentPath) || kt::cli::IsStandardStream(outputPath)) {
        const std::string text = kt::cli::IsStandardStream(documentPath)
                                     ? NormalizeDocument(cli::ReadInputBytes(documentPath))
                                     : ReadDocument(documentPath);
        Step(kt::Format(
            kt::Tr("TAVLO", "menandatangani %1 (%2 byte setelah jeda baris menjadi CR LF)"),
            {Shown(documentPath), std::to_string(text.size())}));
        const std::string signedDocument = SignText(text, key.exponent, key.modulus);
        HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Private);
        WriteOutputBytes(outputPath, signedDocument);
        return Done;
    }
    // Between files the document is signed in pieces, whatever its size.
    StepWithSize(documentPath, Shown(documentPath),
                 kt::Tx("TAVLO", "menandatangani %1 (%2 byte dalam berkas)"),
                 kt::Tx("TAVLO", "menandatangani %1"));
    SignDocumentFile(documentPath, outputPath, key.exponent, key.modulus);
    HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Private);
    StepWithSize(outputPath, ShownOutput(outputPath), kt::Tx("TAVLO", "menulis %1 (%2 byte)"),
                 kt::Tx("TAVLO", "menulis %1"));
    return Done;
}

struct VerifyOptions {
    std::string key;
    std::vector<std::string> operands;
};

constexpr kt::TText SignedOperandHelp =
    kt::Tx("TAVLO", "dokumen bertanda tangan; \"-\" untuk masukan standar");

CLI::App* AddVerify(CLI::App& app, VerifyOptions& options) {
    CLI::App* command = kt::cli::AddCommand(
        app, "verify",
        kt::Tr("TAVLO", "Menguji tanda tangan dokumen bertanda tangan SIGNED dengan kunci publik "
                        "dan mencetak keputusannya: \"Otentikasi berhasil!\" atau \"Otentikasi "
                        "gagal, ada perubahan pada file!\"."),
        kt::Tr("TAVLO", "Status keluar: 0 tanda tangan sah, 1 dokumen atau tanda tangan berubah, "
                        "2 kesalahan penggunaan atau kesalahan lain (satu baris pada keluaran "
                        "galat)."));
    command
        ->add_option("--key", options.key,
                     kt::Tr("TAVLO", "berkas kunci publik (wajib; berkas biasa)"))
        ->type_name("FILE.pub")
        ->required();
    command->add_option("SIGNED", options.operands, kt::Tr(SignedOperandHelp));
    return command;
}

int Verify(const VerifyOptions& options) {
    const std::string& keyPath = options.key;
    RequireKeyFileName("--key", keyPath);
    const std::string signedPath = OnePositional(options.operands, "SIGNED");

    const KeyFile key = ReadKeyForCommand(keyPath);
    const SignatureCheck check = [&] {
        if (kt::cli::IsStandardStream(signedPath)) {
            const std::string bytes = cli::ReadInputBytes(signedPath);
            Step(kt::Format(kt::Tr("TAVLO", "menguji %1 (%2 byte)"),
                            {Shown(signedPath), std::to_string(bytes.size())}));
            return cli::CheckSignedFileBytes(bytes, key, signedPath);
        }
        StepWithSize(signedPath, Shown(signedPath), kt::Tx("TAVLO", "menguji %1 (%2 byte)"),
                     kt::Tx("TAVLO", "menguji %1"));
        return cli::CheckSignedDocument(signedPath, key);
    }();
    HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Public);
    // The window's verdicts, in the run's language; scripts read the exit status.
    std::printf("%s\n",
                kt::Tr("TAVLO", (check.Holds ? VerdictSuccess : VerdictFailure).data()).c_str());
    cli::WarnWhenNoDigest(check);
    return check.Holds ? Done : Changed;
}

struct ExtractOptions {
    bool document = false;
    bool signature = false;
    std::optional<std::string> output;
    std::vector<std::string> operands;
};

CLI::App* AddExtract(CLI::App& app, ExtractOptions& options) {
    CLI::App* command = kt::cli::AddCommand(
        app, "extract",
        kt::Tr("TAVLO", "Menulis bagian dokumen (--document) atau bagian tanda tangan "
                        "(--signature) dari SIGNED, tanpa menambah baris baru."),
        kt::Tr(StatusDoneOrError));
    command->add_flag("--document", options.document, kt::Tr("TAVLO", "menulis bagian dokumen"));
    command->add_flag("--signature", options.signature,
                      kt::Tr("TAVLO", "menulis bagian tanda tangan"));
    AddValue(*command, "-o,--output", options.output, "OUTPUT",
             kt::Tx("TAVLO", "berkas yang ditulis; \"-\" untuk keluaran standar"))
        ->default_str(kt::Tr("TAVLO", "keluaran standar"));
    command->add_option("SIGNED", options.operands, kt::Tr(SignedOperandHelp));
    return command;
}

int Extract(const ExtractOptions& options) {
    if (options.document == options.signature) {
        throw UsageError(kt::Tr("TAVLO", "berikan tepat satu dari --document dan --signature"));
    }
    const std::string signedPath = OnePositional(options.operands, "SIGNED");
    const std::string outputPath =
        options.output.value_or(std::string(kt::cli::StandardStreamName));
    if (!kt::cli::IsStandardStream(outputPath)) {
        RequireDistinct({OutputRole, outputPath},
                        {{kt::Tx("TAVLO", "dokumen bertanda tangan"), signedPath}});
    }

    const std::string text = kt::cli::IsStandardStream(signedPath)
                                 ? NormalizeDocument(cli::ReadInputBytes(signedPath))
                                 : ReadDocument(signedPath);
    Step(kt::Format(options.document ? kt::Tr("TAVLO", "memisahkan bagian dokumen dari %1")
                                     : kt::Tr("TAVLO", "memisahkan bagian tanda tangan dari %1"),
                    {Shown(signedPath)}));
    WriteOutputBytes(outputPath, options.document ? EkstraksiDok(text) : EkstraksiSign(text));
    return Done;
}

// Every command of the tool on one parser: the key and document commands here, the road's and
// the attacks' in cli::TRoadCommands. The options are bound to the members, so the parser and
// its commands are built in place.
class TCommandLine {
public:
    TCommandLine()
        : app_(kt::Tr("TAVLO", "Tanda tangan digital RSA atas MD5, dari baris perintah."),
               "tavlo-cli"),
          keygen_(AddKeygen(app_, keygenOptions_)), sign_(AddSign(app_, signOptions_)),
          verify_(AddVerify(app_, verifyOptions_)), extract_(AddExtract(app_, extractOptions_)),
          road_(app_) {
        kt::cli::InTheRunsLanguage(app_);
        app_.require_subcommand(1);
        kt::cli::RefuseRepeats(app_);
        kt::cli::AddVerbosityFlags(
            app_, kt::Tr("TAVLO", "hanya menampilkan galat dan peringatan keamanan"),
            kt::Tr("TAVLO", "menampilkan setiap langkah yang dikerjakan pada keluaran galat"));
    }
    TCommandLine(const TCommandLine&) = delete;
    TCommandLine& operator=(const TCommandLine&) = delete;

    // Parses args (a command and what follows it) and runs the command. A usage error names the
    // command whose --help tells what it accepts.
    int Run(const std::vector<std::string>& args) {
        const auto commands = app_.get_subcommands([](CLI::App*) { return true; });
        if (std::none_of(commands.begin(), commands.end(),
                         [&](const CLI::App* command) { return command->get_name() == args[0]; })) {
            throw UsageError(kt::cli::UnknownCommandText(args[0], kt::cli::CommandList(app_)));
        }
        try {
            try {
                app_.parse(std::vector<std::string>(args.rbegin(), args.rend()));
            } catch (const CLI::CallForHelp&) {
                std::fputs(
                    kt::cli::CommandHelp(kt::cli::ParsedCommand(app_), kt::Tr("Common", "Usage"))
                        .c_str(),
                    stdout);
                return Done;
            } catch (const CLI::ParseError& error) {
                throw UsageError(kt::cli::ParseErrorText(error));
            }
            return Dispatch();
        } catch (UsageError& error) {
            error.Command = kt::cli::CommandPath(kt::cli::ParsedCommand(app_));
            throw;
        }
    }

private:
    int Dispatch() const {
        if (keygen_->parsed()) {
            return Keygen(keygenOptions_);
        }
        if (sign_->parsed()) {
            return Sign(signOptions_);
        }
        if (verify_->parsed()) {
            return Verify(verifyOptions_);
        }
        if (extract_->parsed()) {
            return Extract(extractOptions_);
        }
        return road_.Run();
    }

    CLI::App app_;
    KeygenOptions keygenOptions_;
    SignOptions signOptions_;
    VerifyOptions verifyOptions_;
    ExtractOptions extractOptions_;
    CLI::App* keygen_;
    CLI::App* sign_;
    CLI::App* verify_;
    CLI::App* extract_;
    cli::TRoadCommands road_;
};

int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError(kt::cli::NoCommandText());
    }
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
        std::fputs(kt::Tr(Usage).c_str(), stdout);
        return Done;
    }
    if (command == "--version") {
        std::fputs(kt::cli::VersionText("tavlo-cli", kt::LicenceLineText()).c_str(), stdout);
        return Done;
    }
    TCommandLine commandLine;
    return commandLine.Run(args);
}

} // namespace
} // namespace tavlo

int main(int argc, char** argv) {
    const kt::Utf8Console console;
    const kt::cli::TLanguageChoice language =
        kt::cli::TakeLanguage(kt::CommandLineArguments(argc, argv), kt::Language::Indonesian);
    const std::vector<std::string>& args = language.arguments;
    kt::RemovePartFilesOnSignals();
    try {
        if (language.error)
            throw tavlo::cli::UsageError(*language.error);
        return tavlo::Run(args);
    } catch (const tavlo::cli::UsageError& error) {
        std::fprintf(
            stderr, "tavlo-cli: %s\n",
            kt::Format(kt::Tr("TAVLO", "%1 (lihat %2 --help)"), {error.what(), error.Command})
                .c_str());
    } catch (const tavlo::CannotCreateFile& error) {
        std::fprintf(stderr, "tavlo-cli: %s: %s\n", error.what(), error.Cause.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavlo-cli: %s\n", error.what());
    }
    return tavlo::Failed;
}
