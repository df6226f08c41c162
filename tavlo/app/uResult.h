#pragma once

// The output window: shows, read-only, the text a command produced and saves it to a file.
//
// The memo holds bytes (a signed document, or a part of one); Save File writes exactly those bytes.
// A text of EditableDocumentBytes or more is shown in pages in the memo's place instead, straight
// from the document that the main window holds. Every close, by OK or by the window's close box,
// empties it, so the window is empty while hidden.

#include "uDocumentArea.h"
#include "uDocumentEditor.h"
#include "uDocumentPages.h"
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
    TDocumentPages* mmOutputPages;
    kt::TLinkLabel* lblSave;
    QPushButton* BBTNok;
    kt::TFileDialog* sdSave;

    // What the callers do: set the text, select the save dialog's filter (1 the signed documents,
    // 2 the texts), and show the window modally.
    void ShowOutput(const TShownText& output, int filterIndex);
    void lblSaveClick();
    void lblSaveMouseEnter();
    void lblSaveMouseLeave();
    void BBTNokClick();

    // Closing in any way runs FormClose.
    void done(int result) override;
    void FormClose();

private:
    TDocumentArea* outputArea_;
};

extern TfrmResult* frmResult;

} // namespace tavlo
