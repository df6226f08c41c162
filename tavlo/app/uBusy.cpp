#include "uBusy.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <exception>
#include <thread>

namespace tavlo {

void RunBusy(QWidget* parent, const QString& label, const std::function<void()>& work) {
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setObjectName("dlgProgress");
    progress.setWindowTitle(parent != nullptr ? parent->window()->windowTitle() : QString());
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(MinimumShownMilliseconds);
    progress.setValue(0); // starts the clock after which the dialog shows

    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: delivered by the loop once it runs, even when the work ends before it starts.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavlo
