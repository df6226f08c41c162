#pragma once

// The encryption key dialog: the key (at least 8 characters, shown as "*") and the mode. OK is
// enabled exactly while the key is long enough; Enter presses OK, Esc presses Cancel. Each
// command creates a fresh one, so it opens with an empty key and "Electronic Code Book".

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvor {

class TEncryptForm : public QDialog {
    Q_OBJECT

public:
    explicit TEncryptForm(QWidget* owner);

    // 0 "Electronic Code Book", 1 "Cipher Block Chaining": the mode byte of the file.
    int ModeIndex() const;

    QLabel* Label1;
    QLineEdit* Edit1;
    QGroupBox* RadioGroup1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void Edit1Change();

    QRadioButton* codeBookItem_;
    QRadioButton* chainingItem_;
};

} // namespace kalvor
