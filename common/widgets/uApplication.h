#pragma once

// The application object of both programs, and the one way their handlers report an error.
//
// A handler ends at its first error, which the user reads in a critical message box captioned
// with Title ("Error" while Title is empty); the program goes on. Libraries report platform
// errors as exceptions whose what() is the whole text the user should read ("Cannot create file
// C:\a.txt"), in UTF-8, so nothing is added.
//
// The error is caught at the handler's edge, by RunHandler (a slot made by HandlerSlot runs its
// handler so): the toolkit is not exception-safe, and an exception that unwound through its own
// event delivery would leak the event objects it holds there. notify() catches what still escapes
// an event handler, as the last resort.

#include <QApplication>
#include <QString>
#include <functional>

namespace kt {

class TApplication : public QApplication {
    Q_OBJECT

public:
    // Sets the application's font to the sans serif families of uFonts.h, at the system's size.
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's name as the user knows it: the caption of the error box.
    QString Title;

    // Shows text as the handler does for an escaped exception.
    static void ShowError(const QString& text);
};

// Runs handler; an exception it raises is shown in the error box, and the program goes on.
void RunHandler(const std::function<void()>& handler);

// A slot that runs receiver's member handler through RunHandler.
template <class Receiver, class Handler>
auto HandlerSlot(Receiver* receiver, Handler handler) {
    return [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); };
}

} // namespace kt
