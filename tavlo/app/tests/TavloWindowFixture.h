#pragma once

// What the window tests of TAVLO share: the six windows made for each test, the dialogs and
// message boxes answered from timers, the main window's states, and the key, verification and
// extraction commands as a user runs them.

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

struct TMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes the next message box into message.
inline void WhenMessage(TMessage& message) {
    WhenModal([&message](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << widget->metaObject()->className();
        message = {box->windowTitle(), box->text(), box->icon()};
        box->buttons().first()->click();
    });
}

// Fills the next file dialog with path and accepts it; shownFilter gets the selected filter.
inline void WhenFileDialog(const QString& path, QString* shownFilter = nullptr) {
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
inline void WhenMissingFileChosen(const QString& path, TMessage& message) {
    WhenModal([path, &message](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        WhenMessage(message);
        kt::TModalScript::ChooseFile(dialog, path);
    });
}

inline void WhenFileDialogCancelled() {
    WhenModal([](QWidget* widget) { widget->close(); });
}

// Types text as key presses that carry it, one character each, as a keyboard layout that has them
// would.
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

inline void Click(kt::TLinkLabel* link) {
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
}

inline std::string ReadFile(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const QString& path, const std::string& bytes) {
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

inline std::ostream& operator<<(std::ostream& out, const TMainState& s) {
    return out << "panel " << s.panel << " Buka " << s.buka << " Tutup " << s.tutup << " Sign "
               << s.sign << " Oten/Eks " << s.signedCommands << " Kunci/Perihal/Keluar "
               << s.others;
}

inline TMainState MainState() {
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

inline const TMainState stateStart{false, true, false, false, false, true};
inline const TMainState statePlainOpen{true, false, true, true, false, true};
inline const TMainState stateSignedOpen{true, false, true, true, true, true};
inline const TMainState stateClosedPlain{false, true, true, true, false, true};
inline const TMainState stateClosedSigned{false, true, true, true, true, true};

// Runs an extraction command; returns the memo's bytes and the filter the save dialog shows, and
// saves the part to file.
struct TShownPart {
    std::string bytes;
    int filterIndex = 0;
    QString dialogFilter;
};

// The bytes the output window shows: in its memo, or in the pages that take its place.
inline std::string OutputShown() {
    return frmResult->mmOutputPages->isVisible() ? frmResult->mmOutputPages->Text().Joined()
                                                 : frmResult->mmOutput->DocumentBytes();
}

inline TShownPart Extract(kt::TLinkLabel* command, const QString& file) {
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

// Loads the key file into the key form that is modal now (the signing or the verification window).
inline void LoadKey(TKeyForm* form, const QString& keyFile) {
    WhenFileDialog(keyFile);
    Click(form->Label1);
}

// The verdict of Pengujian Otentikasi with keyFile on the document open now.
inline TMessage Verify(const QString& keyFile) {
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
