#include "uApplication.h"

#include "uFonts.h"

#include <QMessageBox>
#include <exception>

namespace kt {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setFont(SansSerifFont(font()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // An event whose handler threw counts as handled: the handler has ended, as a finished one
    // would.
    bool handled = true;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::ShowError(const QString& text) {
    const auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    const QString caption = application != nullptr && !application->Title.isEmpty()
                                ? application->Title
                                : QStringLiteral("Error");
    QMessageBox::critical(QApplication::activeWindow(), caption, text);
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // The libraries' texts are UTF-8: they come from QString::toStdString and from literals.
        TApplication::ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowError(QStringLiteral("An unexpected error occurred."));
    }
}

} // namespace kt
