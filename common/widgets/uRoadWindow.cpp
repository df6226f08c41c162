#include "uRoadWindow.h"

#include "uApplication.h"
#include "uTranslation.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#ifdef KT_PRINT_SUPPORT
#include <QPrintDialog>
#include <QPrinter>
#endif

namespace kt {

namespace {

// The pages' own print rules ask for A4 with margins of 15 mm; the PDF and the printer get the
// same, since Qt's rich text does not read @page.
QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> PageDocument(const std::string& page) {
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromStdString(page));
    return document;
}

} // namespace

bool CanPrint() {
#ifdef KT_PRINT_SUPPORT
    return true;
#else
    return false;
#endif
}

TRoadWindow::TRoadWindow(const TRoadWindowTexts& texts, QWidget* parent)
    : QDialog(parent), btnPrint(nullptr), texts_(texts) {
    setObjectName(QStringLiteral("frmRoad"));
    SetTranslated(*this, "windowTitle", texts.caption);
    setModal(false);
    setSizeGripEnabled(true);
    resize(760, 820);

    auto* layout = new QVBoxLayout(this);
    brRoad = new QTextBrowser(this);
    brRoad->setObjectName(QStringLiteral("brRoad"));
    SetTranslated(*brRoad, "accessibleName", texts.caption);
    // The pages hold no links; any that a document brings along must not load a file.
    brRoad->setOpenLinks(false);
    layout->addWidget(brRoad, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, TText caption) {
        auto* made = new QPushButton(this);
        SetTranslated(*made, "text", caption);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    btnSaveHtml = button("btnSaveHtml", texts.saveHtml);
    btnSavePdf = button("btnSavePdf", texts.savePdf);
    if (CanPrint())
        btnPrint = button("btnPrint", texts.print);
    buttons->addStretch();
    btnClose = button("btnClose", texts.close);
    layout->addLayout(buttons);

    const auto saveDialog = [this, &texts](const char* name, TText filter, const char* extension) {
        auto* dialog = new TFileDialog(TFileDialog::Kind::Save, this);
        dialog->setObjectName(QString::fromLatin1(name));
        SetTranslated(*dialog, "Filter", filter);
        dialog->DefaultExt = QString::fromLatin1(extension);
        dialog->ReplaceQuestion = texts.replaceQuestion;
        return dialog;
    };
    sdHtml = saveDialog("sdHtml", texts.htmlFilter, "html");
    sdPdf = saveDialog("sdPdf", texts.pdfFilter, "pdf");

    connect(btnSaveHtml, &QPushButton::clicked, this,
            HandlerSlot(this, &TRoadWindow::btnSaveHtmlClick));
    connect(btnSavePdf, &QPushButton::clicked, this,
            HandlerSlot(this, &TRoadWindow::btnSavePdfClick));
    if (btnPrint)
        connect(btnPrint, &QPushButton::clicked, this,
                HandlerSlot(this, &TRoadWindow::btnPrintClick));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TRoadWindow::ShowPage(const std::string& page) {
    ReplacePage(page);
    show();
    raise();
    activateWindow();
}

void TRoadWindow::ReplacePage(const std::string& page) {
    page_ = page;
    brRoad->setHtml(QString::fromStdString(page_));
}

void TRoadWindow::WriteWhole(const QString& path, const QByteArray& bytes) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(texts_.saveFailed.arg(path, file.errorString()).toStdString());
}

void TRoadWindow::btnSaveHtmlClick() {
    if (!sdHtml->Execute())
        return;
    WriteWhole(sdHtml->FileName, QByteArray::fromStdString(page_));
}

QByteArray TRoadWindow::PdfBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Layout());
        writer.setTitle(windowTitle());
        writer.setCreator(QApplication::applicationName());
        PageDocument(page_)->print(&writer);
    }
    return bytes;
}

void TRoadWindow::btnSavePdfClick() {
    if (!sdPdf->Execute())
        return;
    WriteWhole(sdPdf->FileName, PdfBytes());
}

void TRoadWindow::btnPrintClick() {
#ifdef KT_PRINT_SUPPORT
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(A4Layout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PageDocument(page_)->print(&printer);
#endif
}

} // namespace kt
