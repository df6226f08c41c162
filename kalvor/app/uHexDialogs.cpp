#include "uHexDialogs.h"

#include "uFileCommands.h"
#include "uHexSearch.h"
#include "uKeyDialogParts.h"
#include "uKeyValidator.h"
#include "uTranslation.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvor {

namespace {

// OK and Cancel under the dialog's rows; OK is the default button and needs a text in edit.
void AddButtons(QDialog& dialog, QVBoxLayout& layout, QLineEdit& edit, QPushButton*& ok,
                QPushButton*& cancel) {
    auto* buttons = new QDialogButtonBox(&dialog);
    ok = buttons->addButton(kt::Translate("Kalvor", "OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    ok->setEnabled(!edit.text().isEmpty());
    cancel = buttons->addButton(kt::Translate("Kalvor", "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Button2"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(&edit, &QLineEdit::textChanged, ok,
                     [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
    layout.addWidget(buttons);
}

void SetUp(QDialog& dialog, const QString& name, const QString& caption) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    UseWindowFont(dialog);
}

void Refuse(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner).exec();
}

} // namespace

TFindForm::TFindForm(QWidget* owner, const QString& lastText, bool lastWasText) : QDialog(owner) {
    SetUp(*this, QStringLiteral("FindForm"), kt::Translate("Kalvor", "Find"));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    edFind = new QLineEdit(lastText, this);
    edFind->setObjectName(QStringLiteral("edFind"));
    edFind->setMinimumWidth(220);
    rows->addRow(kt::Translate("Kalvor", "&Find:"), edFind);
    rbHex = new QRadioButton(kt::Translate("Kalvor", "&Hex bytes, such as 45 4E 43"), this);
    rbHex->setObjectName(QStringLiteral("rbHex"));
    rbText =
        new QRadioButton(kt::Translate("Kalvor", "&Text, as the character column shows it"), this);
    rbText->setObjectName(QStringLiteral("rbText"));
    (lastWasText ? rbText : rbHex)->setChecked(true);
    rows->addRow(QString(), rbHex);
    rows->addRow(QString(), rbText);
    layout->addLayout(rows);
    AddButtons(*this, *layout, *edFind, Button1, Button2);
    // A text is searched as its Windows-1252 bytes, so it may hold only characters that have one.
    const auto useValidator = [this] {
        edFind->setValidator(rbText->isChecked() ? new TKeyValidator(edFind) : nullptr);
    };
    useValidator();
    connect(rbText, &QRadioButton::toggled, this, useValidator);
    edFind->selectAll();
    edFind->setFocus();
}

bool TFindForm::IsText() const {
    return rbText->isChecked();
}

void TFindForm::accept() {
    if (IsText()) {
        const auto bytes = KeyBytesFromText(edFind->text().toStdU16String());
        if (!bytes || bytes->empty()) {
            Refuse(this, windowTitle(),
                   kt::Translate("Kalvor", "Type the text as characters of Windows-1252."));
            return;
        }
        pattern_.assign(bytes->begin(), bytes->end());
    } else {
        const auto bytes = ParseHexBytes(edFind->text());
        if (!bytes) {
            Refuse(this, windowTitle(),
                   kt::Translate("Kalvor", "Type the bytes as pairs of hexadecimal digits, such as "
                                           "45 4E 43 or 454E43."));
            return;
        }
        pattern_ = *bytes;
    }
    QDialog::accept();
}

TGoToForm::TGoToForm(QWidget* owner, std::uint64_t size, std::uint64_t caret,
                     std::uint8_t caretByte)
    : QDialog(owner), size_(size) {
    SetUp(*this, QStringLiteral("GoToForm"), kt::Translate("Kalvor", "Go to Offset"));
    auto* layout = new QVBoxLayout(this);
    lblCaret = new QLabel(kt::Translate("Kalvor", "The caret is at offset %1 (0x%2): %3.")
                              .arg(caret)
                              .arg(QString::number(caret, 16).toUpper())
                              .arg(ByteDescription(caretByte)),
                          this);
    lblCaret->setObjectName(QStringLiteral("lblCaret"));
    layout->addWidget(lblCaret);
    auto* rows = new QFormLayout;
    edOffset = new QLineEdit(this);
    edOffset->setObjectName(QStringLiteral("edOffset"));
    edOffset->setPlaceholderText(kt::Translate("Kalvor", "decimal, or hexadecimal after 0x"));
    edOffset->setMinimumWidth(200);
    rows->addRow(kt::Translate("Kalvor", "&Offset:"), edOffset);
    layout->addLayout(rows);
    AddButtons(*this, *layout, *edOffset, Button1, Button2);
    edOffset->setFocus();
}

void TGoToForm::accept() {
    const auto offset = ParseOffset(edOffset->text());
    if (!offset) {
        Refuse(this, windowTitle(),
               kt::Translate("Kalvor",
                             "Type the offset in decimal (4096) or in hexadecimal after 0x "
                             "(0x1000)."));
        return;
    }
    if (*offset >= size_) {
        Refuse(this, windowTitle(),
               kt::Translate("Kalvor",
                             "Offset %1 lies past the end: the file holds %2 bytes, at offsets "
                             "0 to %3.")
                   .arg(*offset)
                   .arg(size_)
                   .arg(size_ - 1));
        return;
    }
    offset_ = *offset;
    QDialog::accept();
}

} // namespace kalvor
