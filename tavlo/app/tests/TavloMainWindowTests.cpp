// The main window of TAVLO driven as a user drives it: real clicks on the links, real file
// dialogs and message boxes filled from timers; its documents, from the smallest to the largest.

#include "TavloWindowFixture.h"

namespace {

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
