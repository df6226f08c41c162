#include "uCliSupport.h"

#include "Unit_RSA.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tavlo::cli {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool StderrIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

KeyFile ReadCheckedKeyFile(const std::string& path) {
    KeyFile key = ReadKeyFile(path);
    CheckKeyFile(key, path);
    return key;
}

SignatureCheck CheckSignedFileBytes(const std::string& bytes, const KeyFile& key,
                                    const std::string& signedPath) {
    try {
        return CheckSignedFile(bytes, key.exponent, key.modulus);
    } catch (const ListIndexOutOfBounds& error) {
        const std::string_view text(bytes.data(), std::min(bytes.size(), bytes.find('\0')));
        throw std::runtime_error(std::string(error.what()) + ": " + Quoted(signedPath) +
                                 " tidak memuat bagian tanda tangan (<ds>TANDA TANGAN</ds> di "
                                 "awal berkas); baris pertamanya: '" +
                                 ShownLine(text.substr(0, text.find_first_of("\r\n"))) + "'");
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
