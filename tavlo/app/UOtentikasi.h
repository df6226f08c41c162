#pragma once

// The verification window: tells whether the signed document open in the main window still
// matches its signature under a public key. The window stays open after each verdict, so another
// key can be tried.

#include "uKeyForm.h"

namespace tavlo {

class TDlgOtentikasi : public TKeyForm {
    Q_OBJECT

public:
    explicit TDlgOtentikasi(QWidget* parent);

    // Otentikasi: "Otentikasi berhasil!" or "Otentikasi gagal, ada perubahan pada file!".
    void lblSignOKClick() override;
};

extern TDlgOtentikasi* DlgOtentikasi;

} // namespace tavlo
