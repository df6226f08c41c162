#include "uKeyDialogParts.h"

#include "uFileCommands.h"
#include "uFonts.h"
#include "uKeyValidator.h"
#include "uTranslation.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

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

void SetUpKeyDialog(QDialog& dialog, const QString& objectName, kt::TText caption,
                    int clientHeight) {
    dialog.setObjectName(objectName);
    kt::SetTranslated(dialog, "windowTitle", caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(185, clientHeight);
    UseWindowFont(dialog);
    CentreOnScreen(dialog);
}

QLineEdit* CreateKeyEdit(QDialog& dialog, QLabel*& label) {
    label = new QLabel(&dialog);
    label->setObjectName(QStringLiteral("Label1"));
    kt::SetTranslated(*label, "text", kt::Tx("Kalvor", "Key:"));
    label->move(16, 20);
    label->adjustSize();

    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setGeometry(48, 16, 121, 21);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    edit->setValidator(new TKeyValidator(edit));
    kt::SetTranslated(*edit, "placeholderText", kt::Tx("Kalvor", "8 or more characters"));
    kt::SetTranslated(
        *edit, "toolTip",
        kt::Tx("Kalvor",
               "The key: at least 8 characters, each one of Windows-1252 (one byte each: letters, "
               "digits, signs, Latin accented letters). Its length is the cipher's block length, "
               "so a file decrypts only with the key of the same length that encrypted it."));
    label->setBuddy(edit);
    return edit;
}

void CreateKeyButtons(QDialog& dialog, int top, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(&dialog);
    ok->setObjectName(QStringLiteral("Button1"));
    kt::SetTranslated(*ok, "text", kt::Tx("Kalvor", "OK"));
    ok->setGeometry(16, top, 73, 25);
    ok->setDefault(true);
    ok->setEnabled(false);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    cancel = new QPushButton(&dialog);
    cancel->setObjectName(QStringLiteral("Button2"));
    kt::SetTranslated(*cancel, "text", kt::Tx("Kalvor", "Cancel"));
    cancel->setGeometry(96, top, 73, 25);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void FitRadioCaptions(std::initializer_list<QRadioButton*> buttons) {
    constexpr int smallestPixels = 8;
    QRadioButton* first = *buttons.begin();
    const QStyle* style = first->style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    QFont font = first->font();
    int pixels = QFontInfo(font).pixelSize();
    const auto overflow = [&] {
        int widest = 0;
        for (const QRadioButton* button : buttons)
            widest =
                std::max(widest, indicator + QFontMetrics(font).horizontalAdvance(button->text()) -
                                     button->width());
        return widest;
    };
    while (pixels > smallestPixels && overflow() > 0)
        font.setPixelSize(--pixels);
    for (QRadioButton* button : buttons)
        button->setFont(font);
}

bool KeyIsLongEnough(const QLineEdit& edit) {
    return edit.text().size() >= static_cast<qsizetype>(MinimumKeyLength);
}

} // namespace kalvor
