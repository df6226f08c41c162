#include "uApplication.h"
#include "uByteText.h"
#include "uCommandLine.h"
#include "uDecryptForm.h"
#include "uEncryptForm.h"
#include "uFileDialog.h"
#include "uFonts.h"
#include "uHexView.h"
#include "uMainForm.h"
#include "uModalScript.h"
#include "uRoadWindow.h"
#include "uTranslation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kalvor {
namespace {

using kt::TModalScript;

void ChooseFile(QWidget* widget, const QString& path) {
    ASSERT_NE(qobject_cast<QFileDialog*>(widget), nullptr);
    TModalScript::ChooseFile(widget, path);
}

void TypeKey(QLineEdit* edit, const QString& key) {
    for (const QChar character : key)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

struct MessageSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TModalScript::Step ReadAndCloseMessage(MessageSeen& seen) {
    return [&seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon()};
        box->accept();
    };
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainForm : public testing::Test {
protected:
    void SetUp() override {
        // The caption of the error box, as the program's main sets it.
        qobject_cast<kt::TApplication*>(qApp)->Title = QStringLiteral("Kalvor");
        ASSERT_TRUE(folder.isValid());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { EXPECT_TRUE(script.Done()) << "a dialog did not appear"; }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void Open(const QString& path) {
        script.Then("OpenDialog1", [path](QWidget* w) { ChooseFile(w, path); });
        QTest::mouseClick(form.OpenButton, Qt::LeftButton);
    }

    // Encrypt (mode 0 or 1) or Decrypt (mode -1) with key into output; returns the name the save
    // dialog proposed.
    QString Run(int mode, const QString& key, const QString& output) {
        QString proposed;
        const char* dialogName = mode < 0 ? "DecryptForm" : "EncryptForm";
        script.Then(dialogName, [this, mode, key](QWidget* w) {
            auto* edit = w->findChild<QLineEdit*>("Edit1");
            EXPECT_TRUE(edit->text().isEmpty()); // a fresh dialog
            TypeKey(edit, key);
            if (mode >= 0) {
                auto* encryptForm = qobject_cast<TEncryptForm*>(w);
                EXPECT_EQ(encryptForm->ModeIndex(), 0);
                if (mode == 1)
                    encryptForm->RadioGroup1->findChildren<QRadioButton*>()[1]->click();
            }
            QTest::mouseClick(w->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        script.Then("SaveDialog1", [this, output, &proposed](QWidget* w) {
            proposed = QDir::fromNativeSeparators(form.SaveDialog1->FileName);
            ChooseFile(w, output);
        });
        QTest::mouseClick(mode < 0 ? form.DecryptButton : form.EncryptButton, Qt::LeftButton);
        return proposed;
    }

    // Encrypt under "password" into output, for a command that ends in a message box: returns what
    // the box showed.
    MessageSeen EncryptExpectingMessage(const QString& output) {
        script.Then("EncryptForm", [](QWidget* w) {
            TypeKey(w->findChild<QLineEdit*>("Edit1"), "password");
            QTest::mouseClick(w->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        script.Then("SaveDialog1", [output](QWidget* w) { ChooseFile(w, output); });
        script.Then("QMessageBox", ReadAndCloseMessage(message));
        QTest::mouseClick(form.EncryptButton, Qt::LeftButton);
        return message;
    }

    struct Buttons {
        bool open, close, encrypt, decrypt, about;
        bool operator==(const Buttons&) const = default;
    };
    Buttons State() const {
        return {form.OpenButton->isEnabled(), form.CloseButton->isEnabled(),
                form.EncryptButton->isEnabled(), form.DecryptButton->isEnabled(),
                form.AboutButton->isEnabled()};
    }

    QTemporaryDir folder;
    TMainForm form;
    TModalScript script;
    MessageSeen message; // the last one EncryptExpectingMessage read
};

TEST_F(MainForm, HasItsControlsCaptionsAndDialogSettings) {
    EXPECT_EQ(form.objectName(), "MainForm");
    EXPECT_EQ(form.windowTitle(), "Kalvor");
    for (const char* name :
         {"CoolBar1", "ToolBar1", "OpenButton", "CloseButton", "EncryptButton", "DecryptButton",
          "AboutButton", "Panel1", "Panel3", "Label1", "MPHexEditor1", "Splitter1", "Panel2",
          "Panel4", "Label2", "MPHexEditor2", "StatusBar1", "OpenDialog1", "SaveDialog1"})
        EXPECT_NE(form.findChild<QObject*>(name), nullptr) << name;
    const std::pair<QToolButton*, const char*> buttons[] = {{form.OpenButton, "Open"},
                                                            {form.CloseButton, "Close"},
                                                            {form.EncryptButton, "Encrypt"},
                                                            {form.DecryptButton, "Decrypt"},
                                                            {form.AboutButton, "About"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->size(), QSize(45, 36));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(form.Label1->text(), "Source File:");
    EXPECT_EQ(form.Label2->text(), "Result File:");
    EXPECT_EQ(form.Panel3->height(), 13);
    EXPECT_EQ(form.Splitter1->height(), 3);
    EXPECT_GE(form.CoolBar1->height(), 38);
    EXPECT_EQ(form.OpenDialog1->Filter, "Encrypted Files (*.enc)|*.enc|All Files|*.*");
    EXPECT_EQ(form.OpenDialog1->FilterIndex, 2);
    EXPECT_EQ(form.SaveDialog1->Filter, "All Files|*.*");
    EXPECT_TRUE(form.MPHexEditor1->font().fixedPitch());
    EXPECT_EQ(form.MPHexEditor1->font().pixelSize(), 12);
}

TEST_F(MainForm, ToolButtonCaptionsFitTheirButtons) {
    // With whatever font the system gives for Tahoma, each caption leaves at least a pixel free at
    // either side of its 45-pixel button, so neighbouring captions never run together; all of
    // them in one sans serif face at one size.
    const QFontInfo face(form.OpenButton->font());
    EXPECT_TRUE(kt::SansSerifFamilies().contains(face.family())) << face.family().toStdString();
    for (const QToolButton* button : {form.OpenButton, form.CloseButton, form.EncryptButton,
                                      form.DecryptButton, form.AboutButton}) {
        EXPECT_EQ(button->size(), QSize(45, 36));
        EXPECT_EQ(button->font(), form.OpenButton->font()) << button->text().toStdString();
        const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(captionWidth + 2, button->width()) << button->text().toStdString();
        EXPECT_GE(QFontInfo(button->font()).pixelSize(), 8) << button->text().toStdString();
    }
}

TEST_F(MainForm, KeyDialogsHaveTheirLayout) {
    TEncryptForm encrypt(&form);
    TDecryptForm decrypt(&form);
    EXPECT_EQ(encrypt.windowTitle(), "Encrypt");
    EXPECT_EQ(encrypt.size(), QSize(185, 169));
    EXPECT_EQ(decrypt.windowTitle(), "Decrypt");
    EXPECT_EQ(decrypt.size(), QSize(185, 97));
    EXPECT_EQ(encrypt.RadioGroup1->geometry(), QRect(16, 48, 153, 65));
    EXPECT_EQ(encrypt.RadioGroup1->title(), "Mode");
    const auto items = encrypt.RadioGroup1->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Electronic Code Book");
    EXPECT_EQ(items[1]->text(), "Cipher Block Chaining");
    EXPECT_TRUE(items[0]->isChecked());
    struct Layout {
        QLineEdit* edit;
        QPushButton* ok;
        QPushButton* cancel;
        int buttonTop;
    };
    for (const Layout& l : {Layout{encrypt.Edit1, encrypt.Button1, encrypt.Button2, 128},
                            Layout{decrypt.Edit1, decrypt.Button1, decrypt.Button2, 56}}) {
        EXPECT_EQ(l.edit->geometry(), QRect(48, 16, 121, 21));
        EXPECT_EQ(l.edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(l.ok->geometry(), QRect(16, l.buttonTop, 73, 25));
        EXPECT_EQ(l.cancel->geometry(), QRect(96, l.buttonTop, 73, 25));
        EXPECT_EQ(l.ok->text(), "OK");
        EXPECT_EQ(l.cancel->text(), "Cancel");
        EXPECT_TRUE(l.ok->isDefault());
        EXPECT_FALSE(l.ok->isEnabled());
    }
}

TEST_F(MainForm, OkNeedsEightKeyCharactersInBothDialogs) {
    TEncryptForm encrypt(&form);
    TDecryptForm decrypt(&form);
    for (QDialog* dialog : {static_cast<QDialog*>(&encrypt), static_cast<QDialog*>(&decrypt)}) {
        auto* edit = dialog->findChild<QLineEdit*>("Edit1");
        auto* ok = dialog->findChild<QPushButton*>("Button1");
        TypeKey(edit, "1234567");
        EXPECT_FALSE(ok->isEnabled());
        TypeKey(edit, QString(QChar(0x20AC))); // the euro sign is one Windows-1252 character
        EXPECT_TRUE(ok->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_FALSE(ok->isEnabled());
    }
}

TEST_F(MainForm, KeyBoxRefusesCharactersWithoutAWindows1252Code) {
    TDecryptForm decrypt(&form);
    TypeKey(decrypt.Edit1, QString::fromUtf8("ab\u03A9c\u00E9\u4E2D"));
    EXPECT_EQ(decrypt.Edit1->text(), QString::fromUtf8("abc\u00E9"));
    decrypt.Edit1->insert(QString::fromUtf8("\u0394"));
    EXPECT_EQ(decrypt.Edit1->text(), QString::fromUtf8("abc\u00E9"));
}

TEST_F(MainForm, EnterPressesOkOnlyWhenEnabledAndEscCancels) {
    for (const bool longEnough : {false, true}) {
        TDecryptForm decrypt(&form);
        bool stillOpenAfterEnter = false;
        script.Then("DecryptForm", [&](QWidget* w) {
            auto* edit = w->findChild<QLineEdit*>("Edit1");
            TypeKey(edit, longEnough ? "12345678" : "1234567");
            QTest::keyClick(edit, Qt::Key_Return);
            stillOpenAfterEnter = w->isVisible();
            if (stillOpenAfterEnter)
                QTest::keyClick(edit, Qt::Key_Escape);
        });
        const int result = decrypt.exec();
        EXPECT_EQ(result, longEnough ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(stillOpenAfterEnter, !longEnough);
    }
}

TEST_F(MainForm, ToolButtonsFollowTheOpenedFile) {
    const Buttons startUp{true, false, false, false, true};
    EXPECT_EQ(State(), startUp);
    const struct {
        const char* name;
        QByteArray bytes;
        bool decrypt;
    } cases[] = {
        {"plain.txt", "hello, world", false},
        {"three.bin", QByteArray("ENC", 3), false},
        {"four.bin", QByteArray("ENC\x00", 4), true},
        {"cbc.bin", QByteArray("ENC\x01\x05\x00\x00\x00", 8), true},
        {"mode2.bin", QByteArray("ENC\x02\x05\x00\x00\x00", 8), false},
        {"lower.bin", QByteArray("enc\x00\x05\x00\x00\x00", 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Write(c.name, c.bytes));
        EXPECT_EQ(State(), (Buttons{true, true, true, c.decrypt, true}));
        EXPECT_EQ(form.MPHexEditor1->DataSize(), static_cast<std::uint64_t>(c.bytes.size()));
    }
    QTest::mouseClick(form.CloseButton, Qt::LeftButton);
    EXPECT_EQ(State(), startUp);
    EXPECT_EQ(form.MPHexEditor1->DataSize(), 0u);
}

TEST_F(MainForm, HexViewRowsFollowTheOpenedFile) {
    Open(Write("small.bin", QByteArray(17, 'x')));
    EXPECT_EQ(form.MPHexEditor1->Geometry().RowCount(), 2u);
    EXPECT_EQ(form.MPHexEditor1->Geometry().OffsetDigits(), 2);
    Open(Write("row.bin", QByteArray(16, 'x')));
    EXPECT_EQ(form.MPHexEditor1->Geometry().RowCount(), 1u);
    EXPECT_EQ(form.MPHexEditor1->Geometry().OffsetDigits(), 1);
}

// A file larger than the view, chosen in the Open dialog, has its scroll bar at once; Ctrl+End
// shows a full last page, as many rows as the view has room for under its ruler.
TEST_F(MainForm, AFileLargerThanTheViewScrollsToAFullLastPage) {
    Open(Write("large.bin", QByteArray(100 * 1024, 'x')));
    THexView* view = form.MPHexEditor1;
    QScrollBar* bar = view->verticalScrollBar();
    QCoreApplication::processEvents(); // as the program's event loop runs after Open
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), static_cast<int>(view->Geometry().MaxTopRow()));
    const int lineHeight = QFontMetrics(view->font()).height() + 1;
    const int roomForRows = (view->viewport()->height() - lineHeight) / lineHeight;
    EXPECT_EQ(view->Geometry().VisibleRows(), roomForRows);
    ASSERT_GT(roomForRows, 1);

    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view->CursorOffset(), 100u * 1024 - 1);
    EXPECT_EQ(view->Geometry().RowCount() - view->TopRow(),
              static_cast<std::uint64_t>(roomForRows));
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Tab switches the hex view between its two fields and leaves the focus where it is, although
// the window holds a second view that Tab would otherwise move to.
TEST_F(MainForm, TabSwitchesTheHexViewsFieldAndKeepsTheFocus) {
    Open(Write("small.bin", QByteArray(17, 'x')));
    THexView* view = form.MPHexEditor1;
    view->setFocus();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(view->hasFocus());
    ASSERT_EQ(view->ActiveField(), THexView::Field::Hex);

    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(view->ActiveField(), THexView::Field::Characters);
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->ActiveField(), THexView::Field::Hex);
    EXPECT_TRUE(view->hasFocus());
}

#ifndef _WIN32
// Another program cuts the open source short: the view shows what the file still holds, without
// reading the vanished pages, and Encrypt says the source changed and writes nothing.
TEST_F(MainForm, ASourceCutShortUnderTheViewIsShownAndRefusedSafely) {
    const QString source = Write("source.bin", QByteArray(256 * 1024, 'x'));
    Open(source);
    form.MPHexEditor1->MoveCursor(0, false);
    form.MPHexEditor1->MoveCursor(200 * 1024, true); // scrolls the vanished rows into sight
    ASSERT_EQ(::truncate(source.toLocal8Bit().constData(), 100), 0);

    EXPECT_FALSE(form.MPHexEditor1->grab().isNull());
    EXPECT_EQ(form.MPHexEditor1->SelectionAsHex().size(), 100 * 3 - 1);
    const MessageSeen seen = EncryptExpectingMessage(folder.filePath("source.bin.enc"));
    EXPECT_EQ(seen.text, "The source file changed while it was read.");
    EXPECT_FALSE(QFile::exists(folder.filePath("source.bin.enc")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"source.bin"});
}
#endif

TEST_F(MainForm, CancelledOpenChangesNothing) {
    const QString source = Write("source.txt", "some bytes to keep");
    Open(source);
    Run(0, "password", folder.filePath("source.txt.enc"));
    const Buttons before = State();
    const std::uint64_t resultSize = form.MPHexEditor2->DataSize();
    ASSERT_GT(resultSize, 0u);
    script.Then("OpenDialog1", [](QWidget* w) { w->close(); });
    QTest::mouseClick(form.OpenButton, Qt::LeftButton);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(form.MPHexEditor1->DataSize(), 18u);
    EXPECT_EQ(form.MPHexEditor2->DataSize(), resultSize);
}

// An empty file, and the typed name of a missing one, which the dialog lets through: the Open
// fails silently.
TEST_F(MainForm, FailedOpenEmptiesBothViews) {
    for (const QString& failing : {Write("empty.txt", ""), folder.filePath("missing.txt")}) {
        Open(Write("source.txt", "some bytes"));
        Run(0, "password", folder.filePath("out.enc"));
        ASSERT_GT(form.MPHexEditor2->DataSize(), 0u);
        Open(failing);
        EXPECT_EQ(State(), (Buttons{true, false, false, false, true})) << failing.toStdString();
        EXPECT_EQ(form.MPHexEditor1->DataSize(), 0u);
        EXPECT_EQ(form.MPHexEditor2->DataSize(), 0u);
    }
}

// The start-up of the program with a file name on its command line: the file opens as a chosen
// one does, and one that cannot be opened leaves nothing open and says nothing.
TEST_F(MainForm, AFileNamedOnTheCommandLineOpensAsOpenDoes) {
    const struct {
        QString path;
        Buttons state;
    } cases[] = {
        {Write("letter.enc", QByteArray("ENC\x00\x01\x00\x00\x00", 8)),
         {true, true, true, true, true}},
        {Write("letter.txt", "Dear reader"), {true, true, true, false, true}},
        {folder.filePath("missing.txt"), {true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto fileName = kt::FileToOpen({"kalvor", c.path}, {});
        ASSERT_EQ(fileName, c.path);
        kt::RunHandler([&] { form.OpenFile(*fileName); });
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(form.MPHexEditor1->DataSize(),
                  static_cast<std::uint64_t>(QFileInfo(c.path).size()));
    }
}

TEST_F(MainForm, EncryptThenDecryptGivesBackTheSourceInBothModes) {
    std::mt19937 random(7);
    QByteArray plain(1000, '\0');
    for (char& byte : plain)
        byte = static_cast<char>(random());
    const QString source = Write("report.txt", plain);
    const QString key = QString::fromUtf8("K\u00E9y\u20AC-of-11!");
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Open(source);
        const QString encrypted = folder.filePath(QStringLiteral("report%1.txt.enc").arg(mode));
        EXPECT_EQ(Run(mode, key, encrypted), source + ".enc");
        const QByteArray cipher = ReadAll(encrypted);
        const int header = mode == 0 ? 8 : 8 + 11;
        EXPECT_EQ(cipher.size(), header + 91 * 11); // ceil(1000 / 11) blocks
        EXPECT_EQ(cipher.left(4), QByteArray("ENC\0", 4).left(3) + char(mode));
        EXPECT_EQ(form.MPHexEditor2->DataSize(), static_cast<std::uint64_t>(cipher.size()));

        Open(encrypted);
        ASSERT_TRUE(form.DecryptButton->isEnabled());
        const QString output = folder.filePath(QStringLiteral("back%1").arg(mode));
        EXPECT_EQ(Run(-1, key, output), folder.filePath(QStringLiteral("report%1.txt").arg(mode)));
        EXPECT_EQ(ReadAll(output), plain);
        EXPECT_EQ(form.MPHexEditor2->DataSize(), 1000u);
        EXPECT_EQ(form.MPHexEditor1->DataSize(), static_cast<std::uint64_t>(cipher.size()));
    }
}

// A mistyped key, Enter, Enter: the save dialog proposes the plain file's own name and asks
// before it replaces it; Enter there answers No, and the only plain copy stays byte for byte.
TEST_F(MainForm, DecryptOverTheOriginalAsksAndNoKeepsIt) {
    const QByteArray plain("The only plain copy of a letter.");
    const QString original = Write("letter.txt", plain);
    Open(original);
    Run(0, "password", original + ".enc");
    Open(original + ".enc");

    QString proposed;
    QString question;
    QString defaultAnswer;
    const auto pressEnter = [](QWidget* w) {
        QWidget* focus = w->findChild<QLineEdit*>();
        QTest::keyClick(focus != nullptr ? focus : w, Qt::Key_Return);
    };
    script.Then("DecryptForm", [&](QWidget* w) {
        TypeKey(w->findChild<QLineEdit*>("Edit1"), "passwort");
        QTest::keyClick(w->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    });
    script.Then("SaveDialog1", [&](QWidget* w) {
        proposed = QDir::fromNativeSeparators(form.SaveDialog1->FileName);
        pressEnter(w);
    });
    script.Then(kt::ReplaceQuestionName, [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        question = box->text();
        defaultAnswer = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    script.Then("SaveDialog1", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(form.DecryptButton, Qt::LeftButton);

    EXPECT_EQ(proposed, original);
    EXPECT_EQ(question, "letter.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(defaultAnswer, "&No");
    EXPECT_EQ(ReadAll(original), plain);
    EXPECT_EQ(form.MPHexEditor2->DataSize(), 0u);
}

TEST_F(MainForm, DecryptOfAPathWithoutADotKeepsTheLastProposedName) {
    Open(Write("first.txt", "12345"));
    const QString firstOutput = folder.filePath("first.txt.enc");
    Run(0, "password", firstOutput);
    Open(Write("NODOT", QByteArray("ENC\x00\x00\x00\x00\x00", 8)));
    EXPECT_EQ(Run(-1, "password", folder.filePath("empty.out")), firstOutput);
    EXPECT_TRUE(QFile::exists(folder.filePath("empty.out")));
    EXPECT_EQ(ReadAll(folder.filePath("empty.out")).size(), 0);
}

TEST_F(MainForm, TheOpenSourceAsOutputGivesErrorWritingToFile) {
    const QByteArray bytes = "the source must survive";
    const QString source = Write("keep.txt", bytes);
    Open(source);
    const MessageSeen seen = EncryptExpectingMessage(source);
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.text, "Error writing to file.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(ReadAll(source), bytes);
    EXPECT_EQ(form.MPHexEditor1->DataSize(), static_cast<std::uint64_t>(bytes.size()));
    EXPECT_EQ(form.MPHexEditor2->DataSize(), 0u);
}

#ifndef _WIN32
// Lowers the process's file size limit to limit for its life; a write past it fails with EFBIG,
// as one to a full disk fails with ENOSPC, instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = limit;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

TEST_F(MainForm, AWriteThatFailsAfterCreationIsToldAndLeavesNoOutput) {
    std::mt19937 random(5);
    QByteArray plain(3 << 20, '\0');
    for (char& byte : plain)
        byte = static_cast<char>(random() >> 24);
    Open(Write("large.bin", plain));
    const QString shown = folder.filePath("shown.enc");
    Run(0, "password", shown);
    ASSERT_GT(form.MPHexEditor2->DataSize(), 0u);

    const QString output = folder.filePath("large.bin.enc");
    MessageSeen seen;
    {
        const FileSizeLimit limit(1 << 20);
        ASSERT_TRUE(limit.Active());
        seen = EncryptExpectingMessage(output);
    }
    EXPECT_EQ(seen.caption, "Kalvor");
    EXPECT_TRUE(seen.text.contains(output)) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("too large")) << seen.text.toStdString();
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(form.MPHexEditor2->DataSize(), 0u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"large.bin", "shown.enc"}));

    // The program goes on: the same command succeeds once the disk has room again.
    Run(0, "password", output);
    EXPECT_EQ(ReadAll(output), ReadAll(shown));
    EXPECT_EQ(form.MPHexEditor2->DataSize(), static_cast<std::uint64_t>(ReadAll(output).size()));
}
#endif

TEST_F(MainForm, ASourceOf4GiBIsRefusedInAMessageBox) {
    const QString source = folder.filePath("huge.bin");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (!file.resize(qint64{1} << 32))
        GTEST_SKIP() << "this file system holds no sparse 4 GiB file";
    file.close();
    Open(source);
    ASSERT_EQ(form.MPHexEditor1->DataSize(), std::uint64_t{1} << 32);
    EXPECT_EQ(form.MPHexEditor1->Geometry().OffsetDigits(), 8);
    const QString output = folder.filePath("huge.bin.enc");
    const MessageSeen seen = EncryptExpectingMessage(output);
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_TRUE(seen.text.contains("too large")) << seen.text.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(MainForm, ResizeSplitsTheSpaceEquallyAgainAfterADrag) {
    const auto expectedSplit = [this] {
        return (form.height() - form.Splitter1->height() - form.CoolBar1->height() -
                form.StatusBar1->height()) /
               2;
    };
    for (const QSize size : {QSize(640, 480), QSize(700, 601), QSize(500, 333)}) {
        form.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(form.Panel1->height(), expectedSplit()) << size.height();
        EXPECT_EQ(form.Splitter1->y(), form.Panel1->y() + form.Panel1->height());
        EXPECT_EQ(form.Panel2->y(), form.Splitter1->y() + 3);
        EXPECT_EQ(form.Panel2->y() + form.Panel2->height(), form.StatusBar1->y());
    }
    const int before = form.Panel1->height();
    QTest::mousePress(form.Splitter1, Qt::LeftButton, {}, QPoint(100, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 41),
                     form.Splitter1->mapToGlobal(QPointF(100, 41)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.Splitter1, &move);
    QTest::mouseRelease(form.Splitter1, Qt::LeftButton, {}, QPoint(100, 1));
    EXPECT_EQ(form.Panel1->height(), before + 40);
    form.resize(600, 451);
    QApplication::processEvents();
    EXPECT_EQ(form.Panel1->height(), expectedSplit());
}

TEST_F(MainForm, AboutNamesTheProgramAndItsMakers) {
    MessageSeen seen;
    script.Then("QMessageBox", ReadAndCloseMessage(seen));
    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    EXPECT_EQ(seen.caption, "About");
    EXPECT_EQ(seen.text,
              "Kalvor 1.0\n\nBy:\n  Kalvor developers\n  Released under the MIT licence");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
}

// The bytes of a file's block: length bytes from offset, as the road's tables show them.
std::string BlockHex(const QByteArray& file, qsizetype offset, qsizetype length) {
    const QByteArray block = file.mid(offset, length);
    return HexText(std::string(block.constData(), static_cast<std::size_t>(block.size())), true);
}

// The captions of the context menu that a right click on view opens.
QStringList ContextMenuCaptions(QWidget* view) {
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    captions << action->text() + (action->isEnabled() ? "" : " (off)");
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            view->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view, &event);
    return captions;
}

TEST_F(MainForm, ShowTheRoadShowsTheBlocksOfTheFileJustWrittenAndSavesThePage) {
    const QString source = Write("letter.txt", "Dear class, this is the plain text of our letter.");
    Open(source);
    EXPECT_FALSE(form.actRoad->isEnabled());
    EXPECT_TRUE(
        ContextMenuCaptions(form.MPHexEditor1->viewport()).contains("Show the &Road (off)"));

    const QString encrypted = folder.filePath("letter.txt.enc");
    Run(1, "password", encrypted);
    ASSERT_TRUE(form.actRoad->isEnabled());
    EXPECT_TRUE(ContextMenuCaptions(form.MPHexEditor2->viewport()).contains("Show the &Road"));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.MPHexEditor2, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(form.frmRoad->isVisible());
    // The written file's own IV and first cipher block: the road is of this file, not of a fresh
    // encryption.
    const QByteArray cipher = ReadAll(encrypted);
    const QString shown = form.frmRoad->brRoad->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromStdString(BlockHex(cipher, 8, 8)))) << "IV";
    EXPECT_TRUE(shown.contains(QString::fromStdString(BlockHex(cipher, 16, 8)))) << "block 0";
    EXPECT_TRUE(shown.contains("letter.txt"));
    EXPECT_TRUE(shown.contains("Cipher Block Chaining"));

    const QString page = folder.filePath("road.html");
    script.Then("sdHtml", [page](QWidget* w) { ChooseFile(w, page); });
    QTest::mouseClick(form.frmRoad->btnSaveHtml, Qt::LeftButton);
    EXPECT_EQ(ReadAll(page).toStdString(), form.frmRoad->Page());
    const QString pdf = folder.filePath("road.pdf");
    script.Then("sdPdf", [pdf](QWidget* w) { ChooseFile(w, pdf); });
    QTest::mouseClick(form.frmRoad->btnSavePdf, Qt::LeftButton);
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF-"));

    Open(encrypted);
    EXPECT_FALSE(form.actRoad->isEnabled());
    const QString back = folder.filePath("back.txt");
    Run(-1, "password", back);
    form.actRoad->trigger();
    const QString decrypted = form.frmRoad->brRoad->toPlainText();
    EXPECT_TRUE(decrypted.contains("Decrypting"));
    EXPECT_TRUE(decrypted.contains(QString::fromStdString(BlockHex(ReadAll(back), 0, 8))))
        << "plain block 0";
    form.CloseButtonClick();
    EXPECT_FALSE(form.actRoad->isEnabled());
}

// The road on show follows a switch of the running program's language: the same road, made again
// in the new language, without another Show the Road.
TEST_F(MainForm, TheRoadOnShowSpeaksTheLanguageSwitchedTo) {
    Open(Write("letter.txt", "Dear class, this is the plain text of our letter."));
    Run(1, "password", folder.filePath("letter.txt.enc"));
    form.actRoad->trigger();
    ASSERT_TRUE(form.frmRoad->isVisible());
    const std::string english = form.frmRoad->Page();
    EXPECT_NE(english.find("lang=\"en\""), std::string::npos);
    kt::InstallLanguage(kt::Language::Indonesian);
    QApplication::processEvents(); // the windows hear of the switch
    EXPECT_NE(form.frmRoad->Page().find("lang=\"id\""), std::string::npos);
    EXPECT_TRUE(form.frmRoad->brRoad->toPlainText().contains("Jalan enkripsi"));
    kt::InstallLanguage(kt::Language::English);
    QApplication::processEvents();
    EXPECT_EQ(form.frmRoad->Page(), english);
}

// Qt's layout breaks the page where a browser does: a page for each section, none of which needs
// a second at this size. Measures text, so not under wine, which has no fonts for it.
TEST_F(MainForm, RoadPdfHasAPageForEachSection) {
    Open(Write("letter.txt", "Dear class, this is the plain text of our letter."));
    Run(1, "password", folder.filePath("letter.txt.enc"));
    form.actRoad->trigger();
    const QByteArray printed = form.frmRoad->PdfBytes();
    const QByteArray markup = QByteArray::fromStdString(form.frmRoad->Page());
    EXPECT_EQ(printed.count("/Type /Page") - printed.count("/Type /Pages"),
              markup.count("<section"));
}

} // namespace
} // namespace kalvor
