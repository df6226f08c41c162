#pragma once

// The main window, the hub of the program: it holds the one open document, offers every command in
// a column of links at its left and opens the other windows.
//
// The window is always in one of five states (TState): Start, a plain or a signed document open,
// closed after a plain or after a signed document. Buka opens a document (signed when its file name
// ends in ".dsf", exactly); Tutup empties the editor and leads to the matching closed state, in
// which the signature commands stay as the last Buka set them. No other command changes the
// state, and SetState alone shows it in the panel and the commands.

#include "uDocumentArea.h"
#include "uDocumentEditor.h"
#include "uDocumentPages.h"
#include "uFileDialog.h"
#include "uLinkLabel.h"
#include "uRoadWindow.h"
#include "uSharedText.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    TfrmMain();

    TDocumentEditor* mmInput;
    // Takes mmInput's place, read-only, for a document of EditableDocumentBytes or more.
    TDocumentPages* mmInputPages;
    QWidget* PnlMain;
    QPushButton* btnSaveas;
    kt::TLinkLabel* lblEnc;
    kt::TLinkLabel* lblDec;
    kt::TLinkLabel* lblKeluar;
    kt::TLinkLabel* lblSign;
    kt::TLinkLabel* lblOten;
    kt::TLinkLabel* lblEksDok;
    kt::TLinkLabel* lblEksSign;
    kt::TLinkLabel* lblKunci;
    kt::TLinkLabel* Label16;
    kt::TFileDialog* DlgBuka;
    kt::TFileDialog* sdSave;
    // Tampilkan Jalan (Ctrl+J, and in the document area's context menu): the road of the last
    // signing, verification or key made, as a page in frmJalan; disabled until one was done.
    QAction* actJalan;

    // The document part and the signature part of a signed document, as views into text; they
    // never fail.
    std::string_view EkstraksiDok(std::string_view text) const;
    std::string_view EkstraksiSign(std::string_view text) const;
    // The document's bytes, line breaks as CR LF: the bytes that are signed, verified and saved.
    // The editor's text as edited, or the large document that the pages show, shared, not copied.
    TDocumentBytes DocumentText() const;

    void lblEncClick();
    // What Buka does once a file is chosen. A file that cannot be read raises the error and leaves
    // the window as it was.
    void OpenDocument(const QString& fileName);
    void lblDecClick();
    void lblKeluarClick();
    void lblSignClick();
    void lblOtenClick();
    void lblEksDokClick();
    void lblEksSignClick();
    void lblKunciClick();
    void Label16Click();
    void btnSaveasClick();
    void actJalanClick();
    // The road on show made again, in the language just chosen.
    void RemakeShownRoad();

    // The road of the command just done, made into a page (off the window thread) when it is
    // shown; page must touch no widget.
    void SetRoad(std::function<std::string()> page);
    // The name of the open document's file, as the road names it.
    const QString& DocumentName() const { return documentName_; }

private:
    enum class TState { Start, PlainOpen, SignedOpen, ClosedAfterPlain, ClosedAfterSigned };

    QWidget* CreateBanner();
    QWidget* CreateCommandColumn();
    QWidget* CreateDocumentPanel();
    QWidget* CreateCredits();
    void CreateDialogs();
    // The pages' notice, which is no control's own text.
    void Retranslate();
    void changeEvent(QEvent* event) override;
    // The menu of the command column and of the read-only pages: the Language entry.
    void ShowLanguageMenu(QWidget& owner, const QPoint& position);
    void ConnectCommands();
    void FormCreate();
    void SetState(TState state);
    void ShowDocument(TDocumentBytes document, const TShownText& shown);
    // Shows the part that extract finds in the document in the output window.
    void ShowPart(std::string_view (TfrmMain::*extract)(std::string_view) const);

    TState state_ = TState::Start;
    TDocumentArea* documentArea_ = nullptr;
    // The document the pages show; empty while the editor holds it.
    TDocumentBytes pagedDocument_;
    QWidget* commandColumn_ = nullptr;
    QString documentName_;
    std::function<std::string()> road_;
};

extern TfrmMain* frmMain;
// The road window, "Jalan".
extern kt::TRoadWindow* frmJalan;

// The program's seven windows, created in the order frmMain, frmAbout, DlgKunci, frmResult, DlgTT,
// DlgOtentikasi, frmJalan and reached through their global instances until this object ends; only
// the main window is shown (by the caller).
class TTavloWindows {
public:
    TTavloWindows();
    ~TTavloWindows();
    TTavloWindows(const TTavloWindows&) = delete;
    TTavloWindows& operator=(const TTavloWindows&) = delete;
};

} // namespace tavlo
