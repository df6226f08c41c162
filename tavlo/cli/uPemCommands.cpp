#include "uPemCommands.h"

#include "Unit_RSA.h"
#include "uCliSupport.h"
#include "uDocumentFiles.h"
#include "uOutputFile.h"
#include "uRsaDer.h"

#include <cstdio>
#include <stdexcept>

namespace tavlo::cli {

int RunExport(const ExportOptions& options) {
    const KeyFile key = ReadCheckedKeyFile(options.key);
    const DigitString n = BigCanonical(key.modulus);
    std::string pem;
    if (options.publicKey) {
        const KeyFile publicKey = ReadCheckedKeyFile(*options.publicKey);
        if (BigCanonical(publicKey.modulus) != n) {
            throw std::runtime_error("kunci publik " + Quoted(*options.publicKey) +
                                     " bukan pasangan " + Quoted(options.key) +
                                     ": nilai n berbeda");
        }
        pem = PrivateKeyPem(
            RecoverPrimes(n, BigCanonical(publicKey.exponent), BigCanonical(key.exponent)));
    } else {
        pem = PublicKeyPem(n, BigCanonical(key.exponent));
    }
    if (!options.output) {
        if (options.publicKey) {
            throw std::runtime_error("kunci privat tidak ditulis ke keluaran standar: berikan -o "
                                     "BERKAS.pem");
        }
        Print(pem);
        return 0;
    }
    for (const std::string* input :
         {&options.key, options.publicKey ? &*options.publicKey : nullptr}) {
        if (input && kt::IsSameFile(*options.output, *input)) {
            throw std::runtime_error("keluaran " + Quoted(*options.output) +
                                     " adalah salah satu masukan; pilih berkas lain");
        }
    }
    if (options.publicKey) {
        WritePrivateFileBytes(*options.output, pem);
    } else {
        WriteFileBytes(*options.output, pem);
    }
    return 0;
}

int RunImport(const ImportOptions& options) {
    const ImportedKey key = ReadKeyPem(ReadFileBytes(options.pem));
    if (key.n.size() > MaxKeyDigits || key.d.size() > MaxKeyDigits || key.e.size() > MaxKeyDigits) {
        throw std::runtime_error(
            "kunci " + Quoted(options.pem) + " memiliki n " + std::to_string(key.n.size()) +
            " digit: TAVLO memakai kunci sampai " + std::to_string(MaxKeyDigits) +
            " digit (kunci 4096 bit masih muat)");
    }
    if (options.privateOutput && key.d.empty()) {
        throw std::runtime_error(Quoted(options.pem) +
                                 " hanya memuat kunci publik: berikan --public saja");
    }
    if (!options.privateOutput && !options.publicOutput) {
        throw std::runtime_error("berikan --public (dan --private untuk kunci privat)");
    }
    for (const auto& output : {options.privateOutput, options.publicOutput}) {
        if (output && kt::IsSameFile(*output, options.pem)) {
            throw std::runtime_error("keluaran " + Quoted(*output) +
                                     " adalah berkas PEM itu sendiri; pilih berkas lain");
        }
    }
    if (options.privateOutput && options.publicOutput) {
        WriteKeyPair(*options.privateOutput, {key.n, key.d}, *options.publicOutput, {key.n, key.e});
    } else if (options.privateOutput) {
        WriteKeyFile(*options.privateOutput, {key.n, key.d}, true);
    } else {
        WriteKeyFile(*options.publicOutput, {key.n, key.e}, false);
    }
    Print("n memiliki " + std::to_string(key.n.size()) +
          " digit, jadi TAVLO menandatangani dalam blok " + std::to_string(key.n.size() - 1) +
          " digit: " +
          (key.n.size() - 1 >= 64
               ? "ke-64 digit kode digest muat dalam satu blok, jadi tanda tangannya dua token "
                 "(blok dan jumlah digitnya).\n"
               : "64 digit kode digest dipotong menjadi beberapa blok.\n"));
    return 0;
}

} // namespace tavlo::cli
