#include "UMain.h"

#include "UOtentikasi.h"
#include "uAbout.h"
#include "uApplication.h"
#include "uBusy.h"
#include "uDlgKunci.h"
#include "uDocumentFiles.h"
#include "uFileDialog.h"
#include "uLook.h"
#include "uPictures.h"
#include "uResult.h"
#include "uSignature.h"
#include "uTandaTangan.h"
#include "uTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tavlo {

TfrmMain* frmMain = nullptr;
kt::TRoadWindow* frmJalan = nullptr;

namespace {

QLabel* BandText(kt::TText text, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(parent);
    kt::SetTranslated(*label, "text", text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(!bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QLabel* Picture(const QPixmap& pixmap, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(pixmap);
    picture->setFixedSize(pixmap.size());
    return picture;
}

struct TCommand {
    kt::TLinkLabel** label;
    const char* name;
    kt::TText caption;
};

// The width of the blanks that open caption, in font: the room a caption leaves for its picture.
int LeadingBlanksWidth(const QString& caption, const QFont& font) {
    qsizetype blanks = 0;
    while (blanks < caption.size() && caption[blanks] == u' ')
        ++blanks;
    return QFontMetrics(font).horizontalAdvance(caption.left(blanks));
}

QFont CommandFont(const QFont& base) {
    QFont font = base;
    font.setUnderline(false);
    font.setPointSize(9);
    return font;
}

// A command group: a heading band with its picture, then the command links, each with its icon
// over the blanks at the start of its caption. The heading's blanks may be narrower than its
// picture in the font at hand: a margin then moves its text on, to leave the gap that the blanks
// of the command rows leave after their icons.
QWidget* CommandGroup(kt::TText heading, TPicture picture, std::initializer_list<TCommand> commands,
                      QWidget* parent) {
    auto* group = new QWidget(parent);
    Paint(group, clGroup);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(2);

    const QPixmap icon = CommandIcon(picture);
    const QFont commandFont = CommandFont(group->font());
    // A link draws its text one pixel in from its left edge.
    const int rowGap = 1 +
                       LeadingBlanksWidth(kt::Translate(commands.begin()->caption), commandFont) -
                       icon.width() / int(icon.devicePixelRatio());

    auto* band = new QWidget(group);
    Paint(band, clGroupHeading);
    band->setFixedHeight(32);
    auto* bandLayout = new QGridLayout(band);
    bandLayout->setContentsMargins(2, 1, 2, 1);
    auto* headingLabel = new QLabel(band);
    kt::SetTranslated(*headingLabel, "text", heading);
    QFont headingFont = headingLabel->font();
    headingFont.setBold(true);
    headingFont.setPointSize(10);
    headingLabel->setFont(headingFont);
    headingLabel->setStyleSheet("color: #000080;");
    const QPixmap headingPicture = GroupPicture(picture);
    const int pictureWidth = headingPicture.width() / int(headingPicture.devicePixelRatio());
    headingLabel->setContentsMargins(
        std::max(0, pictureWidth + std::max(rowGap, 0) -
                        LeadingBlanksWidth(headingLabel->text(), headingFont)),
        0, 0, 0);
    bandLayout->addWidget(headingLabel, 0, 0);
    bandLayout->addWidget(Picture(headingPicture, band), 0, 0, Qt::AlignLeft);
    layout->addWidget(band);

    auto* list = new QGridLayout;
    list->setContentsMargins(8, 2, 4, 2);
    list->setVerticalSpacing(4);
    int row = 0;
    for (const TCommand& command : commands) {
        auto* link = new kt::TLinkLabel(QString(), group);
        kt::SetTranslated(*link, "text", command.caption);
        link->setObjectName(command.name);
        link->setUnderline(false);
        link->setColor(clCommand);
        link->setFont(commandFont);
        link->setMinimumHeight(20);
        *command.label = link;
        list->addWidget(link, row, 0);
        list->addWidget(Picture(icon, group), row, 0, Qt::AlignLeft);
        ++row;
    }
    layout->addLayout(list);
    return group;
}

} // namespace

TfrmMain::TfrmMain() {
    setObjectName("frmMain");
    kt::SetTranslated(*this, "windowTitle",
                      kt::Tx("TAVLO", "Cryptography - TAVLO -  digital signature"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(TavloLogo(32)));
    resize(979, 688);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Paint(this, clSurface);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateBanner());
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(12, 12, 12, 12);
    middle->setSpacing(12);
    // Held at the left, so that the column stays put while the document panel comes and goes.
    middle->addWidget(CreateCommandColumn(), 0, Qt::AlignLeft);
    middle->addWidget(CreateDocumentPanel(), 1);
    layout->addLayout(middle, 1);
    layout->addWidget(CreateCredits());
    CreateDialogs();
    actJalan = new QAction(this);
    kt::SetTranslated(*actJalan, "text", kt::Tx("TAVLO", "Tampilkan &Jalan"));
    actJalan->setObjectName("actJalan");
    actJalan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    // Also from the key window and the road window, where a key is made and a road read.
    actJalan->setShortcutContext(Qt::ApplicationShortcut);
    actJalan->setEnabled(false);
    addAction(actJalan);
    documentArea_->SetContextActions({actJalan});
    ConnectCommands();
    FormCreate();
}

QWidget* TfrmMain::CreateBanner() {
    auto* top = new QWidget(this);
    Paint(top, clNavyBand);
    top->setFixedHeight(84);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(16, 6, 16, 6);
    topLayout->addWidget(Picture(TavloLogo(64), top));
    topLayout->addSpacing(12);
    topLayout->addWidget(BandText(kt::Tx("TAVLO", "Cryptography  -"), 34, true, top));
    topLayout->addStretch();
    topLayout->addWidget(BandText(kt::Tx("TAVLO", "digital signature  "), 30, false, top));
    topLayout->addWidget(Picture(RsaLogo(64), top));
    return top;
}

QWidget* TfrmMain::CreateCommandColumn() {
    commandColumn_ = new QWidget(this);
    commandColumn_->setFixedWidth(230);
    commandColumn_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(commandColumn_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowLanguageMenu(*commandColumn_, position); });
    auto* commands = new QVBoxLayout(commandColumn_);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(10);
    commands->addWidget(CommandGroup(kt::Tx("TAVLO", "       Arsip"), TPicture::Arsip,
                                     {{&lblEnc, "lblEnc", kt::Tx("TAVLO", "      Buka")},
                                      {&lblDec, "lblDec", kt::Tx("TAVLO", "      Tutup")},
                                      {&lblKeluar, "lblKeluar", kt::Tx("TAVLO", "      Keluar")}},
                                     commandColumn_));
    commands->addWidget(
        CommandGroup(kt::Tx("TAVLO", "       Tanda Tangan"), TPicture::TandaTangan,
                     {{&lblSign, "lblSign", kt::Tx("TAVLO", "      Pemberian Tanda Tangan")},
                      {&lblOten, "lblOten", kt::Tx("TAVLO", "      Pengujian Otentikasi")},
                      {&lblEksDok, "lblEksDok", kt::Tx("TAVLO", "      Ekstraksi Dokumen")},
                      {&lblEksSign, "lblEksSign", kt::Tx("TAVLO", "      Ekstraksi Tanda Tangan")}},
                     commandColumn_));
    commands->addWidget(CommandGroup(
        kt::Tx("TAVLO", "       Kunci"), TPicture::Kunci,
        {{&lblKunci, "lblKunci", kt::Tx("TAVLO", "      Pembangkitan Kunci")}}, commandColumn_));
    commands->addWidget(CommandGroup(kt::Tx("TAVLO", "       Bantuan"), TPicture::Bantuan,
                                     {{&Label16, "Label16", kt::Tx("TAVLO", "      Perihal")}},
                                     commandColumn_));
    commands->addStretch();
    return commandColumn_;
}

QWidget* TfrmMain::CreateDocumentPanel() {
    PnlMain = new QWidget(this);
    PnlMain->setObjectName("PnlMain");
    auto* panelLayout = new QVBoxLayout(PnlMain);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(6);
    panelLayout->addWidget(TitleBand(kt::Tx("TAVLO", "File Input"), 28, PnlMain));
    mmInput = new TDocumentEditor(PnlMain);
    mmInput->setObjectName("mmInput");
    kt::SetTranslated(*mmInput, "accessibleName", kt::Tx("TAVLO", "File Input"));
    mmInputPages = new TDocumentPages(PnlMain);
    mmInputPages->setObjectName("mmInputPages");
    QPalette notice = mmInputPages->Notice()->palette();
    notice.setColor(QPalette::Window, clGroupHeading);
    notice.setColor(QPalette::WindowText, clCommand);
    mmInputPages->Notice()->setPalette(notice);
    mmInputPages->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mmInputPages, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowLanguageMenu(*mmInputPages, position); });
    documentArea_ = new TDocumentArea(mmInput, mmInputPages, PnlMain);
    panelLayout->addWidget(documentArea_, 1);
    btnSaveas = new QPushButton(PnlMain);
    btnSaveas->setObjectName("btnSaveas");
    kt::SetTranslated(*btnSaveas, "text", kt::Tx("TAVLO", "Save As"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSaveas);
    panelLayout->addLayout(buttons);
    return PnlMain;
}

QWidget* TfrmMain::CreateCredits() {
    auto* bottom = new QWidget(this);
    Paint(bottom, clNavyBand);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 6, 16, 6);
    bottomLayout->setSpacing(0);
    for (const kt::TText line : {kt::Tx("TAVLO", "TAVLO - tanda tangan digital dengan RSA dan MD5"),
                                 kt::Tx("TAVLO", "Dibuat oleh TAVLO developers"),
                                 kt::Tx("TAVLO", "Untuk belajar dan mengajar kriptografi")}) {
        QLabel* credit = BandText(line, 11, true, bottom);
        credit->setAlignment(Qt::AlignHCenter);
        bottomLayout->addWidget(credit);
    }
    return bottom;
}

void TfrmMain::CreateDialogs() {
    DlgBuka = FileDialog(kt::TFileDialog::Kind::Open, "DlgBuka", this);
    DlgBuka->FileMustExist = false; // Buka itself tells that a file is missing
    kt::SetTranslated(*DlgBuka, "Filter",
                      kt::Tx("TAVLO", "File Teks|*.txt; *.pas; *.c; *.cpp; *.bas;*.dsf;*.html;"
                                      "*.htm;*.php;*.asp|Semua File (*.*)|*.*"));
    sdSave = FileDialog(kt::TFileDialog::Kind::Save, "sdSave", this);
    kt::SetTranslated(*sdSave, "Filter",
                      kt::Tx("TAVLO", "File Digital Signatures (*.dsf)|*.dsf|File Teks "
                                      "(*.txt)|*.txt|Semua File (*.*)|*.*"));
    Retranslate();
}

void TfrmMain::Retranslate() {
    mmInputPages->SetNotice(
        kt::Translate("TAVLO", "Dokumen ini berukuran 1 MiB atau lebih, jadi ditampilkan hanya "
                               "untuk dibaca agar jendela tetap cepat. Tanda tangan, otentikasi, "
                               "ekstraksi dan Save As tetap memakai seluruh isinya."));
}

void TfrmMain::ShowLanguageMenu(QWidget& owner, const QPoint& position) {
    QMenu menu(&owner);
    menu.setObjectName("LanguageContextMenu");
    kt::AddLanguageMenu(menu);
    menu.exec(owner.mapToGlobal(position));
}

void TfrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    // The road's page is TAVLO's texts, made once: it is made again once the switch has been
    // delivered, outside this event's delivery, since making it waits in a local event loop.
    if (road_ && frmJalan && frmJalan->isVisible())
        QTimer::singleShot(0, this, kt::HandlerSlot(this, &TfrmMain::RemakeShownRoad));
}

void TfrmMain::ConnectCommands() {
    connect(lblEnc, &kt::TLinkLabel::clicked, this, kt::HandlerSlot(this, &TfrmMain::lblEncClick));
    connect(lblDec, &kt::TLinkLabel::clicked, this, kt::HandlerSlot(this, &TfrmMain::lblDecClick));
    connect(lblKeluar, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblKeluarClick));
    connect(lblSign, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblSignClick));
    connect(lblOten, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblOtenClick));
    connect(lblEksDok, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblEksDokClick));
    connect(lblEksSign, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblEksSignClick));
    connect(lblKunci, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::lblKunciClick));
    connect(Label16, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::Label16Click));
    connect(btnSaveas, &QPushButton::clicked, this,
            kt::HandlerSlot(this, &TfrmMain::btnSaveasClick));
    connect(actJalan, &QAction::triggered, this, kt::HandlerSlot(this, &TfrmMain::actJalanClick));
}

void TfrmMain::FormCreate() {
    SetState(TState::Start);
}

// The state table: the document panel and which commands are enabled in each state.
void TfrmMain::SetState(TState state) {
    state_ = state;
    const bool open = state == TState::PlainOpen || state == TState::SignedOpen;
    const bool afterSigned = state == TState::SignedOpen || state == TState::ClosedAfterSigned;
    const bool started = state != TState::Start;
    PnlMain->setVisible(open);
    lblEnc->setEnabled(!open);
    lblDec->setEnabled(started);
    lblSign->setEnabled(started);
    for (kt::TLinkLabel* command : {lblOten, lblEksDok, lblEksSign})
        command->setEnabled(afterSigned);
    for (kt::TLinkLabel* command : {lblKunci, Label16, lblKeluar})
        command->setEnabled(true);
}

std::string_view TfrmMain::EkstraksiDok(std::string_view text) const {
    return DocumentPartOf(text);
}

std::string_view TfrmMain::EkstraksiSign(std::string_view text) const {
    return SignaturePartOf(text);
}

TDocumentBytes TfrmMain::DocumentText() const {
    return documentArea_->IsPaged() ? pagedDocument_ : ShareDocument(mmInput->DocumentBytes());
}

void TfrmMain::lblEncClick() {
    DlgBuka->InitialDir = QCoreApplication::applicationDirPath();
    if (!DlgBuka->Execute())
        return;
    OpenDocument(DlgBuka->FileName);
}

void TfrmMain::OpenDocument(const QString& fileName) {
    const std::string path = kt::LibraryPath(fileName);
    // Read before anything changes: a file that cannot be read leaves the window as it was.
    TDocumentBytes document;
    const TShownText shown = Busy(this, kt::Translate("TAVLO", "Membuka dokumen..."), [&] {
        document = ShareDocument(ReadDocument(path));
        return PrepareText(TSharedText({}, document, *document));
    });
    ShowDocument(std::move(document), shown);

    const QString name = QFileInfo(fileName).fileName();
    documentName_ = name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool signedDocument = dot >= 0 && name.mid(dot) == QLatin1String(".dsf");
    SetState(signedDocument ? TState::SignedOpen : TState::PlainOpen);
}

void TfrmMain::ShowDocument(TDocumentBytes document, const TShownText& shown) {
    documentArea_->SetText(shown);
    pagedDocument_ = documentArea_->IsPaged() ? std::move(document) : nullptr;
}

void TfrmMain::lblDecClick() {
    ShowDocument(nullptr, {});
    if (state_ == TState::PlainOpen)
        SetState(TState::ClosedAfterPlain);
    else if (state_ == TState::SignedOpen)
        SetState(TState::ClosedAfterSigned);
}

void TfrmMain::lblKeluarClick() {
    close();
}

void TfrmMain::btnSaveasClick() {
    sdSave->InitialDir = QCoreApplication::applicationDirPath();
    if (!sdSave->Execute())
        return;
    const std::string path = kt::LibraryPath(sdSave->FileName);
    const TDocumentBytes document = DocumentText();
    RunBusy(this, kt::Translate("TAVLO", "Menyimpan dokumen..."),
            [&] { WriteFileBytes(path, *document); });
}

void TfrmMain::ShowPart(std::string_view (TfrmMain::*extract)(std::string_view) const) {
    const TDocumentBytes document = DocumentText();
    const TShownText part = Busy(this, kt::Translate("TAVLO", "Mengekstraksi..."), [&] {
        return PrepareText(TSharedText({}, document, (this->*extract)(*document)));
    });
    frmResult->ShowOutput(part, 2);
}

void TfrmMain::lblEksDokClick() {
    ShowPart(&TfrmMain::EkstraksiDok);
}

void TfrmMain::lblEksSignClick() {
    ShowPart(&TfrmMain::EkstraksiSign);
}

void TfrmMain::lblSignClick() {
    DlgTT->exec();
}

void TfrmMain::lblOtenClick() {
    DlgOtentikasi->exec();
}

void TfrmMain::lblKunciClick() {
    // Beside the command column rather than over it, so that every command stays in sight.
    if (!DlgKunci->isVisible()) {
        const QPoint columnRight = commandColumn_->mapToGlobal(QPoint(commandColumn_->width(), 0));
        QPoint place(columnRight.x() + 12, columnRight.y());
        if (const QScreen* screen = DlgKunci->screen()) {
            const QRect room = screen->availableGeometry();
            place.setX(std::min(place.x(), room.right() + 1 - DlgKunci->frameGeometry().width()));
            place.setY(std::min(place.y(), room.bottom() + 1 - DlgKunci->frameGeometry().height()));
        }
        DlgKunci->move(place);
    }
    DlgKunci->show();
    DlgKunci->raise();
    DlgKunci->activateWindow();
}

void TfrmMain::SetRoad(std::function<std::string()> page) {
    road_ = std::move(page);
    actJalan->setEnabled(true);
}

void TfrmMain::actJalanClick() {
    if (!road_)
        return;
    frmJalan->ShowPage(Busy(this, kt::Translate("TAVLO", "Menyiapkan jalan..."), road_));
}

void TfrmMain::RemakeShownRoad() {
    if (!road_ || !frmJalan->isVisible())
        return;
    frmJalan->ReplacePage(Busy(this, kt::Translate("TAVLO", "Menyiapkan jalan..."), road_));
}

void TfrmMain::Label16Click() {
    frmAbout->exec();
}

TTavloWindows::TTavloWindows() {
    frmMain = new TfrmMain;
    frmAbout = new TfrmAbout(frmMain);
    DlgKunci = new TDlgKunci(frmMain);
    frmResult = new TfrmResult(frmMain);
    DlgTT = new TDlgTT(frmMain);
    DlgOtentikasi = new TDlgOtentikasi(frmMain);
    frmJalan = new kt::TRoadWindow(JalanTexts(), frmMain);
}

TTavloWindows::~TTavloWindows() {
    delete std::exchange(frmJalan, nullptr);
    delete std::exchange(DlgOtentikasi, nullptr);
    delete std::exchange(DlgTT, nullptr);
    delete std::exchange(frmResult, nullptr);
    delete std::exchange(DlgKunci, nullptr);
    delete std::exchange(frmAbout, nullptr);
    delete std::exchange(frmMain, nullptr);
}

} // namespace tavlo
