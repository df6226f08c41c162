#include "uEncryptForm.h"

#include "uKeyDialogParts.h"
#include "uTranslation.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kalvor {

TEncryptForm::TEncryptForm(QWidget* owner) : QDialog(owner) {
    SetUpKeyDialog(*this, QStringLiteral("EncryptForm"), kt::Tx("Kalvor", "Encrypt"), 169);

    Edit1 = CreateKeyEdit(*this, Label1);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    kt::SetTranslated(*RadioGroup1, "title", kt::Tx("Kalvor", "Mode"));
    RadioGroup1->setGeometry(16, 48, 153, 65);
    codeBookItem_ = new QRadioButton(RadioGroup1);
    kt::SetTranslated(*codeBookItem_, "text", kt::Tx("Kalvor", "Electronic Code Book"));
    codeBookItem_->setGeometry(8, 18, 140, 17);
    chainingItem_ = new QRadioButton(RadioGroup1);
    kt::SetTranslated(*chainingItem_, "text", kt::Tx("Kalvor", "Cipher Block Chaining"));
    chainingItem_->setGeometry(8, 40, 140, 17);
    codeBookItem_->setChecked(true);
    FitRadioCaptions({codeBookItem_, chainingItem_});

    CreateKeyButtons(*this, 128, Button1, Button2);
    setTabOrder(Edit1, codeBookItem_);
    setTabOrder(codeBookItem_, chainingItem_);
    setTabOrder(chainingItem_, Button1);
    setTabOrder(Button1, Button2);

    connect(Edit1, &QLineEdit::textChanged, this, &TEncryptForm::Edit1Change);
    Edit1->setFocus();
}

int TEncryptForm::ModeIndex() const {
    return chainingItem_->isChecked() ? 1 : 0;
}

void TEncryptForm::Edit1Change() {
    Button1->setEnabled(KeyIsLongEnough(*Edit1));
}

} // namespace kalvor
