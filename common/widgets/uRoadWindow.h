#pragma once

// The window that shows a road or a worksheet page of either program: the page in a QTextBrowser,
// which renders the subset of HTML and CSS that the pages keep to, with commands to save it as
// HTML or PDF and, where the platform's Qt has print support, to print it.
//
// The window is the program's own, not modal; each ShowPage replaces what it shows. Save As HTML
// writes the page's markup exactly as it was given (the same bytes as the tools' --html), Save As
// PDF lays it out on A4 pages with QPdfWriter. Both write the file whole or not at all, and a
// file that cannot be written raises the error for the application's handler.

#include "uFileDialog.h"

#include <QDialog>
#include <QString>
#include <string>

class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace kt {

// The window's texts, which follow the language (uTranslation.h), but the message of a failed
// save: a platform's text where the program gives one.
struct TRoadWindowTexts {
    TText caption;
    TText saveHtml;
    TText savePdf;
    TText print; // unused where there is no print support
    TText close;
    TText htmlFilter; // the save dialogs' filters, "Description|patterns" (uFileDialog.h)
    TText pdfFilter;
    TReplaceQuestion replaceQuestion;
    QString saveFailed; // %1 the file, %2 why
};

// Whether this build can print (Qt's print support was found when it was built).
bool CanPrint();

class TRoadWindow : public QDialog {
    Q_OBJECT

public:
    TRoadWindow(const TRoadWindowTexts& texts, QWidget* parent);

    // Shows page (a whole HTML page, UTF-8), and the window, raised.
    void ShowPage(const std::string& page);
    // Puts page in place of the one shown, leaving the window where it is (the same road, made
    // again in another language).
    void ReplacePage(const std::string& page);
    const std::string& Page() const { return page_; }

    QTextBrowser* brRoad;
    QPushButton* btnSaveHtml;
    QPushButton* btnSavePdf;
    QPushButton* btnPrint; // null without print support
    QPushButton* btnClose;
    TFileDialog* sdHtml;
    TFileDialog* sdPdf;

    void btnSaveHtmlClick();
    void btnSavePdfClick();
    void btnPrintClick();

    // The page as PDF on A4 pages, for Save As PDF; the bytes of the file it writes.
    QByteArray PdfBytes() const;

private:
    void WriteWhole(const QString& path, const QByteArray& bytes) const;

    TRoadWindowTexts texts_;
    std::string page_;
};

} // namespace kt
