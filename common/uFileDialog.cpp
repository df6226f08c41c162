#include "uFileDialog.h"

#include "uSystemText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace kt {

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

bool TFileDialog::Execute() {
    QFileDialog dialog(qobject_cast<QWidget*>(parent()), Title);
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
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    }
    dialog.setDefaultSuffix(DefaultExt);

    const QStringList nameFilters = QtNameFilters(Filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
    }

    QString directory = InitialDir.isEmpty() ? lastDirectory_ : InitialDir;
    if (directory.isEmpty())
        directory = QDir::currentPath();
    dialog.setDirectory(directory);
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
    lastDirectory_ = QFileInfo(FileName).absolutePath();
    return true;
}

} // namespace kt
