#include "uPemCommands.h"

#include "Unit_RSA.h"
#include "uCatalogue.h"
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
            throw std::runtime_error(
                kt::Format(kt::Tr("TAVLO", "kunci publik %1 bukan pasangan %2: nilai n berbeda"),
                           {Quoted(*options.publicKey), Quoted(options.key)}));
        }
        pem = PrivateKeyPem(
            RecoverPrimes(n, BigCanonical(publicKey.exponent), BigCanonical(key.exponent)));
    } else {
        pem = PublicKeyPem(n, BigCanonical(key.exponent));
    }
    if (!options.output) {
        if (options.publicKey) {
            throw std::runtime_error(kt::Tr("TAVLO", "kunci privat tidak ditulis ke keluaran "
                                                     "standar: berikan -o BERKAS.pem"));
        }
        Print(pem);
        return 0;
    }
    for (const std::string* input :
         {&options.key, options.publicKey ? &*options.publicKey : nullptr}) {
        if (input && kt::IsSameFile(*options.output, *input)) {
            throw std::runtime_error(kt::Format(
                kt::Tr("TAVLO", "keluaran %1 adalah salah satu masukan; pilih berkas lain"),
                {Quoted(*options.output)}));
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
        throw std::runtime_error(kt::Format(
            kt::Tr("TAVLO", "kunci %1 memiliki n %2 digit: TAVLO memakai kunci sampai %3 digit "
                            "(kunci 4096 bit masih muat)"),
            {Quoted(options.pem), std::to_string(key.n.size()), std::to_string(MaxKeyDigits)}));
    }
    if (options.privateOutput && key.d.empty()) {
        throw std::runtime_error(
            kt::Format(kt::Tr("TAVLO", "%1 hanya memuat kunci publik: berikan --public saja"),
                       {Quoted(options.pem)}));
    }
    if (!options.privateOutput && !options.publicOutput) {
        throw std::runtime_error(
            kt::Tr("TAVLO", "berikan --public (dan --private untuk kunci privat)"));
    }
    for (const auto& output : {options.privateOutput, options.publicOutput}) {
        if (output && kt::IsSameFile(*output, options.pem)) {
            throw std::runtime_error(kt::Format(
                kt::Tr("TAVLO", "keluaran %1 adalah berkas PEM itu sendiri; pilih berkas lain"),
                {Quoted(*output)}));
        }
    }
    if (options.privateOutput && options.publicOutput) {
        WriteKeyPair(*options.privateOutput, {key.n, key.d}, *options.publicOutput, {key.n, key.e});
    } else if (options.privateOutput) {
        WriteKeyFile(*options.privateOutput, {key.n, key.d}, true);
    } else {
        WriteKeyFile(*options.publicOutput, {key.n, key.e}, false);
    }
    Print(kt::Format(key.n.size() - 1 >= 64
                         ? kt::Tr("TAVLO", "n memiliki %1 digit, jadi TAVLO menandatangani dalam "
                                           "blok %2 digit: ke-64 digit kode digest muat dalam "
                                           "satu blok, jadi tanda tangannya dua token (blok dan "
                                           "jumlah digitnya).")
                         : kt::Tr("TAVLO", "n memiliki %1 digit, jadi TAVLO menandatangani dalam "
                                           "blok %2 digit: 64 digit kode digest dipotong menjadi "
                                           "beberapa blok."),
                     {std::to_string(key.n.size()), std::to_string(key.n.size() - 1)}) +
          "\n");
    return 0;
}

} // namespace tavlo::cli
