#include "uApplication.h"

#include <QMessageBox>
#include <exception>

namespace kt {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unexpected error occurred."));
    }
    // The event counts as handled: the handler that threw has ended, as a finished one would.
    return true;
}

void TApplication::ShowError(const QString& text) {
    const auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    const QString caption = application != nullptr && !application->Title.isEmpty()
                                ? application->Title
                                : QStringLiteral("Error");
    QMessageBox::critical(QApplication::activeWindow(), caption, text);
}

} // namespace kt
