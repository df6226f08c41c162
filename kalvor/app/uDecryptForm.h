#pragma once

// The decryption key dialog: the key only (the mode comes from the file). OK is enabled exactly
// while the key has at least 8 characters; Enter presses OK, Esc presses Cancel.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvor {

class TDecryptForm : public QDialog {
    Q_OBJECT

public:
    explicit TDecryptForm(QWidget* owner);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void Edit1Change();
};

} // namespace kalvor
