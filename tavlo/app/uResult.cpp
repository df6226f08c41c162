#include "uResult.h"

#include "uApplication.h"
#include "uBusy.h"
#include "uDocumentFiles.h"
#include "uFileDialog.h"
#include "uLook.h"
#include "uPictures.h"
#include "uTranslation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace tavlo {

TfrmResult* frmResult = nullptr;

namespace {
const QColor clPaleBlue(0xDD, 0xDD, 0xFF);
const QColor clSaveHover(0xFF, 0x00, 0x00);
} // namespace

TfrmResult::TfrmResult(QWidget* parent) : QDialog(parent) {
    setObjectName("frmResult");
    kt::SetTranslated(*this, "windowTitle", kt::Tx("TAVLO", "  File Result"));
    setWindowIcon(QIcon(CommandIcon(TPicture::Arsip)));
    resize(586, 517);
    Paint(this, clSurface);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    layout->addWidget(TitleBand(kt::Tx("TAVLO", "Output"), 26, this));

    auto* ground = new QWidget(this);
    Paint(ground, clPaleBlue);
    auto* groundLayout = new QVBoxLayout(ground);
    groundLayout->setContentsMargins(10, 8, 10, 10);
    auto* heading = new QHBoxLayout;
    auto* fileOutput = new QLabel(ground);
    kt::SetTranslated(*fileOutput, "text", kt::Tx("TAVLO", "File Output"));
    fileOutput->setStyleSheet("color: #000080;");
    heading->addWidget(fileOutput);
    heading->addStretch();
    lblSave = new kt::TLinkLabel(QString(), ground);
    lblSave->setObjectName("lblSave");
    kt::SetTranslated(*lblSave, "text", kt::Tx("TAVLO", "Save File"));
    QFont bold = lblSave->font();
    bold.setBold(true);
    lblSave->setFont(bold);
    lblSave->setColor(clCommand);
    heading->addWidget(lblSave);
    groundLayout->addLayout(heading);

    mmOutput = new TDocumentEditor(ground);
    mmOutput->setObjectName("mmOutput");
    mmOutput->setReadOnly(true);
    QPalette grey = mmOutput->palette();
    grey.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    mmOutput->setPalette(grey);
    mmOutputPages = new TDocumentPages(ground);
    mmOutputPages->setObjectName("mmOutputPages");
    mmOutputPages->setPalette(grey);
    outputArea_ = new TDocumentArea(mmOutput, mmOutputPages, ground);
    groundLayout->addWidget(outputArea_);

    BBTNok =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), ground);
    BBTNok->setObjectName("BBTNok");
    kt::SetTranslated(*BBTNok, "text", kt::Tx("TAVLO", "OK"));
    BBTNok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBTNok);
    groundLayout->addLayout(buttons);
    layout->addWidget(ground, 1);

    sdSave = FileDialog(kt::TFileDialog::Kind::Save, "sdSave", this);
    sdSave->DefaultExt = "dsf";
    kt::SetTranslated(*sdSave, "Filter",
                      kt::Tx("TAVLO", "File Digital Signatures (*.dsf)|*.dsf|File Teks "
                                      "(*.txt)|*.txt|Semua File (*.*)|*.*"));

    connect(lblSave, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmResult::lblSaveClick));
    connect(lblSave, &kt::TLinkLabel::mouseEntered, this, &TfrmResult::lblSaveMouseEnter);
    connect(lblSave, &kt::TLinkLabel::mouseLeft, this, &TfrmResult::lblSaveMouseLeave);
    connect(BBTNok, &QPushButton::clicked, this, kt::HandlerSlot(this, &TfrmResult::BBTNokClick));
}

void TfrmResult::ShowOutput(const TShownText& output, int filterIndex) {
    outputArea_->SetText(output);
    sdSave->FilterIndex = filterIndex;
    // Enter presses OK: the link before it in the tab order would take the focus, and Enter there
    // opens the save dialog.
    BBTNok->setFocus();
    exec();
}

void TfrmResult::lblSaveClick() {
    sdSave->InitialDir = QCoreApplication::applicationDirPath();
    if (!sdSave->Execute())
        return;
    const std::string path = kt::LibraryPath(sdSave->FileName);
    const TSharedText output = outputArea_->Text();
    RunBusy(this, kt::Translate("TAVLO", "Menyimpan file..."),
            [&] { WriteFilePieces(path, output.Pieces()); });
}

void TfrmResult::lblSaveMouseEnter() {
    lblSave->setColor(clSaveHover);
}

void TfrmResult::lblSaveMouseLeave() {
    lblSave->setColor(clCommand);
}

void TfrmResult::BBTNokClick() {
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
    accept();
}

void TfrmResult::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmResult::FormClose() {
    outputArea_->Clear();
}

} // namespace tavlo
