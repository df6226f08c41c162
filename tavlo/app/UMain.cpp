#include "UMain.h"

#include "UOtentikasi.h"
#include "uAbout.h"
#include "uApplication.h"
#include "uDlgKunci.h"
#include "uDocumentFiles.h"
#include "uFileDialog.h"
#include "uLook.h"
#include "uPictures.h"
#include "uResult.h"
#include "uSignature.h"
#include "uTandaTangan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace tavlo {

TfrmMain* frmMain = nullptr;

namespace {

QLabel* BandText(const QString& text, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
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
    const char* caption;
};

// A command group: a heading band with its picture, then the command links, each with its icon
// over the blanks at the start of its caption.
QWidget* CommandGroup(const QString& heading, TPicture picture,
                      std::initializer_list<TCommand> commands, QWidget* parent) {
    auto* group = new QWidget(parent);
    Paint(group, clGroup);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(2);

    auto* band = new QWidget(group);
    Paint(band, clGroupHeading);
    band->setFixedHeight(32);
    auto* bandLayout = new QGridLayout(band);
    bandLayout->setContentsMargins(2, 1, 2, 1);
    auto* headingLabel = new QLabel(heading, band);
    QFont headingFont = headingLabel->font();
    headingFont.setBold(true);
    headingFont.setPointSize(10);
    headingLabel->setFont(headingFont);
    headingLabel->setStyleSheet("color: #000080;");
    bandLayout->addWidget(headingLabel, 0, 0);
    bandLayout->addWidget(Picture(GroupPicture(picture), band), 0, 0, Qt::AlignLeft);
    layout->addWidget(band);

    auto* list = new QGridLayout;
    list->setContentsMargins(8, 2, 4, 2);
    list->setVerticalSpacing(4);
    int row = 0;
    for (const TCommand& command : commands) {
        auto* link = new kt::TLinkLabel(command.caption, group);
        link->setObjectName(command.name);
        link->setUnderline(false);
        link->setColor(clCommand);
        QFont font = link->font();
        font.setPointSize(9);
        link->setFont(font);
        link->setMinimumHeight(20);
        *command.label = link;
        list->addWidget(link, row, 0);
        list->addWidget(Picture(CommandIcon(picture), group), row, 0, Qt::AlignLeft);
        ++row;
    }
    layout->addLayout(list);
    return group;
}

} // namespace

TfrmMain::TfrmMain() {
    setObjectName("frmMain");
    setWindowTitle("Cryptography - TAVLO -  digital signature");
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

    auto* top = new QWidget(this);
    Paint(top, clNavyBand);
    top->setFixedHeight(84);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(16, 6, 16, 6);
    topLayout->addWidget(Picture(TavloLogo(64), top));
    topLayout->addSpacing(12);
    topLayout->addWidget(BandText("Cryptography  -", 34, true, top));
    topLayout->addStretch();
    topLayout->addWidget(BandText("digital signature  ", 30, false, top));
    topLayout->addWidget(Picture(RsaLogo(64), top));
    layout->addWidget(top);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(12, 12, 12, 12);
    middle->setSpacing(12);
    auto* commands = new QVBoxLayout;
    commands->setSpacing(10);
    commands->addWidget(CommandGroup("       Arsip", TPicture::Arsip,
                                     {{&lblEnc, "lblEnc", "      Buka"},
                                      {&lblDec, "lblDec", "      Tutup"},
                                      {&lblKeluar, "lblKeluar", "      Keluar"}},
                                     this));
    commands->addWidget(CommandGroup("       Tanda Tangan", TPicture::TandaTangan,
                                     {{&lblSign, "lblSign", "      Pemberian Tanda Tangan"},
                                      {&lblOten, "lblOten", "      Pengujian Otentikasi"},
                                      {&lblEksDok, "lblEksDok", "      Ekstraksi Dokumen"},
                                      {&lblEksSign, "lblEksSign", "      Ekstraksi Tanda Tangan"}},
                                     this));
    commands->addWidget(CommandGroup("       Kunci", TPicture::Kunci,
                                     {{&lblKunci, "lblKunci", "      Pembangkitan Kunci"}}, this));
    commands->addWidget(CommandGroup("       Bantuan", TPicture::Bantuan,
                                     {{&Label16, "Label16", "      Perihal"}}, this));
    commands->addStretch();
    auto* column = new QWidget(this);
    column->setFixedWidth(230);
    column->setLayout(commands);
    commands->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(column);

    PnlMain = new QWidget(this);
    PnlMain->setObjectName("PnlMain");
    auto* panelLayout = new QVBoxLayout(PnlMain);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(6);
    panelLayout->addWidget(TitleBand("File Input", 28, PnlMain));
    mmInput = new TDocumentEditor(PnlMain);
    mmInput->setObjectName("mmInput");
    panelLayout->addWidget(mmInput, 1);
    btnSaveas = new QPushButton("Save As", PnlMain);
    btnSaveas->setObjectName("btnSaveas");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSaveas);
    panelLayout->addLayout(buttons);
    middle->addWidget(PnlMain, 1);
    layout->addLayout(middle, 1);

    auto* bottom = new QWidget(this);
    Paint(bottom, clNavyBand);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 6, 16, 6);
    bottomLayout->setSpacing(0);
    for (const char* line :
         {"TAVLO - tanda tangan digital dengan RSA dan MD5", "Dibuat oleh TAVLO developers",
          "Untuk belajar dan mengajar kriptografi"}) {
        QLabel* credit = BandText(line, 11, true, bottom);
        credit->setAlignment(Qt::AlignHCenter);
        bottomLayout->addWidget(credit);
    }
    layout->addWidget(bottom);

    DlgBuka = new kt::TFileDialog(kt::TFileDialog::Kind::Open, this);
    DlgBuka->setObjectName("DlgBuka");
    DlgBuka->FileMustExist = false; // Buka itself tells that a file is missing
    DlgBuka->Filter = "File Teks|*.txt; *.pas; *.c; *.cpp; *.bas;*.dsf;*.html;*.htm;*.php;*.asp|"
                      "Semua File (*.*)|*.*";
    sdSave = new kt::TFileDialog(kt::TFileDialog::Kind::Save, this);
    sdSave->setObjectName("sdSave");
    sdSave->Filter =
        "File Digital Signatures (*.dsf)|*.dsf|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*";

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

    FormCreate();
}

void TfrmMain::FormCreate() {
    PnlMain->hide();
    for (kt::TLinkLabel* command : {lblSign, lblOten, lblEksDok, lblEksSign, lblDec})
        command->setEnabled(false);
}

std::string TfrmMain::EkstraksiDok(std::string_view text) const {
    return tavlo::EkstraksiDok(text);
}

std::string TfrmMain::EkstraksiSign(std::string_view text) const {
    return tavlo::EkstraksiSign(text);
}

std::string TfrmMain::DocumentText() const {
    return mmInput->DocumentBytes();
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
    mmInput->SetDocumentBytes(NormalizeDocument(ReadFileBytes(path)));

    PnlMain->show();
    lblKunci->setEnabled(true);
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool signedDocument = dot >= 0 && name.mid(dot) == QLatin1String(".dsf");
    for (kt::TLinkLabel* command : {lblOten, lblEksDok, lblEksSign})
        command->setEnabled(signedDocument);
    lblSign->setEnabled(true);
    lblKeluar->setEnabled(true);
    lblDec->setEnabled(true);
    lblEnc->setEnabled(false);
}

void TfrmMain::lblDecClick() {
    mmInput->SetDocumentBytes({});
    PnlMain->hide();
    lblEnc->setEnabled(true);
}

void TfrmMain::lblKeluarClick() {
    close();
}

void TfrmMain::btnSaveasClick() {
    sdSave->InitialDir = QCoreApplication::applicationDirPath();
    if (!sdSave->Execute())
        return;
    WriteFileBytes(kt::LibraryPath(sdSave->FileName), DocumentText());
}

void TfrmMain::ShowPart(const std::string& part) {
    frmResult->mmOutput->SetDocumentBytes(part);
    frmResult->sdSave->FilterIndex = 2;
    frmResult->exec();
}

void TfrmMain::lblEksDokClick() {
    ShowPart(EkstraksiDok(DocumentText()));
}

void TfrmMain::lblEksSignClick() {
    ShowPart(EkstraksiSign(DocumentText()));
}

void TfrmMain::lblSignClick() {
    DlgTT->exec();
}

void TfrmMain::lblOtenClick() {
    DlgOtentikasi->exec();
}

void TfrmMain::lblKunciClick() {
    DlgKunci->show();
    DlgKunci->raise();
    DlgKunci->activateWindow();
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
}

TTavloWindows::~TTavloWindows() {
    delete std::exchange(DlgOtentikasi, nullptr);
    delete std::exchange(DlgTT, nullptr);
    delete std::exchange(frmResult, nullptr);
    delete std::exchange(DlgKunci, nullptr);
    delete std::exchange(frmAbout, nullptr);
    delete std::exchange(frmMain, nullptr);
}

} // namespace tavlo
