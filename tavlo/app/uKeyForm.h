#pragma once

// The make-up shared by the signing and the verification window: a title band, a key box and a
// modulus box that the user may type into or fill from a key file, and two links, "Load Kunci "
// and the window's command. Closing the window in any way empties both boxes.

#include "Unit_new_int.h"
#include "uFileDialog.h"
#include "uLinkLabel.h"

#include <QDialog>
#include <QLineEdit>

namespace tavlo {

class TKeyForm : public QDialog {
    Q_OBJECT

public:
    struct TMakeUp {
        const char* objectName;
        const char* caption;    // of the window and of its title band
        const char* keyCaption; // "Kunci privat" or "Kunci publik"
        const char* command;    // the caption of lblSignOK
        const char* keyFilter;  // DlgBuka's filter
        const char* keyHint;    // edkey's tooltip: what the exponent is and where it is kept
        int width;
        int height;
    };

    TKeyForm(const TMakeUp& makeUp, QWidget* parent);

    QLineEdit* edkey;
    QLineEdit* ednilainman;
    kt::TLinkLabel* Label1;
    kt::TLinkLabel* lblSignOK;
    kt::TFileDialog* DlgBuka;

    // Load Kunci: the first line of the chosen key file goes into ednilainman, the second into
    // edkey. A file that cannot be read leaves both boxes as they were.
    void Label1Click();
    virtual void lblSignOKClick() = 0;

    void done(int result) override;
    void FormClose();

protected:
    struct TKey {
        DigitString exponent;
        DigitString modulus;
    };
    // The key as the boxes hold it; an empty box and a modulus of fewer than two digits raise an
    // error that says so, and the arithmetic refuses any text that is not a number.
    TKey Key() const;
    // The key as the road names it: the file Load Kunci read, while the boxes hold what it read.
    std::string KeyName() const;

private:
    QString keyCaption_;
    QString keyFileName_;
};

} // namespace tavlo
