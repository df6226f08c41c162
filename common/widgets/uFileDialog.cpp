#include "uFileDialog.h"

#include "uSystemText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

namespace kt {

namespace {

// The folder of the file last chosen in any dialog of this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// Qt's dialog with the program's own question before a file is replaced: Qt's own asks in
// English only.
class TQtFileDialog : public QFileDialog {
public:
    TQtFileDialog(QWidget* parent, const QString& title, const TReplaceQuestion& question)
        : QFileDialog(parent, title), question_(question) {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        // The name that QFileDialog::accept takes, its default extension added.
        const QStringList files = selectedFiles();
        if (acceptMode() == QFileDialog::AcceptSave && !files.isEmpty()) {
            const QFileInfo target(files.first());
            if (target.exists() && !target.isDir() && !ReplaceConfirmed(target.fileName()))
                return;
        }
        QFileDialog::accept();
    }

private:
    bool ReplaceConfirmed(const QString& name) {
        QMessageBox box(QMessageBox::Warning, question_.caption, question_.text.arg(name),
                        QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(question_.yes, QMessageBox::YesRole);
        QPushButton* no = box.addButton(question_.no, QMessageBox::NoRole);
        box.setObjectName(ReplaceQuestionName);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }

    TReplaceQuestion question_;
};

} // namespace

// Qt gives and takes the system's own form of a path (UTF-16 on Windows, the file-name bytes
// elsewhere); uSystemText turns that into the libraries' form and back.
std::string LibraryPath(const QString& path) {
    return PathText(QFileInfo(path).filesystemFilePath());
}

QString DisplayPath(const std::string& path) {
    return QFileInfo(NativePath(path)).filePath();
}

TFileDialog::TFileDialog(Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

QStringList TFileDialog::QtNameFilters(const QString& filter) {
    QStringList nameFilters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            // On Windows "*.*" lists every file; QDir's "*.*" would skip names without a dot.
            const QString trimmed = pattern.trimmed();
            patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
        }
        nameFilters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return nameFilters;
}

bool TFileDialog::CanCreateFilesIn(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kt-probe-XXXXXX")));
    return probe.open(); // removed again as the probe goes
}

QString TFileDialog::StartFolder() const {
    const QString& last = LastFolder();
    if (!InitialDir.isEmpty() && CanCreateFilesIn(InitialDir))
        return InitialDir;
    if (!last.isEmpty())
        return last;
    if (InitialDir.isEmpty() && CanCreateFilesIn(QDir::currentPath()))
        return QDir::currentPath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool TFileDialog::Execute() {
    TQtFileDialog dialog(qobject_cast<QWidget*>(parent()), Title, ReplaceQuestion);
    dialog.setObjectName(objectName());
    // Qt's own dialog, so that it behaves alike everywhere and tests can fill it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list shows the descriptions as given, without the patterns Qt would append.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (kind_ == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    dialog.setDefaultSuffix(DefaultExt);

    const QStringList nameFilters = QtNameFilters(Filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
    }

    dialog.setDirectory(StartFolder());
    if (!FileName.isEmpty())
        dialog.selectFile(FileName); // a path also moves the dialog to its folder

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // Depending on the Qt version, the selected filter comes back whole or as its description.
    const QString selected = dialog.selectedNameFilter();
    const QStringList parts = Filter.split(u'|');
    for (qsizetype i = 0; i < nameFilters.size(); ++i) {
        if (nameFilters[i] == selected || parts.value(2 * i) == selected) {
            FilterIndex = static_cast<int>(i) + 1;
            break;
        }
    }
    LastFolder() = QFileInfo(FileName).absolutePath();
    return true;
}

} // namespace kt
