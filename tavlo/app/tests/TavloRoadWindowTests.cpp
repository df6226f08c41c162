// The road window of TAVLO: the walk of signing and of verifying, shown, saved and printed.

#include "TavloWindowFixture.h"
#include "uTranslation.h"

namespace {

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

// The road on show follows a switch of the running program's language: the same road, its page
// made again in the new language, without another Tampilkan Jalan.
TEST_F(Tavlo, TheRoadOnShowSpeaksTheLanguageSwitchedTo) {
    Click(frmMain->lblKunci);
    for (kt::TLinkLabel* command :
         {DlgKunci->lblbgktp, DlgKunci->lblbgktq, DlgKunci->lblbgktpublik, DlgKunci->lblbgktprivat})
        RunKeyCommand(command);
    const DigitString p = DlgKunci->edNilaip->text().toStdString();
    const DigitString q = DlgKunci->edNilaiq->text().toStdString();
    const KeyFacts key{p, q, DlgKunci->edNilain->text().toStdString(),
                       BigMul(BigSub(p, "1"), BigSub(q, "1")),
                       DlgKunci->edKPublik->text().toStdString()};
    DlgKunci->close();
    frmMain->actJalan->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmJalan->isVisible(); }));
    EXPECT_NE(frmJalan->Page().find("lang=\"id\""), std::string::npos);
    EXPECT_TRUE(frmJalan->brRoad->toPlainText().contains("Jalan pembuatan kunci"));

    for (const kt::Language language : {kt::Language::English, kt::Language::Indonesian}) {
        const std::string code(kt::LanguageCode(language));
        kt::InstallLanguage(language);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return frmJalan->Page().find("lang=\"" + code + "\"") != std::string::npos;
        })) << code;
        EXPECT_EQ(frmJalan->Page(), KeyRoadPage(key)) << code;
        EXPECT_TRUE(frmJalan->brRoad->toPlainText().contains(language == kt::Language::English
                                                                 ? "The road of making a key"
                                                                 : "Jalan pembuatan kunci"))
            << code;
    }
}

} // namespace
