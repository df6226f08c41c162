// The key generation window of TAVLO: its commands, its boxes and the key files it saves.

#include "TavloWindowFixture.h"

namespace {

// The key window's boxes, compared whole.
struct TKeyBoxes {
    QString p, q, e, d, n;
    bool operator==(const TKeyBoxes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TKeyBoxes& b) {
    return out << "p " << b.p.toStdString() << " q " << b.q.toStdString() << " e "
               << b.e.toStdString() << " d " << b.d.toStdString() << " n " << b.n.toStdString();
}

TKeyBoxes KeyBoxes() {
    return {DlgKunci->edNilaip->text(), DlgKunci->edNilaiq->text(), DlgKunci->edKPublik->text(),
            DlgKunci->edKPrivat->text(), DlgKunci->edNilain->text()};
}

TEST_F(Tavlo, KeyCommandsRefuseBadDigitCountsWithoutChangingAnything) {
    Click(frmMain->lblKunci);
    ASSERT_TRUE(DlgKunci->isVisible());
    EXPECT_FALSE(DlgKunci->isModal());
    // How the boxes are filled before a row: typed only (no phi and e kept yet), or by the
    // public-key and private-key commands from p = 61 and q = 53, p then emptied or not.
    enum class Filled { ByHand, ByCommands, ByCommandsWithoutP };
    const struct {
        Filled filled;
        const char* digits;
        kt::TLinkLabel* command;
        const char* message;
    } cases[] = {
        {Filled::ByHand, "3", DlgKunci->lblbgktprivat, "Bangkitkan kunci publik terlebih dahulu."},
        {Filled::ByCommands, "abc", DlgKunci->lblbgktp, "'abc' is not a valid integer value"},
        {Filled::ByCommands, "", DlgKunci->lblbgktq, "'' is not a valid integer value"},
        {Filled::ByCommands, "3.5", DlgKunci->lblbgktpublik, "'3.5' is not a valid integer value"},
        {Filled::ByCommands, "+-3", DlgKunci->lblbgktp, "'+-3' is not a valid integer value"},
        {Filled::ByCommands, "99999999999", DlgKunci->lblbgktprivat,
         "'99999999999' is not a valid integer value"},
        {Filled::ByCommands, "2", DlgKunci->lblbgktp, "Jumlah digit minimal 3."},
        {Filled::ByCommands, "-4", DlgKunci->lblbgktq, "Jumlah digit minimal 3."},
        {Filled::ByCommands, "1001", DlgKunci->lblbgktp, MsgDigitsTooMany.source},
        {Filled::ByCommands, "1001", DlgKunci->lblbgktpublik, MsgDigitsTooMany.source},
        {Filled::ByCommandsWithoutP, "3", DlgKunci->lblbgktpublik,
         "Isi nilai p dan nilai q terlebih dahulu."},
    };
    for (const auto& row : cases) {
        if (row.filled == Filled::ByHand) {
            for (QLineEdit* box : {DlgKunci->edNilaip, DlgKunci->edNilaiq, DlgKunci->edKPublik,
                                   DlgKunci->edKPrivat, DlgKunci->edNilain})
                box->setText("77");
        } else {
            DlgKunci->edDigit->setText("3");
            DlgKunci->edNilaip->setText("61");
            DlgKunci->edNilaiq->setText("53");
            RunKeyCommand(DlgKunci->lblbgktpublik);
            RunKeyCommand(DlgKunci->lblbgktprivat);
            ASSERT_FALSE(DlgKunci->edKPrivat->text().isEmpty());
            if (row.filled == Filled::ByCommandsWithoutP)
                DlgKunci->edNilaip->clear();
        }
        const TKeyBoxes before = KeyBoxes();

        DlgKunci->edDigit->setText(row.digits);
        TMessage message;
        WhenMessage(message);
        RunKeyCommand(row.command);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !message.text.isEmpty(); }, 10000));
        EXPECT_EQ(message.text, row.message) << row.digits;
        EXPECT_EQ(KeyBoxes(), before) << row.digits;

        if (row.filled != Filled::ByHand) {
            // The kept phi (60 * 52) and e still give the private key.
            DlgKunci->edKPrivat->clear();
            DlgKunci->edDigit->setText("3");
            RunKeyCommand(DlgKunci->lblbgktprivat);
            EXPECT_EQ(DlgKunci->edKPrivat->text().toStdString(),
                      RsaMakePrivateKey("3120", before.e.toStdString()))
                << row.digits;
        }
    }
}

TEST_F(Tavlo, PrimeSearchCanBeCancelled) {
    Click(frmMain->lblKunci);
    DlgKunci->edDigit->setText("400");
    Click(DlgKunci->lblbgktp);
    EXPECT_TRUE(DlgKunci->IsBusy());
    EXPECT_TRUE(DlgKunci->pbSibuk->isVisible());
    EXPECT_FALSE(DlgKunci->lblbgktq->isEnabled());
    DlgKunci->btnBatal->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return !DlgKunci->IsBusy(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(DlgKunci->edNilaip->text().isEmpty());
    EXPECT_FALSE(DlgKunci->pbSibuk->isVisible());
    EXPECT_TRUE(DlgKunci->lblbgktq->isEnabled());

    // Closing the window stops the search too, and reopening shows no late result.
    DlgKunci->edDigit->setText("400");
    Click(DlgKunci->lblbgktq);
    DlgKunci->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !DlgKunci->IsBusy(); }, 60000));
    QCoreApplication::processEvents();
    Click(frmMain->lblKunci);
    EXPECT_TRUE(DlgKunci->edNilaiq->text().isEmpty());
    EXPECT_EQ(DlgKunci->edDigit->text(), "400");
}

TEST_F(Tavlo, KeyWindowKeepsPhiAndEAcrossClosingAndSavesBothFiles) {
    Click(frmMain->lblKunci);
    EXPECT_EQ(DlgKunci->edDigit->text(), "3");
    RunKeyCommand(DlgKunci->lblbgktp);
    RunKeyCommand(DlgKunci->lblbgktq);
    const QString p = DlgKunci->edNilaip->text();
    const QString q = DlgKunci->edNilaiq->text();
    EXPECT_EQ(p.size(), 3);
    EXPECT_EQ(q.size(), 3);
    EXPECT_NE(p, q);
    EXPECT_NE(p[0], u'0');
    RunKeyCommand(DlgKunci->lblbgktpublik);
    EXPECT_EQ(DlgKunci->edKPublik->text().size(), 3);
    EXPECT_GE(DlgKunci->edNilain->text().size(), 5);
    const QString e = DlgKunci->edKPublik->text();
    const QString n = DlgKunci->edNilain->text();

    DlgKunci->close();
    Click(frmMain->lblKunci);
    for (QLineEdit* box : {DlgKunci->edNilaip, DlgKunci->edNilaiq, DlgKunci->edKPublik,
                           DlgKunci->edKPrivat, DlgKunci->edNilain})
        EXPECT_TRUE(box->text().isEmpty());
    RunKeyCommand(DlgKunci->lblbgktprivat);
    const QString d = DlgKunci->edKPrivat->text();
    const DigitString phi = BigMul(BigSub(p.toStdString(), "1"), BigSub(q.toStdString(), "1"));
    EXPECT_EQ(d.toStdString(), RsaMakePrivateKey(phi, e.toStdString()));

    // Cancelling the public key file leaves only the private one written.
    WhenModal([this](QWidget* widget) {
        qobject_cast<QFileDialog*>(widget)->selectFile(Path("only"));
        static_cast<QDialog*>(widget)->accept();
        WhenFileDialogCancelled();
    });
    DlgKunci->Button1->click();
    EXPECT_EQ(ReadFile(Path("only.pri")), "\r\n" + d.toStdString() + "\r\n");
    EXPECT_FALSE(QFile::exists(Path("only.pub")));
    EXPECT_TRUE(kt::OnlyOwnerMayOpen(QFile::encodeName(Path("only.pri")).toStdString()));
}

TEST_F(Tavlo, SavingBeforeAnyKeyWritesEmptyLines) {
    Click(frmMain->lblKunci);
    WhenModal([this](QWidget* widget) {
        qobject_cast<QFileDialog*>(widget)->selectFile(Path("blank"));
        static_cast<QDialog*>(widget)->accept();
        WhenFileDialog(Path("blank"));
    });
    DlgKunci->Button1->click();
    EXPECT_EQ(ReadFile(Path("blank.pri")), "\r\n\r\n");
    EXPECT_EQ(ReadFile(Path("blank.pub")), "\r\n\r\n");
}

// A public key saved over the private key file just written would lose the private key.
TEST_F(Tavlo, PublicKeyIsNotSavedOverThePrivateKeyFile) {
    Click(frmMain->lblKunci);
    DlgKunci->edNilain->setText("3233");
    DlgKunci->edKPrivat->setText("2753");
    DlgKunci->edKPublik->setText("17");
    TMessage message;
    WhenModal([this, &message](QWidget* widget) {
        qobject_cast<QFileDialog*>(widget)->selectFile(Path("mine.pri"));
        static_cast<QDialog*>(widget)->accept();
        WhenMissingFileChosen(Path("mine.pri"), message);
    });
    DlgKunci->Button1->click();
    EXPECT_EQ(message.title, "Error");
    EXPECT_TRUE(message.text.contains("mine.pri")) << message.text.toStdString();
    EXPECT_EQ(ReadFile(Path("mine.pri")), "3233\r\n2753\r\n");
    DlgKunci->close();
}

TEST_F(Tavlo, EscapeKeepsTheKeyWindowAndItsKey) {
    Click(frmMain->lblKunci);
    DlgKunci->edDigit->setText("3");
    DlgKunci->edNilaip->setText("61");
    DlgKunci->edNilaiq->setText("53");
    RunKeyCommand(DlgKunci->lblbgktpublik);
    const TKeyBoxes before = KeyBoxes();
    ASSERT_FALSE(before.n.isEmpty());

    QTest::keyClick(DlgKunci->edNilaip, Qt::Key_Escape);
    QTest::keyClick(DlgKunci, Qt::Key_Escape);
    EXPECT_TRUE(DlgKunci->isVisible());
    EXPECT_EQ(KeyBoxes(), before);

    // The close box still closes it, and empties the boxes as before.
    DlgKunci->close();
    EXPECT_FALSE(DlgKunci->isVisible());
    EXPECT_TRUE(DlgKunci->edNilain->text().isEmpty());
}

} // namespace
