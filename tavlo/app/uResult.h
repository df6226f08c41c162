#pragma once

// The output window: shows, read-only, the text a command produced and saves it to a file.
//
// The memo holds bytes (a signed document, or a part of one); Save File writes exactly those bytes.
// Every close, by OK or by the window's close box, empties it, so the window is empty while hidden.

#include "uDocumentEditor.h"
#include "uFileDialog.h"
#include "uLinkLabel.h"

#include <QDialog>
#include <QPushButton>
#include <string>

namespace tavlo {

class TfrmResult : public QDialog {
    Q_OBJECT

public:
    explicit TfrmResult(QWidget* parent);

    TDocumentEditor* mmOutput;
    kt::TLinkLabel* lblSave;
    QPushButton* BBTNok;
    kt::TFileDialog* sdSave;

    void lblSaveClick();
    void lblSaveMouseEnter();
    void lblSaveMouseLeave();
    void BBTNokClick();

    // Closing in any way runs FormClose.
    void done(int result) override;
    void FormClose();
};

extern TfrmResult* frmResult;

} // namespace tavlo
