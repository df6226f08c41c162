#include "uTandaTangan.h"

#include "UMain.h"
#include "uResult.h"
#include "uSignature.h"

namespace tavlo {

TDlgTT* DlgTT = nullptr;

TDlgTT::TDlgTT(QWidget* parent)
    : TKeyForm({"DlgTT", "Pemberian Tanda Tangan", "Kunci privat", "Tanda Tangani",
                "Kunci Privat (*.pri)|*.pri|Semua File (*.*)|*.*", 426, 302},
               parent) {}

void TDlgTT::lblSignOKClick() {
    const TKey key = Key();
    const std::string signedDocument = SignText(frmMain->DocumentText(), key.exponent, key.modulus);
    frmResult->mmOutput->SetDocumentBytes(signedDocument);
    frmResult->sdSave->FilterIndex = 1;
    frmResult->exec();
    accept();
}

} // namespace tavlo
