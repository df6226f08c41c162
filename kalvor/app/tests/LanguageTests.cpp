// Kalvor in each language: every text of the main window, its dialogs, its boxes and menus, and
// Qt's own file dialog is in that language, none is cut, and the Language entry of the hex views'
// menu switches the running program.

#include "ShownTexts.h"
#include "uDecryptForm.h"
#include "uEncryptForm.h"
#include "uHexDialogs.h"
#include "uHexView.h"
#include "uMainForm.h"
#include "uModalScript.h"
#include "uRoadWindow.h"
#include "uTranslation.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace kalvor {
namespace {

using kt::Language;

using kt::testing::ExpectSpeaks;
using kt::testing::OnNextPopup;
using kt::testing::OpenContextMenu;

class KalvorLanguage : public testing::TestWithParam<Language> {
protected:
    void SetUp() override { kt::InstallLanguage(GetParam()); }
    // Back to the program's own language for the tests that follow.
    void TearDown() override { kt::InstallLanguage(Language::English); }
};

TEST_P(KalvorLanguage, EveryWindowAndDialogSpeaksIt) {
    TMainForm form;
    form.show();
    ExpectSpeaks(form, GetParam());
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             new TEncryptForm(&form), new TDecryptForm(&form),
             new TFindForm(&form, QString(), false), new TGoToForm(&form, 100, 16, 0x45)}) {
        dialog->show();
        SCOPED_TRACE(dialog->objectName().toStdString());
        ExpectSpeaks(*dialog, GetParam());
        delete dialog;
    }

    kt::TModalScript script;
    script.Then("QMessageBox", [&](QWidget* box) {
        ExpectSpeaks(*box, GetParam());
        box->close();
    });
    form.AboutButton->click();
    EXPECT_TRUE(script.Done());

    // Qt's own dialog, as Open shows it.
    script.Then("OpenDialog1", [&](QWidget* dialog) {
        ExpectSpeaks(*dialog, GetParam());
        dialog->close();
    });
    form.OpenButton->click();
    EXPECT_TRUE(script.Done());

    bool menuSeen = false;
    OnNextPopup([&](QMenu& menu) {
        menuSeen = true;
        ExpectSpeaks(menu, GetParam());
    });
    OpenContextMenu(*form.MPHexEditor1);
    EXPECT_TRUE(menuSeen);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KalvorLanguage,
                         testing::Values(Language::English, Language::Indonesian),
                         [](const auto& info) {
                             return std::string(info.param == Language::English ? "English"
                                                                                : "Indonesian");
                         });

// English is the program's own language: its texts are the ones it was made with.
TEST(KalvorLanguageSwitch, TheHexViewsMenuSwitchesTheRunningProgram) {
    kt::InstallLanguage(Language::English);
    TMainForm form;
    form.show();
    const auto captions = [&] {
        return QStringList{form.OpenButton->text(),    form.CloseButton->text(),
                           form.EncryptButton->text(), form.DecryptButton->text(),
                           form.AboutButton->text(),   form.Label1->text(),
                           form.Label2->text(),        form.actRoad->text(),
                           form.frmRoad->windowTitle(), form.frmRoad->btnSaveHtml->text()};
    };
    const QStringList english{"Open",         "Close",         "Encrypt", "Decrypt",
                              "About",        "Source File:",  "Result File:",
                              "Show the &Road", "Road",        "Save As &HTML..."};
    EXPECT_EQ(captions(), english);
    const auto choose = [&](const char* actionName) {
        OnNextPopup([actionName](QMenu& menu) {
            auto* action = menu.findChild<QAction*>(QString::fromLatin1(actionName));
            ASSERT_NE(action, nullptr);
            EXPECT_FALSE(action->isChecked());
            action->trigger();
        });
        OpenContextMenu(*form.MPHexEditor2);
        QApplication::processEvents(); // the windows hear of the switch
    };
    choose("Language_id");
    EXPECT_EQ(kt::CurrentLanguage(), Language::Indonesian);
    EXPECT_EQ(captions(),
              (QStringList{"Buka", "Tutup", "Enkripsi", "Dekripsi", "Tentang", "File Sumber:",
                           "File Hasil:", "Tampilkan &Jalan", "Jalan", "Simpan sebagai &HTML..."}));
    ExpectSpeaks(form, Language::Indonesian);
    choose("Language_en");
    EXPECT_EQ(captions(), english);
    ExpectSpeaks(form, Language::English);
}

} // namespace
} // namespace kalvor
