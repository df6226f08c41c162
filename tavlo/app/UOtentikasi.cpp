#include "UOtentikasi.h"

#include "UMain.h"
#include "uBusy.h"
#include "uDocumentRoads.h"
#include "uSignature.h"

#include <QMessageBox>

namespace tavlo {

TDlgOtentikasi* DlgOtentikasi = nullptr;

TDlgOtentikasi::TDlgOtentikasi(QWidget* parent)
    : TKeyForm({"DlgOtentikasi", "Pengujian Otentikasi", "Kunci publik", "Otentikasi",
                "Kunci Public (*.pub)|*.pub|Semua File (*.*)|*.*",
                "Kunci publik: eksponen e, bilangan bulat desimal, hanya angka 0 sampai 9; baris "
                "kedua file .pub.",
                409, 283},
               parent) {}

void TDlgOtentikasi::lblSignOKClick() {
    const TKey key = Key();
    const TDocumentBytes document = frmMain->DocumentText();
    const bool authentic = Busy(this, "Menguji otentikasi...",
                                [&] { return VerifyText(*document, key.exponent, key.modulus); });
    frmMain->SetRoad(
        [document, key, documentName = frmMain->DocumentName().toStdString(), keyName = KeyName()] {
            return VerifyingWalkPage(WalkVerifying(*document, key.exponent, key.modulus),
                                     key.exponent, key.modulus, documentName, keyName);
        });
    QMessageBox verdict(QMessageBox::Information, "Information",
                        authentic ? "Otentikasi berhasil!"
                                  : "Otentikasi gagal, ada perubahan pada file!",
                        QMessageBox::Ok, this);
    verdict.exec();
}

} // namespace tavlo
