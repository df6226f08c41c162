#include "uForgeCommand.h"

#include "uCatalogue.h"
#include "uCliSupport.h"
#include "uDocumentFiles.h"
#include "uForgery.h"
#include "uJson.h"
#include "uOutputFile.h"
#include "uSystemText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace tavlo::cli {
namespace {

constexpr int Done = 0;
constexpr int NothingFound = 4;

constexpr kt::TText WhyNoKey =
    kt::Tx("TAVLO", "Pemalsuan ini tidak memerlukan kunci privat: skema TAVLO menandatangani "
                    "potongan digit digest dengan RSA mentah, tanpa padding, sehingga potongan "
                    "yang sama selalu memberi token yang sama, dan token dapat dikalikan. Padding "
                    "dengan keacakan dan struktur (PKCS#1 v1.5, PSS) mencegah keduanya.");

std::vector<std::string> SignedFilesIn(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path native = kt::NativePath(folder);
    if (!std::filesystem::is_directory(native, error)) {
        throw std::runtime_error(
            kt::Format(kt::Tr("TAVLO", "folder %1 tidak ada"), {Quoted(folder)}));
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(native, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(kt::PathText(entry.path()));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Documents and variants that a key of block width B would need, from the slices one document
// gives and the values a slice can take: D documents fill a share f = 1 - exp(-D k / V) of the
// values, and a variant then has all its k slices known with chance f^k.
std::string Estimates() {
    std::string out =
        kt::Tr("TAVLO", "Perkiraan untuk kunci yang lebih panjang (lebar blok B, potongan per "
                        "dokumen k, nilai potongan V = 16^(B/2)), agar setengah nilai dikenal (f "
                        "= 1/2, 2^k varian):") +
        "\n";
    for (const std::size_t width : {4, 6, 8, 10, 20, 40}) {
        const double slices = std::ceil(64.0 / static_cast<double>(width));
        const double valuesLog10 = SliceValuesLog10(width);
        const double documentsLog10 = valuesLog10 + std::log10(std::log(2.0) / slices);
        char widthText[8], slicesText[8], valuesText[16], documentsText[16], variantsText[16];
        std::snprintf(widthText, sizeof widthText, "%2zu", width);
        std::snprintf(slicesText, sizeof slicesText, "%2.0f", slices);
        std::snprintf(valuesText, sizeof valuesText, "%.1f", valuesLog10);
        std::snprintf(documentsText, sizeof documentsText, "%.1f", documentsLog10);
        std::snprintf(variantsText, sizeof variantsText, "%.0f", slices);
        out += "  " +
               kt::Format(kt::Tr("TAVLO", "B = %1: k = %2, V = 10^%3, sekitar 10^%4 dokumen "
                                          "bertanda tangan, 2^%5 varian"),
                          {widthText, slicesText, valuesText, documentsText, variantsText}) +
               "\n";
    }
    return out;
}

int ForgeByCodebook(const ForgeOptions& options, const KeyFile& key) {
    Codebook codebook;
    for (const std::string& file : SignedFilesIn(*options.codebook)) {
        LearnFromSignedText(codebook, NormalizeDocument(ReadFileBytes(file)), key.exponent,
                            key.modulus);
    }
    const std::string document = ReadDocument(options.file);
    const std::optional<Forgery> forged =
        ForgeFromCodebook(codebook, document, key.modulus, options.maxVariants);
    const std::size_t width = key.modulus.size() - 1;
    if (forged) {
        WriteFileBytes(*options.output, forged->signedText);
    }
    if (options.json) {
        Print(kt::JsonObject()
                  .Add("signed_documents", std::uint64_t{codebook.documents})
                  .Add("refused_documents", std::uint64_t{codebook.refused})
                  .Add("codebook_entries", std::uint64_t{codebook.tokens.size()})
                  .Add("block_width", std::uint64_t{width})
                  .Add("forged", forged.has_value())
                  .Add("variants_tried", forged ? forged->tried : options.maxVariants)
                  .Raw("variant", forged ? std::to_string(forged->variant) : "null")
                  .Text() +
              "\n");
    } else {
        const std::string documents = std::to_string(codebook.documents);
        const std::string entries = std::to_string(codebook.tokens.size());
        std::string out =
            codebook.refused > 0
                ? kt::Format(kt::Tr("TAVLO", "Buku kode dari %1 dokumen bertanda tangan dengan "
                                             "kunci %2: %3 potongan dengan tokennya (lebar blok B "
                                             "= %4); %5 berkas lain tidak lolos uji kunci publik "
                                             "dan tidak dipakai."),
                             {documents, Quoted(options.key), entries, std::to_string(width),
                              std::to_string(codebook.refused)})
                : kt::Format(kt::Tr("TAVLO", "Buku kode dari %1 dokumen bertanda tangan dengan "
                                             "kunci %2: %3 potongan dengan tokennya (lebar blok B "
                                             "= %4)."),
                             {documents, Quoted(options.key), entries, std::to_string(width)});
        out += "\n";
        if (forged) {
            out += kt::Format(kt::Tr("TAVLO", "Varian %1 dari %2 (dokumen yang sama dengan spasi "
                                              "dan tab tak terlihat di akhirnya) hanya memakai "
                                              "potongan yang dikenal, setelah %3 varian dicoba."),
                              {std::to_string(forged->variant), Quoted(options.file),
                               std::to_string(forged->tried)}) +
                   "\n" +
                   kt::Format(kt::Tr("TAVLO", "Dokumen bertanda tangan palsu ditulis ke %1; "
                                              "tavlo-cli verify dengan kunci publik menerimanya."),
                              {Quoted(*options.output)}) +
                   "\n";
        } else {
            out += kt::Format(kt::Tr("TAVLO", "Tidak ada varian dari %1 yang hanya memakai "
                                              "potongan yang dikenal: kumpulkan lebih banyak "
                                              "dokumen bertanda tangan."),
                              {std::to_string(options.maxVariants)}) +
                   "\n";
        }
        out += "\n" + Estimates() + "\n" + kt::Tr(WhyNoKey) + "\n";
        Print(out);
    }
    return forged ? Done : NothingFound;
}

int ForgeByMultiplying(const ForgeOptions& options, const KeyFile& key) {
    const std::string text = NormalizeDocument(ReadFileBytes(options.file));
    std::vector<std::string> tokens;
    const std::string signature = EkstraksiSign(text);
    for (std::size_t at = 0; at < signature.size();) {
        const std::size_t start = signature.find_first_not_of(" \r\n", at);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(signature.find_first_of(" \r\n", start), signature.size());
        tokens.push_back(signature.substr(start, end - start));
        at = end;
    }
    if (tokens.size() < 4) {
        throw std::runtime_error(kt::Format(
            kt::Tr("TAVLO", "tanda tangan %1 tidak memiliki dua token blok untuk dikalikan"),
            {Quoted(options.file)}));
    }
    const DigitString n = BigCanonical(key.modulus);
    const ProductOfTokens product = MultiplyTokens(tokens[0], tokens[1], key.exponent, n);
    if (options.json) {
        Print(kt::JsonObject()
                  .Add("t1", product.t1)
                  .Add("t2", product.t2)
                  .Add("m1", product.m1)
                  .Add("m2", product.m2)
                  .Add("product_token", product.product)
                  .Add("product_slice", product.productSlice)
                  .Add("recovered", product.recovered)
                  .Add("holds", product.holds)
                  .Text() +
              "\n");
    } else {
        std::string out = kt::Format(kt::Tr("TAVLO", "Dua token pertama dari %1, dengan kunci "
                                                     "publik %2:"),
                                     {Quoted(options.file), Quoted(options.key)}) +
                          "\n";
        out += "  t1 = " + product.t1 + ", t1^e mod n = m1 = " + product.m1 + "\n";
        out += "  t2 = " + product.t2 + ", t2^e mod n = m2 = " + product.m2 + "\n";
        out += "  t = t1 * t2 mod n = " + product.product + "\n";
        out += "  m = m1 * m2 mod n = " + product.productSlice + "\n";
        out += "  " +
               kt::Format(product.holds
                              ? kt::Tr("TAVLO", "t^e mod n = %1 = m: t adalah token yang sah "
                                                "untuk potongan m.")
                              : kt::Tr("TAVLO", "t^e mod n = %1 bukan m."),
                          {product.recovered}) +
               "\n";
        out += "\n" +
               kt::Tr("TAVLO", "Hasil kali dua potongan jarang merupakan potongan digest dokumen "
                               "mana pun, jadi ini belum dokumen palsu: ini sifat yang "
                               "dimanfaatkan buku kode (forge --codebook).") +
               "\n\n" + kt::Tr(WhyNoKey) + "\n";
        Print(out);
    }
    return Done;
}

} // namespace

int RunForge(const ForgeOptions& options) {
    const KeyFile key = ReadCheckedKeyFile(options.key);
    if (options.multiply) {
        return ForgeByMultiplying(options, key);
    }
    if (options.output && (kt::IsSameFile(*options.output, options.file) ||
                           kt::IsSameFile(*options.output, options.key))) {
        throw std::runtime_error(
            kt::Format(kt::Tr("TAVLO", "keluaran %1 adalah salah satu masukan; pilih berkas lain"),
                       {Quoted(*options.output)}));
    }
    return ForgeByCodebook(options, key);
}

} // namespace tavlo::cli
