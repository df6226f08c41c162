#include "uApplication.h"
#include "uCommandLine.h"
#include "uFileDialog.h"
#include "uModalScript.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using kt::WhenModal;

TEST(QtNameFilters, TurnsDescriptionPatternPairsIntoQtFilters) {
    EXPECT_EQ(kt::TFileDialog::QtNameFilters("Encrypted Files (*.enc)|*.enc|All Files|*.*"),
              QStringList({"Encrypted Files (*.enc) (*.enc)", "All Files (*)"}));
    EXPECT_EQ(kt::TFileDialog::QtNameFilters("Keys|*.pri;*.pub"),
              QStringList({"Keys (*.pri *.pub)"}));
    EXPECT_TRUE(kt::TFileDialog::QtNameFilters("").isEmpty());
}

class FileDialog : public testing::Test {
protected:
    QTemporaryDir folder;
    QWidget owner;
};

TEST_F(FileDialog, OpensOnTheSelectedFilterAndReportsTheChosenFile) {
    QFile file(folder.filePath("notes"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    kt::TFileDialog dialog(kt::TFileDialog::Kind::Open, &owner);
    dialog.setObjectName("OpenDialog1");
    dialog.Filter = "Encrypted Files (*.enc)|*.enc|All Files|*.*";
    dialog.FilterIndex = 2;
    dialog.InitialDir = folder.path();
    QString shownName;
    QString shownFilter;
    WhenModal([&](QWidget* widget) {
        auto* fileDialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(fileDialog, nullptr);
        shownName = fileDialog->objectName();
        shownFilter = fileDialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        fileDialog->selectFile(folder.filePath("notes"));
        static_cast<QDialog*>(fileDialog)->accept(); // QFileDialog hides it
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(shownName, "OpenDialog1");
    EXPECT_EQ(shownFilter, "All Files");
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.FileName), folder.filePath("notes"));
    EXPECT_EQ(dialog.FilterIndex, 2);
}

// The dialog opens on the first filter, later on the one chosen when it last closed with OK; a
// cancelled choice is forgotten.
TEST_F(FileDialog, RemembersTheFilterChosenWhenItLastClosedWithOk) {
    QFile file(folder.filePath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    kt::TFileDialog dialog(kt::TFileDialog::Kind::Open, &owner);
    dialog.Filter = "Encrypted Files|*.enc|Text Files|*.txt|All Files|*.*";
    dialog.InitialDir = folder.path();

    const struct {
        int choose; // 0-based entry of the file-type list picked before closing
        bool accept;
        const char* shown;
        int filterIndex;
    } rounds[] = {
        {1, true, "Encrypted Files", 2}, {2, false, "Text Files", 2}, {0, false, "Text Files", 2},
        {2, true, "Text Files", 3},      {2, true, "All Files", 3},
    };
    for (const auto& round : rounds) {
        QString shown;
        WhenModal([&](QWidget* widget) {
            auto* fileDialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(fileDialog, nullptr);
            auto* fileTypes = fileDialog->findChild<QComboBox*>("fileTypeCombo");
            shown = fileTypes->currentText();
            // As a click in the list does it.
            fileTypes->setCurrentIndex(round.choose);
            Q_EMIT fileTypes->activated(round.choose);
            fileDialog->selectFile(folder.filePath("notes.txt"));
            if (round.accept)
                static_cast<QDialog*>(fileDialog)->accept();
            else
                fileDialog->reject();
        });
        EXPECT_EQ(dialog.Execute(), round.accept);
        EXPECT_EQ(shown, round.shown);
        EXPECT_EQ(dialog.FilterIndex, round.filterIndex);
    }
}

TEST_F(FileDialog, CancelKeepsTheFileName) {
    kt::TFileDialog dialog(kt::TFileDialog::Kind::Save, &owner);
    dialog.Filter = "All Files|*.*";
    dialog.FileName = folder.filePath("proposed.txt");
    WhenModal([](QWidget* widget) { widget->close(); });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, folder.filePath("proposed.txt"));
}

TEST_F(FileDialog, OpenTakesAMissingNameOnlyWhenTheFileNeedNotExist) {
    for (const bool mustExist : {true, false}) {
        kt::TFileDialog dialog(kt::TFileDialog::Kind::Open, &owner);
        dialog.FileMustExist = mustExist;
        dialog.InitialDir = folder.path();
        bool refused = false;
        WhenModal([&](QWidget* widget) {
            auto* fileDialog = qobject_cast<QFileDialog*>(widget);
            fileDialog->selectFile(folder.filePath("missing.txt"));
            if (mustExist) {
                // The dialog says that the file is not found and stays open.
                WhenModal([&refused, fileDialog](QWidget* box) {
                    refused = qobject_cast<QMessageBox*>(box) != nullptr;
                    box->close();
                    fileDialog->reject();
                });
            }
            static_cast<QDialog*>(fileDialog)->accept();
        });
        EXPECT_EQ(dialog.Execute(), !mustExist);
        EXPECT_EQ(refused, mustExist);
        if (!mustExist) {
            EXPECT_EQ(QDir::fromNativeSeparators(dialog.FileName), folder.filePath("missing.txt"));
        }
    }
}

// The question names the file with its default extension; "No" is the default and leaves the
// user in the dialog, and nothing is chosen until "Yes".
TEST_F(FileDialog, SaveAsksBeforeReplacingAFile) {
    QFile existing(folder.filePath("key.pri"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    kt::TFileDialog dialog(kt::TFileDialog::Kind::Save, &owner);
    dialog.Filter = "Private Key|*.pri";
    dialog.DefaultExt = "pri";
    dialog.InitialDir = folder.path();
    dialog.ReplaceQuestion = {"Konfirmasi", "%1 sudah ada.", "&Ya", "&Tidak"};
    QStringList questions;
    bool stayedOpen = false;
    // Answers the question with the button of the given text, or with Enter (the default).
    const auto answer = [&](QWidget* widget, const QString& button) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        questions << box->windowTitle() + ": " + box->text() + " " + box->defaultButton()->text();
        if (button.isEmpty())
            box->defaultButton()->click();
        else
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text() == button)
                    candidate->click();
    };
    WhenModal([&](QWidget* widget) {
        auto* fileDialog = qobject_cast<QFileDialog*>(widget);
        fileDialog->selectFile("key");
        const auto isQuestion = [](QWidget* modal) {
            return modal->objectName() == kt::ReplaceQuestionName;
        };
        kt::WhenModalWhere(isQuestion, [&, fileDialog, isQuestion](QWidget* box) {
            answer(box, {});
            stayedOpen = fileDialog->isVisible();
            kt::WhenModalWhere(isQuestion, [&](QWidget* second) { answer(second, "&Ya"); });
            static_cast<QDialog*>(fileDialog)->accept();
        });
        static_cast<QDialog*>(fileDialog)->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(questions, QStringList(2, "Konfirmasi: key.pri sudah ada. &Tidak"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.FileName), folder.filePath("key.pri"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "old");
}

TEST_F(FileDialog, SaveOfANewNameAsksNothing) {
    kt::TFileDialog dialog(kt::TFileDialog::Kind::Save, &owner);
    dialog.InitialDir = folder.path();
    WhenModal(
        [&](QWidget* widget) { kt::TModalScript::ChooseFile(widget, folder.filePath("new.txt")); });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.FileName), folder.filePath("new.txt"));
}

// A folder where nothing can be created (here one that does not exist: the tests may run with
// rights to write anywhere) gives way to the folder last chosen in any dialog, else to the
// documents folder.
TEST_F(FileDialog, StartsWhereFilesCanBeCreated) {
    const QString nowhere = folder.filePath("missing/folder");
    kt::TFileDialog first(kt::TFileDialog::Kind::Open, &owner);
    first.InitialDir = folder.path();
    EXPECT_TRUE(kt::TFileDialog::CanCreateFilesIn(folder.path()));
    EXPECT_FALSE(kt::TFileDialog::CanCreateFilesIn(nowhere));
    EXPECT_EQ(first.StartFolder(), folder.path());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the probe leaves nothing behind";

    QDir(folder.path()).mkdir("chosen");
    QFile file(folder.filePath("chosen/notes"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    WhenModal([&](QWidget* widget) { kt::TModalScript::ChooseFile(widget, file.fileName()); });
    ASSERT_TRUE(first.Execute());

    kt::TFileDialog second(kt::TFileDialog::Kind::Save, &owner);
    second.InitialDir = nowhere;
    EXPECT_EQ(QDir::fromNativeSeparators(second.StartFolder()), folder.filePath("chosen"));
}

class Target : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Cannot create file /nowhere/a.txt");
        return QObject::event(event);
    }
};

TEST(CommandLine, GivesTheOneFileNamedIfAny) {
    const struct {
        QStringList arguments;
        std::optional<QString> file;
    } cases[] = {
        {{"kalvor"}, std::nullopt},
        {{"kalvor", "letter one.txt"}, "letter one.txt"},
        {{"kalvor", "--", "-dash.txt"}, "-dash.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kt::FileToOpen(c.arguments, {}), c.file) << c.arguments.join(' ').toStdString();
}

TEST(ApplicationHandler, ShowsAnEscapedExceptionAndGoesOn) {
    auto* application = qobject_cast<kt::TApplication*>(QCoreApplication::instance());
    for (const QString& title : {QString(), QStringLiteral("Kalvor")}) {
        application->Title = title;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenModal([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        Target target;
        QEvent event(QEvent::User);
        EXPECT_TRUE(QCoreApplication::sendEvent(&target, &event));
        EXPECT_EQ(caption, title.isEmpty() ? "Error" : title);
        EXPECT_EQ(text, "Cannot create file /nowhere/a.txt");
        EXPECT_EQ(icon, QMessageBox::Critical);
    }
}

// The handler's edge catches the error itself, so nothing unwinds into the toolkit's frames.
TEST(ApplicationHandler, HandlerSlotShowsTheErrorOfItsHandler) {
    struct Thrower {
        void Fail() { throw std::runtime_error("Cannot create file /nowhere/b.txt"); }
        void FailOddly() { throw 42; }
        // A name as QString::toStdString gives it, whatever the system's code page is.
        void FailInUtf8() {
            throw std::runtime_error("Cannot open file /tmp/caf\xC3\xA9 \xE2\x82\xAC.txt");
        }
    } thrower;
    const struct {
        void (Thrower::*handler)();
        QString text;
    } cases[] = {{&Thrower::Fail, "Cannot create file /nowhere/b.txt"},
                 {&Thrower::FailOddly, "An unexpected error occurred."},
                 {&Thrower::FailInUtf8, QStringLiteral("Cannot open file /tmp/café €.txt")}};
    for (const auto& row : cases) {
        QString text;
        WhenModal([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->accept();
        });
        kt::HandlerSlot(&thrower, row.handler)();
        EXPECT_EQ(text, row.text);
    }
}

} // namespace
