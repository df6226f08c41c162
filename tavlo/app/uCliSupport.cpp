#include "uCliSupport.h"

#include "Unit_RSA.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace tavlo::cli {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

KeyFile ReadCheckedKeyFile(const std::string& path) {
    KeyFile key = ReadKeyFile(path);
    CheckKeyFile(key, path);
    return key;
}

namespace {

[[noreturn]] void ThrowNoSignaturePart(const ListIndexOutOfBounds& error,
                                       const std::string& signedPath, std::string_view firstLine) {
    throw std::runtime_error(std::string(error.what()) + ": " + Quoted(signedPath) +
                             " tidak memuat bagian tanda tangan (<ds>TANDA TANGAN</ds> di "
                             "awal berkas); baris pertamanya: '" +
                             ShownLine(firstLine) + "'");
}

} // namespace

SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath) {
    try {
        return CheckSignedFile(bytes, key.exponent, key.modulus);
    } catch (const ListIndexOutOfBounds& error) {
        const std::string_view text(bytes.data(), std::min(bytes.size(), bytes.find('\0')));
        ThrowNoSignaturePart(error, signedPath, text.substr(0, text.find_first_of("\r\n")));
    }
}

SignatureCheck CheckSignedDocument(const std::string& signedPath, const KeyFile& key) {
    SignedDocumentFile file(signedPath);
    try {
        return CheckSignedDocumentFile(file, key.exponent, key.modulus);
    } catch (const ListIndexOutOfBounds& error) {
        ThrowNoSignaturePart(error, signedPath, file.FirstLine());
    }
}

void WarnWhenNoDigest(const SignatureCheck& check) {
    if (!check.DigestShaped) {
        std::fflush(stdout);
        std::fprintf(stderr, "tavlo-cli: tanda tangan tidak menghasilkan digest dengan kunci ini: "
                             "kemungkinan kuncinya salah atau nilai n ditulis dengan angka 0 di "
                             "depan, bukan dokumennya yang berubah\n");
    }
}

} // namespace tavlo::cli
