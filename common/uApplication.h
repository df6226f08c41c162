#pragma once

// The application object of both programs, with the one application-level error handler.
//
// An exception that escapes an event handler (a click handler, a dialog's slot) reaches notify(),
// which shows its what() in a critical message box captioned with Title ("Error" while Title is
// empty) and lets the program go on. Libraries report platform errors as exceptions whose what()
// is the whole text the user should read ("Cannot create file C:\a.txt"), so nothing is added.

#include <QApplication>
#include <QString>

namespace kt {

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's name as the user knows it: the caption of the error box.
    QString Title;

    // Shows text as the handler does for an escaped exception.
    static void ShowError(const QString& text);
};

} // namespace kt
