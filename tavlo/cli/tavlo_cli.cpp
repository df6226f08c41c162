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
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavlo {
namespace {

using cli::Quoted;
using cli::ReadCheckedKeyFile;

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

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One option of a command as its --help shows it: a valued option takes the next argument (or
// "=value"), a flag stands alone.
struct OptionHelp {
    std::string name;      // "--key", or "-o,--output"
    std::string valueName; // "FILE.pri"; empty for a flag
    kt::TText help;
    std::string byDefault; // shown in --help (translated, when a text); empty when there is none
};

// A command's parser and its --help: what it does, its options, its one operand and its exit
// statuses.
struct CommandHelp {
    std::string name; // "sign"
    kt::TText description;
    std::vector<OptionHelp> options;
    std::string operand;   // "DOCUMENT"; empty when the command takes none
    kt::TText operandHelp; // none when there is no operand
    kt::TText exitStatus;
};

// The options of one command as given. Each may be given once; "--" ends the options.
struct Arguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positional;
    std::optional<std::string> help; // the command's --help, when it was asked for
};

// "--output" for "-o", and the long name of a command's "-o,--output".
std::string CanonicalOption(const std::string& name) {
    if (name == "-o") {
        return "--output";
    }
    const std::size_t comma = name.find(',');
    return comma == std::string::npos ? name : name.substr(comma + 1);
}

// The option that CLI11 found without its value: one at the end, or one followed by another option.
std::string WithoutValue(const std::vector<std::string>& args,
                         const std::set<std::string>& valued) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool takesValue = valued.count(CanonicalOption(args[i])) != 0;
        if (takesValue && (i + 1 == args.size() || args[i + 1].starts_with("-"))) {
            return args[i];
        }
    }
    return args.back();
}

// CLI11 reads the options; each is collected as often as it is given, so that a repeat, a missing
// value and an unknown option are told in this tool's own words.
Arguments ParseArguments(const std::vector<std::string>& args, const CommandHelp& command) {
    CLI::App app(kt::Tr(command.description), "tavlo-cli " + command.name);
    cli::InTheRunsLanguage(app);
    app.allow_extras();
    app.footer(kt::Tr(command.exitStatus));
    Arguments parsed;
    std::set<std::string> valued;
    std::set<std::string> flags;
    std::map<std::string, std::vector<std::string>> given;
    std::map<std::string, int> counted;
    for (const OptionHelp& option : command.options) {
        const std::string name = CanonicalOption(option.name);
        if (option.valueName.empty()) {
            flags.insert(name);
            app.add_flag(option.name, counted[name], kt::Tr(option.help));
            continue;
        }
        valued.insert(name);
        CLI::Option* added = app.add_option(option.name, given[name], kt::Tr(option.help))
                                 ->allow_extra_args(false)
                                 ->expected(1)
                                 ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                                 ->type_name(option.valueName);
        if (!option.byDefault.empty()) {
            added->default_str(kt::Tr("TAVLO", option.byDefault.c_str()));
        }
    }
    CLI::Option* operands =
        app.add_option(command.operand.empty() ? "operands" : command.operand, parsed.positional,
                       command.operandHelp.source ? kt::Tr(command.operandHelp) : "");
    if (command.operand.empty()) {
        operands->group("");
    }
    kt::cli::AddVerbosityFlags(
        app, kt::Tr("TAVLO", "hanya menampilkan galat dan peringatan keamanan"),
        kt::Tr("TAVLO", "menampilkan setiap langkah yang dikerjakan pada keluaran galat"));
    try {
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::CallForHelp&) {
        parsed.help = kt::cli::CommandHelp(app, kt::Tr("Common", "Usage"));
        return parsed;
    } catch (const CLI::ArgumentMismatch&) {
        throw UsageError(kt::Format(kt::Tr("TAVLO", "opsi %1 memerlukan nilai"),
                                    {CanonicalOption(WithoutValue(args, valued))}));
    } catch (const CLI::ExcludesError&) {
        throw UsageError(kt::Tr("TAVLO", "opsi -q dan -v tidak dapat dipakai bersama"));
    } catch (const CLI::ParseError&) {
        // A flag given a value ("--document=x") is no option this command knows.
        const auto withValue = std::find_if(args.begin(), args.end(), [&](const std::string& arg) {
            return flags.count(arg.substr(0, arg.find('='))) && arg.find('=') != std::string::npos;
        });
        throw UsageError(kt::Format(kt::Tr("TAVLO", "opsi tidak dikenal: %1"),
                                    {withValue != args.end() ? *withValue : args.back()}));
    }
    for (const std::string& extra : app.remaining()) {
        if (extra != "--") {
            throw UsageError(kt::Format(kt::Tr("TAVLO", "opsi tidak dikenal: %1"), {extra}));
        }
    }
    for (const auto& [name, values] : given) {
        if (values.size() > 1) {
            throw UsageError(
                kt::Format(kt::Tr("TAVLO", "opsi %1 diberikan lebih dari sekali"), {name}));
        }
        if (!values.empty()) {
            parsed.values.emplace(name, values.front());
        }
    }
    for (const auto& [name, count] : counted) {
        if (count > 1) {
            throw UsageError(
                kt::Format(kt::Tr("TAVLO", "opsi %1 diberikan lebih dari sekali"), {name}));
        }
        if (count == 1) {
            parsed.flags.insert(name);
        }
    }
    return parsed;
}

std::string Required(const Arguments& arguments, const std::string& name) {
    const auto found = arguments.values.find(name);
    if (found == arguments.values.end()) {
        throw UsageError(kt::Format(kt::Tr("TAVLO", "opsi %1 wajib diberikan"), {name}));
    }
    return found->second;
}

std::optional<std::string> Optional(const Arguments& arguments, const std::string& name) {
    const auto found = arguments.values.find(name);
    return found == arguments.values.end() ? std::nullopt : std::optional(found->second);
}

std::string OnePositional(const Arguments& arguments, std::string_view what) {
    if (arguments.positional.size() != 1) {
        throw UsageError(arguments.positional.empty()
                             ? "berkas " + std::string(what) + " belum diberikan"
                             : "terlalu banyak berkas: " + arguments.positional[1]);
    }
    return arguments.positional.front();
}

// An output that is one of the command's inputs or its other output would destroy it: refused
// before anything is read or written, by a message that names both roles.
struct Role {
    std::string_view name;
    std::string path;
};
void RequireDistinct(const Role& output, std::initializer_list<Role> others) {
    for (const Role& other : others) {
        if (kt::IsSameFile(output.path, other.path)) {
            throw UsageError(std::string(output.name) + " " + Quoted(output.path) + " adalah " +
                             std::string(other.name) + " " + Quoted(other.path) +
                             "; pilih berkas lain");
        }
    }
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
        throw UsageError("opsi " + option +
                         " memerlukan berkas biasa, bukan masukan atau keluaran standar");
    }
}

// " (N byte<where>)" for a step's line, or nothing when the file cannot be measured: the command
// itself then tells why it cannot read the file.
std::string SizeOfFile(const std::string& path, std::string_view where) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(kt::NativePath(path), error);
    return error ? std::string()
                 : " (" + std::to_string(bytes) + " byte" + std::string(where) + ")";
}

void WriteOutputBytes(const std::string& path, std::string_view bytes) {
    if (kt::cli::IsStandardStream(path)) {
        try {
            kt::cli::WriteStandardOutput(bytes);
        } catch (const std::system_error&) {
            throw std::runtime_error("Tidak dapat menulis ke keluaran standar.");
        }
    } else {
        WriteFileBytes(path, bytes);
    }
    Step("menulis " + std::to_string(bytes.size()) + " byte ke " + ShownOutput(path));
}

KeyFile ReadKeyForCommand(const std::string& path) {
    Step("membaca kunci dari " + Quoted(path));
    return ReadCheckedKeyFile(path);
}

// Told once the key has done its work, so that a key the command refuses gets its error alone.
void HintWhenOtherHalf(const KeyFile& key, const std::string& path, cli::KeyHalf wanted) {
    if (const auto hint = cli::OtherHalfHint(key, path, wanted)) {
        kt::cli::Notice("tavlo-cli", *hint);
    }
}

const CommandHelp KeygenCommand{
    "keygen",
    kt::Tx("TAVLO",
           "Membangkitkan bilangan prima acak p dan q dengan N digit, lalu kunci publik (n, e) dan "
           "kunci "
           "privat (n, d). Kedua berkas ditulis sampai selesai sebelum berkas lama diganti; kunci "
           "privat "
           "hanya dapat dibaca pemiliknya. Kunci tidak pernah ditulis ke keluaran standar."),
    {{"--digits", "N",
      kt::Tx("TAVLO", "banyaknya digit p dan q (3 sampai 1000; dengan --weak sampai 300)"), "3"},
     {"--random", "system|clock",
      kt::Tx(
          "TAVLO",
          "sumber bilangan acak: system, sumber acak aman sistem operasi; clock, pembangkit yang "
          "diseed dengan jam, yang kuncinya dapat dihitung ulang dari kunci publik (crack --method "
          "clock)"),
      "system"},
     {"--weak", "KIND",
      kt::Tx("TAVLO", "kunci yang lemah dengan sengaja: close (p dan q berdekatan), smooth (p - 1 "
                      "mulus), small-d "
                      "(d kecil), shared (banyak kunci, sebagian berbagi bilangan prima)"),
      ""},
     {"--count", "N", kt::Tx("TAVLO", "--weak shared: banyaknya pasangan kunci (2 sampai 10000)"),
      ""},
     {"--dir", "DIR",
      kt::Tx("TAVLO", "--weak shared: folder tempat DIR/k001.pri, DIR/k001.pub, ... ditulis"), ""},
     {"--private", "FILE.pri",
      kt::Tx("TAVLO", "berkas kunci privat yang ditulis (wajib, kecuali --weak shared)"), ""},
     {"--public", "FILE.pub",
      kt::Tx("TAVLO", "berkas kunci publik yang ditulis (wajib, kecuali --weak shared)"), ""}},
    "",
    {},
    StatusDoneOrError};

// The weak kinds by their names on the command line, each with the attack that breaks it.
struct WeakChoice {
    std::string_view name;
    WeakKind kind;
    std::string_view warning; // %s: the public key file
};
constexpr WeakChoice WeakChoices[] = {
    {"close", WeakKind::Close,
     "p dan q berdekatan; metode Fermat memecahkannya seketika: tavlo-cli crack --method fermat "
     "--key %s"},
    {"smooth", WeakKind::Smooth,
     "p - 1 hanya terdiri dari bilangan prima di bawah 10000; metode p - 1 Pollard "
     "memecahkannya: tavlo-cli crack --method p-1 --key %s"},
    {"small-d", WeakKind::SmallD,
     "eksponen privat d di bawah n^(1/4) / 3; serangan Wiener memecahkannya: tavlo-cli crack "
     "--method wiener --key %s"},
};

// A warning that shows even with -q: what is weak, and the command that breaks it, with the key's
// file in place of %s.
void Warn(std::string what, const std::string& file) {
    what.replace(what.find("%s"), 2, Quoted(file));
    kt::cli::SecurityWarning("tavlo-cli", "peringatan: kunci lemah dengan sengaja: " + what);
}

int KeygenShared(const Arguments& arguments, int digits) {
    const std::string dir = Required(arguments, "--dir");
    const std::string countText = Required(arguments, "--count");
    const int count = ReadDigitCount(countText);
    if (count < 2 || static_cast<std::size_t>(count) > MaxSharedKeys) {
        throw UsageError("--count harus 2 sampai " + std::to_string(MaxSharedKeys) + ", bukan " +
                         countText);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(kt::NativePath(dir), error)) {
        throw UsageError("folder " + Quoted(dir) + " tidak ada");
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
    Warn(std::to_string(count) + " pasang kunci, " + std::to_string(sharing) +
             " di antaranya memakai bilangan prima bersama kunci lain; gcd kedua n memecahkan "
             "keduanya: tavlo-cli crack --batch %s",
         dir);
    return Done;
}

int Keygen(const std::vector<std::string>& args) {
    const Arguments arguments = ParseArguments(args, KeygenCommand);
    if (arguments.help) {
        std::fputs(arguments.help->c_str(), stdout);
        return Done;
    }
    if (!arguments.positional.empty()) {
        throw UsageError("argumen tidak dikenal: " + arguments.positional.front());
    }
    const std::optional<std::string> weak = Optional(arguments, "--weak");
    const bool shared = weak == "shared";
    for (const char* option : {"--count", "--dir"}) {
        if (!shared && arguments.values.count(option)) {
            throw UsageError(std::string("opsi ") + option + " hanya untuk --weak shared");
        }
    }
    if (weak && arguments.values.count("--random")) {
        throw UsageError("opsi --random tidak dapat dipakai bersama --weak");
    }
    const int digits = ReadDigitCount(Optional(arguments, "--digits").value_or("3"));
    CheckPrimeDigitCount(digits);
    if (weak && digits > MaxWeakDigits) {
        throw UsageError("--weak membuat bilangan prima sampai " + std::to_string(MaxWeakDigits) +
                         " digit");
    }
    if (shared) {
        for (const char* option : {"--private", "--public"}) {
            if (arguments.values.count(option)) {
                throw UsageError(std::string("opsi ") + option +
                                 " tidak dipakai bersama --weak shared, yang menulis ke --dir");
            }
        }
        return KeygenShared(arguments, digits);
    }
    const std::string privatePath = Required(arguments, "--private");
    const std::string publicPath = Required(arguments, "--public");
    RequireKeyFileName("--private", privatePath);
    RequireKeyFileName("--public", publicPath);
    RequireDistinct({"berkas kunci publik", publicPath}, {{"berkas kunci privat", privatePath}});
    if (weak) {
        const auto choice = std::find_if(std::begin(WeakChoices), std::end(WeakChoices),
                                         [&](const WeakChoice& one) { return one.name == *weak; });
        if (choice == std::end(WeakChoices)) {
            throw UsageError("jenis kunci lemah tidak dikenal: " + *weak +
                             " (close, smooth, small-d atau shared)");
        }
        const WeakKey key = MakeWeakKey(choice->kind, digits);
        WriteKeyPair(privatePath, {key.n, key.d}, publicPath, {key.n, key.e});
        Warn(std::string(choice->warning), publicPath);
        return Done;
    }
    const std::string source = Optional(arguments, "--random").value_or("system");
    if (source != "system" && source != "clock") {
        throw UsageError("sumber acak tidak dikenal: " + source + " (system atau clock)");
    }
    if (source == "clock") {
        SetRandomSource(RandomSource::Clock);
        kt::cli::SecurityWarning(
            "tavlo-cli", "peringatan: kunci ini dibuat dengan pembangkit jam, yang diseed dengan "
                         "milidetik sejak tengah malam UTC; siapa pun yang memegang kunci "
                         "publiknya dapat menghitung ulang kunci privatnya: tavlo-cli crack "
                         "--method clock --key " +
                             Quoted(publicPath));
    }

    Step("mencari bilangan prima p dengan " + std::to_string(digits) + " digit");
    const DigitString p = *GeneratePrime(digits, "");
    Step("mencari bilangan prima q dengan " + std::to_string(digits) + " digit");
    const DigitString q = *GeneratePrime(digits, p);
    const RsaPublicKeyParts key = RsaMakePublicKey(p, q, digits);
    Step("n = p * q memiliki " + std::to_string(key.n.size()) + " digit; menghitung d");
    const DigitString d = RsaMakePrivateKey(key.phi, key.e);
    WriteKeyPair(privatePath, {key.n, d}, publicPath, {key.n, key.e});
    Step("menulis kunci privat ke " + Quoted(privatePath) + " dan kunci publik ke " +
         Quoted(publicPath));
    return Done;
}

const CommandHelp SignCommand{
    "sign",
    kt::Tx("TAVLO", "Menandatangani DOCUMENT dengan kunci privat: digest MD5 dokumen, lalu RSA "
                    "dengan d. Dokumen "
                    "bertanda tangan ditulis ke OUTPUT."),
    {{"--key", "FILE.pri", kt::Tx("TAVLO", "berkas kunci privat (wajib; berkas biasa)"), ""},
     {"-o,--output", "OUTPUT",
      kt::Tx(
          "TAVLO",
          "dokumen bertanda tangan yang ditulis; \"-\" untuk keluaran standar, yang tidak ditulis "
          "utuh-atau-tidak-sama-sekali"),
      "DOCUMENT.dsf"}},
    "DOCUMENT",
    kt::Tx("TAVLO", "dokumen yang ditandatangani; \"-\" untuk masukan standar, yang memerlukan -o"),
    StatusDoneOrError};

int Sign(const std::vector<std::string>& args) {
    const Arguments arguments = ParseArguments(args, SignCommand);
    if (arguments.help) {
        std::fputs(arguments.help->c_str(), stdout);
        return Done;
    }
    const std::string keyPath = Required(arguments, "--key");
    RequireKeyFileName("--key", keyPath);
    const std::string documentPath = OnePositional(arguments, "DOCUMENT");
    if (kt::cli::IsStandardStream(documentPath) && !Optional(arguments, "--output")) {
        throw UsageError("dengan \"-\" sebagai DOCUMENT nama keluaran tidak dapat diturunkan: "
                         "berikan -o OUTPUT, atau -o - untuk keluaran standar");
    }
    const std::string outputPath = Optional(arguments, "--output").value_or(documentPath + ".dsf");
    if (!kt::cli::IsStandardStream(outputPath)) {
        RequireDistinct({"keluaran", outputPath},
                        {{"berkas kunci", keyPath}, {"dokumen", documentPath}});
    }

    const KeyFile key = ReadKeyForCommand(keyPath);
    if (kt::cli::IsStandardStream(documentPath) || kt::cli::IsStandardStream(outputPath)) {
        const std::string text = kt::cli::IsStandardStream(documentPath)
                                     ? NormalizeDocument(cli::ReadInputBytes(documentPath))
                                     : ReadDocument(documentPath);
        Step("menandatangani " + Shown(documentPath) + " (" + std::to_string(text.size()) +
             " byte setelah jeda baris menjadi CR LF)");
        const std::string signedDocument = SignText(text, key.exponent, key.modulus);
        HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Private);
        WriteOutputBytes(outputPath, signedDocument);
        return Done;
    }
    // Between files the document is signed in pieces, whatever its size.
    Step("menandatangani " + Shown(documentPath) + SizeOfFile(documentPath, " dalam berkas"));
    SignDocumentFile(documentPath, outputPath, key.exponent, key.modulus);
    HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Private);
    Step("menulis " + ShownOutput(outputPath) + SizeOfFile(outputPath, ""));
    return Done;
}

const CommandHelp VerifyCommand{
    "verify",
    kt::Tx("TAVLO",
           "Menguji tanda tangan dokumen bertanda tangan SIGNED dengan kunci publik dan mencetak "
           "keputusannya: \"Otentikasi berhasil!\" atau \"Otentikasi gagal, ada perubahan pada "
           "file!\"."),
    {{"--key", "FILE.pub", kt::Tx("TAVLO", "berkas kunci publik (wajib; berkas biasa)"), ""}},
    "SIGNED",
    kt::Tx("TAVLO", "dokumen bertanda tangan; \"-\" untuk masukan standar"),
    kt::Tx("TAVLO",
           "Status keluar: 0 tanda tangan sah, 1 dokumen atau tanda tangan berubah, 2 kesalahan "
           "penggunaan atau kesalahan lain (satu baris pada keluaran galat).")};

int Verify(const std::vector<std::string>& args) {
    const Arguments arguments = ParseArguments(args, VerifyCommand);
    if (arguments.help) {
        std::fputs(arguments.help->c_str(), stdout);
        return Done;
    }
    const std::string keyPath = Required(arguments, "--key");
    RequireKeyFileName("--key", keyPath);
    const std::string signedPath = OnePositional(arguments, "SIGNED");

    const KeyFile key = ReadKeyForCommand(keyPath);
    const SignatureCheck check = [&] {
        if (kt::cli::IsStandardStream(signedPath)) {
            const std::string bytes = cli::ReadInputBytes(signedPath);
            Step("menguji " + Shown(signedPath) + " (" + std::to_string(bytes.size()) + " byte)");
            return cli::CheckSignedFileBytes(bytes, key, signedPath);
        }
        Step("menguji " + Shown(signedPath) + SizeOfFile(signedPath, ""));
        return cli::CheckSignedDocument(signedPath, key);
    }();
    HintWhenOtherHalf(key, keyPath, cli::KeyHalf::Public);
    // The window's verdicts, in the run's language; scripts read the exit status.
    std::printf("%s\n",
                kt::Tr("TAVLO", (check.Holds ? VerdictSuccess : VerdictFailure).data()).c_str());
    cli::WarnWhenNoDigest(check);
    return check.Holds ? Done : Changed;
}

const CommandHelp ExtractCommand{
    "extract",
    kt::Tx(
        "TAVLO",
        "Menulis bagian dokumen (--document) atau bagian tanda tangan (--signature) dari SIGNED, "
        "tanpa menambah baris baru."),
    {{"--document", "", kt::Tx("TAVLO", "menulis bagian dokumen"), ""},
     {"--signature", "", kt::Tx("TAVLO", "menulis bagian tanda tangan"), ""},
     {"-o,--output", "OUTPUT", kt::Tx("TAVLO", "berkas yang ditulis; \"-\" untuk keluaran standar"),
      "keluaran standar"}},
    "SIGNED",
    kt::Tx("TAVLO", "dokumen bertanda tangan; \"-\" untuk masukan standar"),
    StatusDoneOrError};

int Extract(const std::vector<std::string>& args) {
    const Arguments arguments = ParseArguments(args, ExtractCommand);
    if (arguments.help) {
        std::fputs(arguments.help->c_str(), stdout);
        return Done;
    }
    if (arguments.flags.size() != 1) {
        throw UsageError("berikan tepat satu dari --document dan --signature");
    }
    const std::string signedPath = OnePositional(arguments, "SIGNED");
    const std::string outputPath =
        Optional(arguments, "--output").value_or(std::string(kt::cli::StandardStreamName));
    if (!kt::cli::IsStandardStream(outputPath)) {
        RequireDistinct({"keluaran", outputPath}, {{"dokumen bertanda tangan", signedPath}});
    }

    const std::string text = kt::cli::IsStandardStream(signedPath)
                                 ? NormalizeDocument(cli::ReadInputBytes(signedPath))
                                 : ReadDocument(signedPath);
    const bool document = arguments.flags.count("--document") != 0;
    Step(std::string("memisahkan bagian ") + (document ? "dokumen" : "tanda tangan") + " dari " +
         Shown(signedPath));
    WriteOutputBytes(outputPath, document ? EkstraksiDok(text) : EkstraksiSign(text));
    return Done;
}

int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError(kt::Tr("TAVLO", "perintah belum diberikan"));
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::fputs(kt::Tr(Usage).c_str(), stdout);
        return Done;
    }
    if (command == "--version") {
        std::fputs(kt::cli::VersionText("tavlo-cli", kt::LicenceLineText()).c_str(), stdout);
        return Done;
    }
    if (command == "keygen") {
        return Keygen(rest);
    }
    if (command == "sign") {
        return Sign(rest);
    }
    if (command == "verify") {
        return Verify(rest);
    }
    if (command == "extract") {
        return Extract(rest);
    }
    throw UsageError(kt::Format(kt::Tr("TAVLO", "perintah tidak dikenal: %1"), {command}));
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
            throw tavlo::UsageError(*language.error);
        if (!args.empty() && tavlo::cli::IsRoadCommand(args.front())) {
            return tavlo::cli::RunRoadCommand(args);
        }
        return tavlo::Run(args);
    } catch (const tavlo::UsageError& error) {
        std::fprintf(
            stderr, "tavlo-cli: %s\n",
            kt::Format(kt::Tr("TAVLO", "%1 (lihat tavlo-cli --help)"), {error.what()}).c_str());
    } catch (const tavlo::CannotCreateFile& error) {
        std::fprintf(stderr, "tavlo-cli: %s: %s\n", error.what(), error.Cause.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavlo-cli: %s\n", error.what());
    }
    return tavlo::Failed;
}
