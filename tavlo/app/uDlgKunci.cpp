#include "uDlgKunci.h"

#include "UMain.h"
#include "Unit_RSA.h"
#include "Unit_new_int.h"
#include "uApplication.h"
#include "uDocumentFiles.h"
#include "uFileDialog.h"
#include "uLook.h"
#include "uOutputFile.h"
#include "uRoadPages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tavlo {

TDlgKunci* DlgKunci = nullptr;

namespace {

QLineEdit* Box(const char* name, int width, bool readOnly, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    box->setReadOnly(readOnly);
    return box;
}

std::string Path(const QString& fileName) {
    return kt::LibraryPath(fileName);
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

TDlgKunci::TDlgKunci(QWidget* parent) : QDialog(parent) {
    setObjectName("DlgKunci");
    setWindowTitle("Pembangkitan Kunci");
    setFixedSize(613, 427);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    QLabel* header = TitleBand("Pembangkitan Kunci", 33, this);
    QFont headerFont = WindowFont(11);
    headerFont.setBold(true);
    header->setFont(headerFont);
    header->setStyleSheet("color: rgb(225, 245, 255);");
    QWidget* area = FramedWorkArea(this, QMargins(17, 17, 19, 25), header, 17);

    auto* rows = new QGridLayout(area);
    rows->setContentsMargins(16, 14, 16, 12);
    rows->setHorizontalSpacing(14);
    rows->setVerticalSpacing(10);
    edDigit = Box("edDigit", 41, false, area);
    edDigit->setText("3");
    edNilaip = Box("edNilaip", 265, false, area);
    edNilaiq = Box("edNilaiq", 265, false, area);
    edDigit->setToolTip(QString("Banyak digit desimal p, q dan e: bilangan bulat %1 sampai %2.")
                            .arg(MinPrimeDigits)
                            .arg(MaxDigits));
    for (QLineEdit* prime : {edNilaip, edNilaiq}) {
        prime->setToolTip("Bilangan prima desimal, hanya angka 0 sampai 9: dibangkitkan dengan "
                          "tautan di kanan, atau diketik.");
        prime->setPlaceholderText("bilangan prima desimal");
    }
    edKPublik = Box("edKPublik", 265, true, area);
    edKPrivat = Box("edKPrivat", 265, true, area);
    edNilain = Box("edNilain", 265, true, area);
    lblbgktp = Link("lblbgktp", "Bangkitkan &p", clKeyLink, area);
    lblbgktq = Link("lblbgktq", "Bangkitkan &q", clKeyLink, area);
    lblbgktpublik = Link("lblbgktpublik", "Bangkitkan kunci publik", clKeyLink, area);
    lblbgktprivat = Link("lblbgktprivat", "Bangkitkan kunci privat", clKeyLink, area);
    const struct {
        const char* caption;
        QLineEdit* box;
        kt::TLinkLabel* link;
    } layoutRows[] = {{"Digit", edDigit, nullptr},
                      {"Nilai p", edNilaip, lblbgktp},
                      {"Nilai q", edNilaiq, lblbgktq},
                      {"Kunci publik", edKPublik, lblbgktpublik},
                      {"Kunci privat", edKPrivat, lblbgktprivat},
                      {"Nilai n", edNilain, nullptr}};
    int row = 0;
    QWidget* previous = nullptr; // Tab goes along each row, then down to the next
    for (const auto& layoutRow : layoutRows) {
        rows->addWidget(Caption(layoutRow.caption, area), row, 0);
        layoutRow.box->setAccessibleName(layoutRow.caption);
        rows->addWidget(layoutRow.box, row, 1, Qt::AlignLeft);
        if (previous != nullptr)
            setTabOrder(previous, layoutRow.box);
        previous = layoutRow.box;
        if (layoutRow.link != nullptr) {
            rows->addWidget(layoutRow.link, row, 2, Qt::AlignLeft);
            setTabOrder(previous, layoutRow.link);
            previous = layoutRow.link;
        }
        ++row;
    }
    rows->setColumnStretch(2, 1);
    rows->setRowStretch(row, 1);

    pbSibuk = new QProgressBar(area);
    pbSibuk->setObjectName("pbSibuk");
    pbSibuk->setRange(0, 0); // no end known: the bar only shows that the search goes on
    pbSibuk->setFixedWidth(150);
    pbSibuk->setTextVisible(false);
    btnBatal = new QPushButton("Batal", area);
    btnBatal->setObjectName("btnBatal");
    btnBatal->setFixedSize(75, 25);
    Button1 = new QPushButton("Save to File", area);
    Button1->setObjectName("Button1");
    Button1->setFixedSize(75, 25);
    Button1->setAutoDefault(false);
    btnBatal->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pbSibuk);
    bottom->addWidget(btnBatal);
    bottom->addStretch();
    bottom->addWidget(Button1);
    rows->addLayout(bottom, row + 1, 0, 1, 3);

    sdpriv = FileDialog(kt::TFileDialog::Kind::Save, "sdpriv", this);
    sdpriv->DefaultExt = "pri";
    sdpriv->Filter = "Kunci Privat (*.pri)|*.pri|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*";
    sdpub = FileDialog(kt::TFileDialog::Kind::Save, "sdpub", this);
    sdpub->DefaultExt = "pub";
    sdpub->Filter = "Kunci Publik (*.pub)|*.pub|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*";

    connect(lblbgktp, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TDlgKunci::lblbgktpClick));
    connect(lblbgktq, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TDlgKunci::lblbgktqClick));
    connect(lblbgktpublik, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TDlgKunci::lblbgktpublikClick));
    connect(lblbgktprivat, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TDlgKunci::lblbgktprivatClick));
    connect(Button1, &QPushButton::clicked, this, kt::HandlerSlot(this, &TDlgKunci::Button1Click));
    connect(btnBatal, &QPushButton::clicked, this,
            kt::HandlerSlot(this, &TDlgKunci::btnBatalClick));
    SetBusy(false);
}

TDlgKunci::~TDlgKunci() {
    worker_.request_stop();
    if (worker_.joinable())
        worker_.join();
}

int TDlgKunci::ReadDigitCount() const {
    return tavlo::ReadDigitCount(Text(edDigit));
}

void TDlgKunci::GeneratePrimeInto(QLineEdit* target, QLineEdit* other) {
    const int digits = ReadDigitCount();
    // Checked here, not only in the search, so that the message comes before the worker starts.
    CheckPrimeDigitCount(digits);
    Run([target, digits, otherPrime = Text(other)](std::stop_token stop) {
        std::optional<DigitString> prime = GeneratePrime(digits, otherPrime, stop);
        std::function<void()> show;
        if (prime)
            show = [target, text = QString::fromStdString(*prime)] { target->setText(text); };
        return show;
    });
}

void TDlgKunci::lblbgktpClick() {
    GeneratePrimeInto(edNilaip, edNilaiq);
}

void TDlgKunci::lblbgktqClick() {
    GeneratePrimeInto(edNilaiq, edNilaip);
}

void TDlgKunci::lblbgktpublikClick() {
    const int digits = ReadDigitCount();
    CheckExponentDigitCount(digits);
    if (edNilaip->text().isEmpty() || edNilaiq->text().isEmpty())
        throw std::runtime_error("Isi nilai p dan nilai q terlebih dahulu.");
    Run([this, digits, p = Text(edNilaip), q = Text(edNilaiq)](std::stop_token) {
        RsaPublicKeyParts key = RsaMakePublicKey(p, q, digits);
        return std::function<void()>([this, p, q, key = std::move(key)] {
            p_ = p;
            q_ = q;
            n_ = key.n;
            phi_ = key.phi;
            e_ = key.e;
            edKPublik->setText(QString::fromStdString(key.e));
            edNilain->setText(QString::fromStdString(key.n));
        });
    });
}

void TDlgKunci::lblbgktprivatClick() {
    ReadDigitCount();
    if (phi_.empty())
        throw std::runtime_error("Bangkitkan kunci publik terlebih dahulu.");
    Run([this, phi = phi_, e = e_](std::stop_token) {
        return std::function<void()>([this, d = QString::fromStdString(RsaMakePrivateKey(phi, e))] {
            edKPrivat->setText(d);
            frmMain->SetRoad([key = KeyFacts{p_, q_, n_, phi_, e_}] { return KeyRoadPage(key); });
        });
    });
}

void TDlgKunci::Button1Click() {
    const QString folder = QCoreApplication::applicationDirPath();
    sdpriv->InitialDir = folder;
    sdpub->InitialDir = folder;
    if (!sdpriv->Execute())
        return;
    const std::string privatePath = Path(sdpriv->FileName);
    WriteKeyFile(privatePath, {Text(edNilain), Text(edKPrivat)}, true);
    if (!sdpub->Execute())
        return;
    // The public key written over the private key file would lose the private key.
    const std::string publicPath = Path(sdpub->FileName);
    if (kt::IsSameFile(publicPath, privatePath))
        throw std::runtime_error("Berkas kunci publik \"" + publicPath +
                                 "\" adalah berkas kunci privat yang baru disimpan; pilih berkas "
                                 "lain.");
    WriteKeyFile(publicPath, {Text(edNilain), Text(edKPublik)}, false);
}

void TDlgKunci::btnBatalClick() {
    worker_.request_stop();
    btnBatal->setEnabled(false);
}

void TDlgKunci::Run(TWork work) {
    if (busy_)
        return;
    if (worker_.joinable())
        worker_.join(); // it has posted its result already: only the thread's end is left
    SetBusy(true);
    worker_ =
        std::jthread([this, work = std::move(work), opening = opening_](std::stop_token stop) {
            std::function<void()> show;
            std::exception_ptr error;
            try {
                show = work(stop);
            } catch (...) {
                error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this,
                [this, show = std::move(show), error, opening] {
                    SetBusy(false);
                    if (opening != opening_)
                        return; // the window was closed meanwhile: its boxes start empty
                    kt::RunHandler([&] {
                        if (error)
                            std::rethrow_exception(error);
                        if (show)
                            show();
                    });
                },
                Qt::QueuedConnection);
        });
}

void TDlgKunci::SetBusy(bool busy) {
    busy_ = busy;
    for (QWidget* command :
         std::initializer_list<QWidget*>{lblbgktp, lblbgktq, lblbgktpublik, lblbgktprivat, Button1})
        command->setEnabled(!busy);
    pbSibuk->setVisible(busy);
    btnBatal->setVisible(busy);
    btnBatal->setEnabled(busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TDlgKunci::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDlgKunci::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TDlgKunci::FormClose() {
    if (busy_) {
        worker_.request_stop();
        ++opening_;
    }
    for (QLineEdit* box : {edNilaip, edNilaiq, edKPublik, edKPrivat, edNilain})
        box->clear();
}

} // namespace tavlo
