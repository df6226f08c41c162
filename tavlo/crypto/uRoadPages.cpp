#include "uRoadPages.h"

#include "uCatalogue.h"

#include <cstdio>

namespace tavlo {
namespace {

using kt::html::Arg;
using kt::html::Cell;
using kt::html::HtmlPage;

// A changed signature can be a quarter of a gigabyte; the page shows its start and its length, as
// the text output does.
constexpr std::size_t MaxShownSignatureCharacters = 4096;

std::string ShownSignature(std::string_view text) {
    if (text.size() <= MaxShownSignatureCharacters) {
        return std::string(text);
    }
    return Arg(kt::Tr("TAVLO", "%1... (%2 karakter)"),
               {text.substr(0, 40), std::to_string(text.size())});
}

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

void AddDocument(HtmlPage& page, const DocumentFacts& document) {
    if (!document.firstLines.empty()) {
        page.Quote(document.firstLines);
    }
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", seconds);
    return text;
}

} // namespace

std::string_view PageLanguage() {
    return kt::LanguageCode(kt::LanguageShown("TAVLO"));
}

void AddEuclidTable(HtmlPage& page, const EuclidSteps& euclid, bool blank) {
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < euclid.rows.size(); ++i) {
        const EuclidRow& row = euclid.rows[i];
        // The two rows that start the table are given; the student works the rest.
        const bool hide = blank && i >= 2;
        rows.push_back({Cell::Plain(std::to_string(i)), Cell::NumberOrBlank(row.q, hide),
                        Cell::NumberOrBlank(row.r, hide), Cell::NumberOrBlank(row.s, hide),
                        Cell::NumberOrBlank(row.t, hide)});
    }
    page.Table({kt::Tr("TAVLO", "langkah"), "q", "r", "s", "t"}, rows);
}

void AddSquareMultiplyTable(HtmlPage& page, const SquareMultiplySteps& steps, bool blank,
                            bool blankBits) {
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < steps.rows.size(); ++i) {
        const SquareMultiplyRow& row = steps.rows[i];
        rows.push_back(
            {Cell::Plain(std::to_string(i + 1)),
             Cell::NumberOrBlank(std::string(1, row.bit), blankBits),
             Cell::NumberOrBlank(row.square, blank),
             row.multiply.empty() ? Cell::Plain("-") : Cell::NumberOrBlank(row.multiply, blank),
             Cell::NumberOrBlank(row.value, blank)});
    }
    page.Table({kt::Tr("TAVLO", "langkah"), kt::Tr("TAVLO", "bit"), kt::Tr("TAVLO", "kuadrat"),
                kt::Tr("TAVLO", "kali"), kt::Tr("TAVLO", "nilai")},
               rows);
}

std::string SigningRoadPage(const SigningRoad& road, const DigitString& d, const DigitString& n,
                            const DocumentFacts& document, std::string_view keyName,
                            const std::optional<SquareMultiplySteps>& firstBlock) {
    HtmlPage page(kt::Tr("TAVLO", "Jalan tanda tangan"), PageLanguage());
    page.Section(kt::Tr("TAVLO", "Jalan tanda tangan"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Jalan tanda tangan untuk \"%1\" dengan kunci privat \"%2\"."),
            {document.name, keyName}));
    page.Subheading(kt::Tr("TAVLO", "1. Dokumen"));
    page.Paragraph(Arg(kt::Tr("TAVLO", "Dokumen berisi %1 byte, seperti editor TAVLO membacanya."),
                       {Number(document.bytes)}));
    AddDocument(page, document);
    page.Subheading(kt::Tr("TAVLO", "2. Digest MD5"));
    page.Value(kt::Tr("TAVLO", "Digest MD5 dokumen"), Cell::Number(road.digestHex));
    page.Subheading(kt::Tr("TAVLO", "3. Digit kode"));
    page.Paragraph(
        kt::Tr("TAVLO",
               "Setiap karakter digest, setelah huruf besar, menjadi kode desimalnya (64 digit)."));
    const std::string upper = CodeDigitsToText(road.codeDigits);
    for (std::size_t half = 0; half < upper.size(); half += 16) {
        std::vector<Cell> characters{Cell::Plain(kt::Tr("TAVLO", "karakter"))};
        std::vector<Cell> codes{Cell::Plain(kt::Tr("TAVLO", "kode"))};
        for (std::size_t i = half; i < std::min(upper.size(), half + 16); ++i) {
            characters.push_back(Cell::Number(upper.substr(i, 1)));
            codes.push_back(Cell::Number(road.codeDigits.substr(2 * i, 2)));
        }
        page.Table({}, {characters, codes});
    }
    page.Value(kt::Tr("TAVLO", "Digit kode"), Cell::Number(road.codeDigits));

    page.Section(kt::Tr("TAVLO", "Blok dan token"));
    page.Paragraph(Arg(kt::Tr("TAVLO", "n = %1 memiliki %2 digit, jadi lebar blok B = %3."),
                       {n, Number(n.size()), Number(road.blockWidth)}));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Setiap potongan m menjadi token m^d mod n (d = %1)."), {d}));
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < road.blocks.size(); ++i) {
        const RoadBlock& block = road.blocks[i];
        const bool last = i + 1 == road.blocks.size();
        rows.push_back({Cell::Plain(last ? kt::Tr("TAVLO", "terakhir") : Number(i + 1)),
                        Cell::Number(block.input), Cell::Number(block.output),
                        Cell::Number(block.token)});
    }
    page.Table({kt::Tr("TAVLO", "blok"), kt::Tr("TAVLO", "potongan m"), "m^d mod n",
                kt::Tr("TAVLO", "token")},
               rows);
    page.Value(kt::Tr("TAVLO", "Token jumlah digit blok terakhir"), Cell::Number(road.countToken));
    page.Value(kt::Tr("TAVLO", "Tanda tangan"), Cell::Number(EkstraksiSign(road.signatureBlock)));
    page.Value(kt::Tr("TAVLO", "Baris pertama dokumen bertanda tangan"),
               Cell::Number(road.signatureBlock.substr(0, road.signatureBlock.find("\r\n"))));

    if (firstBlock) {
        page.Section(kt::Tr("TAVLO", "Kuadrat dan kali"));
        page.Paragraph(
            Arg(kt::Tr("TAVLO", "Blok pertama m = %1 dipangkatkan d = %2 (biner %3) modulo "
                                "n = %4: setiap bit mengkuadratkan nilai, bit 1 juga "
                                "mengalikannya dengan m."),
                {firstBlock->base, d, firstBlock->bits, n}));
        AddSquareMultiplyTable(page, *firstBlock, false);
        page.Value(kt::Tr("TAVLO", "Hasil"), Cell::Number(firstBlock->value));
    }
    return page.Text();
}

std::string VerifyingRoadPage(const VerifyingRoad& road, const DigitString& e, const DigitString& n,
                              const DocumentFacts& signedDocument, std::string_view keyName,
                              const std::optional<SquareMultiplySteps>& firstBlock) {
    HtmlPage page(kt::Tr("TAVLO", "Jalan pengujian"), PageLanguage());
    page.Section(kt::Tr("TAVLO", "Jalan pengujian"));
    page.Paragraph(Arg(kt::Tr("TAVLO", "Jalan pengujian untuk \"%1\" dengan kunci publik \"%2\"."),
                       {signedDocument.name, keyName}));
    page.Value(kt::Tr("TAVLO", "Bagian tanda tangan"),
               Cell::Number(ShownSignature(road.signaturePart)));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Bagian dokumen: %1 byte."), {Number(signedDocument.bytes)}));
    AddDocument(page, signedDocument);
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "n = %1 memiliki %2 digit, jadi lebar blok B = %3; tanda tangan "
                            "memiliki %4 token."),
            {n, Number(n.size()), Number(road.blockWidth), Number(road.tokenCount)}));
    const bool holds = road.check.Holds;
    const std::string verdict = holds
                                    ? kt::Tr("TAVLO", "Otentikasi berhasil!")
                                    : kt::Tr("TAVLO", "Otentikasi gagal, ada perubahan pada file!");
    if (road.refusal != SignatureRefusal::None) {
        page.Paragraph(
            road.refusal == SignatureRefusal::TooManyTokens
                ? kt::Tr("TAVLO",
                         "Blok-bloknya akan memberi lebih dari 64 digit, jadi tanda tangan ini "
                         "tidak dapat berasal dari sebuah digest; tidak ada blok yang "
                         "didekripsi.")
                : Arg(kt::Tr("TAVLO", "Jumlah digit blok terakhir %1 bukan yang ditulis "
                                      "penandatanganan dengan kunci ini (%2); tidak ada blok yang "
                                      "didekripsi."),
                      {Number(road.lastBlockDigits), Number(road.signedLastBlockDigits)}));
        page.Subheading(verdict);
        return page.Text();
    }

    page.Section(kt::Tr("TAVLO", "Blok"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Setiap token v menjadi v^e mod n (e = %1), diisi nol di depan "
                            "sampai B = %2 digit (blok terakhir sampai %3 digit)."),
            {e, Number(road.blockWidth), Number(road.lastBlockDigits)}));
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < road.blocks.size(); ++i) {
        const VerifiedBlock& block = road.blocks[i];
        rows.push_back(
            {Cell::Plain(i + 1 == road.blocks.size() ? kt::Tr("TAVLO", "terakhir") : Number(i + 1)),
             Cell::Number(ShownSignature(block.token)),
             Cell::Number(block.value + (block.reduced ? kt::Tr("TAVLO", " (mod n)") : "")),
             Cell::Number(block.digits)});
    }
    page.Table({kt::Tr("TAVLO", "blok"), kt::Tr("TAVLO", "token"), "v", "v^e mod n"}, rows);
    page.Value(kt::Tr("TAVLO", "Token jumlah digit blok terakhir"),
               Cell::Number(ShownSignature(road.countToken)));
    page.Value(kt::Tr("TAVLO", "Digit kode digabung"), Cell::Number(road.codeDigits));
    page.Subheading(kt::Tr("TAVLO", "Digest dibandingkan"));
    page.Table({kt::Tr("TAVLO", "dari"), kt::Tr("TAVLO", "digest")},
               {{Cell::Plain(kt::Tr("TAVLO", "tanda tangan")), Cell::Number(road.recovered)},
                {Cell::Plain(kt::Tr("TAVLO", "dokumen")), Cell::Number(road.expected)}});
    if (road.firstDifference) {
        page.Paragraph(Arg(kt::Tr("TAVLO", "Keduanya berbeda mulai posisi %1."),
                           {Number(*road.firstDifference + 1)}));
    }
    page.Subheading(verdict);
    if (firstBlock) {
        page.Section(kt::Tr("TAVLO", "Kuadrat dan kali"));
        page.Paragraph(
            Arg(kt::Tr("TAVLO", "Token pertama v = %1 dipangkatkan e = %2 (biner %3) modulo "
                                "n = %4: setiap bit mengkuadratkan nilai, bit 1 juga "
                                "mengalikannya dengan v."),
                {firstBlock->base, e, firstBlock->bits, n}));
        AddSquareMultiplyTable(page, *firstBlock, false);
        page.Value(kt::Tr("TAVLO", "Hasil"), Cell::Number(firstBlock->value));
    }
    return page.Text();
}

std::string KeyRoadPage(const KeyFacts& key, const EuclidSteps& euclid) {
    HtmlPage page(kt::Tr("TAVLO", "Jalan pembuatan kunci"), PageLanguage());
    page.Section(kt::Tr("TAVLO", "Jalan pembuatan kunci"));
    page.Table({kt::Tr("TAVLO", "nilai"), kt::Tr("TAVLO", "isi")},
               {{Cell::Plain("p"), Cell::Number(key.p)},
                {Cell::Plain("q"), Cell::Number(key.q)},
                {Cell::Plain("n = p q"), Cell::Number(key.n)},
                {Cell::Plain("phi = (p - 1)(q - 1)"), Cell::Number(key.phi)},
                {Cell::Plain("e"), Cell::Number(key.e)}});
    page.Subheading(kt::Tr("TAVLO", "Algoritme Euclid yang diperluas"));
    page.Paragraph(kt::Tr("TAVLO",
                          "Setiap baris memenuhi r = s phi + t e; q adalah hasil bagi dua sisa "
                          "sebelumnya. Baris dengan sisa 1 memberi t, invers e modulo phi."));
    AddEuclidTable(page, euclid, false);
    page.Value(kt::Tr("TAVLO", "Invers e modulo phi"), Cell::Number(euclid.inverse));
    page.Value(kt::Tr("TAVLO", "Eksponen privat d"), Cell::Number(euclid.d));
    if (euclid.d != euclid.inverse) {
        page.Paragraph(
            kt::Tr("TAVLO", "e d - 1 harus kelipatan phi yang positif, jadi d = invers + phi."));
    }
    return page.Text();
}

std::string KeyRoadPage(const KeyFacts& key) {
    return KeyRoadPage(key, ExplainPrivateExponent(key.phi, key.e));
}

namespace {

void AddWienerRows(HtmlPage& page, const std::vector<WienerRow>& wienerRows) {
    if (wienerRows.empty()) {
        return;
    }
    page.Subheading(kt::Tr("TAVLO", "Konvergen k / d dari e / n"));
    std::vector<std::vector<Cell>> rows;
    for (const WienerRow& row : wienerRows) {
        rows.push_back({Cell::Number(row.quotient), Cell::Number(row.k), Cell::Number(row.d),
                        row.phi.empty() ? Cell::Plain(kt::Tr("TAVLO", "k tidak membagi e d - 1"))
                                        : Cell::Number(row.phi),
                        Cell::Plain(row.roots ? kt::Tr("TAVLO", "ya") : kt::Tr("TAVLO", "tidak"))});
    }
    page.Table(
        {kt::Tr("TAVLO", "hasil bagi parsial a"), "k", "d", "phi", kt::Tr("TAVLO", "akar p dan q")},
        rows);
}

void AddAttackedKey(HtmlPage& page, const CrackFacts& facts) {
    page.Section(kt::Tr("TAVLO", "Pemecahan kunci"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Memecahkan kunci publik \"%1\": n = %2 (%3 digit), e = %4."),
            {facts.keyName, facts.n, Number(facts.n.size()), facts.e}));
}

} // namespace

std::string UnbrokenKeyPage(const CrackFacts& facts, std::string_view why) {
    HtmlPage page(kt::Tr("TAVLO", "Pemecahan kunci"), PageLanguage());
    AddAttackedKey(page, facts);
    page.Paragraph(Arg(kt::Tr("TAVLO", "Tidak pecah: %1"), {why}));
    AddWienerRows(page, facts.wienerRows);
    page.Paragraph(Arg(kt::Tr("TAVLO", "Waktu: %1 detik."), {Seconds(facts.seconds)}));
    return page.Text();
}

std::string CrackRoadPage(const CrackFacts& facts, const EuclidSteps& euclid) {
    HtmlPage page(kt::Tr("TAVLO", "Pemecahan kunci"), PageLanguage());
    AddAttackedKey(page, facts);
    page.Paragraph(Arg(kt::Tr("TAVLO", "Metode: %1"), {facts.methodWords}));
    if (facts.clockReading) {
        page.Paragraph(Arg(kt::Tr("TAVLO", "Pembacaan jam %1 (%2); %3 pembacaan dicoba."),
                           {Number(*facts.clockReading), facts.clockReadingTime,
                            Number(facts.clockReadingsTried)}));
    }
    AddWienerRows(page, facts.wienerRows);
    page.Subheading(kt::Tr("TAVLO", "Kunci privat"));
    page.Table({kt::Tr("TAVLO", "nilai"), kt::Tr("TAVLO", "isi")},
               {{Cell::Plain("p"), Cell::Number(facts.key.p)},
                {Cell::Plain("q"), Cell::Number(facts.key.q)},
                {Cell::Plain("phi = (p - 1)(q - 1)"), Cell::Number(facts.key.phi)},
                {Cell::Plain("d"), Cell::Number(facts.key.d)}});
    page.Paragraph(Arg(kt::Tr("TAVLO", "Waktu: %1 detik."), {Seconds(facts.seconds)}));
    page.Section(kt::Tr("TAVLO", "Algoritme Euclid yang diperluas"));
    page.Paragraph(kt::Tr("TAVLO",
                          "d diturunkan dari phi dan e seperti pembuatan kunci: setiap baris "
                          "memenuhi r = s phi + t e."));
    AddEuclidTable(page, euclid, false);
    page.Value(kt::Tr("TAVLO", "Eksponen privat d"), Cell::Number(euclid.d));
    return page.Text();
}

std::string BatchRoadPage(const std::vector<BatchKeyFacts>& keys,
                          const std::vector<SharedPrimeFacts>& shared, double seconds) {
    HtmlPage page(kt::Tr("TAVLO", "Bilangan prima bersama"), PageLanguage());
    page.Section(kt::Tr("TAVLO", "Bilangan prima bersama"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "Mencari bilangan prima bersama di antara %1 kunci publik dengan "
                            "pohon hasil kali dan pohon sisa Bernstein (gcd setiap n dengan "
                            "hasil kali semua n lainnya)."),
            {Number(keys.size())}));
    std::vector<std::vector<Cell>> primeRows;
    for (const SharedPrimeFacts& prime : shared) {
        std::string files;
        for (const std::string& file : prime.files) {
            files += (files.empty() ? "" : ", ") + file;
        }
        primeRows.push_back({Cell::Number(prime.prime), Cell::Plain(files)});
    }
    page.Table({kt::Tr("TAVLO", "bilangan prima"), kt::Tr("TAVLO", "dipakai oleh")}, primeRows);
    std::vector<std::vector<Cell>> keyRows;
    std::size_t broken = 0;
    for (const BatchKeyFacts& key : keys) {
        broken += key.key ? 1 : 0;
        keyRows.push_back({Cell::Plain(key.file), Cell::Number(key.n),
                           key.key ? Cell::Number(key.key->p) : Cell::Plain("-"),
                           key.key ? Cell::Number(key.key->q) : Cell::Plain("-"),
                           key.key ? Cell::Number(key.key->d) : Cell::Plain("-")});
    }
    page.Table({kt::Tr("TAVLO", "kunci"), "n", "p", "q", "d"}, keyRows);
    page.Paragraph(Arg(kt::Tr("TAVLO", "Waktu: %1 detik, %2 dari %3 kunci pecah."),
                       {Seconds(seconds), Number(broken), Number(keys.size())}));
    return page.Text();
}

std::string CollisionRoadPage(const CollisionFacts& facts) {
    HtmlPage page(kt::Tr("TAVLO", "Dua dokumen, satu digest MD5"), PageLanguage());
    page.Section(kt::Tr("TAVLO", "Dua dokumen, satu digest MD5"));
    page.Paragraph(
        Arg(kt::Tr("TAVLO", "%1 dan %2 diawali %3 byte yang sama, lalu masing-masing 128 byte "
                            "yang berbeda. Byte yang berbeda ditandai."),
            {facts.nameA, facts.nameB, Number(facts.prefixBytes)}));
    // The marked bytes are markup that the page makes itself from hexadecimal digits only.
    std::string table =
        "<table class=\"steps\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>" +
        kt::html::Escaped(kt::Tr("TAVLO", "offset")) + "</th><th>" +
        kt::html::Escaped(facts.nameA) + "</th><th>" + kt::html::Escaped(facts.nameB) +
        "</th></tr>";
    // Eight bytes a row keep both columns inside an A4 page.
    for (std::size_t row = 0; row < facts.blocksA.size(); row += 8) {
        char offset[24];
        std::snprintf(offset, sizeof offset, "%08llx",
                      static_cast<unsigned long long>(facts.prefixBytes + row));
        std::string cells[2];
        for (std::size_t i = row; i < row + 8 && i < facts.blocksA.size(); ++i) {
            const bool differs = facts.blocksA[i] != facts.blocksB[i];
            for (int side = 0; side < 2; ++side) {
                char hex[4];
                std::snprintf(
                    hex, sizeof hex, "%02x",
                    static_cast<unsigned char>(side == 0 ? facts.blocksA[i] : facts.blocksB[i]));
                std::string& cell = cells[static_cast<std::size_t>(side)];
                if (i > row) {
                    cell += ' ';
                }
                cell += differs ? "<b style=\"background-color:#ffd27f\">" : "";
                cell.append(hex, 2);
                cell += differs ? "</b>" : "";
            }
        }
        table += "<tr><td><code>" + std::string(offset) + "</code></td><td><code>" + cells[0] +
                 "</code></td><td><code>" + cells[1] + "</code></td></tr>";
    }
    page.Raw(table + "</table>");
    page.Value(kt::Tr("TAVLO", "MD5 kedua dokumen"), Cell::Number(facts.digestHex));
    if (facts.firstBlockGiven) {
        page.Paragraph(kt::Tr("TAVLO", "Blok pertama diberikan (--first-block); pencarian mulai "
                                       "dari blok kedua."));
    } else {
        page.Paragraph(
            Arg(kt::Tr("TAVLO", "Pencarian blok pertama: %1 blok dicoba dalam %2 detik."),
                {Number(facts.blocksTried[0]), Seconds(facts.seconds[0])}));
    }
    page.Paragraph(Arg(kt::Tr("TAVLO", "Pencarian blok kedua: %1 blok dicoba dalam %2 detik."),
                       {Number(facts.blocksTried[1]), Seconds(facts.seconds[1])}));
    if (facts.signature) {
        page.Section(kt::Tr("TAVLO", "Satu tanda tangan, dua keputusan"));
        page.Value(kt::Tr("TAVLO", "tanda tangan"), Cell::Number(ShownSignature(*facts.signature)));
        // The verdicts as the facts hold them, in TAVLO's own words, shown in the page's language.
        page.Value(Arg(kt::Tr("TAVLO", "keputusan untuk %1"), {facts.nameA}),
                   Cell::Plain(kt::Tr("TAVLO", facts.verdictA.c_str())));
        page.Value(
            Arg(kt::Tr("TAVLO", "keputusan untuk %1 dengan tanda tangan yang sama"), {facts.nameB}),
            Cell::Plain(kt::Tr("TAVLO", facts.verdictB.c_str())));
    }
    page.Paragraph(kt::Tr("TAVLO",
                          "Tanda tangan TAVLO menandatangani digest MD5 dokumen, bukan "
                          "dokumennya: dua dokumen dengan satu digest berbagi setiap tanda "
                          "tangan. Jalur diferensial Wang dan Yu (2005) memberi pasangan seperti "
                          "ini dalam hitungan menit; tanda tangan yang aman memakai fungsi hash "
                          "tanpa tabrakan yang diketahui, seperti SHA-256."));
    return page.Text();
}

} // namespace tavlo
