#include "uWorksheet.h"

#include "UMD5.h"
#include "uCatalogue.h"
#include "uHtmlPage.h"
#include "uRoadPages.h"
#include "uSignature.h"

#include <random>

namespace tavlo {
namespace {

using kt::html::Arg;
using kt::html::Cell;
using kt::html::HtmlPage;

// Whole sentences a student signs; the seed picks one, a name and a mark.
constexpr std::string_view Sentences[] = {
    "Nilai ujian %1 adalah %2.", "%1 meminjam %2 buku dari perpustakaan.",
    "Rapat kelas %1 dimulai pukul %2.", "Tabungan %1 bertambah %2 ribu rupiah."};
constexpr std::string_view Names[] = {"Ani", "Budi",  "Citra", "Dodi",
                                      "Eka", "Fajar", "Gita",  "Hadi"};

// std::uniform_int_distribution differs between standard libraries; this reduction is the same
// everywhere, and its bias (below 2^-50 for these ranges) does not matter to a worksheet.
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t bound) {
    return generator() % bound;
}

DigitString DrawPrime(std::mt19937_64& generator, const DigitString& other) {
    for (;;) {
        const DigitString candidate = std::to_string(
            WorksheetPrimeLow + Below(generator, WorksheetPrimeHigh - WorksheetPrimeLow + 1));
        if (candidate != other && PassesTrialDivision(candidate)) {
            return candidate;
        }
    }
}

bool Hidden(const std::set<std::string>& blanks, bool answers, std::string_view name) {
    return !answers && blanks.contains(std::string(name));
}

} // namespace

TavloWorksheet DrawTavloWorksheet(std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    TavloWorksheet sheet;
    sheet.seed = seed;
    sheet.p = DrawPrime(generator, "");
    sheet.q = DrawPrime(generator, sheet.p);
    sheet.n = BigMul(sheet.p, sheet.q);
    sheet.phi = BigMul(BigSub(sheet.p, "1"), BigSub(sheet.q, "1"));
    do {
        // Three digits, as key generation gives e for primes of three digits.
        sheet.e = std::to_string(100 + Below(generator, 900));
    } while (!IsCoprime(sheet.e, sheet.phi));
    sheet.euclid = ExplainPrivateExponent(sheet.phi, sheet.e);

    const std::string_view sentence = Sentences[Below(generator, std::size(Sentences))];
    const std::string_view name = Names[Below(generator, std::size(Names))];
    const std::string mark = std::to_string(10 + Below(generator, 90));
    sheet.document = Arg(sentence, {name, mark});
    // The same sentence with another mark: one character or more changed.
    const std::string otherMark = std::to_string(std::stoi(mark) + 1 + Below(generator, 9));
    sheet.tamperedDocument = Arg(sentence, {name, otherMark});

    sheet.signing = ExplainSigning(sheet.document, sheet.euclid.d, sheet.n);
    sheet.power = ExplainModPow(sheet.signing.blocks.front().input, sheet.euclid.d, sheet.n);
    sheet.signedDocument = sheet.signing.signatureBlock + sheet.document;
    sheet.tamperedSigned = sheet.signing.signatureBlock + sheet.tamperedDocument;
    const VerifyingRoad tampered = ExplainVerifying(sheet.tamperedSigned, sheet.e, sheet.n);
    sheet.recoveredDigest = tampered.recovered;
    sheet.tamperedDigest = tampered.expected;
    sheet.firstDifference = tampered.firstDifference.value_or(0);
    sheet.holds = tampered.check.Holds;
    return sheet;
}

std::string TavloWorksheetPage(const TavloWorksheet& sheet, const std::set<std::string>& blanks,
                               bool answers) {
    const std::string title = answers ? kt::Tr("TAVLO", "Lembar kerja RSA: jawaban")
                                      : kt::Tr("TAVLO", "Lembar kerja RSA");
    HtmlPage page(title, PageLanguage());
    page.Section(title);
    page.Paragraph(Arg(kt::Tr("TAVLO", "Seed %1. Nama: ____________________  Kelas: __________"),
                       {std::to_string(sheet.seed)}));
    page.Subheading(kt::Tr("TAVLO", "1. Eksponen privat d dengan algoritme Euclid yang diperluas"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "p = %1 dan q = %2, jadi n = %3 dan phi = (p - 1)(q - 1) = %4. "
                            "Kunci publik e = %5."),
            {sheet.p, sheet.q, sheet.n, sheet.phi, sheet.e}));
    page.Paragraph(kt::Tr("TAVLO",
                          "Lengkapi tabel: setiap baris membagi r dua baris sebelumnya dengan r "
                          "baris sebelumnya (hasil bagi q), lalu r, s dan t baru = yang dua "
                          "baris sebelumnya dikurangi q kali yang sebelumnya. Berhenti pada "
                          "sisa 0; t pada baris dengan sisa 1 adalah invers e modulo phi."));
    AddEuclidTable(page, sheet.euclid, Hidden(blanks, answers, "euclid"));
    page.Value(
        kt::Tr("TAVLO", "Eksponen privat d (dalam 1 sampai phi - 1, atau phi + 1 bila e = 1)"),
        Cell::NumberOrBlank(sheet.euclid.d, Hidden(blanks, answers, "d")));

    page.Section(kt::Tr("TAVLO", "2. Kuadrat dan kali"));
    const std::string& firstBlock = sheet.signing.blocks.front().input;
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Dokumen \"%1\" memiliki digest MD5 %2; digit kodenya %3. "
                            "Dengan n = %4 lebar blok B = %5, jadi potongan pertama m = %6."),
            {sheet.document, sheet.signing.digestHex, sheet.signing.codeDigits, sheet.n,
             std::to_string(sheet.signing.blockWidth), firstBlock}));
    // A d left blank is the student's answer to the first exercise: its value and its bits stay
    // blank here too.
    const bool hideD = Hidden(blanks, answers, "d");
    page.Paragraph(
        hideD ? kt::Tr("TAVLO", "Hitung m^d mod n dengan d dari latihan 1, ditulis dalam "
                                "biner: untuk setiap bit, kuadratkan nilai (mulai dari 1) "
                                "modulo n; bila bit 1, kalikan juga dengan m modulo n.")
              : Arg(kt::Tr("TAVLO", "Hitung m^d mod n dengan d = %1 (biner %2): untuk setiap "
                                    "bit, kuadratkan nilai (mulai dari 1) modulo n; bila bit "
                                    "1, kalikan juga dengan m modulo n."),
                    {sheet.euclid.d, sheet.power.bits}));
    AddSquareMultiplyTable(page, sheet.power, Hidden(blanks, answers, "squares"), hideD);

    page.Section(kt::Tr("TAVLO", "3. Token tanda tangan"));
    page.Paragraph(
        kt::Tr("TAVLO", "Setiap potongan menjadi m^d mod n, ditulis dalam heksadesimal."));
    std::vector<std::vector<Cell>> rows;
    const bool hideTokens = Hidden(blanks, answers, "tokens");
    for (std::size_t i = 0; i < sheet.signing.blocks.size(); ++i) {
        const RoadBlock& block = sheet.signing.blocks[i];
        rows.push_back(
            {Cell::Plain(i + 1 == sheet.signing.blocks.size() ? kt::Tr("TAVLO", "terakhir")
                                                              : std::to_string(i + 1)),
             Cell::Number(block.input), Cell::NumberOrBlank(block.output, hideTokens),
             Cell::NumberOrBlank(block.token, hideTokens)});
    }
    page.Table({kt::Tr("TAVLO", "blok"), kt::Tr("TAVLO", "potongan m"), "m^d mod n",
                kt::Tr("TAVLO", "token")},
               rows);
    page.Value(kt::Tr("TAVLO", "Token jumlah digit blok terakhir"),
               Cell::NumberOrBlank(sheet.signing.countToken, hideTokens));

    page.Section(kt::Tr("TAVLO", "4. Keputusan atas dokumen yang diubah"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Seseorang mengganti dokumen bertanda tangan itu menjadi \"%1\" "
                            "dan membiarkan tanda tangannya. Tanda tangan, didekripsi dengan "
                            "e dan n, memberi digest %2; digest MD5 dokumen yang diubah "
                            "(huruf besar) adalah %3."),
            {sheet.tamperedDocument, sheet.recoveredDigest, sheet.tamperedDigest}));
    const bool hideVerdict = Hidden(blanks, answers, "verdict");
    const std::string verdict = sheet.holds
                                    ? kt::Tr("TAVLO", "Otentikasi berhasil!")
                                    : kt::Tr("TAVLO", "Otentikasi gagal, ada perubahan pada file!");
    page.Value(kt::Tr("TAVLO", "Posisi pertama yang berbeda"),
               Cell::NumberOrBlank(std::to_string(sheet.firstDifference + 1), hideVerdict));
    page.Value(kt::Tr("TAVLO", "Keputusan"),
               hideVerdict ? Cell::Blank(verdict) : Cell::Plain(verdict));
    return page.Text();
}

} // namespace tavlo
