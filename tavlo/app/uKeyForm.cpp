#include "uKeyForm.h"

#include "Unit_RSA.h"
#include "uApplication.h"
#include "uDocumentFiles.h"
#include "uFileDialog.h"
#include "uLook.h"
#include "uTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <stdexcept>

namespace tavlo {

namespace {

// The text of a key box; the arithmetic refuses any other text that is not a number.
DigitString Filled(const QString& text, kt::TText boxCaption) {
    if (text.isEmpty())
        throw std::runtime_error(kt::Translate("TAVLO", "%1 masih kosong.")
                                     .arg(kt::Translate(boxCaption))
                                     .toStdString());
    return text.toStdString();
}

} // namespace

TKeyForm::TKeyForm(const TMakeUp& makeUp, QWidget* parent)
    : QDialog(parent), keyCaption_(makeUp.keyCaption) {
    setObjectName(makeUp.objectName);
    kt::SetTranslated(*this, "windowTitle", makeUp.caption);
    resize(makeUp.width, makeUp.height);
    QWidget* area =
        FramedWorkArea(this, QMargins(12, 12, 12, 16), TitleBand(makeUp.caption, 30, this), 12);

    auto* rows = new QGridLayout(area);
    rows->setContentsMargins(14, 14, 14, 14);
    rows->setVerticalSpacing(12);
    edkey = new QLineEdit(area);
    edkey->setObjectName("edkey");
    ednilainman = new QLineEdit(area);
    ednilainman->setObjectName("ednilainman");
    kt::SetTranslated(*edkey, "accessibleName", makeUp.keyCaption);
    kt::SetTranslated(*ednilainman, "accessibleName", kt::Tx("TAVLO", "Nilai n"));
    kt::SetTranslated(*edkey, "toolTip", makeUp.keyHint);
    kt::SetTranslated(*ednilainman, "toolTip",
                      kt::Tx("TAVLO", "Modulus n: bilangan bulat desimal dari paling sedikit 2 "
                                      "digit, hanya angka 0 sampai 9; baris pertama file kunci."));
    for (QLineEdit* box : {edkey, ednilainman})
        kt::SetTranslated(*box, "placeholderText",
                          kt::Tx("TAVLO", "angka desimal, atau Load Kunci"));
    rows->addWidget(Caption(makeUp.keyCaption, area), 0, 0);
    rows->addWidget(edkey, 0, 1);
    rows->addWidget(Caption(kt::Tx("TAVLO", "Nilai n"), area), 1, 0);
    rows->addWidget(ednilainman, 1, 1);
    auto* links = new QHBoxLayout;
    Label1 = Link("Label1", kt::Tx("TAVLO", "Load Kunci "), clCommand, area);
    lblSignOK = Link("lblSignOK", makeUp.command, clCommand, area);
    links->addWidget(Label1);
    links->addStretch();
    links->addWidget(lblSignOK);
    rows->addLayout(links, 2, 0, 1, 2);
    rows->setRowStretch(3, 1);

    DlgBuka = FileDialog(kt::TFileDialog::Kind::Open, "DlgBuka", this);
    DlgBuka->FileMustExist = false; // Load Kunci itself tells that a file is missing
    kt::SetTranslated(*DlgBuka, "Filter", makeUp.keyFilter);

    for (QLineEdit* box : {edkey, ednilainman})
        connect(box, &QLineEdit::textEdited, this, [this] { keyFileName_.clear(); });
    connect(Label1, &kt::TLinkLabel::clicked, this, kt::HandlerSlot(this, &TKeyForm::Label1Click));
    connect(lblSignOK, &kt::TLinkLabel::clicked, this,
            kt::HandlerSlot(this, &TKeyForm::lblSignOKClick));
}

void TKeyForm::Label1Click() {
    DlgBuka->InitialDir = QCoreApplication::applicationDirPath();
    if (!DlgBuka->Execute())
        return;
    const KeyFile key = ReadKeyFile(kt::LibraryPath(DlgBuka->FileName));
    edkey->setText(QString::fromStdString(key.exponent));
    ednilainman->setText(QString::fromStdString(key.modulus));
    keyFileName_ = QFileInfo(DlgBuka->FileName).fileName();
}

std::string TKeyForm::KeyName() const {
    return keyFileName_.isEmpty() ? std::string("diketik di jendela") : keyFileName_.toStdString();
}

TKeyForm::TKey TKeyForm::Key() const {
    TKey key{Filled(edkey->text(), keyCaption_),
             Filled(ednilainman->text(), kt::Tx("TAVLO", "Nilai n"))};
    // A modulus of one digit leaves no block to sign or to check.
    if (key.modulus.size() < 2)
        throw RsaError(kt::Tr(MsgModulusTooShort));
    return key;
}

void TKeyForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TKeyForm::FormClose() {
    edkey->clear();
    ednilainman->clear();
    keyFileName_.clear();
}

} // namespace tavlo
