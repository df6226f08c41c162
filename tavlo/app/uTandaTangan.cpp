#include "uTandaTangan.h"

#include "UMain.h"
#include "uBusy.h"
#include "uDocumentRoads.h"
#include "uResult.h"
#include "uSignature.h"

namespace tavlo {

TDlgTT* DlgTT = nullptr;

TDlgTT::TDlgTT(QWidget* parent)
    : TKeyForm({"DlgTT", "Pemberian Tanda Tangan", "Kunci privat", "Tanda Tangani",
                "Kunci Privat (*.pri)|*.pri|Semua File (*.*)|*.*",
                "Kunci privat: eksponen d, bilangan bulat desimal, hanya angka 0 sampai 9; baris "
                "kedua file .pri.",
                426, 302},
               parent) {}

void TDlgTT::lblSignOKClick() {
    const TKey key = Key();
    const TDocumentBytes document = frmMain->DocumentText();
    const TShownText signedDocument = Busy(this, "Menandatangani dokumen...", [&] {
        std::string block = SignatureBlock(*document, key.exponent, key.modulus);
        return PrepareText(TSharedText(std::move(block), document, *document));
    });
    frmMain->SetRoad([document, key, documentName = frmMain->DocumentName().toStdString(),
                      keyName = KeyName()] {
        const DocumentSummary summary = SummarizeDocument(*document, ShownLines, MaxShownLineBytes);
        return SigningWalkPage(WalkSigning(summary, key.exponent, key.modulus), key.exponent,
                               key.modulus, documentName, summary.textBytes, keyName);
    });
    frmResult->ShowOutput(signedDocument, 1);
    accept();
}

} // namespace tavlo
