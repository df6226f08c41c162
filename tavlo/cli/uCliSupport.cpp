#include "uCliSupport.h"

#include "Unit_RSA.h"
#include "uCatalogue.h"
#include "uCliFront.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tavlo::cli {

namespace {

std::size_t SignificantDigits(const std::string& number) {
    const std::size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? 1 : number.size() - first;
}

bool EndsWithExtension(const std::string& path, std::string_view extension) {
    if (path.size() < extension.size()) {
        return false;
    }
    std::string end = path.substr(path.size() - extension.size());
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == extension;
}

} // namespace

std::optional<std::string> OtherHalfHint(const KeyFile& key, const std::string& path,
                                         KeyHalf wanted) {
    const std::size_t exponentDigits = SignificantDigits(key.exponent);
    const std::size_t modulusDigits = SignificantDigits(key.modulus);
    const bool shortExponent = exponentDigits <= (modulusDigits + 1) / 2;
    const bool wantsPrivate = wanted == KeyHalf::Private;
    const bool otherName = EndsWithExtension(path, wantsPrivate ? ".pub" : ".pri");
    const bool otherSize = wantsPrivate ? shortExponent : !shortExponent;
    if (!otherName && !otherSize) {
        return std::nullopt;
    }
    const std::string sizes =
        kt::Format(kt::Tr("TAVLO", "eksponennya %1 digit, n %2 digit"),
                   {std::to_string(exponentDigits), std::to_string(modulusDigits)});
    const std::string why =
        otherName && otherSize
            ? kt::Format(kt::Tr("TAVLO", "namanya dan ukuran bilangannya: %1"), {sizes})
        : otherName ? kt::Tr("TAVLO", "namanya")
                    : kt::Format(kt::Tr("TAVLO", "ukuran bilangannya: %1"), {sizes});
    return kt::Format(
        wantsPrivate
            ? kt::Tr("TAVLO", "petunjuk: %1 tampaknya kunci publik (menurut %2), padahal sign "
                              "memerlukan kunci privat (.pri); perintah tetap dijalankan")
            : kt::Tr("TAVLO", "petunjuk: %1 tampaknya kunci privat (menurut %2), padahal verify "
                              "memerlukan kunci publik (.pub); perintah tetap dijalankan"),
        {Quoted(path), why});
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool StderrIsTerminal() {
    // Progress is for a person watching, who asked for it not to be silenced.
    if (kt::cli::CurrentVerbosity() == kt::cli::Verbosity::Quiet) {
        return false;
    }
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

// The bytes of DOCUMENT or SIGNED: the file, or standard input for "-", under the same cap.
std::string ReadInputBytes(const std::string& path) {
    if (!kt::cli::IsStandardStream(path)) {
        return ReadFileBytes(path);
    }
    const std::optional<std::string> bytes = kt::cli::ReadStandardInput(MaxDocumentBytes);
    if (!bytes) {
        throw std::runtime_error(
            kt::Format(kt::Tr("TAVLO", "masukan standar: %1"), {kt::Tr(MsgDocumentTooLarge)}));
    }
    kt::cli::Step("tavlo-cli", kt::Format(kt::Tr("TAVLO", "membaca %1 byte dari masukan standar"),
                                          {std::to_string(bytes->size())}));
    return *bytes;
}

KeyFile ReadCheckedKeyFile(const std::string& path) {
    KeyFile key = ReadKeyFile(path);
    CheckKeyFile(key, path);
    return key;
}

void ThrowNoSignaturePartOf(const ListIndexOutOfBounds& error, const std::string& signedPath,
                            std::string_view firstLine) {
    throw std::runtime_error(
        kt::Format(kt::Tr("TAVLO", "%1: %2 tidak memuat bagian tanda tangan (<ds>TANDA "
                                   "TANGAN</ds> di awal berkas); baris pertamanya: '%3'"),
                   {error.what(), Quoted(signedPath), ShownLine(firstLine)}));
}

void ThrowNoSignaturePart(const ListIndexOutOfBounds& error, const std::string& bytes,
                          const std::string& signedPath) {
    const std::string_view text(bytes.data(), std::min(bytes.size(), bytes.find('\0')));
    ThrowNoSignaturePartOf(error, signedPath, text.substr(0, text.find_first_of("\r\n")));
}

SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath) {
    return WithSignedFileErrors(bytes, signedPath,
                                [&] { return CheckSignedFile(bytes, key.exponent, key.modulus); });
}

SignatureCheck CheckSignedDocument(const std::string& signedPath, const KeyFile& key) {
    SignedDocumentFile file(signedPath);
    return WithSignedDocumentErrors(
        file, signedPath, [&] { return CheckSignedDocumentFile(file, key.exponent, key.modulus); });
}

void WarnWhenNoDigest(const SignatureCheck& check) {
    if (!check.DigestShaped) {
        std::fflush(stdout);
        std::fprintf(stderr, "tavlo-cli: %s\n",
                     kt::Tr("TAVLO", "tanda tangan tidak menghasilkan digest dengan kunci ini: "
                                     "kemungkinan kuncinya salah atau nilai n ditulis dengan "
                                     "angka 0 di depan, bukan dokumennya yang berubah")
                         .c_str());
    }
}

} // namespace tavlo::cli
