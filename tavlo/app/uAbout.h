#pragma once

// The About window: the program's title and a block of credit lines that scrolls upward without
// end inside a clipping panel.
//
// On every show the block starts 100 pixels below the top of the panel's client area (inside its
// border); each 25 ms tick moves it up one pixel, and once its top is more than 270 pixels above
// that top it jumps to 140 below.

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace tavlo {

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent);

    QFrame* pnlAbout;
    QPlainTextEdit* memoAbout;
    QTimer* tmrAbout;
    QPushButton* BBTNok;

    void tmrAboutTimer();
    void BBTNokClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

extern TfrmAbout* frmAbout;

} // namespace tavlo
