#include "uEncryptForm.h"

#include "uKeyDialogParts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kalvor {

TEncryptForm::TEncryptForm(QWidget* owner) : QDialog(owner) {
    SetUpKeyDialog(*this, QStringLiteral("EncryptForm"), QStringLiteral("Encrypt"), 169);

    Edit1 = CreateKeyEdit(*this, Label1);

    RadioGroup1 = new QGroupBox(QStringLiteral("Mode"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(16, 48, 153, 65);
    codeBookItem_ = new QRadioButton(QStringLiteral("Electronic Code Book"), RadioGroup1);
    codeBookItem_->setGeometry(8, 18, 140, 17);
    chainingItem_ = new QRadioButton(QStringLiteral("Cipher Block Chaining"), RadioGroup1);
    chainingItem_->setGeometry(8, 40, 140, 17);
    codeBookItem_->setChecked(true);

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
