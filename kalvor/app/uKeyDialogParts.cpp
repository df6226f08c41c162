#include "uKeyDialogParts.h"

#include "uFileCommands.h"
#include "uFonts.h"
#include "uKeyValidator.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace kalvor {

void UseWindowFont(QWidget& widget) {
    QFont font = kt::SansSerifFont(widget.font());
    font.setPixelSize(11);
    widget.setFont(font);
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void SetUpKeyDialog(QDialog& dialog, const QString& objectName, const QString& caption,
                    int clientHeight) {
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(185, clientHeight);
    UseWindowFont(dialog);
    CentreOnScreen(dialog);
}

QLineEdit* CreateKeyEdit(QDialog& dialog, QLabel*& label) {
    label = new QLabel(QStringLiteral("Key:"), &dialog);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(16, 20);
    label->adjustSize();

    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setGeometry(48, 16, 121, 21);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    edit->setValidator(new TKeyValidator(edit));
    edit->setPlaceholderText(QStringLiteral("8 or more characters"));
    edit->setToolTip(QStringLiteral(
        "The key: at least 8 characters, each one of Windows-1252 (one byte each: letters, "
        "digits, signs, Latin accented letters). Its length is the cipher's block length, so a "
        "file decrypts only with the key of the same length that encrypted it."));
    label->setBuddy(edit);
    return edit;
}

void CreateKeyButtons(QDialog& dialog, int top, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(16, top, 73, 25);
    ok->setDefault(true);
    ok->setEnabled(false);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(96, top, 73, 25);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

bool KeyIsLongEnough(const QLineEdit& edit) {
    return edit.text().size() >= static_cast<qsizetype>(MinimumKeyLength);
}

} // namespace kalvor
