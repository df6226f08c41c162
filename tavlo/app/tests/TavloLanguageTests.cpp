// TAVLO in each language: every text of its six windows, of the verdict, the replace question and
// Qt's own file dialog is in that language, none is cut, and the Language entry of the document
// area's and the command column's menus switches the running program.

#include "ShownTexts.h"
#include "UMain.h"
#include "UOtentikasi.h"
#include "uAbout.h"
#include "uDlgKunci.h"
#include "uLinkLabel.h"
#include "uModalScript.h"
#include "uResult.h"
#include "uRoadWindow.h"
#include "uTandaTangan.h"
#include "uTranslation.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tavlo {
namespace {

using kt::Language;

using kt::testing::ExpectSpeaks;
using kt::testing::OnNextPopup;
using kt::testing::OpenContextMenu;

class TavloLanguage : public testing::TestWithParam<Language> {
protected:
    void SetUp() override { kt::InstallLanguage(GetParam()); }
    // Back to the program's own language for the tests that follow.
    void TearDown() override { kt::InstallLanguage(Language::Indonesian); }
};

TEST_P(TavloLanguage, EveryWindowAndDialogSpeaksIt) {
    const TTavloWindows windows;
    frmMain->show();
    ExpectSpeaks(*frmMain, GetParam());
    for (QWidget* window :
         std::initializer_list<QWidget*>{frmAbout, DlgKunci, frmResult, DlgTT, DlgOtentikasi}) {
        window->show();
        ExpectSpeaks(*window, GetParam());
        window->hide();
    }

    // The verdict, for a document whose signature does not check out.
    DlgOtentikasi->show();
    DlgOtentikasi->edkey->setText("3");
    DlgOtentikasi->ednilainman->setText("33");
    bool verdictSeen = false;
    kt::WhenModal([&](QWidget* box) {
        verdictSeen = true;
        ExpectSpeaks(*box, GetParam());
        box->close();
    });
    DlgOtentikasi->lblSignOK->click();
    EXPECT_TRUE(verdictSeen);
    DlgOtentikasi->hide();

    // Qt's own file dialog, and the question before it replaces a file.
    bool dialogSeen = false;
    kt::WhenModal([&](QWidget* dialog) {
        dialogSeen = true;
        ExpectSpeaks(*dialog, GetParam());
        dialog->close();
    });
    frmMain->lblEnc->click();
    EXPECT_TRUE(dialogSeen);

    for (QWidget* owner :
         std::initializer_list<QWidget*>{frmMain->mmInput->viewport(), frmMain->lblEnc}) {
        bool menuSeen = false;
        OnNextPopup([&](QMenu& menu) {
            menuSeen = true;
            ExpectSpeaks(menu, GetParam());
            EXPECT_NE(menu.findChild<QMenu*>("LanguageMenu"), nullptr);
        });
        OpenContextMenu(*owner);
        EXPECT_TRUE(menuSeen) << owner->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TavloLanguage,
                         testing::Values(Language::Indonesian, Language::English),
                         [](const auto& info) {
                             return std::string(info.param == Language::English ? "English"
                                                                                : "Indonesian");
                         });

// Indonesian is the program's own language: its texts are the ones it was made with, and they
// come back unchanged after a switch to English and back.
TEST(TavloLanguageSwitch, TheCommandColumnsMenuSwitchesTheRunningProgram) {
    kt::InstallLanguage(Language::Indonesian);
    const TTavloWindows windows;
    frmMain->show();
    const auto captions = [] {
        return QStringList{frmMain->lblEnc->text(),    frmMain->lblSign->text(),
                           frmMain->lblOten->text(),   frmMain->lblKunci->text(),
                           DlgKunci->btnBatal->text(), DlgKunci->windowTitle(),
                           DlgTT->windowTitle(),       frmMain->btnSaveas->text(),
                           frmMain->actJalan->text(),  frmJalan->windowTitle()};
    };
    const QStringList indonesian{"      Buka",
                                 "      Pemberian Tanda Tangan",
                                 "      Pengujian Otentikasi",
                                 "      Pembangkitan Kunci",
                                 "Batal",
                                 "Pembangkitan Kunci",
                                 "Pemberian Tanda Tangan",
                                 "Save As",
                                 "Tampilkan &Jalan",
                                 "Jalan"};
    EXPECT_EQ(captions(), indonesian);
    const auto choose = [](QWidget& owner, const char* actionName) {
        OnNextPopup([actionName](QMenu& menu) {
            auto* action = menu.findChild<QAction*>(QString::fromLatin1(actionName));
            ASSERT_NE(action, nullptr);
            action->trigger();
        });
        OpenContextMenu(owner);
        QApplication::processEvents(); // the windows hear of the switch
    };
    choose(*frmMain->lblKunci, "Language_en");
    EXPECT_EQ(captions(), (QStringList{"      Open", "      Add Signature",
                                       "      Authentication Test", "      Key Generation",
                                       "Cancel", "Key Generation", "Add Signature", "Save As",
                                       "Show the &Road", "Road"}));
    ExpectSpeaks(*frmMain, Language::English);
    choose(*frmMain->mmInput->viewport(), "Language_id");
    EXPECT_EQ(captions(), indonesian);
    ExpectSpeaks(*frmMain, Language::Indonesian);
}

} // namespace
} // namespace tavlo
