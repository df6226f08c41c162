#pragma once

// The signing window: signs the main window's document with a private key and hands the signed
// document to the output window, from which the user saves it.

#include "uKeyForm.h"

namespace tavlo {

class TDlgTT : public TKeyForm {
    Q_OBJECT

public:
    explicit TDlgTT(QWidget* parent);

    // Tanda Tangani: "<ds>", the signature of the document's digest, "</ds>", CR LF and the
    // document, shown in the output window with the ".dsf" filter; then this window closes.
    void lblSignOKClick() override;
};

extern TDlgTT* DlgTT;

} // namespace tavlo
