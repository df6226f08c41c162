// Takes the pictures of TAVLO's windows for the documentation: the main window with a signed
// document, the key generation window with a key, a verdict, and a large document in pages. It
// drives the real windows and saves what they paint as PNG files in the folder it is given.
//
//     tavlo-screenshots OUTPUT_FOLDER

#include "UMain.h"
#include "UOtentikasi.h"
#include "uApplication.h"
#include "uDlgKunci.h"
#include "uDocumentPages.h"
#include "uModalScript.h"
#include "uSignature.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>

using kt::WhenModal;
using namespace tavlo;

namespace {

const char* const SampleText = "Yth. Panitia Seminar Kriptografi,\r\n"
                               "\r\n"
                               "Bersama surat ini kami kirimkan naskah makalah tentang tanda "
                               "tangan digital dengan RSA dan MD5.\r\n"
                               "Mohon naskah diperiksa sebelum tanggal 20.\r\n"
                               "\r\n"
                               "Hormat kami,\r\n"
                               "Kelompok studi kriptografi\r\n";

void ChooseFile(const QString& path) {
    WhenModal([path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

bool Save(const QPixmap& picture, const QString& path) {
    const bool saved = picture.save(path, "PNG");
    QTextStream(stdout) << (saved ? "saved " : "could not save ") << path << '\n';
    return saved;
}

bool RunKeyCommand(void (TDlgKunci::*command)()) {
    (DlgKunci->*command)();
    return QTest::qWaitFor([] { return !DlgKunci->IsBusy(); }, 60000);
}

} // namespace

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    application.Title = QStringLiteral("TAVLO");
    if (argc != 2) {
        QTextStream(stderr) << "usage: tavlo-screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    const QString document = folder.filePath("surat.txt");
    const QString signedDocument = folder.filePath("surat.dsf");
    QFile file(document);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(SampleText) < 0)
        return 1;
    file.close();

    const TTavloWindows windows;
    frmMain->show();
    if (!QTest::qWaitForWindowExposed(frmMain))
        return 1;
    bool saved = true;

    // A key of five-digit primes, made in the key window.
    frmMain->lblKunciClick();
    DlgKunci->move(40, 40);
    DlgKunci->edDigit->setText("5");
    for (auto command : {&TDlgKunci::lblbgktpClick, &TDlgKunci::lblbgktqClick,
                         &TDlgKunci::lblbgktpublikClick, &TDlgKunci::lblbgktprivatClick}) {
        if (!RunKeyCommand(command))
            return 1;
    }
    QTest::qWait(100);
    saved = Save(DlgKunci->grab(), output.filePath("tavlo-keys.png")) && saved;
    const std::string n = DlgKunci->edNilain->text().toStdString();
    const std::string d = DlgKunci->edKPrivat->text().toStdString();
    const QString e = DlgKunci->edKPublik->text();
    DlgKunci->close();

    // The document signed with that key, saved as a signed document and opened.
    QFile signedFile(signedDocument);
    const std::string signedText = SignText(SampleText, d, n);
    if (!signedFile.open(QIODevice::WriteOnly) ||
        signedFile.write(signedText.data(), static_cast<qint64>(signedText.size())) < 0)
        return 1;
    signedFile.close();
    ChooseFile(signedDocument);
    frmMain->lblEncClick();
    QTest::qWait(100);
    saved = Save(frmMain->grab(), output.filePath("tavlo-main.png")) && saved;

    // Its verification: the verification window with the verdict above it, as on the screen.
    WhenModal([&](QWidget*) {
        DlgOtentikasi->edkey->setText(e);
        DlgOtentikasi->ednilainman->setText(QString::fromStdString(n));
        WhenModal([&](QWidget* box) {
            QTest::qWait(200);
            const QRect area = frmMain->frameGeometry();
            saved = Save(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height()),
                         output.filePath("tavlo-verdict.png")) &&
                    saved;
            qobject_cast<QMessageBox*>(box)->buttons().first()->click();
        });
        DlgOtentikasi->lblSignOKClick();
        DlgOtentikasi->close();
    });
    frmMain->lblOtenClick();

    // Tampilkan Jalan after that verification: the road window with its page.
    frmMain->actJalan->trigger();
    frmJalan->move(40, 40);
    frmJalan->resize(720, 640);
    frmJalan->brRoad->find("Blok");
    // Scrolled there, with nothing selected.
    QTextCursor shownAt = frmJalan->brRoad->textCursor();
    shownAt.clearSelection();
    frmJalan->brRoad->setTextCursor(shownAt);
    QTest::qWait(100);
    saved = Save(frmJalan->grab(), output.filePath("tavlo-road.png")) && saved;
    frmJalan->close();

    // A document too large for the editor, shown read-only in pages in its place.
    frmMain->lblDecClick();
    const QString large = folder.filePath("laporan.txt");
    QFile largeFile(large);
    if (!largeFile.open(QIODevice::WriteOnly))
        return 1;
    for (qint64 written = 0; written < qint64(EditableDocumentBytes);) {
        const qint64 count = largeFile.write(SampleText);
        if (count <= 0)
            return 1;
        written += count;
    }
    largeFile.close();
    ChooseFile(large);
    frmMain->lblEncClick();
    QTest::qWait(100);
    saved = Save(frmMain->grab(), output.filePath("tavlo-large.png")) && saved;
    return saved ? 0 : 1;
}
