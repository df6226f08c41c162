// The output window of TAVLO: the parts it shows and saves.

#include "TavloWindowFixture.h"

namespace {

TEST_F(Tavlo, ExtractionsShowAndSaveTheTwoPartsAsText) {
    Open("signed.dsf", "<ds>AB 2</ds>\r\nHello\r\nworld");
    const TShownPart document = Extract(frmMain->lblEksDok, Path("document"));
    EXPECT_EQ(document.bytes, "Hello\r\nworld");
    EXPECT_EQ(document.filterIndex, 2);
    EXPECT_EQ(document.dialogFilter, "File Teks (*.txt)");
    EXPECT_EQ(ReadFile(Path("document.dsf")), "Hello\r\nworld");

    const TShownPart signature = Extract(frmMain->lblEksSign, Path("signature.txt"));
    EXPECT_EQ(signature.bytes, "AB 2");
    EXPECT_EQ(ReadFile(Path("signature.txt")), "AB 2");

    // After Tutup both commands stay enabled and work on the empty editor.
    Click(frmMain->lblDec);
    EXPECT_EQ(Extract(frmMain->lblEksDok, Path("empty1.txt")).bytes, "");
    EXPECT_EQ(Extract(frmMain->lblEksSign, Path("empty2.txt")).bytes, "");
}

TEST_F(Tavlo, OutputWindowEmptiesOnTheCloseBoxAndColoursItsLink) {
    EXPECT_EQ(frmResult->windowTitle(), "  File Result");
    WhenModal([](QWidget*) {
        Q_EMIT frmResult->lblSave->mouseEntered();
        EXPECT_EQ(frmResult->lblSave->color(), QColor(0xFF, 0x00, 0x00));
        Q_EMIT frmResult->lblSave->mouseLeft();
        EXPECT_EQ(frmResult->lblSave->color(), QColor(0x00, 0x00, 0x80));
        frmResult->close();
    });
    frmResult->mmOutput->SetDocumentBytes("text");
    frmResult->exec();
    EXPECT_EQ(frmResult->mmOutput->DocumentBytes(), "");
}

// Save File over a file asks in Indonesian, "Tidak" by default, and Enter there keeps the file;
// back in the output window Enter presses OK, also after the link had the focus.
TEST_F(Tavlo, OutputWindowAsksBeforeReplacingAndEnterPressesOk) {
    Open("signed.dsf", "<ds>AB 2</ds>\r\nHello");
    WriteFile(Path("document.txt"), "old");
    QString question;
    QString defaultAnswer;
    bool okHadFocus = false;
    for (int round = 0; round < 2; ++round) {
        WhenModal([&, round](QWidget* widget) {
            ASSERT_EQ(widget, frmResult);
            okHadFocus = frmResult->focusWidget() == frmResult->BBTNok;
            if (round == 1) {
                QTest::keyClick(frmResult->focusWidget(), Qt::Key_Return);
                return;
            }
            WhenModal([&](QWidget* dialog) {
                kt::WhenModalWhere(
                    [](QWidget* modal) { return modal->objectName() == kt::ReplaceQuestionName; },
                    [&, dialog](QWidget* box) {
                        question = qobject_cast<QMessageBox*>(box)->text();
                        defaultAnswer = qobject_cast<QMessageBox*>(box)->defaultButton()->text();
                        QTest::keyClick(box, Qt::Key_Return);
                        qobject_cast<QDialog*>(dialog)->reject();
                    });
                qobject_cast<QFileDialog*>(dialog)->selectFile(Path("document.txt"));
                static_cast<QDialog*>(dialog)->accept();
            });
            Click(frmResult->lblSave);
            frmResult->lblSave->setFocus(); // where Tab would have left it
            QTest::keyClick(frmResult->BBTNok, Qt::Key_Return);
        });
        Click(frmMain->lblEksDok);
        EXPECT_TRUE(okHadFocus) << round;
        EXPECT_FALSE(frmResult->isVisible()) << round;
    }
    EXPECT_EQ(question, "document.txt sudah ada.\nApakah Anda ingin menggantinya?");
    EXPECT_EQ(defaultAnswer, "&Tidak");
    EXPECT_EQ(ReadFile(Path("document.txt")), "old");
}

} // namespace
