#pragma once

// Drives the modal windows that a handler opens, one after another, as a user would: for tests,
// and for tools that show the real windows (screenshots).
//
// Each step names the window it waits for, by objectName ("SaveDialog1") or class
// ("QMessageBox"). Zero-delay timers poll inside the modal loop until that window is the active
// modal widget, then the step fills and closes it. Steps queued before the click run in order;
// Done() tells whether every window appeared. WhenModal is the one-step form that waits for
// whatever window turns modal next. Header-only: programs that do not use it carry none of it.
//
// A save dialog's question before it replaces a file (ReplaceQuestionName) is answered by
// ChooseFile, so the steps and WhenModal pass over it unless a step names it.

#include "uFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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

    // Picks path in a file dialog and accepts it, as a double click on the name would; when the
    // dialog asks whether to replace the file, the answer is yes.
    static void ChooseFile(QWidget* widget, const QString& path);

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
        const bool passedOver = modal != nullptr && modal->objectName() == ReplaceQuestionName &&
                                wanted != modal->objectName();
        if (modal == nullptr || !modal->isVisible() || passedOver ||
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

// Runs action on the next modal widget above the one modal now (if any) for which wanted holds.
// It polls, so it also finds a box that a worker's result opens later.
inline void WhenModalWhere(std::function<bool(QWidget*)> wanted,
                           std::function<void(QWidget*)> action) {
    QWidget* current = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, current, wanted = std::move(wanted), action = std::move(action)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || modal == current || !wanted(modal) ||
                             !timer->isActive())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         action(modal);
                     });
    timer->start();
}

// Runs action on the next modal widget that opens above the one modal now, passing over progress
// dialogs (they come and go by themselves while the work they tell of runs) and the replace
// question.
inline void WhenModal(std::function<void(QWidget*)> action) {
    WhenModalWhere(
        [](QWidget* modal) {
            return !modal->inherits("QProgressDialog") &&
                   modal->objectName() != ReplaceQuestionName;
        },
        std::move(action));
}

// Clicks the button of the given role (QMessageBox::YesRole or NoRole) in the replace question.
inline void AnswerReplaceQuestion(QWidget* widget, QMessageBox::ButtonRole role) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box == nullptr)
        return;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            button->click();
}

inline void TModalScript::ChooseFile(QWidget* widget, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    if (dialog == nullptr)
        return;
    dialog->selectFile(path);
    // The name as the dialog takes it, its default extension added.
    const QStringList chosen = dialog->selectedFiles();
    if (dialog->acceptMode() == QFileDialog::AcceptSave && !chosen.isEmpty() &&
        QFileInfo(chosen.first()).isFile()) {
        WhenModalWhere(
            [](QWidget* modal) { return modal->objectName() == ReplaceQuestionName; },
            [](QWidget* question) { AnswerReplaceQuestion(question, QMessageBox::YesRole); });
    }
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides accept()
}

} // namespace kt
