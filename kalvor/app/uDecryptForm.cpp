#include "uDecryptForm.h"

#include "uKeyDialogParts.h"
#include "uTranslation.h"

#include <QLineEdit>
#include <QPushButton>

namespace kalvor {

TDecryptForm::TDecryptForm(QWidget* owner) : QDialog(owner) {
    SetUpKeyDialog(*this, QStringLiteral("DecryptForm"), kt::Tx("Kalvor", "Decrypt"), 97);

    Edit1 = CreateKeyEdit(*this, Label1);
    CreateKeyButtons(*this, 56, Button1, Button2);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    connect(Edit1, &QLineEdit::textChanged, this, &TDecryptForm::Edit1Change);
    Edit1->setFocus();
}

void TDecryptForm::Edit1Change() {
    Button1->setEnabled(KeyIsLongEnough(*Edit1));
}

} // namespace kalvor
