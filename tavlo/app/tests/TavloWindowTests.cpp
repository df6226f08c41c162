// The windows of TAVLO driven as a user drives them: real clicks on the links, real file dialogs
// and message boxes filled from timers.

#include "AccessList.h"
#include "RunProgram.h"
#include "UMD5.h"
#include "UMain.h"
#include "UOtentikasi.h"
#include "Unit_RSA.h"
#include "uAbout.h"
#include "uApplication.h"
#include "uBusy.h"
#include "uCommandLine.h"
#include "uDlgKunci.h"
#include "uDocumentEditor.h"
#include "uDocumentFiles.h"
#include "uDocumentPages.h"
#include "uKeyForm.h"
#include "uModalScript.h"
#include "uResult.h"
#include "uRoadPages.h"
#include "uRoadWindow.h"
#include "uSignature.h"
#include "uTandaTangan.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using kt::WhenModal;
using namespace tavlo;

namespace {

struct TMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes the next message box into message.
void WhenMessage(TMessage& message) {
    WhenModal([&message](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << widget->metaObject()->className();
        message = {box->windowTitle(), box->text(), box->icon()};
        box->buttons().first()->click();
    });
}

// Fills the next file dialog with path and accepts it; shownFilter gets the selected filter.
void WhenFileDialog(const QString& path, QString* shownFilter = nullptr) {
    WhenModal([path, shownFilter](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        if (shownFilter != nullptr)
            *shownFilter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        kt::TModalScript::ChooseFile(dialog, path);
    });
}

// Fills the next file dialog with the path of a missing file and accepts it; message gets the error
// box that the command then shows.
void WhenMissingFileChosen(const QString& path, TMessage& message) {
    WhenModal([path, &message](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        WhenMessage(message);
        kt::TModalScript::ChooseFile(dialog, path);
    });
}

void WhenFileDialogCancelled() {
    WhenModal([](QWidget* widget) { widget->close(); });
}

// Types text as key presses that carry it, one character each, as a keyboard layout that has them
// would.
void Type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

void Click(kt::TLinkLabel* link) {
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
}

std::string ReadFile(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

class Tavlo : public testing::Test {
protected:
    Tavlo() { frmMain->show(); }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // Buka with the file name, written first with bytes.
    void Open(const QString& name, const std::string& bytes) {
        WriteFile(Path(name), bytes);
        WhenFileDialog(Path(name));
        Click(frmMain->lblEnc);
    }

    // Runs one key command of the key window and waits until its worker has ended.
    void RunKeyCommand(kt::TLinkLabel* command) {
        Click(command);
        ASSERT_TRUE(QTest::qWaitFor([] { return !DlgKunci->IsBusy(); }, 60000));
        QCoreApplication::processEvents(); // the result, or the error box
    }

    QTemporaryDir folder;
    TTavloWindows windows;
};

// The main window's states as a row of the state table.
struct TMainState {
    bool panel, buka, tutup, sign, signedCommands, others;
    bool operator==(const TMainState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TMainState& s) {
    return out << "panel " << s.panel << " Buka " << s.buka << " Tutup " << s.tutup << " Sign "
               << s.sign << " Oten/Eks " << s.signedCommands << " Kunci/Perihal/Keluar "
               << s.others;
}

TMainState MainState() {
    const bool oten = frmMain->lblOten->isEnabled();
    EXPECT_EQ(frmMain->lblEksDok->isEnabled(), oten);
    EXPECT_EQ(frmMain->lblEksSign->isEnabled(), oten);
    const bool others = frmMain->lblKunci->isEnabled();
    EXPECT_EQ(frmMain->Label16->isEnabled(), others);
    EXPECT_EQ(frmMain->lblKeluar->isEnabled(), others);
    return {frmMain->PnlMain->isVisible(),
            frmMain->lblEnc->isEnabled(),
            frmMain->lblDec->isEnabled(),
            frmMain->lblSign->isEnabled(),
            oten,
            others};
}

const TMainState stateStart{false, true, false, false, false, true};
const TMainState statePlainOpen{true, false, true, true, false, true};
const TMainState stateSignedOpen{true, false, true, true, true, true};
const TMainState stateClosedPlain{false, true, true, true, false, true};
const TMainState stateClosedSigned{false, true, true, true, true, true};

TEST_F(Tavlo, MainWindowFollowsTheStateTable) {
    EXPECT_EQ(frmMain->windowTitle(), "Cryptography - TAVLO -  digital signature");
    EXPECT_EQ(MainState(), stateStart);

    WhenFileDialogCancelled();
    Click(frmMain->lblEnc);
    EXPECT_EQ(MainState(), stateStart);

    Open("letter.txt", "Dear reader");
    EXPECT_EQ(MainState(), statePlainOpen);
    EXPECT_EQ(frmMain->mmInput->toPlainText(), "Dear reader");
    Click(frmMain->lblEnc); // disabled: no dialog opens
    Click(frmMain->lblDec);
    EXPECT_EQ(MainState(), stateClosedPlain);
    EXPECT_TRUE(frmMain->mmInput->toPlainText().isEmpty());

    Open("letter.dsf", "<ds>AB 2</ds>\r\nHello");
    EXPECT_EQ(MainState(), stateSignedOpen);
    Click(frmMain->lblDec);
    EXPECT_EQ(MainState(), stateClosedSigned);

    // The extension decides, exactly: capital letters open a plain document. A name of its own,
    // since where names ignore case LETTER.DSF would be the letter.dsf above.
    Open("CAPITALS.DSF", "<ds>AB 2</ds>\r\nHello");
    EXPECT_EQ(MainState(), statePlainOpen);
    Click(frmMain->lblDec);

    Open("archive.tar.dsf", "x");
    EXPECT_EQ(MainState(), stateSignedOpen);
}

TEST_F(Tavlo, BukaOfAFileThatCannotBeReadChangesNothing) {
    Open("first.dsf", "signed");
    Click(frmMain->lblDec);
    // The dialog accepts the file, which then turns into a folder before it is read.
    TMessage message;
    WhenModal([this, &message](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        WriteFile(Path("gone.txt"), "x");
        dialog->selectFile(Path("gone.txt"));
        static_cast<QDialog*>(dialog)->accept();
        QFile::remove(Path("gone.txt"));
        QDir(folder.path()).mkdir("gone.txt");
        WhenMessage(message);
    });
    Click(frmMain->lblEnc);
    EXPECT_EQ(message.title, "Error");
    EXPECT_TRUE(message.text.contains("gone.txt")) << message.text.toStdString();
    EXPECT_EQ(MainState(), stateClosedSigned);

    // The dialog takes a typed name of a missing file; Buka tells the failure.
    TMessage missing;
    WhenMissingFileChosen(Path("missing.txt"), missing);
    Click(frmMain->lblEnc);
    EXPECT_EQ(missing.title, "Error");
    EXPECT_TRUE(missing.text.contains("missing.txt")) << missing.text.toStdString();
    EXPECT_EQ(MainState(), stateClosedSigned);
    EXPECT_TRUE(frmMain->mmInput->toPlainText().isEmpty());
}

// The start-up of the program with a file name on its command line: the document opens as Buka
// opens it, and one that cannot be read is told as Buka tells it, with the window at its start.
TEST(TavloStart, ADocumentNamedOnTheCommandLineOpensAsBukaOpensIt) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("letter.dsf"), "<ds>AB 2</ds>\r\nHello");
    WriteFile(folder.filePath("letter.txt"), "Dear reader");
    const struct {
        QString name;
        TMainState state;
        QString text;
    } cases[] = {
        {"letter.dsf", stateSignedOpen, "<ds>AB 2</ds>\nHello"},
        {"letter.txt", statePlainOpen, "Dear reader"},
        {"missing.txt", stateStart, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const TTavloWindows windows;
        frmMain->show();
        const auto fileName = kt::FileToOpen({"tavlo", folder.filePath(c.name)}, {});
        ASSERT_EQ(fileName, folder.filePath(c.name));
        TMessage message;
        if (c.state == stateStart)
            WhenMessage(message);
        kt::RunHandler([&] { frmMain->OpenDocument(*fileName); });
        EXPECT_EQ(MainState(), c.state);
        EXPECT_EQ(frmMain->mmInput->toPlainText(), c.text);
        if (c.state == stateStart) {
            EXPECT_EQ(message.title, "Error");
            EXPECT_TRUE(message.text.contains(c.name)) << message.text.toStdString();
        }
    }
}

// Buka opens on the first filter, then on the one chosen when it last closed with OK.
TEST_F(Tavlo, BukaRemembersTheFilterChosenWhenItLastClosedWithOk) {
    WriteFile(Path("letter.txt"), "x");
    const struct {
        int choose; // 0-based entry of the file-type list picked before closing
        bool accept;
        const char* shown;
    } rounds[] = {
        {1, true, "File Teks"},
        {0, false, "Semua File (*.*)"},
        {0, true, "Semua File (*.*)"},
        {1, true, "File Teks"},
    };
    for (const auto& round : rounds) {
        QString shown;
        WhenModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
            auto* fileTypes = dialog->findChild<QComboBox*>("fileTypeCombo");
            shown = fileTypes->currentText();
            fileTypes->setCurrentIndex(round.choose);
            Q_EMIT fileTypes->activated(round.choose);
            dialog->selectFile(Path("letter.txt"));
            if (round.accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        });
        Click(frmMain->lblEnc);
        EXPECT_EQ(shown, round.shown);
        EXPECT_EQ(frmMain->PnlMain->isVisible(), round.accept);
        if (round.accept)
            Click(frmMain->lblDec);
    }
}

TEST_F(Tavlo, KeluarEndsTheProgramByClosingTheMainWindow) {
    Click(frmMain->lblKeluar);
    EXPECT_FALSE(frmMain->isVisible());
}

TEST_F(Tavlo, SaveAsWritesTheDocumentWithCrLfAndNothingAdded) {
    Open("lines.txt", "one\ntwo\rthree\r\nfour\n");
    WhenFileDialog(Path("saved.txt"));
    frmMain->btnSaveas->click();
    EXPECT_EQ(ReadFile(Path("saved.txt")), "one\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST_F(Tavlo, DocumentEndsAtItsFirstNulByte) {
    Open("nulbyte.txt", std::string("before\0after", 12));
    EXPECT_EQ(*frmMain->DocumentText(), "before");
}

// A device is no document: its bytes may never end. On Windows "nul" with any extension names the
// null device, a name a user may well type.
TEST_F(Tavlo, BukaRefusesADevice) {
#ifdef _WIN32
    const QString device = Path("nul.txt");
#else
    const QString device = "/dev/zero";
#endif
    TMessage message;
    WhenMissingFileChosen(device, message);
    Click(frmMain->lblEnc);
    EXPECT_EQ(message.title, "Error");
    EXPECT_TRUE(message.text.contains("nul.txt") || message.text.contains("zero"))
        << message.text.toStdString();
    EXPECT_EQ(MainState(), stateStart);
}

TEST_F(Tavlo, DocumentsInEitherEncodingSurviveOpeningAndSaving) {
    const std::string windows1252 = "caf\xE9 \x80 5\r\n\x81\x8D\x8F\x90\x9D \xA0nbsp";
    const std::string utf8 = "\xEF\xBB\xBF"
                             "caf\xC3\xA9 \xE2\x82\xAC\r\nline\xE2\x80\xA8sep \xC2\xA0";
    for (const std::string& bytes : {windows1252, utf8}) {
        Open("text.txt", bytes);
        WhenFileDialog(Path("copy.txt"));
        frmMain->btnSaveas->click();
        EXPECT_EQ(ReadFile(Path("copy.txt")), bytes);
        Click(frmMain->lblDec);
    }
}

TEST_F(Tavlo, TypedTextBecomesBytesInTheDocumentsEncoding) {
    Open("latin.txt", "caf\xE9");
    frmMain->mmInput->moveCursor(QTextCursor::End);
    Type(frmMain->mmInput, QString::fromUtf8("\xC3\xA9\xE2\x82\xAC"));
    QTest::keyClick(frmMain->mmInput, Qt::Key_Return);
    Type(frmMain->mmInput, QString::fromUtf8("x\xE4\xB8\xAD")); // 中 has no byte here
    EXPECT_EQ(*frmMain->DocumentText(), "caf\xE9\xE9\x80\r\nx");

    Click(frmMain->lblDec);
    Open("plain.txt", "abc");
    frmMain->mmInput->moveCursor(QTextCursor::End);
    Type(frmMain->mmInput, QString::fromUtf8("\xE4\xB8\xAD"));
    QTest::keyClick(frmMain->mmInput, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(*frmMain->DocumentText(), "abc\xE4\xB8\xAD\r\n");
}

TEST(DocumentEncoding, DecodesUtf8WhenItRoundTripsAndWindows1252Otherwise) {
    const struct {
        std::string bytes;
        TDocumentEncoding encoding;
        const char16_t* text;
    } cases[] = {
        {"", TDocumentEncoding::Utf8, u""},
        {"plain\r\n", TDocumentEncoding::Utf8, u"plain\r\n"},
        {"\xEF\xBB\xBFmark", TDocumentEncoding::Utf8, u"\uFEFFmark"},
        {"caf\xE9", TDocumentEncoding::Windows1252, u"caf\u00E9"},
        {"\x80\x9F", TDocumentEncoding::Windows1252, u"\u20AC\u0178"},
        {"\xC0\xAF", TDocumentEncoding::Windows1252, u"\u00C0\u00AF"},           // overlong
        {"\xED\xA0\x80", TDocumentEncoding::Windows1252, u"\u00ED\u00A0\u20AC"}, // surrogate
    };
    for (const auto& row : cases) {
        const TDecodedDocument decoded = DecodeDocument(row.bytes);
        EXPECT_EQ(decoded.encoding, row.encoding) << row.bytes;
        EXPECT_EQ(decoded.text, QStringView(row.text).toString()) << row.bytes;
        EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding), row.bytes);
    }
}

TEST(DocumentEncoding, EveryByteSurvivesWindows1252) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    const TDecodedDocument decoded = DecodeDocument(bytes);
    ASSERT_EQ(decoded.encoding, TDocumentEncoding::Windows1252);
    EXPECT_EQ(decoded.text.size(), 255);
    EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding), bytes);
    EXPECT_FALSE(EncodeDocument(QString::fromUtf8("\xE4\xB8\xAD"), decoded.encoding));
    EXPECT_EQ(EncodeDocument(QString("a") + QChar::ParagraphSeparator + "b", decoded.encoding),
              "a\r\nb");
}

// Runs an extraction command; returns the memo's bytes and the filter the save dialog shows, and
// saves the part to file.
struct TShownPart {
    std::string bytes;
    int filterIndex = 0;
    QString dialogFilter;
};

// The bytes the output window shows: in its memo, or in the pages that take its place.
std::string OutputShown() {
    return frmResult->mmOutputPages->isVisible() ? frmResult->mmOutputPages->Text().Joined()
                                                 : frmResult->mmOutput->DocumentBytes();
}

TShownPart Extract(kt::TLinkLabel* command, const QString& file) {
    TShownPart shown;
    WhenModal([&](QWidget* widget) {
        EXPECT_EQ(widget, frmResult);
        shown.bytes = OutputShown();
        shown.filterIndex = frmResult->sdSave->FilterIndex;
        WhenFileDialog(file, &shown.dialogFilter);
        Click(frmResult->lblSave);
        frmResult->BBTNok->click();
    });
    Click(command);
    EXPECT_FALSE(frmResult->isVisible());
    EXPECT_EQ(frmResult->mmOutput->DocumentBytes(), ""); // every close empties it
    EXPECT_EQ(frmResult->mmOutputPages->Text().Size(), 0u);
    return shown;
}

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

TEST_F(Tavlo, AboutCreditsScrollByThePixelAndRestartOnEveryShow) {
    EXPECT_EQ(frmAbout->windowTitle(), "About  Digital Signature");
    // Seventeen credit lines, one of which names the licence.
    const QString credits = frmAbout->memoAbout->toPlainText();
    EXPECT_EQ(credits.split('\n').size(), 17);
    EXPECT_TRUE(credits.contains("lisensi MIT"));
    EXPECT_EQ(frmAbout->tmrAbout->interval(), 25);
    for (int showing = 0; showing < 2; ++showing) {
        WhenModal([](QWidget* widget) {
            EXPECT_EQ(widget, frmAbout);
            EXPECT_TRUE(frmAbout->tmrAbout->isActive());
            frmAbout->tmrAbout->stop(); // the test ticks by hand from here
            // Tops are counted from the panel's client area, inside its one-pixel border.
            const auto top = [] {
                return frmAbout->memoAbout->mapTo(frmAbout->pnlAbout, QPoint(0, 0)).y() -
                       frmAbout->pnlAbout->contentsRect().top();
            };
            EXPECT_EQ(frmAbout->pnlAbout->contentsRect().top(), 1);
            EXPECT_EQ(top(), 100);
            const struct {
                int ticks;
                int top;
            } path[] = {{1, 99}, {369, -270}, {1, 140}, {410, -270}, {1, 140}, {7, 133}};
            for (const auto& step : path) {
                for (int tick = 0; tick < step.ticks; ++tick)
                    frmAbout->tmrAboutTimer();
                EXPECT_EQ(top(), step.top);
            }
            frmAbout->BBTNok->click();
        });
        Click(frmMain->Label16);
        EXPECT_FALSE(frmAbout->isVisible());
        EXPECT_FALSE(frmAbout->tmrAbout->isActive());
    }
}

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
        {Filled::ByCommands, "1001", DlgKunci->lblbgktp, MsgDigitsTooMany.data()},
        {Filled::ByCommands, "1001", DlgKunci->lblbgktpublik, MsgDigitsTooMany.data()},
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

// Loads the key file into the key form that is modal now (the signing or the verification window).
void LoadKey(TKeyForm* form, const QString& keyFile) {
    WhenFileDialog(keyFile);
    Click(form->Label1);
}

// The verdict of Pengujian Otentikasi with keyFile on the document open now.
TMessage Verify(const QString& keyFile) {
    TMessage verdict;
    WhenModal([&](QWidget* widget) {
        EXPECT_EQ(widget, DlgOtentikasi);
        LoadKey(DlgOtentikasi, keyFile);
        WhenMessage(verdict);
        Click(DlgOtentikasi->lblSignOK);
        DlgOtentikasi->close();
    });
    Click(frmMain->lblOten);
    EXPECT_TRUE(DlgOtentikasi->edkey->text().isEmpty()); // closing empties the boxes
    return verdict;
}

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

// The captions of the context menu that a right click on widget opens.
QStringList ContextMenuCaptions(QWidget* widget) {
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    captions << action->text() + (action->isEnabled() ? "" : " (mati)");
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            widget->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(widget, &event);
    return captions;
}

#ifdef TAVLO_CLI_PATH
// The page that tavlo-cli explain writes with --html for the same files, its names as the window
// gives them (without their folder).
std::string CliPage(const QTemporaryDir& folder, const std::vector<std::string>& explain) {
    const std::string prefix = folder.path().toStdString() + "/";
    std::vector<std::string> arguments{"explain"};
    for (const std::string& argument : explain)
        arguments.push_back(argument.starts_with("-") || argument == "sign" || argument == "verify"
                                ? argument
                                : prefix + argument);
    arguments.insert(arguments.end() - 1, {"--html", prefix + "cli.html"});
    const kt::testing::ProgramOutcome outcome =
        kt::testing::RunProgram(TAVLO_CLI_PATH, arguments, folder.path().toStdString());
    EXPECT_LE(outcome.status, 1) << outcome.err;
    std::string page = ReadFile(QString::fromStdString(prefix + "cli.html"));
    for (std::size_t at = page.find(prefix); at != std::string::npos; at = page.find(prefix, at))
        page.erase(at, prefix.size());
    return page;
}
#endif

// Tampilkan Jalan after each of the three commands: the page is the one that the tool writes for
// the same key and document.
TEST_F(Tavlo, TampilkanJalanShowsTheRoadOfTheLastSigningVerificationOrKey) {
    EXPECT_FALSE(frmMain->actJalan->isEnabled());

    Click(frmMain->lblKunci);
    for (kt::TLinkLabel* command :
         {DlgKunci->lblbgktp, DlgKunci->lblbgktq, DlgKunci->lblbgktpublik, DlgKunci->lblbgktprivat})
        RunKeyCommand(command);
    const std::string p = DlgKunci->edNilaip->text().toStdString();
    const std::string q = DlgKunci->edNilaiq->text().toStdString();
    const std::string n = DlgKunci->edNilain->text().toStdString();
    const std::string e = DlgKunci->edKPublik->text().toStdString();
    const std::string d = DlgKunci->edKPrivat->text().toStdString();
    ASSERT_TRUE(frmMain->actJalan->isEnabled());
    // From the key window itself, where the key was made.
    DlgKunci->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DlgKunci));
    QTest::keyClick(DlgKunci->edDigit, Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return frmJalan->isVisible(); }));
    const DigitString phi = BigMul(BigSub(p, "1"), BigSub(q, "1"));
    EXPECT_EQ(frmJalan->Page(), KeyRoadPage({p, q, n, phi, e}));
    const QString keyShown = frmJalan->brRoad->toPlainText();
    for (const std::string& value : {p, q, n, phi, e, d})
        EXPECT_TRUE(keyShown.contains(QString::fromStdString(value))) << value;

    WhenModal([this](QWidget* widget) {
        qobject_cast<QFileDialog*>(widget)->selectFile(Path("kunci"));
        static_cast<QDialog*>(widget)->accept();
        WhenFileDialog(Path("kunci"));
    });
    DlgKunci->Button1->click();
    DlgKunci->close();
    frmJalan->close();

    Open("surat.txt", "Surat\nuntuk kelas");
    EXPECT_TRUE(ContextMenuCaptions(frmMain->mmInput->viewport()).contains("Tampilkan &Jalan"));
    WhenModal([&](QWidget*) {
        LoadKey(DlgTT, Path("kunci.pri"));
        WhenModal([&](QWidget*) {
            WhenFileDialog(Path("surat"));
            Click(frmResult->lblSave);
            frmResult->close();
        });
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    QTest::keyClick(frmMain->mmInput, Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return frmJalan->isVisible(); }));
    const std::string signedBytes = ReadFile(Path("surat.dsf"));
    const QString signShown = frmJalan->brRoad->toPlainText();
    // Every token of the signature that sign wrote, and the digest it signed.
    for (const QString& token : QString::fromStdString(std::string(SignaturePartOf(signedBytes)))
                                    .split(' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(signShown.contains(token)) << token.toStdString();
    EXPECT_TRUE(
        signShown.contains(QString::fromStdString(Md5ToHex(Md5OfText("Surat\r\nuntuk kelas")))));
#ifdef TAVLO_CLI_PATH
    EXPECT_EQ(frmJalan->Page(), CliPage(folder, {"sign", "--key", "kunci.pri", "surat.txt"}));
#endif

    Click(frmMain->lblDec);
    WhenFileDialog(Path("surat.dsf"));
    Click(frmMain->lblEnc);
    EXPECT_EQ(Verify(Path("kunci.pub")).text, "Otentikasi berhasil!");
    frmMain->actJalan->trigger();
    EXPECT_TRUE(frmJalan->brRoad->toPlainText().contains("Otentikasi berhasil!"));
#ifdef TAVLO_CLI_PATH
    EXPECT_EQ(frmJalan->Page(), CliPage(folder, {"verify", "--key", "kunci.pub", "surat.dsf"}));
#endif

    WhenFileDialog(Path("jalan.html"));
    QTest::mouseClick(frmJalan->btnSaveHtml, Qt::LeftButton);
    EXPECT_EQ(ReadFile(Path("jalan.html")), frmJalan->Page());
    EXPECT_EQ(frmJalan->btnPrint != nullptr, kt::CanPrint());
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
    EXPECT_EQ(messages[2].text,
              QString::fromUtf8(MsgModulusTooShort.data(), MsgModulusTooShort.size()));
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

TEST(LinkLabel, DisabledLinkIsGreyAndIgnoresClicks) {
    kt::TLinkLabel link("Bangkitkan &p");
    link.resize(link.sizeHint());
    link.show();
    int clicks = 0;
    QObject::connect(&link, &kt::TLinkLabel::clicked, [&] { ++clicks; });
    Click(&link);
    EXPECT_EQ(clicks, 1);
    link.setEnabled(false);
    Click(&link);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link.font().underline());
}

// Every command link of the main window, in the order of its column.
std::vector<kt::TLinkLabel*> MainCommands() {
    return {frmMain->lblEnc,     frmMain->lblDec,   frmMain->lblKeluar,
            frmMain->lblSign,    frmMain->lblOten,  frmMain->lblEksDok,
            frmMain->lblEksSign, frmMain->lblKunci, frmMain->Label16};
}

QRect ScreenRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

TEST_F(Tavlo, CommandColumnStaysAtTheLeftAndTheKeyWindowLeavesItFree) {
    QCoreApplication::processEvents();
    const int startLeft = frmMain->lblEnc->mapTo(frmMain, QPoint(0, 0)).x();
    EXPECT_LT(startLeft, 40);
    Open("letter.txt", "Dear reader");
    QCoreApplication::processEvents();
    EXPECT_EQ(frmMain->lblEnc->mapTo(frmMain, QPoint(0, 0)).x(), startLeft);
    Click(frmMain->lblDec);
    QCoreApplication::processEvents();
    EXPECT_EQ(frmMain->lblEnc->mapTo(frmMain, QPoint(0, 0)).x(), startLeft);

    Click(frmMain->lblKunci);
    ASSERT_TRUE(DlgKunci->isVisible());
    for (const kt::TLinkLabel* command : MainCommands())
        EXPECT_FALSE(DlgKunci->frameGeometry().intersects(ScreenRect(command)))
            << command->objectName().toStdString();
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

TEST_F(Tavlo, GroupHeadingsLeaveTheGapOfTheCommandRowsAfterTheirPictures) {
    QCoreApplication::processEvents();
    // The gap between a row's picture and the first letter of its caption.
    const auto gap = [](const QWidget* captioned) {
        const QWidget* parent = captioned->parentWidget();
        int pictureRight = -1;
        for (const QLabel* picture : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (picture->pixmap().isNull() || picture->y() > captioned->y() + captioned->height() ||
                picture->y() + picture->height() < captioned->y())
                continue;
            pictureRight = picture->x() + picture->width();
        }
        EXPECT_GE(pictureRight, 0) << captioned->objectName().toStdString();
        QString text;
        int textLeft = captioned->x();
        if (const auto* label = qobject_cast<const QLabel*>(captioned)) {
            text = label->text();
            textLeft += label->contentsRect().left() + std::max(label->indent(), 0);
        } else {
            text = static_cast<const kt::TLinkLabel*>(captioned)->text();
            textLeft += 1;
        }
        const qsizetype blanks = text.indexOf(QRegularExpression("\\S"));
        return textLeft + captioned->fontMetrics().horizontalAdvance(text.left(blanks)) -
               pictureRight;
    };
    const int rowGap = gap(frmMain->lblEnc);
    EXPECT_GT(rowGap, 0);
    int headings = 0;
    for (const QLabel* label : frmMain->findChildren<QLabel*>()) {
        if (!label->text().startsWith("       ") || label->pixmap().isNull() == false)
            continue;
        ++headings;
        EXPECT_GE(gap(label), rowGap) << label->text().toStdString();
    }
    EXPECT_EQ(headings, 4);
}

TEST_F(Tavlo, CommandsAreReachedAndRunFromTheKeyboard) {
    frmMain->activateWindow();
    QApplication::setActiveWindow(frmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    // Tab from the first command visits every enabled command in the column's order.
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    };
    frmMain->lblEnc->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited{focusName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(frmMain, Qt::Key_Tab);
        visited.push_back(focusName());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"lblEnc", "lblKeluar", "lblKunci", "Label16", "lblEnc",
                                             "lblKeluar"}));

    // Enter on Buka opens the document, Space on Tutup closes it again.
    WriteFile(Path("letter.txt"), "Dear reader");
    WhenFileDialog(Path("letter.txt"));
    frmMain->lblEnc->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frmMain->lblEnc, Qt::Key_Return);
    ASSERT_EQ(MainState(), statePlainOpen);
    frmMain->lblDec->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frmMain->lblDec, Qt::Key_Space);
    EXPECT_EQ(MainState(), stateClosedPlain);

    // A link shows that it has the focus.
    QApplication::setActiveWindow(frmMain);
    frmMain->lblKunci->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(frmMain->lblKunci->hasFocus());
    const QImage focused = frmMain->lblKunci->grab().toImage();
    frmMain->lblKeluar->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(frmMain->lblKunci->hasFocus());
    EXPECT_NE(frmMain->lblKunci->grab().toImage(), focused);
}

TEST_F(Tavlo, ScreenReadersNameEveryCommandAndItsRole) {
    Open("letter.txt", "Dear reader");
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {frmMain->lblEnc, QAccessible::Link, "Buka"},
        {frmMain->lblDec, QAccessible::Link, "Tutup"},
        {frmMain->lblKeluar, QAccessible::Link, "Keluar"},
        {frmMain->lblSign, QAccessible::Link, "Pemberian Tanda Tangan"},
        {frmMain->lblOten, QAccessible::Link, "Pengujian Otentikasi"},
        {frmMain->lblEksDok, QAccessible::Link, "Ekstraksi Dokumen"},
        {frmMain->lblEksSign, QAccessible::Link, "Ekstraksi Tanda Tangan"},
        {frmMain->lblKunci, QAccessible::Link, "Pembangkitan Kunci"},
        {frmMain->Label16, QAccessible::Link, "Perihal"},
        {frmMain->btnSaveas, QAccessible::Button, "Save As"},
        {frmMain->mmInput, QAccessible::EditableText, "File Input"},
        {DlgKunci->lblbgktp, QAccessible::Link, "Bangkitkan p"},
        {DlgKunci->lblbgktq, QAccessible::Link, "Bangkitkan q"},
        {DlgKunci->lblbgktpublik, QAccessible::Link, "Bangkitkan kunci publik"},
        {DlgKunci->lblbgktprivat, QAccessible::Link, "Bangkitkan kunci privat"},
        {DlgKunci->Button1, QAccessible::Button, "Save to File"},
        {DlgKunci->edDigit, QAccessible::EditableText, "Digit"},
        {DlgKunci->edNilaip, QAccessible::EditableText, "Nilai p"},
        {DlgKunci->edNilaiq, QAccessible::EditableText, "Nilai q"},
        {DlgKunci->edKPublik, QAccessible::EditableText, "Kunci publik"},
        {DlgKunci->edKPrivat, QAccessible::EditableText, "Kunci privat"},
        {DlgKunci->edNilain, QAccessible::EditableText, "Nilai n"},
        {DlgTT->Label1, QAccessible::Link, "Load Kunci"},
        {DlgTT->lblSignOK, QAccessible::Link, "Tanda Tangani"},
        {DlgTT->edkey, QAccessible::EditableText, "Kunci privat"},
        {DlgTT->ednilainman, QAccessible::EditableText, "Nilai n"},
        {DlgOtentikasi->lblSignOK, QAccessible::Link, "Otentikasi"},
        {DlgOtentikasi->edkey, QAccessible::EditableText, "Kunci publik"},
    };
    for (const auto& row : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.control);
        ASSERT_NE(accessible, nullptr) << row.name;
        EXPECT_EQ(accessible->role(), row.role) << row.name;
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name);
    }
    // A screen reader's press runs the command.
    QAccessibleInterface* tutup = QAccessible::queryAccessibleInterface(frmMain->lblDec);
    ASSERT_NE(tutup->actionInterface(), nullptr);
    tutup->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(MainState(), stateClosedPlain);
}

// A document of lines "Baris N ..." with lone LF breaks, whose text once every break is CR LF is
// exactly heldBytes long; it starts with a byte that is not UTF-8.
struct TLargeDocument {
    std::string file;
    std::string held;
};

TLargeDocument LargeDocument(std::size_t heldBytes) {
    TLargeDocument document{"caf\xE9\n", "caf\xE9\r\n"};
    for (int line = 1; document.held.size() < heldBytes; ++line) {
        std::string text = "Baris " + std::to_string(line) + " dokumen besar untuk diuji.";
        text.resize(std::min(text.size(), heldBytes - document.held.size()));
        document.file += text;
        document.held += text;
        if (document.held.size() + 2 <= heldBytes) {
            document.file += "\n";
            document.held += "\r\n";
        }
    }
    return document;
}

// Every row the pages cut fits the view's width as the face measures it, in fractions of a pixel,
// and together the rows hold every character: a row as wide as the view is shown whole, a longer
// line wraps, and a tab takes the columns up to its stop.
TEST(TavloPages, ShowEveryCharacterOfAFullRow) {
    TDocumentPages pages;
    pages.resize(600, 300);
    pages.show();
    const qreal advance = QFontMetricsF(pages.font()).horizontalAdvance(QLatin1Char('M'));
    ASSERT_GT(advance, 0) << "no fonts";
    // A view just wide enough for 99 characters and its margins of 4 pixels.
    const int room = static_cast<int>(std::ceil(99 * advance));
    pages.resize(pages.width() + room + 8 - pages.viewport()->width(), 300);
    ASSERT_EQ(pages.viewport()->width(), room + 8);

    std::string full;
    for (int i = 0; i < 99; ++i)
        full += static_cast<char>('0' + i % 10);
    const std::string text = full + "\r\n" + full + "abc\r\n\tx\r\n";
    pages.SetText(TSharedText({}, ShareDocument(text), text), true);
    const QStringList rows = pages.VisibleRows();
    const QString fullRow = QString::fromStdString(full);
    EXPECT_EQ(rows, QStringList({fullRow, fullRow, "abc", "        x"}));
    for (const QString& row : rows)
        EXPECT_LE(QFontMetricsF(pages.font()).horizontalAdvance(row), room) << row.toStdString();
}

// Signing, showing, saving, verifying and extracting a document that opens in the pages: every
// command reads the one document the main window holds, and every file written from it is byte
// for byte what the same commands write for a small one. A lone LF counts twice towards the limit,
// as it is held as CR LF.
TEST_F(Tavlo, ADocumentAtTheLimitOpensReadOnlyAndEveryCommandUsesItsBytes) {
    const TLargeDocument document = LargeDocument(EditableDocumentBytes);
    ASSERT_LT(document.file.size(), EditableDocumentBytes);
    Open("besar.txt", document.file);
    EXPECT_EQ(MainState(), statePlainOpen);
    EXPECT_TRUE(frmMain->mmInputPages->isVisible());
    EXPECT_FALSE(frmMain->mmInput->isVisible());
    // In the editor's place, at its size.
    EXPECT_EQ(frmMain->mmInputPages->parentWidget(), frmMain->mmInput->parentWidget());
    EXPECT_EQ(frmMain->mmInputPages->geometry(), frmMain->mmInputPages->parentWidget()->rect());
    EXPECT_TRUE(frmMain->mmInputPages->Notice()->isVisible());
    EXPECT_TRUE(frmMain->mmInputPages->Notice()->text().contains("hanya untuk dibaca"));
    EXPECT_EQ(*frmMain->DocumentText(), document.held);
    const QStringList rows = frmMain->mmInputPages->VisibleRows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QString::fromUtf8("caf\xC3\xA9")); // Windows-1252, as the editor reads it
    EXPECT_EQ(rows[1], "Baris 1 dokumen besar untuk diuji.");
    // Keys move by rows; typing changes nothing.
    QTest::keyClick(frmMain->mmInputPages, Qt::Key_Down);
    EXPECT_EQ(frmMain->mmInputPages->TopOffset(), 6u);
    // One notch of the wheel: three rows of "Baris N dokumen besar untuk diuji." and CR LF.
    QWheelEvent notch(QPointF(10, 10), frmMain->mmInputPages->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(frmMain->mmInputPages->viewport(), &notch);
    EXPECT_EQ(frmMain->mmInputPages->TopOffset(), 6u + 3 * 36);
    QTest::keyClick(frmMain->mmInputPages, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(frmMain->mmInputPages->TopOffset(), 0u);
    QTest::keyClicks(frmMain->mmInputPages, "xyz");
    EXPECT_EQ(*frmMain->DocumentText(), document.held);

    // Pemberian Tanda Tangan: the output window shows the signed document in pages.
    std::string shown;
    WhenModal([&](QWidget*) {
        DlgTT->edkey->setText("2753");
        DlgTT->ednilainman->setText("3233");
        WhenModal([&](QWidget* output) {
            EXPECT_EQ(output, frmResult);
            EXPECT_TRUE(frmResult->mmOutputPages->isVisible());
            EXPECT_EQ(frmResult->sdSave->FilterIndex, 1);
            EXPECT_TRUE(frmResult->mmOutputPages->VisibleRows().value(0).startsWith("<ds>"));
            shown = OutputShown();
            WhenFileDialog(Path("besar.dsf"));
            Click(frmResult->lblSave);
            frmResult->BBTNok->click();
        });
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    const std::string signedText = SignText(document.held, "2753", "3233");
    EXPECT_EQ(shown, signedText);
    EXPECT_EQ(ReadFile(Path("besar.dsf")), signedText);

    WhenFileDialog(Path("salinan.txt"));
    frmMain->btnSaveas->click();
    EXPECT_EQ(ReadFile(Path("salinan.txt")), document.held);

    Click(frmMain->lblDec);
    EXPECT_EQ(MainState(), stateClosedPlain);
    EXPECT_FALSE(frmMain->mmInputPages->isVisibleTo(frmMain));
    EXPECT_EQ(frmMain->mmInputPages->Text().Size(), 0u);
    EXPECT_EQ(*frmMain->DocumentText(), "");

    // The signed document opens in the pages too, verifies, and splits into its parts.
    WriteFile(Path("kunci.pub"), "3233\r\n17\r\n");
    WhenFileDialog(Path("besar.dsf"));
    Click(frmMain->lblEnc);
    EXPECT_EQ(MainState(), stateSignedOpen);
    EXPECT_TRUE(frmMain->mmInputPages->isVisible());
    EXPECT_EQ(Verify(Path("kunci.pub")).text, "Otentikasi berhasil!");
    const TShownPart part = Extract(frmMain->lblEksDok, Path("dokumen.txt"));
    EXPECT_EQ(part.bytes, document.held);
    EXPECT_EQ(part.filterIndex, 2);
    EXPECT_EQ(ReadFile(Path("dokumen.txt")), document.held);
    const TShownPart signature = Extract(frmMain->lblEksSign, Path("tanda.txt"));
    EXPECT_EQ(signature.bytes, EkstraksiSign(signedText));
    EXPECT_EQ(ReadFile(Path("tanda.txt")), signature.bytes);
    Click(frmMain->lblDec);
    EXPECT_EQ(MainState(), stateClosedSigned);
}

TEST_F(Tavlo, ADocumentJustBelowTheLimitStaysEditable) {
    const TLargeDocument document = LargeDocument(EditableDocumentBytes - 1);
    Open("hampir.txt", document.file);
    EXPECT_TRUE(frmMain->mmInput->isVisible());
    EXPECT_FALSE(frmMain->mmInputPages->isVisible());
    EXPECT_FALSE(frmMain->mmInput->isReadOnly());
    EXPECT_EQ(*frmMain->DocumentText(), document.held);
    frmMain->mmInput->moveCursor(QTextCursor::End);
    QTest::keyClicks(frmMain->mmInput, "!");
    EXPECT_EQ(*frmMain->DocumentText(), document.held + "!");
}

// Work that outlasts a tenth of a second shows a progress dialog meanwhile, with no cancel button;
// the handler waits for the end, and an error of the work reaches it.
TEST_F(Tavlo, SlowWorkShowsProgressAndReportsItsError) {
    QString label;
    bool cancellable = true;
    WhenModal([](QWidget*) {}); // a progress dialog is no window a test waits for
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress == nullptr || !progress->isVisible())
            return;
        label = progress->labelText();
        cancellable = progress->findChild<QPushButton*>() != nullptr;
    });
    poll.start(10);
    bool done = false;
    RunBusy(frmMain, "Membuka dokumen...", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * MinimumShownMilliseconds));
        done = true;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(label, "Membuka dokumen...");
    EXPECT_FALSE(cancellable);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_THROW(RunBusy(frmMain, "Menyimpan file...", [] { throw std::runtime_error("gagal"); }),
                 std::runtime_error);
}

TEST(DocumentPages, RowsBreakAtLineEndsAndAfterTheColumnsInCharacters) {
    // Four columns; "\xC3\xA9" is one character in UTF-8 and two in Windows-1252.
    const TSharedText text("ab\r\ncdefgh\r\n\xC3\xA9xyzw\r\n");
    const struct {
        bool utf8;
        std::vector<std::size_t> starts;
        std::vector<const char16_t*> rows;
    } cases[] = {
        {true, {0, 4, 8, 12, 17, 20}, {u"ab", u"cdef", u"gh", u"\u00E9xyz", u"w"}},
        {false, {0, 4, 8, 12, 16, 20}, {u"ab", u"cdef", u"gh", u"\u00C3\u00A9xy", u"zw"}},
    };
    for (const auto& c : cases) {
        const TPageRows rows(text, c.utf8, 4);
        for (std::size_t row = 0; row + 1 < c.starts.size(); ++row) {
            const std::size_t start = c.starts[row];
            const std::size_t end = c.starts[row + 1];
            EXPECT_EQ(rows.RowEnd(start), end) << row;
            EXPECT_EQ(rows.RowText(start, end), QStringView(c.rows[row]).toString()) << row;
            for (std::size_t offset = start; offset < end; ++offset)
                EXPECT_EQ(rows.RowStart(offset), start) << offset;
            EXPECT_EQ(rows.PreviousRow(start), c.starts[row > 0 ? row - 1 : 0]) << row;
        }
    }
}

TEST(DocumentPages, TakeUtf8WhereTheEditorDoes) {
    std::vector<std::string> samples = {"",
                                        "plain",
                                        "\xEF\xBB\xBFmark",
                                        "caf\xC3\xA9",
                                        "caf\xE9",
                                        "\xC0\xAF",
                                        "\xED\xA0\x80",
                                        "\xF4\x90\x80\x80",
                                        "\xF0\x9F\x98\x80",
                                        "\xE2\x82",
                                        "\x80\x9F",
                                        "12345678\xC3\xA9"
                                        "12345678\xC3",
                                        "\xF0\x8F\xBF\xBF"};
    std::uint64_t state = 7;
    for (int i = 0; i < 2000; ++i) {
        std::string bytes;
        for (int length = i % 12; length > 0; --length) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto byte = static_cast<unsigned char>(state >> 56);
            bytes.push_back(static_cast<char>(state >> 60 < 10 ? 'a' : byte));
        }
        samples.push_back(bytes);
    }
    for (const std::string& bytes : samples)
        EXPECT_EQ(IsUtf8(bytes), DecodeDocument(bytes).encoding == TDocumentEncoding::Utf8)
            << QByteArray::fromStdString(bytes).toHex().toStdString();
}

} // namespace
