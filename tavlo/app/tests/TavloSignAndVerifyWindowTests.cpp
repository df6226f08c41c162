// The signing and verification windows of TAVLO: signatures made, saved, opened and verified.

#include "TavloWindowFixture.h"

namespace {

TEST_F(Tavlo, SignedDocumentSavedAndOpenedAgainVerifiesUntilOneCharacterChanges) {
    // Keys made in the key window and saved to both files.
    Click(frmMain->lblKunci);
    DlgKunci->edDigit->setText("5");
    for (kt::TLinkLabel* command :
         {DlgKunci->lblbgktp, DlgKunci->lblbgktq, DlgKunci->lblbgktpublik, DlgKunci->lblbgktprivat})
        RunKeyCommand(command);
    const std::string n = DlgKunci->edNilain->text().toStdString();
    const std::string d = DlgKunci->edKPrivat->text().toStdString();
    const std::string e = DlgKunci->edKPublik->text().toStdString();
    ASSERT_FALSE(d.empty());
    QString privateFilter;
    WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        privateFilter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        dialog->selectFile(Path("kunci"));
        static_cast<QDialog*>(dialog)->accept();
        WhenFileDialog(Path("kunci"));
    });
    DlgKunci->Button1->click();
    EXPECT_EQ(privateFilter, "Kunci Privat (*.pri)");
    EXPECT_EQ(ReadFile(Path("kunci.pri")), n + "\r\n" + d + "\r\n");
    EXPECT_EQ(ReadFile(Path("kunci.pub")), n + "\r\n" + e + "\r\n");
    DlgKunci->close();

    // A document with lone LF line breaks and a byte that is not UTF-8, signed with the private
    // key file and saved from the output window.
    const std::string document = "Surat\nuntuk caf\xE9\nakhir";
    Open("surat.txt", document);
    int filterIndex = 0;
    std::string shown;
    WhenModal([&](QWidget* widget) {
        EXPECT_EQ(widget, DlgTT);
        LoadKey(DlgTT, Path("kunci.pri"));
        EXPECT_EQ(DlgTT->ednilainman->text().toStdString(), n);
        EXPECT_EQ(DlgTT->edkey->text().toStdString(), d);
        WhenModal([&](QWidget* output) {
            EXPECT_EQ(output, frmResult);
            filterIndex = frmResult->sdSave->FilterIndex;
            shown = frmResult->mmOutput->DocumentBytes();
            WhenFileDialog(Path("surat"));
            Click(frmResult->lblSave);
            frmResult->BBTNok->click();
        });
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    EXPECT_FALSE(DlgTT->isVisible());
    EXPECT_TRUE(DlgTT->edkey->text().isEmpty());
    EXPECT_EQ(filterIndex, 1);
    const std::string crLfDocument = "Surat\r\nuntuk caf\xE9\r\nakhir";
    EXPECT_EQ(*frmMain->DocumentText(), crLfDocument); // signing leaves the editor as it was
    const std::string signedBytes = ReadFile(Path("surat.dsf"));
    EXPECT_EQ(signedBytes, shown);
    EXPECT_EQ(signedBytes.substr(0, 4), "<ds>");
    EXPECT_TRUE(signedBytes.ends_with("</ds>\r\n" + crLfDocument));

    Click(frmMain->lblDec);
    WhenFileDialog(Path("surat.dsf"));
    Click(frmMain->lblEnc);
    EXPECT_EQ(MainState(), stateSignedOpen);
    TMessage verdict = Verify(Path("kunci.pub"));
    EXPECT_EQ(verdict.title, "Information");
    EXPECT_EQ(verdict.icon, QMessageBox::Information);
    EXPECT_EQ(verdict.text, "Otentikasi berhasil!");

    frmMain->mmInput->moveCursor(QTextCursor::End);
    QTest::keyClick(frmMain->mmInput, Qt::Key_Backspace);
    QTest::keyClicks(frmMain->mmInput, "R");
    EXPECT_EQ(Verify(Path("kunci.pub")).text, "Otentikasi gagal, ada perubahan pada file!");

    // The signed file with its line breaks turned into lone LFs outside the program still verifies.
    Click(frmMain->lblDec);
    std::string lfBytes;
    for (char byte : signedBytes) {
        if (byte != '\r')
            lfBytes.push_back(byte);
    }
    Open("lf.dsf", lfBytes);
    EXPECT_EQ(Verify(Path("kunci.pub")).text, "Otentikasi berhasil!");
}

// A key written with a leading zero signs with blocks as wide as its text says; with n = 9797
// (p = 101, q = 97) above every slice of four code digits, the signature holds. Its count is the
// one verification derives from the same width, and any other count fails.
TEST_F(Tavlo, ASignatureOfAModulusWithALeadingZeroVerifiesWithItsOwnCountAlone) {
    const std::string d = RsaMakePrivateKey("9600", "7");
    WriteFile(Path("nol.pri"), "09797\r\n" + d + "\r\n");
    WriteFile(Path("nol.pub"), "09797\r\n7\r\n");
    Open("surat.txt", "Surat\nkedua");
    std::string signedBytes;
    WhenModal([&](QWidget*) {
        LoadKey(DlgTT, Path("nol.pri"));
        WhenModal([&](QWidget*) {
            signedBytes = frmResult->mmOutput->DocumentBytes();
            frmResult->close();
        });
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    ASSERT_EQ(signedBytes, SignText("Surat\r\nkedua", d, "09797"));
    EXPECT_TRUE(CheckSignedFile(signedBytes, "7", "09797").Holds);

    const std::size_t tag = signedBytes.find("</ds>");
    const std::size_t countStart = signedBytes.rfind(' ', tag) + 1;
    ASSERT_EQ(signedBytes.substr(countStart, tag - countStart), "4");
    for (const char* count : {"4", "0", "1", "2", "3"}) {
        Click(frmMain->lblDec);
        Open("surat.dsf", signedBytes.substr(0, countStart) + count + signedBytes.substr(tag));
        EXPECT_EQ(Verify(Path("nol.pub")).text, std::string(count) == "4"
                                                    ? "Otentikasi berhasil!"
                                                    : "Otentikasi gagal, ada perubahan pada file!")
            << count;
    }
}

TEST_F(Tavlo, KeyFormsLoadShortKeyFilesAndRefuseBadKeysWithAMessage) {
    Open("note.dsf", "<ds>AB 2</ds>\r\nHello");
    WriteFile(Path("one.pri"), "3233\n");
    WriteFile(Path("empty.pri"), "");
    QDir(folder.path()).mkdir("folder.pri");
    std::vector<TMessage> messages(7);
    WhenModal([&](QWidget*) {
        LoadKey(DlgTT, Path("one.pri"));
        EXPECT_EQ(DlgTT->ednilainman->text(), "3233");
        EXPECT_EQ(DlgTT->edkey->text(), "");
        WhenMessage(messages[0]);
        Click(DlgTT->lblSignOK);

        DlgTT->edkey->setText("17");
        DlgTT->ednilainman->setText("abc");
        WhenMessage(messages[1]);
        Click(DlgTT->lblSignOK);

        DlgTT->ednilainman->setText("7");
        WhenMessage(messages[2]);
        Click(DlgTT->lblSignOK);

        // A key file that cannot be read leaves both boxes as they were.
        WhenModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            WriteFile(Path("vanishing.pri"), "1\r\n2\r\n");
            dialog->selectFile(Path("vanishing.pri"));
            static_cast<QDialog*>(dialog)->accept();
            QFile::remove(Path("vanishing.pri"));
            QDir(folder.path()).mkdir("vanishing.pri");
            WhenMessage(messages[3]);
        });
        Click(DlgTT->Label1);
        EXPECT_EQ(DlgTT->ednilainman->text(), "7");
        EXPECT_EQ(DlgTT->edkey->text(), "17");

        // So does a typed name of a missing key file, which the dialog accepts.
        WhenMissingFileChosen(Path("missing.pri"), messages[5]);
        Click(DlgTT->Label1);
        EXPECT_EQ(DlgTT->ednilainman->text(), "7");
        EXPECT_EQ(DlgTT->edkey->text(), "17");

        LoadKey(DlgTT, Path("empty.pri"));
        EXPECT_EQ(DlgTT->ednilainman->text(), "");
        EXPECT_EQ(DlgTT->edkey->text(), "");
        DlgTT->close();
    });
    Click(frmMain->lblSign);
    EXPECT_EQ(messages[0].text, "Kunci privat masih kosong.");
    EXPECT_EQ(messages[1].text, "'abc' is not a valid integer value");
    EXPECT_EQ(messages[2].text, QString::fromStdString(kt::Tr(MsgModulusTooShort)));
    EXPECT_TRUE(messages[3].text.contains("vanishing.pri")) << messages[3].text.toStdString();
    EXPECT_TRUE(messages[5].text.contains("missing.pri")) << messages[5].text.toStdString();
    EXPECT_FALSE(frmResult->isVisible());

    // After Tutup the empty editor has no signature part to check.
    Click(frmMain->lblDec);
    WhenModal([&](QWidget*) {
        DlgOtentikasi->edkey->setText("17");
        DlgOtentikasi->ednilainman->setText("3233");
        WhenMessage(messages[4]);
        Click(DlgOtentikasi->lblSignOK);
        EXPECT_EQ(DlgOtentikasi->edkey->text(), "17");
        WhenMissingFileChosen(Path("missing.pub"), messages[6]);
        Click(DlgOtentikasi->Label1);
        EXPECT_EQ(DlgOtentikasi->edkey->text(), "17");
        EXPECT_EQ(DlgOtentikasi->ednilainman->text(), "3233");
        DlgOtentikasi->close();
    });
    Click(frmMain->lblOten);
    EXPECT_EQ(messages[4].text, "List index out of bounds (-2)");
    EXPECT_EQ(messages[4].title, "Error");
    EXPECT_TRUE(messages[6].text.contains("missing.pub")) << messages[6].text.toStdString();
}

TEST_F(Tavlo, AnEmptyEditorIsSignedLikeAnyDocument) {
    Open("draft.txt", "draft");
    Click(frmMain->lblDec);
    std::string shown;
    WhenModal([&](QWidget*) {
        DlgTT->edkey->setText("2753");
        DlgTT->ednilainman->setText("3233");
        WhenModal([&](QWidget*) {
            shown = frmResult->mmOutput->DocumentBytes();
            frmResult->close();
        });
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    EXPECT_EQ(shown, SignText("", "2753", "3233"));
    EXPECT_TRUE(shown.starts_with("<ds>"));
    EXPECT_TRUE(shown.ends_with("</ds>\r\n"));
}

} // namespace
