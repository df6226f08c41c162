#pragma once

// The key generation window: makes an RSA key pair from two generated (or typed) primes and saves
// it to a private and a public key file.
//
// The window keeps phi and e of the most recent public-key command for the private-key command
// (and the road of the key that it then makes, Tampilkan Jalan);
// closing the window empties the boxes but keeps them, and edDigit keeps its text. Every key
// command reads the digit count afresh from edDigit as a 32-bit integer.
//
// The four key commands run on a worker thread, so the window keeps painting while a long prime
// search runs: a busy bar and a cancel button show meanwhile, and the commands wait until it ends.
// Cancelling stops the prime search between two candidates and leaves the boxes as they were.

#include "uFileDialog.h"
#include "uLinkLabel.h"

#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace tavlo {

class TDlgKunci : public QDialog {
    Q_OBJECT

public:
    explicit TDlgKunci(QWidget* parent);
    ~TDlgKunci() override;

    QLineEdit* edDigit;
    QLineEdit* edNilaip;
    QLineEdit* edNilaiq;
    QLineEdit* edKPublik;
    QLineEdit* edKPrivat;
    QLineEdit* edNilain;
    kt::TLinkLabel* lblbgktp;
    kt::TLinkLabel* lblbgktq;
    kt::TLinkLabel* lblbgktpublik;
    kt::TLinkLabel* lblbgktprivat;
    QPushButton* Button1;
    kt::TFileDialog* sdpriv;
    kt::TFileDialog* sdpub;
    QProgressBar* pbSibuk;
    QPushButton* btnBatal;

    void lblbgktpClick();
    void lblbgktqClick();
    void lblbgktpublikClick();
    void lblbgktprivatClick();
    void Button1Click();
    void btnBatalClick();

    // True while a key command runs on the worker thread.
    bool IsBusy() const { return busy_; }

    // Closing in any way runs FormClose.
    void done(int result) override;
    void FormClose();

protected:
    // Esc does nothing here: closing empties p, q and the keys, which a stray key must not throw
    // away. The close box closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The part of a command that runs on the worker; it returns what the window thread does with
    // the result.
    using TWork = std::function<std::function<void()>(std::stop_token)>;

    int ReadDigitCount() const;
    void GeneratePrimeInto(QLineEdit* target, QLineEdit* other);
    void Run(TWork work);
    void SetBusy(bool busy);

    std::string phi_;
    std::string e_;
    // The primes and the modulus that phi and e came from, for the road of the key.
    std::string p_;
    std::string q_;
    std::string n_;
    bool busy_ = false;
    // Results of a command started before the window last closed are dropped.
    unsigned opening_ = 0;
    std::jthread worker_;
};

extern TDlgKunci* DlgKunci;

} // namespace tavlo
