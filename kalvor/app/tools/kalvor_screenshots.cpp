// Takes the pictures of Kalvor's windows for the documentation: the main window with a file and
// its encryption, and the encryption key dialog. It drives the real windows through their
// dialogs, as a user would, and saves what they paint as PNG files in the folder it is given.
//
//     kalvor-screenshots OUTPUT_FOLDER

#include "uApplication.h"
#include "uEncryptForm.h"
#include "uHexView.h"
#include "uMainForm.h"
#include "uModalScript.h"
#include "uRoadWindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolButton>

namespace {

const char* const SampleText = "Dear Ana,\r\n"
                               "\r\n"
                               "The study group meets on Thursday at 10:00 in room 4.12. Bring "
                               "the exercises on block ciphers: we will encrypt a file in both "
                               "modes and compare the results byte by byte.\r\n"
                               "\r\n"
                               "Key hint: the name of the caf\xe9 where we met.\r\n"
                               "\r\n"
                               "See you,\r\n"
                               "Ben\r\n";

bool Save(QWidget& widget, const QString& path) {
    const bool saved = widget.grab().save(path, "PNG");
    QTextStream(stdout) << (saved ? "saved " : "could not save ") << path << '\n';
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kalvor");
    if (argc != 2) {
        QTextStream(stderr) << "usage: kalvor-screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("letter.txt"));
    QFile file(source);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(SampleText) < 0)
        return 1;
    file.close();

    kalvor::TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    kt::TModalScript script;
    bool saved = true;
    script.Then(QStringLiteral("OpenDialog1"),
                [&](QWidget* dialog) { kt::TModalScript::ChooseFile(dialog, source); });
    form.OpenButton->click();

    script.Then(QStringLiteral("EncryptForm"), [&](QWidget* dialog) {
        auto& keyDialog = *qobject_cast<kalvor::TEncryptForm*>(dialog);
        QTest::keyClicks(keyDialog.Edit1, QStringLiteral("sunflower"));
        keyDialog.RadioGroup1->findChildren<QRadioButton*>().at(1)->setChecked(true);
        QTest::qWait(50);
        saved = Save(keyDialog, output.filePath(QStringLiteral("kalvor-key.png"))) && saved;
        keyDialog.Button1->click();
    });
    script.Then(QStringLiteral("SaveDialog1"), [&](QWidget* dialog) {
        kt::TModalScript::ChooseFile(dialog, source + QStringLiteral(".enc"));
    });
    form.EncryptButton->click();

    // A few bytes selected show the cursor, the selection and the current row's offset.
    form.MPHexEditor1->setFocus();
    form.MPHexEditor1->MoveCursor(0x13, false);
    form.MPHexEditor1->MoveCursor(0x17, true);
    QTest::qWait(50);
    saved = Save(form, output.filePath(QStringLiteral("kalvor-main.png"))) && saved;

    // Show the Road for that encryption, at its first block and the rotation's bits.
    form.actRoad->trigger();
    form.frmRoad->resize(720, 640);
    form.frmRoad->brRoad->find(QStringLiteral("Block 0"));
    // Scrolled there, with nothing selected.
    QTextCursor shownAt = form.frmRoad->brRoad->textCursor();
    shownAt.clearSelection();
    form.frmRoad->brRoad->setTextCursor(shownAt);
    QTest::qWait(100);
    saved = Save(*form.frmRoad, output.filePath(QStringLiteral("kalvor-road.png"))) && saved;
    return saved && script.Done() ? 0 : 1;
}
