#pragma once

// A file dialog carrying what the programs use of one: a filter list in the "Description|patterns"
// form, the selected filter, a default extension, an initial directory, the file name, and Execute.
//
// Filter is a list of pairs separated by "|": "Encrypted Files (*.enc)|*.enc|All Files|*.*".
// Patterns within a pair are separated by ";". "*.*" means every file, also one without a dot.
// FilterIndex is 1-based: the entry selected when the dialog opens, and the one the user left
// selected after Execute returned true.
//
// Execute shows a fresh, non-native, modal QFileDialog whose objectName is the wrapper's, so a
// test finds it as QApplication::activeModalWidget() (a QFileDialog), calls selectFile() with a
// path and accept() (or reject()) from a zero-delay timer. FileName, FilterIndex and the folder
// shown next time change only when the user accepts.
//
// A save dialog asks before it gives the name of a file that exists (ReplaceQuestion, "No" the
// default and the answer to Esc); "No" leaves the user in the dialog to choose another name, and
// nothing has been written.
//
// The folder a dialog starts in: InitialDir when a file can be created there, else the folder of
// the file last chosen in any dialog of this run, else the user's documents folder. A program
// installed in a system folder thus never starts its dialogs where nothing can be saved. Without
// InitialDir the working directory takes its place, after the folder last chosen.

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace kt {

// A path from a dialog as the windowless libraries take it (UTF-8 text, see uSystemText.h), and
// such a path as the windows show it.
std::string LibraryPath(const QString& path);
QString DisplayPath(const std::string& path);

// The question before a file is replaced, in the program's language: caption, text (%1 the file's
// name), and the two buttons.
struct TReplaceQuestion {
    QString caption;
    QString text;
    QString yes;
    QString no;
};

// The objectName of the question, a QMessageBox.
inline const QString ReplaceQuestionName = QStringLiteral("ReplaceQuestion");

// Qt's own words for it.
inline const TReplaceQuestion EnglishReplaceQuestion{
    QStringLiteral("Confirm Save As"),
    QStringLiteral("%1 already exists.\nDo you want to replace it?"), QStringLiteral("&Yes"),
    QStringLiteral("&No")};

class TFileDialog : public QObject {
    Q_OBJECT

public:
    enum class Kind { Open, Save };

    TFileDialog(Kind kind, QObject* parent);

    // Shows the dialog over the window that owns the wrapper (its parent, when that is a widget);
    // true when the user chose a file, which is then in FileName.
    bool Execute();

    QString Filter;
    int FilterIndex = 1;
    // Without a dot ("dsf"); added to a typed name that has no extension. Empty: nothing is added.
    QString DefaultExt;
    // The folder shown when FileName names none, if a file can be created there (see above).
    QString InitialDir;
    // Full path after Execute; before it, the name (or path) the dialog proposes.
    QString FileName;
    QString Title;
    // Save dialogs only: asked before an existing file is chosen.
    TReplaceQuestion ReplaceQuestion = EnglishReplaceQuestion;
    // Open dialogs only: accept only the name of an existing file. Off, a typed name of a missing
    // file is accepted too, and the command that opens it tells the failure.
    bool FileMustExist = true;

    // The Qt name filters for a "Description|patterns" list, one per pair: "All Files (*)".
    static QStringList QtNameFilters(const QString& filter);
    // Whether a file can be created in folder: tried with a temporary file, since only a try tells
    // on every platform (a folder's attributes do not show Windows' access lists).
    static bool CanCreateFilesIn(const QString& folder);
    // The folder the next dialog starts in, by the rule above.
    QString StartFolder() const;

private:
    Kind kind_;
};

} // namespace kt
