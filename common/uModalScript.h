#pragma once

// Drives the modal windows that a handler opens, one after another, as a user would: for tests,
// and for tools that show the real windows (screenshots).
//
// Each step names the window it waits for, by objectName ("SaveDialog1") or class
// ("QMessageBox"). Zero-delay timers poll inside the modal loop until that window is the active
// modal widget, then the step fills and closes it. Steps queued before the click run in order;
// Done() tells whether every window appeared. WhenModal is the one-step form that waits for
// whatever window turns modal next. Header-only: programs that do not use it carry none of it.

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace kt {

class TModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    TModalScript& Then(const QString& nameOrClass, Step step) {
        steps_.push_back({nameOrClass, std::move(step)});
        if (steps_.size() == 1)
            Arm();
        return *this;
    }
    bool Done() const { return steps_.empty(); }

    // Picks path in a file dialog and accepts it, as a double click on the name would.
    static void ChooseFile(QWidget* widget, const QString& path) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr)
            return;
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides accept()
    }

private:
    struct Entry {
        QString nameOrClass;
        Step step;
    };
    // Polls per window; far more than any window needs to appear.
    static constexpr int MaxPolls = 100000;

    void Arm() {
        QTimer::singleShot(0, this, [this] { Poll(); });
    }
    void Poll() {
        if (steps_.empty())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        const QString& wanted = steps_.front().nameOrClass;
        if (modal == nullptr || !modal->isVisible() ||
            (modal->objectName() != wanted && !modal->inherits(wanted.toLatin1().constData()))) {
            if (++polls_ < MaxPolls)
                Arm();
            return;
        }
        const Step step = std::move(steps_.front().step);
        steps_.pop_front();
        polls_ = 0;
        if (!steps_.empty())
            Arm();
        step(modal);
    }

    std::deque<Entry> steps_;
    int polls_ = 0;
};

// Runs action on the next modal widget that opens above the one modal now (if any), passing over
// progress dialogs. It polls, so it also finds a box that a worker's result opens later.
inline void WhenModal(std::function<void(QWidget*)> action) {
    QWidget* current = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, current, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        // A progress dialog comes and goes by itself while the work it tells of runs.
        if (modal == nullptr || modal == current || modal->inherits("QProgressDialog") ||
            !timer->isActive())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

} // namespace kt
