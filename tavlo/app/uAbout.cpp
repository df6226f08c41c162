#include "uAbout.h"

#include "uLook.h"
#include "uPictures.h"
#include "uTranslation.h"

#include <QLabel>
#include <QShowEvent>
#include <QStyle>

namespace tavlo {

TfrmAbout* frmAbout = nullptr;

namespace {

constexpr int startTop = 100;
constexpr int jumpBelow = -270;
constexpr int restartTop = 140;

constexpr kt::TText credits = kt::Tx("TAVLO", "TAVLO\n"
                                              "Tanda tangan digital\n"
                                              "dengan RSA dan MD5\n"
                                              "\n"
                                              "Dibuat oleh\n"
                                              "TAVLO developers\n"
                                              "\n"
                                              "Bilangan bulat desimal\n"
                                              "sepanjang apa pun\n"
                                              "\n"
                                              "Perangkat lunak bebas\n"
                                              "dengan lisensi MIT\n"
                                              "\n"
                                              "Ringkasan pesan MD5\n"
                                              "(RFC 1321)\n"
                                              "\n"
                                              "Untuk belajar kriptografi");

QLabel* WhiteLabel(kt::TText text, bool bold, QWidget* parent) {
    auto* label = new QLabel(parent);
    kt::SetTranslated(*label, "text", text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    kt::SetTranslated(*this, "windowTitle", kt::Tx("TAVLO", "About  Digital Signature"));
    setFixedSize(316, 448);
    Paint(this, QColor(0x77, 0x77, 0xFF));

    auto* leftLogo = new QLabel(this);
    leftLogo->setPixmap(TavloLogo(50));
    leftLogo->setGeometry(24, 14, 50, 50);
    auto* picture = new QLabel(this);
    picture->setPixmap(GroupPicture(TPicture::TandaTangan));
    picture->setGeometry(142, 24, 32, 30);
    auto* rightLogo = new QLabel(this);
    rightLogo->setPixmap(RsaLogo(50));
    rightLogo->setGeometry(242, 14, 50, 50);

    WhiteLabel(kt::Tx("TAVLO", "DIGITAL SIGNATURE"), true, this)->setGeometry(0, 74, 316, 18);
    auto* rule = new QFrame(this);
    rule->setGeometry(89, 96, 137, 2);
    Paint(rule, Qt::white);
    WhiteLabel(kt::Tx("TAVLO", "  RSA Algorithm"), false, this)->setGeometry(0, 104, 316, 18);
    WhiteLabel(kt::Tx("TAVLO", "MD5 Hash Function"), false, this)->setGeometry(0, 122, 316, 18);

    pnlAbout = new QFrame(this);
    pnlAbout->setObjectName("pnlAbout");
    pnlAbout->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnlAbout->setLineWidth(1);
    pnlAbout->setGeometry(29, 150, 257, 193);
    Paint(pnlAbout, QColor(0xEB, 0xEB, 0xEB));

    // The credits' positions are measured from the panel's client area, inside its border: a
    // widget of exactly that area holds them and clips them at the border's inner edge.
    auto* clientArea = new QWidget(pnlAbout);
    clientArea->setGeometry(pnlAbout->contentsRect());

    memoAbout = new QPlainTextEdit(clientArea);
    memoAbout->setObjectName("memoAbout");
    kt::SetTranslated(*memoAbout, "plainText", credits);
    memoAbout->setFrameStyle(QFrame::NoFrame);
    memoAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = memoAbout->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoPalette.setColor(group, QPalette::Base, QColor(0xEB, 0xEB, 0xEB));
        memoPalette.setColor(group, QPalette::Text, Qt::black);
    }
    memoAbout->setPalette(memoPalette);
    QFont bold = memoAbout->font();
    bold.setBold(true);
    memoAbout->setFont(bold);
    memoAbout->setGeometry(16, startTop, 225, 313);
    memoAbout->document()->setDocumentMargin(8);
    // Only the timer moves the credits: the user can neither scroll nor select them.
    memoAbout->setEnabled(false);

    tmrAbout = new QTimer(this);
    tmrAbout->setObjectName("tmrAbout");
    tmrAbout->setInterval(25);
    connect(tmrAbout, &QTimer::timeout, this, &TfrmAbout::tmrAboutTimer);

    BBTNok = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    BBTNok->setObjectName("BBTNok");
    kt::SetTranslated(*BBTNok, "text", kt::Tx("TAVLO", "OK"));
    BBTNok->setDefault(true);
    BBTNok->setGeometry(120, 380, 75, 25);
    connect(BBTNok, &QPushButton::clicked, this, &TfrmAbout::BBTNokClick);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmAbout::FormShow() {
    memoAbout->move(memoAbout->x(), startTop);
    tmrAbout->start();
}

void TfrmAbout::tmrAboutTimer() {
    int top = memoAbout->y() - 1;
    if (top < jumpBelow)
        top = restartTop;
    memoAbout->move(memoAbout->x(), top);
}

void TfrmAbout::BBTNokClick() {
    tmrAbout->stop();
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
    accept();
}

void TfrmAbout::done(int result) {
    // A hidden window has nothing to scroll; the next show starts the timer again.
    tmrAbout->stop();
    QDialog::done(result);
}

} // namespace tavlo
